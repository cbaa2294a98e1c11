/*
 * Qt Test case that drives the character page's three modal dialogs (equippable types, learned
 * abilities, and job levels with AP) through a support::EditorSession, and checks the bytes each
 * one writes back. Most tests build a fixture image, plant known bytes at offsets from the local
 * helpers, open the image on one character, and press a page button. The callback passed with that
 * press inspects the dialog, then closes it with OK, cancel or the title bar. The test then saves,
 * reads the file back and compares bytes. init builds a fresh session for every test function, so
 * no editor state carries from one test to the next.
 */
#include "app/main_window.h"
#include "app/screenshots.h"
#include "document/save_document.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "support/unused_marks.h"
#include "tables/game_texts.h"
#include "widgets/number_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using fixtures::byteAt;
using fixtures::bytesAt;
using fixtures::setByteAt;
using fixtures::setBytesAt;
using fixtures::setWordAt;
using fixtures::wordAt;

namespace {
// Offsets within the shown slot (slot 0), written out here so that a wrong constant in the editor
// shows up as a failure.
int equippableTypesOffset(int character)
{
    // Each character has a 0x50-byte record, and its equippable-type bits take 4 bytes at 0x40
    // within it. For example, character 1 gives 0x50 + 0x40 = 0x90, the offset used by the cancel
    // rows.
    return 0x50 * character + 0x40;
}
int abilityCountOffset(int character)
{
    // One count byte per character, back to back: characters 0 to 3 use 0x3F3 to 0x3F6. The
    // ability bits therefore start right after them, at 0x3F7.
    return 0x3F3 + character;
}
int abilityBitsOffset(int character)
{
    // Each character's ability record is 0x14 = 20 bytes. The dialog covers the first 18, and the
    // tests put a 2-byte guard in the last 2. Character 3 starts at 0x3F7 + 0x3C = 0x433, so
    // counts plus bits span 4 + 4 * 20 = 0x54 bytes.
    return 0x3F7 + 0x14 * character;
}
int jobWordOffset(int character, int job)
{
    // Each character has 0x2C = 44 bytes, which is 22 two-byte words for jobs 0 to 21. For
    // example, character 1, job 20 is at 0x343 + 0x2C + 0x28 = 0x39B, and all four characters span
    // 0xB0 bytes.
    return 0x343 + 0x2C * character + 2 * job;
}

// Both ends are inclusive: range(1, 27) holds 27 numbers, and a first above last gives an empty
// list.
QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// Numbers of the checked boxes among CheckBox1..CheckBox<count> of a dialog.
QList<int> checkedBoxes(const QWidget *dialog, int count)
{
    // The box numbers are 1-based and come out in ascending order, so they compare directly
    // against the data rows. A missing box is reported and left out, which makes the list shorter,
    // and the comparison then fails.
    QList<int> checked;
    for (int k = 1; k <= count; ++k) {
        auto *box = support::findChildNamed<QCheckBox>(dialog, QStringLiteral("CheckBox%1").arg(k));
        if (!box)
            support::reportModalProblem(QStringLiteral("CheckBox%1 is missing").arg(k));
        else if (box->isChecked())
            checked << k;
    }
    return checked;
}

// A missing field is reported and yields -1, so the caller's comparison fails instead of
// dereferencing null.
int fieldValue(const QWidget *dialog, const QString &name)
{
    auto *field = support::findChildNamed<NumberEdit>(dialog, name);
    if (!field)
        support::reportModalProblem(QStringLiteral("%1 is missing").arg(name));
    return field ? field->value() : -1;
}

// Uses real key events, so the NumberEdit's own input handling and range limiting run, as they
// would for a user typing.
void typeInto(QWidget *dialog, const QString &name, const QString &text)
{
    auto *field = support::findChildNamed<NumberEdit>(dialog, name);
    if (!field) {
        support::reportModalProblem(QStringLiteral("%1 is missing").arg(name));
        return;
    }
    // Selecting everything first makes the typed text replace the current value instead of being
    // inserted into it.
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Texts of the dialog's buttons, check boxes and labels that do not fit their widget.
QStringList clippedTexts(const QWidget *dialog)
{
    QStringList clipped;
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        // A widget counts as clipped when its current size is smaller than its sizeHint in either
        // direction. Labels, below, are checked on width only.
        if (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height())
            clipped << button->text();
    }
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->width() < label->sizeHint().width())
            clipped << label->text();
    }
    return clipped;
}

// Names of numbered controls: prefix followed by first..last, every step-th.
QStringList numbered(const QString &prefix, int first, int last, int step = 1)
{
    // For example, numbered("NumberEdit", 1, 21, 2) gives NumberEdit1, NumberEdit3, ...
    // NumberEdit21, which is 11 names.
    QStringList names;
    for (int n = first; n <= last; n += step)
        names << prefix + QString::number(n);
    return names;
}

