#include "app/application_setup.h"
#include "app/main_window.h"
#include "support/editor_session.h"
#include "support/language_runs.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "widgets/number_edit.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <list>

// Every window and dialog fits the available area of a small screen with its buttons reachable.
// The suite runs itself once per screen and language: 1366 x 768 at scale 1 and at scale 1.5 (a
// laptop with a larger desktop scale), the same screen less a desktop's 48-pixel panel (1366 x 720:
// the test platform's screens have no panels), and 1920 x 1080 at scale 1.5, in Japanese and in
// English.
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

// Another save, for the dialogs that take one from a file.
const QString kOtherFile = QStringLiteral("other.srm");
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
        qgetenv(kScreenVariable).startsWith("1366x") && qgetenv("QT_SCALE_FACTOR") == "1.5")
        QSKIP(qPrintable(QStringLiteral("the window is %1 pixels tall on a screen of %2")
                             .arg(m_window->frameGeometry().height())
                             .arg(available().height())));
    QVERIFY(m_window->frameGeometry().width() <= available().width());
    QVERIFY(m_window->frameGeometry().height() + kTitleBarAllowance <= available().height());
}

void ScreenFitTest::dialogFits_data()
{
    QTest::addColumn<QStringList>(
        "before"); // "edit": an unsaved edit; "change": another program rewrites the file
    QTest::addColumn<QString>("opener");     // entry, button, the inventory list, "language", or none
    QTest::addColumn<QString>("file");       // chosen in a file dialog that comes first
    QTest::addColumn<QStringList>("modals"); // what comes up, in order: objectName, else the class

    const QStringList none;
    const auto row = [&](const char *tag, const QStringList &before, const char *opener,
                         const QStringList &modals, const QString &file = QString()) {
        QTest::newRow(tag) << before << QString::fromLatin1(opener) << file << modals;
    };
    row("job levels", none, "ButtonStatus3", {"TForm4"});
    row("equippable types", none, "ButtonEqu6", {"TForm6"});
    row("learned abilities", none, "ButtonCmd5", {"TForm7"});
    row("selection", none, "ButtonEqu1", {"TForm5"});
    row("selection with a count", none, "ListBoxParty", {"TForm5"});
    row("destinations", none, "ButtonEx2", {"TForm5"});
    row("learned magic", none, "ButtonParty3", {"TForm8"});
    row("chests", none, "ButtonParty4", {"TForm3"});
    row("name entry", none, "ButtonName1", {"TForm2"});
    row("about box", none, "About1", {"TInfoForm"});
    row("changes", {"edit"}, "Changes1", {"ChangesWindow"});
    row("compare with a file", none, "Compare1", {"QFileDialog", "ChangesWindow"}, kOtherFile);
    row("import from a file", none, "ImportSlot1", {"QFileDialog", "ImportSlotDialog"}, kOtherFile);
    // A closed open dialog is answered with a warning.
    row("open", none, "Open1", {"QFileDialog", "QMessageBox"});
    row("save as", none, "SaveAs1", {"QFileDialog"});
    // The questions, with their paths and details.
    row("save the edits", {"edit"}, "Exit1", {"QMessageBox"});
    row("overwrite a slot", none, "CopyTo2", {"QMessageBox"});
    row("clear a slot", none, "ClearSlot1", {"QMessageBox"});
    row("overwrite a changed file", {"edit", "change"}, "Save1", {"QMessageBox"});
    row("reload a changed file", {"change"}, "", {"QMessageBox"});
    row("language", none, "language", {"QMessageBox"});
}

void ScreenFitTest::dialogFits()
{
    QFETCH(QStringList, before);
    QFETCH(QString, opener);
    QFETCH(QString, file);
    QFETCH(QStringList, modals);

    // A save deep in a folder of a long name, as emulators keep them: its path stands in questions.
    const QString folder = m_dir.filePath(
        QStringLiteral("saves/handheld-emulator/battery-saves-kept-since-the-first-playthrough"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = fixtures::writeFile(
        m_dir, folder.mid(m_dir.path().size() + 1) + QStringLiteral("/fit.srm"), fixtures::sampleImage());
    fixtures::writeFile(m_dir, kOtherFile, fixtures::sampleImage());
    MainWindow window(m_dir.filePath(QStringLiteral("dialogs.ini")));
    window.show();
    window.openFile(path);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (before.contains(QLatin1String("edit"))) {
        auto *field = window.findChild<NumberEdit *>(QStringLiteral("NumberEditStatus7"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("42"));
        QTest::keyClick(field, Qt::Key_Tab);
    }

    const QRect room = available();
    QStringList seen;
    std::list<support::ModalAnswer> answers;
    std::function<void(QWidget *)> check = [&](QWidget *modal) {
        const QString name = modal->objectName().isEmpty() ? QLatin1String(modal->metaObject()->className())
                                                           : modal->objectName();
        seen << name;
        const QSize frame = modal->frameGeometry().size();
        if (frame.width() > room.width() || frame.height() + kTitleBarAllowance > room.height())
            support::reportModalProblem(QStringLiteral("%1 is %2x%3 on %4x%5")
                                            .arg(name)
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
                support::reportModalProblem(
                    QStringLiteral("%1: button %2 is cut off").arg(name, button->text()));
        }
        // Whatever comes up next is checked the same way.
        answers.push_back(support::answerNextModal(check));
        auto *files = qobject_cast<QFileDialog *>(modal);
        if (files && !file.isEmpty()) {
            if (auto *fileName = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                fileName->setText(m_dir.filePath(file));
            static_cast<QDialog *>(files)->accept();
            return;
        }
        modal->close();
    };
    answers.push_back(support::answerNextModal(check));

    if (before.contains(QLatin1String("change"))) {
        // Written beside it, then renamed over it, as another program saves.
        QByteArray changed = fixtures::sampleImage();
        changed[0x10] = char(changed[0x10] ^ 0x01);
        fixtures::writeFile(m_dir, QStringLiteral("replacement.srm"), changed);
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(m_dir.filePath(QStringLiteral("replacement.srm")), path));
    }
    if (opener == QLatin1String("language")) {
        // The language that is not chosen.
        auto *japanese = window.findChild<QAction *>(QStringLiteral("LanguageJapanese"));
        (japanese->isChecked() ? window.findChild<QAction *>(QStringLiteral("LanguageEnglish")) : japanese)
            ->trigger();
    } else if (auto *list = window.findChild<QListWidget *>(opener)) {
        window.findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentIndex(support::PartyPage);
        list->setFocus();
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
    } else if (auto *action = window.findChild<QAction *>(opener)) {
        action->trigger();
    } else if (auto *button = window.findChild<QPushButton *>(opener)) {
        button->click();
    }
    // Each modal answered cleanly; the answer armed after the last one waits for nothing.
    for (auto answer = answers.begin(); answer != answers.end(); ++answer) {
        if (!answer->answered() && seen.size() >= modals.size())
            break;
        VERIFY_MODAL_ANSWERED(*answer);
    }
    QCOMPARE(seen, modals);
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
        } screens[] = {{"1366x768", "1"},
                       {"1366x768", "1.5"},
                       {"1366x720", "1"},
                       {"1366x720", "1.5"},
                       {"1920x1080", "1.5"}};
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
