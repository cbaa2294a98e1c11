// 言語 / Language: the choice is kept in the settings file's own [Interface] group for the next start,
// and changes nothing else: not the options, not a control, not a byte of the working image.

#include "app/interface_language.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "document/save_document.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "widgets/number_edit.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What every named control of root shows: texts, numbers, check marks, choices and selected rows.
QStringList controlValues(const QWidget *root)
{
    QStringList values;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        if (const auto *edit = qobject_cast<const NumberEdit *>(widget))
            values << QStringLiteral("%1=%2").arg(name, edit->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            values << QStringLiteral("%1=%2 %3").arg(name, button->text()).arg(button->isChecked());
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            values << QStringLiteral("%1=%2").arg(name).arg(combo->currentIndex());
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            values << QStringLiteral("%1=%2").arg(name, label->text());
        else if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
            QString rows = QString::number(list->currentRow());
            for (int i = 0; i < list->count(); ++i)
                rows +=
                    QLatin1Char(' ') + list->item(i)->text() + QString::number(list->item(i)->checkState());
            values << QStringLiteral("%1=%2").arg(name, rows);
        }
    }
    return values;
}

// Every key of a settings file's group with its value.
QStringList groupValues(const QString &path, const QString &group)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    QStringList values;
    for (const QString &key : settings.allKeys())
        values << key + QLatin1Char('=') + settings.value(key).toString();
    return values;
}

QString storedLanguage(const QString &path)
{
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("Interface/Language")).toString();
}

} // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void choosingALanguageKeepsItForTheNextStartAndChangesNothingElse();
    void languageOfTheRunIsNotWritten_data();
    void languageOfTheRunIsNotWritten();
    void codesReadAndWritten_data();
    void codesReadAndWritten();
};

void InterfaceLanguageTest::choosingALanguageKeepsItForTheNextStartAndChangesNothingElse()
{
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("editor.ini"));
    const QString savePath = fixtures::writeFile(dir, QStringLiteral("save.srm"), fixtures::sampleImage());
    {
        // Options away from their defaults, as a user left them.
        MainWindow window(settingsPath);
        window.openFile(savePath);
        window.findChild<QAction *>(QStringLiteral("N4"))->trigger();
        window.findChild<QAction *>(QStringLiteral("N5"))->trigger();
    }
    const QStringList options = groupValues(settingsPath, QStringLiteral("Option"));
    QVERIFY(options.contains(QStringLiteral("BackUp=1")) && options.contains(QStringLiteral("DblClick=0")));

    MainWindow window(settingsPath);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(savePath);
    auto *level = window.findChild<NumberEdit *>(QStringLiteral("NumberEditStatus1"));
    QVERIFY(level);
    level->setValue(42); // an edit not yet saved
    window.findChild<QAction *>(QStringLiteral("N21"))->trigger();
    window.findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentIndex(1);
    QVERIFY(window.document()->isModified());
    const QStringList controls = controlValues(&window);
    const QByteArray image = window.document()->working().fileContents();
    auto *english = window.findChild<QAction *>(QStringLiteral("LanguageEnglish"));
    auto *japanese = window.findChild<QAction *>(QStringLiteral("LanguageJapanese"));
    QVERIFY(japanese->isChecked() && !english->isChecked());

    // English applies at the next start, and the box says so in both languages.
    auto told = support::pressOkOnNextMessageBox();
    english->trigger();
    VERIFY_MODAL_ANSWERED(told);
    QCOMPARE(told.title(), QStringLiteral("言語 / Language"));
    QCOMPARE(told.text(), QStringLiteral("言語の変更は次回の起動から有効になります。\n"
                                         "The new language takes effect the next time the editor starts."));
    QVERIFY(english->isChecked() && !japanese->isChecked());
    QCOMPARE(storedLanguage(settingsPath), QStringLiteral("en"));
    QCOMPARE(groupValues(settingsPath, QStringLiteral("Option")), options);
    QCOMPARE(controlValues(&window), controls);
    QCOMPARE(window.document()->working().fileContents(), image);
    QVERIFY(window.document()->isModified());

    // And back: the language this run speaks needs no word.
    auto unexpected = support::pressOkOnNextMessageBox();
    japanese->trigger();
    QTest::qWait(50);
    QVERIFY(!unexpected.answered());
    QVERIFY(japanese->isChecked() && !english->isChecked());
    QCOMPARE(storedLanguage(settingsPath), QStringLiteral("ja"));
    QCOMPARE(groupValues(settingsPath, QStringLiteral("Option")), options);
    QCOMPARE(controlValues(&window), controls);
    QCOMPARE(window.document()->working().fileContents(), image);
}

void InterfaceLanguageTest::languageOfTheRunIsNotWritten_data()
{
    QTest::addColumn<QString>("stored"); // what the settings file says before the start
    QTest::newRow("English chosen") << "en";
    QTest::newRow("unknown code") << "fr";
}

void InterfaceLanguageTest::languageOfTheRunIsNotWritten()
{
    QFETCH(QString, stored);

    // This run speaks Japanese (--lang ja) whatever the file says; the file keeps what the user chose.
    QCOMPARE(runningLanguage(), InterfaceLanguage::Japanese);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("editor.ini"));
    QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("Interface/Language"), stored);
    {
        MainWindow window(path);
        QVERIFY(window.findChild<QAction *>(QStringLiteral("LanguageJapanese"))->isChecked());
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("LanguageEnglish"))->isChecked());
        window.findChild<QAction *>(QStringLiteral("N4"))->trigger(); // an option changed is written
    }
    QCOMPARE(groupValues(path, QStringLiteral("Option")).filter(QStringLiteral("BackUp=")),
             QStringList{QStringLiteral("BackUp=1")});
    // A code the program does not know reads as Japanese, and Japanese is written.
    QCOMPARE(storedLanguage(path), stored == QLatin1String("en") ? stored : QStringLiteral("ja"));
}

void InterfaceLanguageTest::codesReadAndWritten_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language"); // -1: not a language
    QTest::newRow("ja") << "ja" << int(InterfaceLanguage::Japanese);
    QTest::newRow("en") << "en" << int(InterfaceLanguage::English);
    QTest::newRow("capitals") << "EN" << -1;
    QTest::newRow("region") << "en_US" << -1;
    QTest::newRow("empty") << "" << -1;
}

void InterfaceLanguageTest::codesReadAndWritten()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    const std::optional<InterfaceLanguage> read = tables::languageOfCode(code);
    QCOMPARE(read.has_value(), language >= 0);
    if (read) {
        QCOMPARE(int(*read), language);
        QCOMPARE(tables::languageCode(*read), code);
    }
}

QTEST_MAIN(InterfaceLanguageTest)
#include "tst_interface_language.moc"