// Whether the named controls stand in one column, top to bottom in the order given; the left
// edge of the column, or -1.
int columnOf(const QWidget *dialog, const QStringList &names)
{
    const QWidget *previous = nullptr;
    for (const QString &name : names) {
        auto *control = support::findChildNamed<QWidget>(dialog, name);
        // Every control must share the previous one's x exactly and sit strictly lower. A missing
        // control or any break in the column returns -1 at once.
        if (!control || (previous && (control->x() != previous->x() || control->y() <= previous->y())))
            return -1;
        previous = control;
    }
    // An empty list leaves previous null and so also yields -1.
    return previous ? previous->x() : -1;
}

// Whether each list of names is a column, the columns from left to right.
bool columnsLeftToRight(const QWidget *dialog, const QList<QStringList> &columns)
{
    // Starting at -1 lets a first column at x = 0 pass, while a column that failed (-1) never
    // does, because the check needs x to be strictly greater than left.
    int left = -1;
    for (const QStringList &column : columns) {
        const int x = columnOf(dialog, column);
        // A column failing, or standing at or left of the previous one, fails the whole layout.
        if (x <= left)
            return false;
        left = x;
    }
    return true;
}
} // namespace

// QtTest runs the private slots in declaration order, running each _data slot first to supply rows
// for the slot of the same name without the suffix.
class CharacterDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void equippableTypesReadAndWriteTheirBits_data();
    void equippableTypesReadAndWriteTheirBits();
    void equippableTypesAllOnlyChecks();

    void learnedAbilitiesReadAndWriteTheirBits_data();
    void learnedAbilitiesReadAndWriteTheirBits();
    void learnedAbilityButtonsRecount();
    void learnedAbilityChangeWritesTheRecount();
    void learnedAbilityPlaceholdersAreGreyed();

    void jobLevelsReadAndWriteTheirWords();
    void jobMaximaFillLevelsAndAp();
    void jobFieldsHoldTheirRanges();

    void cancelWritesNothing_data();
    void cancelWritesNothing();

    void dialogsShowTheirCaptionsWhole_data();
    void dialogsShowTheirCaptionsWhole();

    void screenshotsPictureTheDialogsAndWriteNothing();

private:
    // Opens the image in the session's window and shows the given character.
    bool openImage(const QByteArray &image, int character)
    {
        // Short-circuits: if opening the image fails, no character is selected and the test's
        // QVERIFY fails.
        return m_session->open(image) && m_session->selectCharacter(character);
    }
    // Presses a button of the character page; `answer` must end the dialog that opens.
    bool openDialogWith(const QString &pageButton, const std::function<void(QWidget *)> &answer)
    {
        // The result is whatever the session's answer call reports. A callback that leaves the
        // dialog open breaks this contract.
        return m_session->answer(pageButton, answer);
    }
    QByteArray saveAndReadBack() { return m_session->saveAndReadBack(); }

    // Owned here and replaced in init before every test function.
    std::unique_ptr<support::EditorSession> m_session;
};

void CharacterDialogsTest::init()
{
    // Destroying the old session before building the new one keeps two sessions from ever existing
    // at the same time.
    m_session.reset();
    m_session = std::make_unique<support::EditorSession>();
}

// --- Equippable types ---------------------------------------------------------------------------

void CharacterDialogsTest::equippableTypesReadAndWriteTheirBits_data()
{
    // Each row plants 4 bytes for one character, lists the boxes the dialog must show checked, and
    // gives the bytes expected after pressing OK without touching anything.
    QTest::addColumn<int>("character");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QByteArray>("written");

    // OK without a change writes nothing: bits without a box keep what the file held.
    QTest::newRow("every bit set") << 0 << QByteArray::fromHex("ffffffff") << range(1, 27)
                                   << QByteArray::fromHex("ffffffff");
    // Bits are set here, yet no box shows checked, so none of the set bits belongs to a box. They
    // must survive OK unchanged.
    QTest::newRow("only bits without a box")
        << 2 << QByteArray::fromHex("008400e0") << QList<int>{} << QByteArray::fromHex("008400e0");
    QTest::newRow("first and last bit of each run")
        << 3 << QByteArray::fromHex("81410110") << QList<int>{1, 8, 9, 14, 22, 23}
        << QByteArray::fromHex("81410110");
    QTest::newRow("boxes after a gap")
        << 1 << QByteArray::fromHex("00220008") << QList<int>{10, 13, 24} << QByteArray::fromHex("00220008");
}

