#include "app/application_setup.h"

#include "app/ui_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The program speaks Japanese whatever the desktop's language, and so should Qt's own texts.
void loadQtTranslations(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

void setUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("aldervale-editor"));
    QApplication::setOrganizationName(QStringLiteral("Aldervale"));
    QApplication::setApplicationVersion(QStringLiteral(ALDERVALE_VERSION));
    // Lets a desktop find the menu entry and its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("aldervale-editor"));
    chooseUiFont(app);
    loadQtTranslations(app);
}
