#include "app/ui_font.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

QString bundledUiFontFile()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(ALDERVALE_UI_FONT_FROM_PROGRAM)));
}

namespace {
QString loadFontFamily(const QString &fontFile)
{
    if (fontFile.isEmpty() || !QFileInfo::exists(fontFile))
        return {};
    // A file, not a resource: FreeType maps it and reads only the glyphs that are drawn.
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        qWarning("cannot load the UI font %s", qPrintable(fontFile));
    return families.value(0);
}
} // namespace

void chooseUiFont(QApplication &app, const QString &fontFile)
{
    QString family = loadFontFamily(fontFile);
    if (family.isEmpty()) {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate :
             {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")}) {
            if (installed.contains(candidate)) {
                family = candidate;
                break;
            }
        }
    }
    if (family.isEmpty())
        return;
    QFont font(family);
    font.setPixelSize(12);
    // The font has no hinting instructions, and FreeType would run its auto-hinter over every outline.
    font.setHintingPreference(QFont::PreferNoHinting);
    app.setFont(font);
}