// Button3 is the OK button; the caption test lists this dialog's buttons as All, cancel, OK in
// number order.
void CharacterDialogsTest::equippableTypesReadAndWriteTheirBits()
{
    QFETCH(int, character);
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, checked);
    QFETCH(QByteArray, written);

    QByteArray image = fixtures::makeImage();
    setBytesAt(image, equippableTypesOffset(character), stored);
    QVERIFY(openImage(image, character));

    QList<int> shown;
    QVERIFY(openDialogWith(QStringLiteral("ButtonEqu6"), [&](QWidget *dialog) {
        shown = checkedBoxes(dialog, 27);
        support::press(dialog, QStringLiteral("Button3"));
    }));
    QCOMPARE(shown, checked);

    const QByteArray file = saveAndReadBack();
    // Compared as hex so a failure message prints readable bytes.
    QCOMPARE(bytesAt(file, equippableTypesOffset(character), 4).toHex(), written.toHex());
    // The record's neighbouring bytes are not the dialog's.
    QCOMPARE(bytesAt(file, equippableTypesOffset(character) + 4, 12),
             bytesAt(image, equippableTypesOffset(character) + 4, 12));
}

// Button1 is the All button. Pressing it twice must leave all 27 boxes checked, so here it does
// not toggle back off.
void CharacterDialogsTest::equippableTypesAllOnlyChecks()
{
    QByteArray image = fixtures::makeImage();
    setBytesAt(image, equippableTypesOffset(1), QByteArray::fromHex("80000000"));
    QVERIFY(openImage(image, 1));

    QList<int> afterAll;
    QVERIFY(openDialogWith(QStringLiteral("ButtonEqu6"), [&](QWidget *dialog) {
        support::press(dialog, QStringLiteral("Button1"));
        support::press(dialog, QStringLiteral("Button1"));
        afterAll = checkedBoxes(dialog, 27);
        support::press(dialog, QStringLiteral("Button3"));
    }));
    QCOMPARE(afterAll, range(1, 27));
    // The written bytes are compared as a whole. Any box bit the All button misses, or a stored
    // bit without a box that gets cleared, would change them.
    QCOMPARE(bytesAt(saveAndReadBack(), equippableTypesOffset(1), 4).toHex(), QByteArray("ff7bff1f"));
}

// --- Learned abilities --------------------------------------------------------------------------

void CharacterDialogsTest::learnedAbilitiesReadAndWriteTheirBits_data()
{
    // Each row plants 18 bit bytes and a count byte for one character. It gives the boxes shown
    // checked, the number shown in NumberEdit1, and the bytes expected after OK.
    QTest::addColumn<int>("character");
    QTest::addColumn<QByteArray>("stored"); // bytes 0-17
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<int>("shownCount");
    QTest::addColumn<QByteArray>("written");

    const QByteArray zeros(18, '\0');
    // Builds 18 zero bytes with only the listed indices set; for example, {{1, 0x80}} sets byte 1
    // to 0x80.
    auto withBytes = [&](std::initializer_list<std::pair<int, quint8>> bytes) {
        QByteArray result = zeros;
        for (const auto &[index, value] : bytes)
            result[index] = char(value);
        return result;
    };

    // OK without a change writes nothing: the count byte keeps what the file held, whatever the field
    // shows, and so do the bits without a box.
    QTest::newRow("nothing learned keeps the stored count")
        << 0 << zeros << 12 << QList<int>{} << 12 << zeros;
    QTest::newRow("one box shows its count")
        << 1 << withBytes({{1, 0x80}}) << 12 << QList<int>{7} << 1 << withBytes({{1, 0x80}});
    QTest::newRow("first byte and the reversed byte")
        << 2 << withBytes({{0, 0xFF}, {5, 0xFF}}) << 0 << QList<int>{1, 2, 3, 4, 5, 6, 39, 40, 41} << 9
        << withBytes({{0, 0xFF}, {5, 0xFF}});
    QTest::newRow("reversed byte, top bit")
        << 3 << withBytes({{5, 0x80}}) << 0 << QList<int>{39} << 1 << withBytes({{5, 0x80}});
    QTest::newRow("reversed byte, lowest box")
        << 3 << withBytes({{5, 0x20}}) << 0 << QList<int>{41} << 1 << withBytes({{5, 0x20}});
    const QByteArray noBox =
        withBytes({{0, 0x48}, {5, 0x1F}, {6, 0x03}, {10, 0x07}, {11, 0x1F}, {12, 0x3F}, {17, 0x7F}});
    QTest::newRow("bits without a box are kept") << 0 << noBox << 5 << QList<int>{} << 5 << noBox;
    // Boxes 42 to 75 plus 108 make 35 boxes, which is the shownCount of 35.
    QTest::newRow("magic schools")
        << 1
        << withBytes(
               {{6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}, {12, 0xFF}, {17, 0xFF}})
        << 0 << range(42, 75) + QList<int>{108} << 35
        << withBytes(
               {{6, 0xFF}, {7, 0xFF}, {8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}, {12, 0xFF}, {17, 0xFF}});
    QTest::newRow("whole-byte runs") << 2 << withBytes({{1, 0x01}, {4, 0x01}, {13, 0x80}, {16, 0x01}}) << 0
                                     << QList<int>{14, 38, 76, 107} << 4
                                     << withBytes({{1, 0x01}, {4, 0x01}, {13, 0x80}, {16, 0x01}});
    // 18 bytes hold 144 bits but only 108 boxes, so 36 set bits have no box and must come back
    // unchanged.
    QTest::newRow("every bit set") << 3 << QByteArray(18, char(0xFF)) << 0 << range(1, 108) << 108
                                   << QByteArray(18, char(0xFF));
}

