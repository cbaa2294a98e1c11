// The editor's own font, as the build made it: every character the program can show is in it, so that no
// text falls back to another font unseen; it has TrueType outlines without hinting, a family name of its
// own and its licence beside it; the editor finds it, and the application draws with it.

#include "app/application_setup.h"
#include "app/ui_font.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QTreeView>
#include <QUndoStack>
#include <QUndoView>

#include <memory>

class UiFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsEveryCharacterWritten_data();
    void holdsEveryCharacterWritten();
    void holdsQtsOwnTexts();
    void isTrueTypeWithoutHintingUnderItsOwnName();
    void licenceTravelsWithIt();
    void editorFindsItBesideItself();
    void applicationDrawsWithItAndFallsBackForTheRest();
    void missingFileFallsBackToTheSystemFont();

private:
    // The characters of text the font lacks, each once.
    QString missingFrom(const QString &text) const;

    QRawFont m_font;
};

namespace {
const QString kFamily = QStringLiteral("Aldervale UI");

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

void UiFontTest::initTestCase()
{
    // As the program starts (Qt's own texts in Japanese), but with the font file of this build.
    setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    m_font = QRawFont(QStringLiteral(ALDERVALE_UI_FONT_FILE), 12, QFont::PreferNoHinting);
    QVERIFY2(m_font.isValid(), ALDERVALE_UI_FONT_FILE);
}

QString UiFontTest::missingFrom(const QString &text) const
{
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || m_font.supportsCharacter(c))
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        if (!missing.contains(character))
            missing += character;
    }
    return missing;
}

