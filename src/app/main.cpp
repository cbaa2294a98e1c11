#include "app/application_setup.h"
#include "app/file_messages.h"
#include "app/main_window.h"
#include "app/screenshots.h"
#include "app/settings.h"
#include "document/save_document.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Aldervale save editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Write pictures of the pages to <dir> and exit."),
        QStringLiteral("dir"));
    parser.addOption(screenshotOption);
    const QCommandLineOption languageOption(
        QStringLiteral("lang"),
        QStringLiteral("Texts in <language> for this run: ja (Japanese) or en (English)."),
        QStringLiteral("language"));
    parser.addOption(languageOption);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Save file (.srm) to open."),
                                 QStringLiteral("[file]"));
    // The language is known before anything is shown; --help, --version and bad options are answered after.
    parser.parse(QApplication::arguments());
    // Pictures are taken in Japanese unless --lang says otherwise, whatever the user chose.
    InterfaceLanguage language = parser.isSet(screenshotOption)
                                     ? InterfaceLanguage::Japanese
                                     : EditorSettings::read(defaultSettingsLocation().readPath).language;
    if (parser.isSet(languageOption)) {
        const std::optional<InterfaceLanguage> chosen = tables::languageOfCode(parser.value(languageOption));
        if (!chosen) {
            std::fprintf(stderr, "aldervale-editor: --lang takes ja or en, not \"%s\"\n",
                         qPrintable(parser.value(languageOption)));
            return 1; // as for any other option Qt refuses
        }
        language = *chosen;
    }
    setUpApplication(app, language);
    parser.process(app);
    const QStringList files = parser.positionalArguments();

    if (parser.isSet(screenshotOption)) {
        // Pictures are taken with default options, leaving the user's settings alone. Nobody is there to
        // press a message box: warnings go to stderr, and a file that did not load fails the run.
        QTemporaryDir scratch;
        MainWindow window(scratch.filePath(QStringLiteral("screenshot.ini")));
        window.setUnattended(true);
        if (!files.isEmpty())
            window.openFile(files.first());
        bool loadFailed = window.hasWarned();
        if (!files.isEmpty() && !loadFailed && window.document()->working().firstSaveSlot() < 0) {
            // A file without a save opens, but leaves no page to picture.
            std::fprintf(stderr, "%s\n", noSaveText().toUtf8().constData());
            loadFailed = true;
        }
        if (!writeScreenshots(window, parser.value(screenshotOption))) {
            std::fprintf(stderr, "could not write the pictures to %s\n",
                         qPrintable(parser.value(screenshotOption)));
            return 1;
        }
        return loadFailed ? 2 : 0;
    }

    auto window = std::make_unique<MainWindow>(defaultSettingsLocation());
    if (!files.isEmpty())
        window->openFile(files.first());
    window->show();
    return app.exec();
}