void CharacterDialogsTest::learnedAbilitiesReadAndWriteTheirBits()
{
    QFETCH(int, character);
    QFETCH(QByteArray, stored);
    QFETCH(int, storedCount);
    QFETCH(QList<int>, checked);
    QFETCH(int, shownCount);
    QFETCH(QByteArray, written);

    QByteArray image = fixtures::makeImage();
    // The two extra bytes fill the 20-byte record. Finding them unchanged shows the dialog writes
    // no further than its 18 bytes.
    setBytesAt(image, abilityBitsOffset(character), stored + QByteArray::fromHex("5aa5"));
    setByteAt(image, abilityCountOffset(character), storedCount);
    QVERIFY(openImage(image, character));

    QList<int> shown;
    int count = -1;
    QVERIFY(openDialogWith(QStringLiteral("ButtonCmd5"), [&](QWidget *dialog) {
        shown = checkedBoxes(dialog, 108);
        count = fieldValue(dialog, QStringLiteral("NumberEdit1"));
        // Button4 is OK in this dialog; its buttons are All, tidy, cancel, OK in number order.
        support::press(dialog, QStringLiteral("Button4"));
    }));
    QCOMPARE(shown, checked);
    QCOMPARE(count, shownCount);
    // OK with nothing changed must leave no step to undo.
    QVERIFY(!m_session->control<QAction>(QStringLiteral("Undo1"))->isEnabled());

    const QByteArray file = saveAndReadBack();
    QCOMPARE(bytesAt(file, abilityBitsOffset(character), 18).toHex(), written.toHex());
    QCOMPARE(bytesAt(file, abilityBitsOffset(character) + 18, 2).toHex(), QByteArray("5aa5"));
    // The count byte keeps the stored value even where the field showed another number.
    QCOMPARE(int(byteAt(file, abilityCountOffset(character))), storedCount);
    // Only the shown character's count and bits change.
    for (int other = 0; other < 4; ++other) {
        if (other == character)
            continue;
        QCOMPARE(bytesAt(file, abilityCountOffset(other), 1), bytesAt(image, abilityCountOffset(other), 1));
        QCOMPARE(bytesAt(file, abilityBitsOffset(other), 20), bytesAt(image, abilityBitsOffset(other), 20));
    }
}

// All 20 bytes of character 2 are set, so every box starts checked.
void CharacterDialogsTest::learnedAbilityButtonsRecount()
{
    QByteArray image = fixtures::makeImage();
    setBytesAt(image, abilityBitsOffset(2), QByteArray(20, char(0xFF)));
    QVERIFY(openImage(image, 2));

    QList<int> counts;
    QList<int> afterTidying;
    QVERIFY(openDialogWith(QStringLiteral("ButtonCmd5"), [&](QWidget *dialog) {
        // Unchecking box 108 gives 107. All with 107 checked checks the rest, giving 108. All
        // again clears every box, giving 0 with 0 checked. All then Tidy unchecks 8 boxes, giving
        // 108 - 8 = 100.
        support::press(dialog, QStringLiteral("CheckBox108"));
        counts << fieldValue(dialog, QStringLiteral("NumberEdit1"));
        support::press(dialog, QStringLiteral("Button1")); // 107 checked: checks the last one
        counts << fieldValue(dialog, QStringLiteral("NumberEdit1"));
        support::press(dialog, QStringLiteral("Button1")); // all checked: clears them
        counts << fieldValue(dialog, QStringLiteral("NumberEdit1")) << checkedBoxes(dialog, 108).size();
        support::press(dialog, QStringLiteral("Button1"));
        support::press(dialog, QStringLiteral("Button2"));
        counts << fieldValue(dialog, QStringLiteral("NumberEdit1"));
        afterTidying = checkedBoxes(dialog, 108);
        // A count typed after the last recount is what gets written.
        typeInto(dialog, QStringLiteral("NumberEdit1"), QStringLiteral("77"));
        support::press(dialog, QStringLiteral("Button4"));
    }));
    QCOMPARE(counts, (QList<int>{107, 108, 0, 0, 100}));
    QList<int> expected = range(1, 108);
    // The eight boxes Tidy clears include 34 and 37, the two greyed placeholders.
    for (int tidied : {1, 2, 3, 5, 28, 34, 36, 37})
        expected.removeOne(tidied);
    QCOMPARE(afterTidying, expected);

    const QByteArray file = saveAndReadBack();
    // The typed 77 is written, not the last recount of 100.
    QCOMPARE(int(byteAt(file, abilityCountOffset(2))), 77);
    // Boxes 1, 2, 3, 5 are bits 7, 5, 4, 1 of byte 0; 28, 34, 36, 37 are in bytes 3 and 4. The bits
    // without a box stay set as the file had them.
    QCOMPARE(bytesAt(file, abilityBitsOffset(2), 18).toHex(),
             QByteArray("4dfffffbe9ffffffffffffffffffffffffff"));
}

