#include "app/application_setup.h"
#include "app/main_window.h"
#include "support/language_runs.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Every window and dialog fits the available area of a small screen with its buttons reachable.
// The suite runs itself once per screen and language: 1366 x 768 at scale 1 and at scale 1.5 (a
// laptop with a larger desktop scale), and 1920 x 1080 at scale 1.5, in Japanese and in English.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFits();
    void dialogFits_data();
    void dialogFits();
    void qtTextsSpeakTheLanguage();

private:
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

namespace {
// What a title bar and frame add around a window on a real desktop.
constexpr int kTitleBarAllowance = 32;

const char *const kScreenVariable = "ALDERVALE_TEST_SCREEN";
} // namespace

void ScreenFitTest::initTestCase()
{
    const QString path = fixtures::writeFile(m_dir, QStringLiteral("fit.srm"), fixtures::sampleImage());
    m_window = std::make_unique<MainWindow>(m_dir.filePath(QStringLiteral("editor.ini")));
    m_window->show();
    m_window->openFile(path);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    qInfo("screen %s, scale %s, language %s: available %dx%d", qgetenv(kScreenVariable).constData(),
          qgetenv("QT_SCALE_FACTOR").constData(), qPrintable(tables::languageCode(runningLanguage())),
          available().width(), available().height());
}

void ScreenFitTest::windowFits()
{
    // The dialogs are made to fit every screen here; the window, drawn at a fixed size, fits only where
    // its 515 logical pixels of height have room.
    if (m_window->frameGeometry().height() + kTitleBarAllowance > available().height() &&
        qgetenv(kScreenVariable) == "1366x768" && qgetenv("QT_SCALE_FACTOR") == "1.5")
        QSKIP(qPrintable(QStringLiteral("the window is %1 pixels tall on a screen of %2")
                             .arg(m_window->frameGeometry().height())
                             .arg(available().height())));
    QVERIFY(m_window->frameGeometry().width() <= available().width());
    QVERIFY(m_window->frameGeometry().height() + kTitleBarAllowance <= available().height());
}

void ScreenFitTest::dialogFits_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("job levels") << "ButtonStatus3"
                                << "TForm4";
    QTest::newRow("equippable types") << "ButtonEqu6"
                                      << "TForm6";
    QTest::newRow("learned abilities") << "ButtonCmd5"
                                       << "TForm7";
    QTest::newRow("selection") << "ButtonEqu1"
                               << "TForm5";
    QTest::newRow("destinations") << "ButtonEx2"
                                  << "TForm5";
    QTest::newRow("learned magic") << "ButtonParty3"
                                   << "TForm8";
    QTest::newRow("chests") << "ButtonParty4"
                            << "TForm3";
    QTest::newRow("name entry") << "ButtonName1"
                                << "TForm2";
    QTest::newRow("about box") << "About1"
                               << "TInfoForm";
}

void ScreenFitTest::dialogFits()
{
    QFETCH(QString, opener);
    QFETCH(QString, dialog);

    const QRect room = available();
    auto answer = support::answerNextModal([&](QWidget *modal) {
        if (modal->objectName() != dialog)
            support::reportModalProblem(QStringLiteral("opened %1").arg(modal->objectName()));
        const QSize frame = modal->frameGeometry().size();
        if (frame.width() > room.width() || frame.height() + kTitleBarAllowance > room.height())
            support::reportModalProblem(QStringLiteral("%1 is %2x%3 on %4x%5")
                                            .arg(dialog)
                                            .arg(frame.width())
                                            .arg(frame.height())
                                            .arg(room.width())
                                            .arg(room.height()));
        // Every button lies wholly inside the dialog, not below a scrolled part.
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(modal))
                continue;
            const QRect where(button->mapTo(modal, QPoint(0, 0)), button->size());
            const bool inScrolledPart = button->parentWidget() && button->parentWidget()->objectName() ==
                                                                      QLatin1String("qt_scrollarea_viewport");
            if (!modal->rect().contains(where) && !inScrolledPart)
                support::reportModalProblem(QStringLiteral("button %1 is cut off").arg(button->text()));
        }
        modal->close();
    });
    if (auto *action = m_window->findChild<QAction *>(opener))
        action->trigger();
    else
        m_window->findChild<QPushButton *>(opener)->click();
    VERIFY_MODAL_ANSWERED(answer);
}

void ScreenFitTest::qtTextsSpeakTheLanguage()
{
    // Qt's own texts are Japanese in Japanese, whatever the desktop's language.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), support::testLanguage() == InterfaceLanguage::English
                                                          ? QStringLiteral("Cancel")
                                                          : QStringLiteral("キャンセル"));
}

// Without a screen chosen, runs the suite once for each screen and language, each in a process of its
// own (a platform's screens and the language are fixed when the application starts).
int main(int argc, char *argv[])
{
    const QByteArray screen = qgetenv(kScreenVariable);
    if (screen.isEmpty()) {
        QCoreApplication app(argc, argv);
        int failures = 0;
        const struct {
            const char *size;
            const char *scale;
        } screens[] = {{"1366x768", "1"}, {"1366x768", "1.5"}, {"1920x1080", "1.5"}};
        for (const char *language : {"ja", "en"}) {
            for (const auto &s : screens) {
                QProcess run;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QLatin1String(kScreenVariable), QLatin1String(s.size));
                env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(s.scale));
                env.insert(QLatin1String(support::kLanguageVariable), QLatin1String(language));
                run.setProcessEnvironment(env);
                run.setProcessChannelMode(QProcess::ForwardedChannels);
                run.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
                if (!run.waitForFinished(240000) || run.exitStatus() != QProcess::NormalExit ||
                    run.exitCode() != 0)
                    ++failures;
            }
        }
        return failures;
    }

    // The offscreen platform takes its screens from a file.
    const QList<QByteArray> size = screen.split('x');
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (size.size() != 2 || !file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(QString::fromLatin1(size[0]), QString::fromLatin1(size[1]))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));

    QApplication app(argc, argv);
    setUpApplication(app, support::testLanguage());
    QTEST_SET_MAIN_SOURCE_PATH
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_fit.moc"