void UiFontTest::holdsEveryCharacterWritten_data()
{
    QTest::addColumn<QString>("text");
    QString ascii;
    for (char c = 0x20; c < 0x7F; ++c)
        ascii += QLatin1Char(c);
    QTest::newRow("printable ASCII") << ascii;
    // The game texts, from the data files the program is built with.
    QDirIterator gameTexts(QStringLiteral(":/data"), {QStringLiteral("*.tsv")}, QDir::Files);
    int tables = 0;
    while (gameTexts.hasNext()) {
        const QString path = gameTexts.next();
        QTest::newRow(qPrintable(path)) << readText(path);
        ++tables;
    }
    QVERIFY(tables > 0);
    // Every text written in the sources: messages, captions, hints, whatever a page builds.
    const QDir sources(QStringLiteral(ALDERVALE_SOURCE_DIR "/src"));
    QDirIterator source(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (source.hasNext()) {
        const QString path = source.next();
        QTest::newRow(qPrintable(sources.relativeFilePath(path))) << readText(path);
    }
    // The English interface's texts.
    QTest::newRow("aldervale_en.ts") << readText(
        QStringLiteral(ALDERVALE_SOURCE_DIR "/translations/aldervale_en.ts"));
}

void UiFontTest::holdsEveryCharacterWritten()
{
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    const QString missing = missingFrom(text);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the font: ") + missing));
}

// The texts of Qt's own dialogs and menus that the editor opens, in Japanese as it shows them.
void UiFontTest::holdsQtsOwnTexts()
{
    QStringList texts;
    auto collect = [&texts](QWidget *root) {
        texts << root->windowTitle();
        for (QLabel *label : root->findChildren<QLabel *>())
            texts << label->text();
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
            texts << button->text() << button->toolTip();
        for (QAction *action : root->findChildren<QAction *>())
            texts << action->text();
    };

    QFileDialog files(nullptr, QString(), QDir::tempPath(), QStringLiteral("*.srm"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    collect(&files);
    for (QTreeView *view : files.findChildren<QTreeView *>()) {
        for (int column = 0; column < view->model()->columnCount(); ++column)
            texts << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Save | QDialogButtonBox::SaveAll |
                             QDialogButtonBox::Open | QDialogButtonBox::Yes | QDialogButtonBox::YesToAll |
                             QDialogButtonBox::No | QDialogButtonBox::NoToAll | QDialogButtonBox::Abort |
                             QDialogButtonBox::Retry | QDialogButtonBox::Ignore | QDialogButtonBox::Close |
                             QDialogButtonBox::Cancel | QDialogButtonBox::Discard | QDialogButtonBox::Help |
                             QDialogButtonBox::Apply | QDialogButtonBox::Reset |
                             QDialogButtonBox::RestoreDefaults);
    collect(&buttons);
    QLineEdit line;
    std::unique_ptr<QMenu> edit(line.createStandardContextMenu());
    collect(edit.get());
    QUndoStack stack;
    QUndoView history(&stack);
    texts << history.emptyLabel();
    std::unique_ptr<QAction> undo(stack.createUndoAction(nullptr));
    texts << undo->text();

    // Without the translations the check would pass on English alone.
    QVERIFY(texts.contains(QStringLiteral("キャンセル")));
    const QString missing = missingFrom(texts.join(QLatin1Char('\n')));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the font: ") + missing));
}

void UiFontTest::isTrueTypeWithoutHintingUnderItsOwnName()
{
    QCOMPARE(m_font.familyName(), kFamily);
    QVERIFY(!m_font.fontTable("glyf").isEmpty());
    for (const char *table : {"CFF ", "CFF2", "fpgm", "prep", "cvt "})
        QVERIFY2(m_font.fontTable(table).isEmpty(), table);
    // Cut to the program's characters, not the whole of Japanese.
    QVERIFY(!m_font.supportsCharacter(U'鬱'));
    QVERIFY(QFileInfo(QStringLiteral(ALDERVALE_UI_FONT_FILE)).size() < 2 * 1024 * 1024);
}

void UiFontTest::licenceTravelsWithIt()
{
    const QString notice = readText(QStringLiteral(ALDERVALE_UI_FONT_LICENCE));
    QVERIFY(notice.contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
    QVERIFY(notice.contains(QStringLiteral("Copyright")));
    QCOMPARE(QFileInfo(QStringLiteral(ALDERVALE_UI_FONT_LICENCE)).absolutePath(),
             QFileInfo(QStringLiteral(ALDERVALE_UI_FONT_FILE)).absolutePath());
    // The original's copyright and licence records stay in the font itself (UTF-16BE names).
    const QByteArray names = m_font.fontTable("name");
    for (const QString &record : {QStringLiteral("Adobe"), QStringLiteral("SIL Open Font License")}) {
        QByteArray utf16;
        for (const QChar c : record)
            utf16 += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xFF));
        QVERIFY2(names.contains(utf16), qPrintable(record));
    }
}

void UiFontTest::editorFindsItBesideItself()
{
    const QDir editorFolder = QFileInfo(QStringLiteral(ALDERVALE_EDITOR)).absoluteDir();
    const QFileInfo found(
        QDir::cleanPath(editorFolder.filePath(QStringLiteral(ALDERVALE_UI_FONT_FROM_PROGRAM))));
    QVERIFY2(found.exists(), qPrintable(found.filePath()));
    QCOMPARE(found.canonicalFilePath(),
             QFileInfo(QStringLiteral(ALDERVALE_UI_FONT_FILE)).canonicalFilePath());
}

void UiFontTest::applicationDrawsWithItAndFallsBackForTheRest()
{
    chooseUiFont(*qobject_cast<QApplication *>(QCoreApplication::instance()),
                 QStringLiteral(ALDERVALE_UI_FONT_FILE));
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), kFamily);
    QCOMPARE(font.pixelSize(), 12);
    QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);
    QCOMPARE(QFontInfo(QLabel().font()).family(), kFamily);

    // A file name in the title may hold any character: one outside the font still gets a real glyph.
    QTextLayout layout(QStringLiteral("セーブ鬱"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
        for (const quint32 glyph : run.glyphIndexes())
            QVERIFY(glyph != 0);
    }
    QVERIFY(families.contains(kFamily));
    QVERIFY2(families.size() > 1, qPrintable(families.join(QLatin1Char(','))));
}

void UiFontTest::missingFileFallsBackToTheSystemFont()
{
    const QFont before = QApplication::font();
    chooseUiFont(*qobject_cast<QApplication *>(QCoreApplication::instance()),
                 QDir::temp().filePath(QStringLiteral("no-such-font.ttf")));
    const QFont font = QApplication::font();
    QApplication::setFont(before);
    QCOMPARE(font.family(), QStringLiteral("Noto Sans CJK JP"));
    QCOMPARE(font.pixelSize(), 12);
}

QTEST_MAIN(UiFontTest)
#include "tst_ui_font.moc"