// Byte 1 is 0x80, which is box 7 by the "one box shows its count" row, so one box is checked while
// the stored count says 12.
void CharacterDialogsTest::learnedAbilityChangeWritesTheRecount()
{
    QByteArray image = fixtures::makeImage();
    setBytesAt(image, abilityBitsOffset(1), QByteArray::fromHex("0080") + QByteArray(18, '\0'));
    setByteAt(image, abilityCountOffset(1), 12);
    QVERIFY(openImage(image, 1));

    QVERIFY(openDialogWith(QStringLiteral("ButtonCmd5"), [&](QWidget *dialog) {
        support::press(dialog, QStringLiteral("CheckBox1"));
        support::press(dialog, QStringLiteral("Button4"));
    }));
    const QByteArray file = saveAndReadBack();
    // Checking box 1 makes two checked boxes, and a changed dialog writes that recount instead of
    // keeping the stored 12.
    QCOMPARE(int(byteAt(file, abilityCountOffset(1))), 2);
    // Box 1 is bit 7 of byte 0, so byte 0 becomes 0x80 next to byte 1's existing 0x80.
    QCOMPARE(bytesAt(file, abilityBitsOffset(1), 2).toHex(), QByteArray("8080"));
}

void CharacterDialogsTest::learnedAbilityPlaceholdersAreGreyed()
{
    QVERIFY(openImage(fixtures::makeImage(), 0));
    QStringList greyed;
    QVERIFY(openDialogWith(QStringLiteral("ButtonCmd5"), [&](QWidget *dialog) {
        // support::unusedMark gives a non-empty text for a box marked as unused. Each such box is
        // recorded as name, caption and mark.
        for (const QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
            const QString mark = support::unusedMark(box);
            if (!mark.isEmpty())
                greyed << QStringLiteral("%1 %2: %3").arg(box->objectName(), box->text(), mark);
        }
        // Button3 is cancel, so nothing is written.
        support::press(dialog, QStringLiteral("Button3"));
    }));
    // Exactly two boxes carry the mark, 34 and 37; every other box must carry none.
    QCOMPARE(greyed, (QStringList{"CheckBox34 だみい01: ゲームでは使われない項目",
                                  "CheckBox37 だみい02: ゲームでは使われない項目"}));
}

// --- Job levels ---------------------------------------------------------------------------------

void CharacterDialogsTest::jobLevelsReadAndWriteTheirWords()
{
    QByteArray image = fixtures::makeImage();
    // Each word is level << 12 | AP, so 0x3400 is level 3 with AP 0x400 = 1024, which is above job
    // 0's field maximum of 350.
    setWordAt(image, jobWordOffset(1, 0), 0x3400); // AP 1024 is beyond the first job's field
    setWordAt(image, jobWordOffset(1, 1), 0x7123);
    setWordAt(image, jobWordOffset(1, 2), 0xF000);
    // Job 20's fields are NumberEdit41 and NumberEdit42, so 0xFFFF must show level 15 and AP 4095.
    setWordAt(image, jobWordOffset(1, 20), 0xFFFF);
    // Job 21 has no fields (42 fields cover jobs 0-20), so this word must come back unchanged.
    setWordAt(image, jobWordOffset(1, 21), 0xBEEF);
    QVERIFY(openImage(image, 1));

    QList<int> shown;
    QVERIFY(openDialogWith(QStringLiteral("ButtonStatus3"), [&](QWidget *dialog) {
        for (int field : {1, 2, 3, 4, 5, 6, 41, 42})
            shown << fieldValue(dialog, QStringLiteral("NumberEdit%1").arg(field));
        // Button3 is OK here; this dialog's buttons are JLVMAX, cancel, OK, APMAX in number order.
        support::press(dialog, QStringLiteral("Button3"));
    }));
    // Fields 1 and 2 are job 0's level and AP: 3, and 1024 shown as 350. Job 1 gives 0x7123 as 7
    // and 0x123, job 2 gives 0xF000 as 15 and 0, and fields 41 and 42 are job 20.
    QCOMPARE(shown, (QList<int>{3, 350, 7, 0x123, 15, 0, 15, 4095}));

    // OK without a change writes nothing: the first job's AP beyond its field stays as stored.
    const QByteArray file = saveAndReadBack();
    QCOMPARE(wordAt(file, jobWordOffset(1, 0)), quint16(0x3400));
    for (int job = 1; job <= 21; ++job)
        QCOMPARE(wordAt(file, jobWordOffset(1, job)), wordAt(image, jobWordOffset(1, job)));
    // The other characters' 44-byte job records stay exactly as planted.
    for (int other : {0, 2, 3})
        QCOMPARE(bytesAt(file, jobWordOffset(other, 0), 44), bytesAt(image, jobWordOffset(other, 0), 44));
}

void CharacterDialogsTest::jobMaximaFillLevelsAndAp()
{
    // The game's maxima of jobs 0-20 as level << 12 | AP.
    const quint16 maxima[21] = {0x615E, 0x712C, 0x712C, 0x3190, 0x51C2, 0x521C, 0x2190,
                                0x4195, 0x7190, 0x712C, 0x71C2, 0x70FA, 0x61F4, 0x40FA,
                                0x43E7, 0x412C, 0x5195, 0x3064, 0x3064, 0x3145, 0x13E7};
    // Job 21 gets a marker so that neither fill button can be seen writing it.
    QByteArray image = fixtures::makeImage();
    setWordAt(image, jobWordOffset(2, 21), 0x1234);
    QVERIFY(openImage(image, 2));

    // Levels only first: each AP keeps the stored value, even the first job's beyond its field.
    QVERIFY(openDialogWith(QStringLiteral("ButtonStatus3"), [&](QWidget *dialog) {
        // Button1 is JLVMAX; it is pressed twice to show the second press sets the levels again
        // instead of undoing them.
        support::press(dialog, QStringLiteral("Button1"));
        support::press(dialog, QStringLiteral("Button1")); // no toggle
        support::press(dialog, QStringLiteral("Button3"));
    }));
    QByteArray file = saveAndReadBack();
    // Requires the fixture's job 0 AP to exceed 350, so the next loop really shows that AP is not
    // clamped when only levels are set.
    QVERIFY((wordAt(image, jobWordOffset(2, 0)) & 0xFFF) > 350);
    for (int job = 0; job < 21; ++job) {
        const int ap = wordAt(image, jobWordOffset(2, job)) & 0xFFF;
        // The top 4 bits come from the maximum and the low 12 from the stored word. For example,
        // 0x615E contributes level 6.
        QCOMPARE(wordAt(file, jobWordOffset(2, job)), quint16((maxima[job] & 0xF000) | ap));
    }

    QVERIFY(openDialogWith(QStringLiteral("ButtonStatus3"), [&](QWidget *dialog) {
        // Button4 is APMAX; with the levels already at maximum, each word then equals the table
        // entry exactly. For example, 0x615E holds AP 0x15E = 350, job 0's field maximum.
        support::press(dialog, QStringLiteral("Button4"));
        support::press(dialog, QStringLiteral("Button3"));
    }));
    file = saveAndReadBack();
    for (int job = 0; job < 21; ++job)
        QCOMPARE(wordAt(file, jobWordOffset(2, job)), maxima[job]);
    QCOMPARE(wordAt(file, jobWordOffset(2, 21)), quint16(0x1234));
}

void CharacterDialogsTest::jobFieldsHoldTheirRanges()
{
    // Only the first character is shown here.
    QVERIFY(openImage(fixtures::makeImage(), 0));

    QList<int> typed;
    QList<int> maxima;
    QVERIFY(openDialogWith(QStringLiteral("ButtonStatus3"), [&](QWidget *dialog) {
        // Typed values above each maximum come out clamped: 16 becomes 15, 5000 becomes 4095, and
        // 351 becomes 350.
        typeInto(dialog, QStringLiteral("NumberEdit3"), QStringLiteral("16"));
        typeInto(dialog, QStringLiteral("NumberEdit4"), QStringLiteral("5000"));
        typeInto(dialog, QStringLiteral("NumberEdit2"), QStringLiteral("351"));
        for (int field : {3, 4, 2})
            typed << fieldValue(dialog, QStringLiteral("NumberEdit%1").arg(field));
        for (int field = 1; field <= 42; ++field) {
            auto *edit =
                support::findChildNamed<NumberEdit>(dialog, QStringLiteral("NumberEdit%1").arg(field));
            maxima << (edit ? edit->maximum() : -1);
        }
        // Button2 cancels, so the typed values are never written.
        support::press(dialog, QStringLiteral("Button2"));
    }));
    QCOMPARE(typed, (QList<int>{15, 4095, 350}));
    QList<int> expected;
    // Odd fields are levels with maximum 15 and even fields are AP with maximum 4095. The
    // exception is field 2, job 0's AP, whose maximum is 350.
    for (int job = 0; job < 21; ++job)
        expected << 15 << (job == 0 ? 350 : 4095);
    QCOMPARE(maxima, expected);
}

// --- All three ----------------------------------------------------------------------------------

void CharacterDialogsTest::cancelWritesNothing_data()
{
    // Each row opens one dialog, presses a button that changes it, and then leaves without OK. The
    // row's offset and length cover that dialog's whole area.
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<QString>("fillButton");
    QTest::addColumn<QString>("cancelButton"); // empty: closed from the title bar
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");

    // 0x50 + 0x40 with length 4 is character 1's equippable-type bytes, the character this test
    // shows.
    QTest::newRow("equippable types, cancel") << "ButtonEqu6"
                                              << "Button1"
                                              << "Button2" << 0x50 + 0x40 << 4;
    QTest::newRow("equippable types, closed") << "ButtonEqu6"
                                              << "Button1"
                                              << "" << 0x50 + 0x40 << 4;
    // 0x54 bytes from 0x3F3 cover all four count bytes and all four 20-byte ability records.
    QTest::newRow("learned abilities, cancel") << "ButtonCmd5"
                                               << "Button1"
                                               << "Button3" << 0x3F3 << 0x54;
    QTest::newRow("learned abilities, closed") << "ButtonCmd5"
                                               << "Button2"
                                               << "" << 0x3F3 << 0x54;
    // 0xB0 = 4 * 44 bytes covers every character's job words.
    QTest::newRow("job levels, cancel") << "ButtonStatus3"
                                        << "Button1"
                                        << "Button2" << 0x343 << 0xB0;
    QTest::newRow("job levels, closed") << "ButtonStatus3"
                                        << "Button4"
                                        << "" << 0x343 << 0xB0;
}

void CharacterDialogsTest::cancelWritesNothing()
{
    QFETCH(QString, pageButton);
    QFETCH(QString, fillButton);
    QFETCH(QString, cancelButton);
    QFETCH(int, offset);
    QFETCH(int, length);

    // Kept as the reference for the comparison after saving.
    const QByteArray image = fixtures::makeImage();
    QVERIFY(openImage(image, 1));
    QVERIFY(openDialogWith(pageButton, [&](QWidget *dialog) {
        support::press(dialog, fillButton);
        // An empty cancelButton closes the dialog as the title bar would, instead of pressing a
        // button.
        if (cancelButton.isEmpty())
            dialog->close();
        else
            support::press(dialog, cancelButton);
    }));
    QCOMPARE(bytesAt(saveAndReadBack(), offset, length).toHex(), bytesAt(image, offset, length).toHex());
}

void CharacterDialogsTest::dialogsShowTheirCaptionsWhole_data()
{
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("closeButton");
    // Also gives the cancel button's position, found below by its caption.
    QTest::addColumn<QStringList>("buttons"); // Button1, Button2, ... in number order

    QTest::newRow("equippable types") << "ButtonEqu6"
                                      << "TForm6"
                                      << "装備可能" << true << QStringList{"全て", "キャンセル", "OK"};
    QTest::newRow("learned abilities")
        << "ButtonCmd5"
        << "TForm7"
        << "覚えているアビリティ" << false << QStringList{"全て", "適正化", "キャンセル", "OK"};
    QTest::newRow("job levels") << "ButtonStatus3"
                                << "TForm4"
                                << "ジョブレベル・アビリティポイント" << false
                                << QStringList{"JLVMAX", "キャンセル", "OK", "APMAX"};
}

void CharacterDialogsTest::dialogsShowTheirCaptionsWhole()
{
    QFETCH(QString, pageButton);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, closeButton);
    QFETCH(QStringList, buttons);

    QVERIFY(openImage(fixtures::makeImage(), 0));

    QString shownName;
    QString shownTitle;
    // Copied out of the callback because the dialog is gone once it returns.
    Qt::WindowFlags flags;
    QStringList shownButtons;
    QStringList clipped;
    QStringList boxCaptions;
    QStringList jobLabels;
    bool columnsInOrder = false;
    QVERIFY(openDialogWith(pageButton, [&](QWidget *dialog) {
        shownName = dialog->objectName();
        shownTitle = dialog->windowTitle();
        flags = dialog->windowFlags();
        // Looks up Button1..ButtonN by number. A missing button adds an empty string, so the list
        // comparison fails in place.
        for (int b = 1; b <= buttons.size(); ++b) {
            auto *button = support::findChildNamed<QPushButton>(dialog, QStringLiteral("Button%1").arg(b));
            shownButtons << (button ? button->text() : QString());
        }
        clipped = clippedTexts(dialog);
        // Counts up until the first missing CheckBox, so a gap in the numbering cuts the list
        // short.
        for (int k = 1;; ++k) {
            auto *box = support::findChildNamed<QCheckBox>(dialog, QStringLiteral("CheckBox%1").arg(k));
            if (!box)
                break;
            boxCaptions << box->text();
        }
        // Collects every label's text in every dialog, not only the job dialog; the asserts below
        // pick what they need.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            jobLabels << label->text();
        const QString box = QStringLiteral("CheckBox");
        const QString field = QStringLiteral("NumberEdit");
        if (name == QLatin1String("TForm6"))
            columnsInOrder = columnsLeftToRight(dialog, {numbered(box, 1, 15), numbered(box, 16, 27)});
        else if (name == QLatin1String("TForm7"))
            columnsInOrder = columnsLeftToRight(dialog, {numbered(box, 1, 27), numbered(box, 28, 54),
                                                         numbered(box, 55, 81), numbered(box, 82, 108)});
        else // jobs 0-10 at the left, 11-20 at the right: level field, then AP field
            columnsInOrder =
                columnsLeftToRight(dialog, {numbered(field, 1, 21, 2), numbered(field, 2, 22, 2),
                                            numbered(field, 23, 41, 2), numbered(field, 24, 42, 2)});
        // The cancel button is found by its caption's position in the row's list; indices are
        // 0-based and button names 1-based, hence the + 1.
        support::press(dialog,
                       QStringLiteral("Button%1").arg(buttons.indexOf(QStringLiteral("キャンセル")) + 1));
    }));

    QCOMPARE(shownName, name);
    QCOMPARE(shownTitle, title);
    // The title bar must have a title and no minimize or maximize button; only the equippable
    // dialog has a close button.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeButton);
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(shownButtons, buttons);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    QVERIFY(columnsInOrder);

    if (name == QLatin1String("TForm6")) {
        const QString job = QStringLiteral("装備");
        // Each caption is compared in box order, and three are built from job names from
        // tables::jobName.
        QCOMPARE(boxCaptions, (QStringList{"刀",
                                           "ハンマー",
                                           "斧",
                                           "槍",
                                           "騎士剣",
                                           "剣",
                                           "忍者刀・特殊",
                                           "短剣",
                                           "鐘",
                                           "ムチ",
                                           "竪琴",
                                           "弓",
                                           "杖",
                                           "ロッド",
                                           "アクセサリ・服・帽子",
                                           "ローブ",
                                           "軽装鎧",
                                           "鎧",
                                           tables::jobName(19) + job,
                                           "戦闘帽子",
                                           "兜",
                                           "盾",
                                           "魔法帽子",
                                           tables::jobName(16) + job,
                                           tables::jobName(2) + job,
                                           "腕輪",
                                           "小手"}));
    } else if (name == QLatin1String("TForm7")) {
        QCOMPARE(boxCaptions.size(), 108);
        // Box k + 1 must carry tables::learnedAbilityCaption(k), since the table is 0-based and
        // the boxes are 1-based.
        for (int k = 0; k < 108; ++k)
            QCOMPARE(boxCaptions[k], tables::learnedAbilityCaption(k));
        QVERIFY(jobLabels.contains(QStringLiteral("アビリティの数")));
        QVERIFY(jobLabels.contains(QStringLiteral("個")));
    } else {
        QVERIFY(boxCaptions.isEmpty());
        // Jobs 0 to 20 have labels but job 21 has none, matching the 42 fields that leave job 21's
        // word unedited.
        for (int job = 0; job < 21; ++job)
            QVERIFY2(jobLabels.contains(tables::jobName(job)), qPrintable(tables::jobName(job)));
        QVERIFY(!jobLabels.contains(tables::jobName(21)));
        // Each of the two column pairs has its own level and AP heading.
        QCOMPARE(jobLabels.count(QStringLiteral("ジョブLV")), 2);
        QCOMPARE(jobLabels.count(QStringLiteral("AP")), 2);
        // The shown limits are 350 and 999, while the AP fields' maxima are 350 and 4095.
        QVERIFY(jobLabels.contains(QStringLiteral("/ 350")));
        QVERIFY(jobLabels.contains(QStringLiteral("/ 999")));
    }
}

void CharacterDialogsTest::screenshotsPictureTheDialogsAndWriteNothing()
{
    QVERIFY(openImage(fixtures::makeImage(), 0));
    // A copy of the working image, taken before the pictures are made, to compare against
    // afterwards.
    const save::SaveImage before = m_session->window()->document()->working();
    const QString dir = QDir(m_session->folder().path()).filePath(QStringLiteral("pictures"));
    // Writes into a pictures folder inside the session's folder.
    QVERIFY(writeScreenshots(*m_session->window(), dir));
    for (const char *name :
         {"dialog-TForm4.png", "dialog-TForm5.png", "dialog-TForm6.png", "dialog-TForm7.png"})
        QVERIFY2(QFileInfo(QDir(dir).filePath(QLatin1String(name))).size() > 0, name);
    // Making pictures must leave the working image equal to the copy taken before.
    QVERIFY(m_session->window()->document()->working() == before);

    // The pictures always show the first character.
    QVERIFY(m_session->selectCharacter(3));
    QCOMPARE(m_session->window()->document()->currentCharacter(), 3);
    QVERIFY(writeScreenshots(*m_session->window(), dir));
    // Writing pictures returns the selection to character 0 even when character 3 was shown.
    QCOMPARE(m_session->window()->document()->currentCharacter(), 0);
}

QTEST_MAIN(CharacterDialogsTest)
#include "tst_character_dialogs.moc"
