/*
 * Tests the world page of the editor by opening save images in a fresh EditorSession, driving the
 * page's controls, and reading back both what the page shows and what saveAndReadBack writes at
 * fixed offsets. makeWorld builds the base slot, and each test changes a few bytes of it first.
 * The constants below name the slot's offsets: two flag bytes, a place word with its copy, the
 * party's x and y, six four-byte vehicle records and a timer byte. worldArea cuts out the span
 * from the first flag byte to the timer, so that one comparison shows whether the page's fields
 * survive a save. The tests cover layout, captions and hints, then unedited round trips, the
 * destination dialog, gathering the vehicles around the party, flag bits, the timer, revert-all
 * and screenshots.
 */
#include "app/main_window.h"
#include "app/screenshots.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <memory>

using fixtures::byteAt;
using fixtures::bytesAt;
using fixtures::setByteAt;
using fixtures::setBytesAt;
using fixtures::setWordAt;
using fixtures::wordAt;

namespace {

// Written out here so that a wrong constant in the editor shows up as a failure.
constexpr int kFlagsA = 0x553;
constexpr int kFlagsB = 0x561;
constexpr int kPlaceCopy = 0x5D4;
// kPlace and kPlaceCopy are little-endian words: a place of 0x0123 reads back as the bytes 23 01.
constexpr int kPlace = 0x5D6;
constexpr int kX = 0x5D8;
constexpr int kY = 0x5D9;
// Six records of four bytes run from 0x5DD to 0x5F4. Byte 0 holds the world index in its top three
// bits and a kind number below them, byte 1 has bit 7 clear when the vehicle is owned, and bytes 2
// and 3 hold x and y.
constexpr int kVehicles = 0x5DD;
// A single byte; timerIsStoredAsIs also checks that the byte after it is left alone.
constexpr int kTimer = 0x5FC;

// Control name stems of the six vehicles, in record order.
const char *const kStems[6] = {"Cho", "Blac", "Drag", "Mar", "Ship", "Air"};

// Joins prefix, stem and suffix, so name("NumberEdit", 4, "1") gives "NumberEditShip1". The
// vehicle must lie in 0 to 5.
QString name(const char *prefix, int vehicle, const char *suffix = "")
{
    return QLatin1String(prefix) + QLatin1String(kStems[vehicle]) + QLatin1String(suffix);
}

// Covers 0x553 through 0x5FC inclusive, 170 bytes, so the timer byte is the last one in it.
QByteArray worldArea(const QByteArray &image)
{
    return bytesAt(image, kFlagsA, kTimer + 1 - kFlagsA);
}

// A slot whose world fields hold what the page writes back unchanged: the party on world 2 at
// (100, 60), place copy in step, vehicles in their own records, the timer at 30.
QByteArray makeWorld()
{
    QByteArray image = fixtures::makeImage();
    // Place and place copy both hold 1, which the page labels 第2世界.
    setWordAt(image, kPlaceCopy, 1);
    setWordAt(image, kPlace, 1);
    setByteAt(image, kX, 100);
    setByteAt(image, kY, 60);
    for (int v = 0; v < 6; ++v) {
        // World index v % 3 in the top three bits and kind v + 1 from bit 2 up. For the ship (v =
        // 4) this gives 0x20 | 0x14 = 0x34.
        setByteAt(image, kVehicles + 4 * v, (v % 3) << 5 | (v + 1) << 2);
        // Odd vehicles get bit 7 set, so they show as not owned and even ones as owned.
        setByteAt(image, kVehicles + 4 * v + 1, v % 2 ? 0x80 : 0x00);
        // Coordinates 10 + v and 20 + v, so the submarine (v = 3) sits at (13, 23) and tests can
        // tell a restored record from a moved one.
        setByteAt(image, kVehicles + 4 * v + 2, 10 + v);
        setByteAt(image, kVehicles + 4 * v + 3, 20 + v);
    }
    setByteAt(image, kTimer, 30);
    return image;
}

} // namespace

// Each test starts from the session that init makes and reaches controls by object name through
// the helpers below.
class WorldPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void controlsCarryTheirNamesAndCaptions();
    void pageFitsAndLeavesTheRevertButtonFree();
    void hintsExplainTheButtons();

    void unchangedSaveKeepsTheWorldArea_data();
    void unchangedSaveKeepsTheWorldArea();
    void vehicleRecordsShowAndStore_data();
    void vehicleRecordsShowAndStore();
    void vehicleEditsAreStored();
    void positionIsStoredWithItsCopy();

    void destinationMovesTheParty_data();
    void destinationMovesTheParty();
    void cancelledDestinationChangesNothing();

    void gatheringParksAroundTheParty_data();
    void gatheringParksAroundTheParty();
    void gatheringTwiceRestoresTheReference();
    void gatheringOffTheWorldMapsWarns_data();
    void gatheringOffTheWorldMapsWarns();

    void worldFlagsKeepTheOtherBits_data();
    void worldFlagsKeepTheOtherBits();
    void timerIsStoredAsIs_data();
    void timerIsStoredAsIs();
    void revertAllRestoresTheWorldArea();
    void screenshotsPictureTheDestinationDialog();

private:
    // Opens the image with the world page already shown, so its controls are visible and laid out.
    bool open(const QByteArray &image) { return m_session->open(image, support::WorldPage); }
    template <typename T> T *control(const QString &name) const { return m_session->control<T>(name); }
    NumberEdit *field(const QString &name) const { return m_session->field(name); }
    void type(const QString &name, const QString &text) { m_session->type(name, text); }
    QByteArray saveAndReadBack() { return m_session->saveAndReadBack(); }
    // Returns what the session's click reports, so a missing or unclickable button fails the test.
    bool clickGather() { return m_session->click(QStringLiteral("ButtonEx1")); }

    std::unique_ptr<support::EditorSession> m_session;
};

void WorldPageTest::init()
{
    // Destroying the old session first means only one editor window exists at a time; assigning
    // make_unique directly would build the new window before the old one is gone.
    m_session.reset();
    m_session = std::make_unique<support::EditorSession>();
    // Mouse-hover and keyboard tests below rely on the window having focus.
    QVERIFY(m_session->window()->isActiveWindow());
}

// --- Controls and layout ------------------------------------------------------------------------

void WorldPageTest::controlsCarryTheirNamesAndCaptions()
{
    QVERIFY(open(makeWorld()));
    auto *move = control<QPushButton>(QStringLiteral("ButtonEx2"));
    auto *gather = control<QPushButton>(QStringLiteral("ButtonEx1"));
    QVERIFY(move && gather);
    QCOMPARE(move->text(), QStringLiteral("キャラクタ位置変更"));
    QCOMPARE(gather->text(), QStringLiteral("乗り物を周りに集める"));
    // Top left and top right.
    QVERIFY(move->x() < gather->x());
    QCOMPARE(move->y(), gather->y());

    // The bird's name comes from the game text tables, and the black bird's caption prefixes it.
    const QString bird = tables::ridingBirdName();
    const QStringList captions = {bird,
                                  QStringLiteral("黒") + bird,
                                  QStringLiteral("飛竜"),
                                  QStringLiteral("潜水艦"),
                                  QStringLiteral("船"),
                                  QStringLiteral("飛空挺")};
    QList<QPoint> places;
    for (int v = 0; v < 6; ++v) {
        auto *group = control<QGroupBox>(name("GroupBox", v));
        QVERIFY2(group, qPrintable(name("GroupBox", v)));
        QCOMPARE(group->title(), captions[v]);
        // Positions are mapped to the window so that groups with different parents can be
        // compared.
        places << group->mapTo(m_session->window(), QPoint(0, 0));
        auto *owned = support::findChildNamed<QCheckBox>(group, name("CheckBox", v));
        auto *world = support::findChildNamed<QComboBox>(group, name("ComboBox", v));
        auto *x = support::findChildNamed<NumberEdit>(group, name("NumberEdit", v, "1"));
        auto *y = support::findChildNamed<NumberEdit>(group, name("NumberEdit", v, "2"));
        QVERIFY2(owned && world && x && y, kStems[v]);
        QCOMPARE(owned->text(), QStringLiteral("所持"));
        // The selector offers only three worlds, so stored indexes 3 to 7 show no selection (see
        // vehicleRecordsShowAndStore).
        QCOMPARE(world->count(), 3);
        QCOMPARE(world->itemText(0), QStringLiteral("第1世界"));
        QCOMPARE(world->itemText(2), QStringLiteral("第3世界"));
        QCOMPARE(x->maximum(), 255);
        QCOMPARE(y->maximum(), 255);
    }
    // Two rows of three.
    QCOMPARE(places[0].y(), places[2].y());
    QCOMPARE(places[3].y(), places[5].y());
    // The second row sits lower than the first, and the first row runs left to right.
    QVERIFY(places[3].y() > places[0].y());
    QVERIFY(places[0].x() < places[1].x() && places[1].x() < places[2].x());

    // Party x, y and timer are single bytes, hence 255.
    for (const char *edit : {"NumberEditEx1", "NumberEditEx2", "NumberEditEx4"})
        QCOMPARE(field(QLatin1String(edit))->maximum(), 255);
    // The place word is held to 1023, which is why typing 2000 stores 0x03FF.
    QCOMPARE(field(QStringLiteral("NumberEditEx3"))->maximum(), 1023);

    const QStringList flagCaptions = {QStringLiteral("地図開ける"), QStringLiteral("地図にワープの印"),
                                      QStringLiteral("飛空挺潜水可能"), tables::ruinsAccessCaption(),
                                      tables::monsterDefeatedCaption()};
    // Each flag box must sit lower than the previous one, starting below the last vehicle group.
    int previousY = -1;
    for (int i = 0; i < 5; ++i) {
        auto *box = control<QCheckBox>(QStringLiteral("CheckBoxEx%1").arg(i + 1));
        QVERIFY(box);
        QCOMPARE(box->text(), flagCaptions[i]);
        const int y = box->mapTo(m_session->window(), QPoint(0, 0)).y();
        QVERIFY2(y > previousY && y > places[5].y(), "one column under the vehicles");
        previousY = y;
    }
    // The ruins and monster captions come from the tables, so only their endings are fixed here.
    QVERIFY(flagCaptions[3].endsWith(QStringLiteral("遺跡へ行ける")));
    QVERIFY(flagCaptions[4].endsWith(QStringLiteral("を倒した")));
    auto *timerLabel = control<QLabel>(QStringLiteral("Label39"));
    QVERIFY(timerLabel);
    QVERIFY(timerLabel->text().endsWith(QStringLiteral("城：残り時間")));
    QVERIFY(timerLabel->mapTo(m_session->window(), QPoint(0, 0)).y() > previousY);
    // Label45 shows the name of the current place; positionIsStoredWithItsCopy checks its text.
    QVERIFY(control<QLabel>(QStringLiteral("Label45")));
}

void WorldPageTest::pageFitsAndLeavesTheRevertButtonFree()
{
    QVERIFY(open(makeWorld()));
    auto *page = control<QWidget>(QStringLiteral("TabSheet3"));
    auto *revert = control<QPushButton>(QStringLiteral("ButtonStatusAll"));
    QVERIFY(page && revert && revert->isVisible());
    const QRect revertArea(revert->mapToGlobal(QPoint(0, 0)), revert->size());

    QStringList problems;
    // Unlike the general page contract, this check looks only at texted controls and also checks
    // their widths.
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        const bool control = widget->inherits("QAbstractButton") || widget->inherits("QLabel") ||
                             widget->inherits("QComboBox") || widget->inherits("QLineEdit");
        // Skips hidden widgets, non-controls and a scroll area's own children such as list
        // viewports.
        if (!widget->isVisible() || !control || widget->parentWidget()->inherits("QAbstractScrollArea"))
            continue;
        const QString shown =
            widget->objectName().isEmpty() ? widget->property("text").toString() : widget->objectName();
        if (QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).intersects(revertArea))
            problems << QStringLiteral("%1 lies under 全て戻す").arg(shown);
        // The default need is the size hint; buttons and number fields below get a tighter measure
        // of their own.
        int needed = widget->sizeHint().width();
        // A button needs its caption's advance plus 8 pixels.
        if (auto *button = qobject_cast<QPushButton *>(widget))
            needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
        else if (auto *edit = qobject_cast<NumberEdit *>(widget))
            needed = edit->fontMetrics().horizontalAdvance(edit->textFor(edit->maximum())) + 8;
        // A number field must fit the text of its largest value, for example "255" or "1023".
        if (widget->width() < needed)
            problems << QStringLiteral("%1 is too narrow for its text").arg(shown);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void WorldPageTest::hintsExplainTheButtons()
{
    QVERIFY(open(makeWorld()));
    QStatusBar *statusBar = m_session->window()->statusBar();
    auto *gather = control<QPushButton>(QStringLiteral("ButtonEx1"));
    auto *move = control<QPushButton>(QStringLiteral("ButtonEx2"));
    // Hovering a button puts its hint in the status bar; QTRY waits for the event to arrive.
    QTest::mouseMove(gather, gather->rect().center());
    QTRY_COMPARE(statusBar->currentMessage(), QStringLiteral("全ての乗り物を現在地の周りに集める"));
    QTest::mouseMove(move, move->rect().center());
    QTRY_COMPARE(statusBar->currentMessage(), QStringLiteral("現在のキャラクタの位置を変更する"));

    // A field inside a vehicle group keeps the hint; the group's own background clears it.
    auto *x = field(QStringLiteral("NumberEditShip1"));
    QTest::mouseMove(x, x->rect().center());
    // A fixed short wait, because the expected result is that the message does not change.
    QTest::qWait(20);
    QCOMPARE(statusBar->currentMessage(), QStringLiteral("現在のキャラクタの位置を変更する"));
    auto *group = control<QGroupBox>(QStringLiteral("GroupBoxShip"));
    QPoint background;
    // Scans from the bottom-right inward for a point of the group that hits no child, or only a
    // bare QWidget container, which counts as background.
    for (int y = group->height() - 2; y > 0 && background.isNull(); --y) {
        for (int px = group->width() - 2; px > 0; --px) {
            QWidget *hit = group->childAt(px, y);
            if (!hit || hit->metaObject() == &QWidget::staticMetaObject) {
                background = QPoint(px, y);
                break;
            }
        }
    }
    // The group must have some background, or the hover below would test nothing.
    QVERIFY(!background.isNull());
    QTest::mouseMove(group, background);
    QTRY_COMPARE(statusBar->currentMessage(), QString());

    // A gap inside a section (between the flag boxes) is page background as well.
    QTest::mouseMove(move, move->rect().center());
    QTRY_COMPARE(statusBar->currentMessage(), QStringLiteral("現在のキャラクタの位置を変更する"));
    auto *page = control<QWidget>(QStringLiteral("TabSheet3"));
    auto *firstFlag = control<QCheckBox>(QStringLiteral("CheckBoxEx1"));
    QWidget *section = firstFlag->parentWidget();
    QPoint gap;
    // Walks down column 2 of the flag section until a row with no child is found, then maps it to
    // page coordinates for the hover.
    for (int y = 0; y < section->height() && gap.isNull(); ++y) {
        if (!section->childAt(2, y))
            gap = section->mapTo(page, QPoint(2, y));
    }
    QVERIFY(!gap.isNull());
    QTest::mouseMove(page, gap);
    QTRY_COMPARE(statusBar->currentMessage(), QString());
}

// --- Load and store -----------------------------------------------------------------------------

void WorldPageTest::unchangedSaveKeepsTheWorldArea_data()
{
    QTest::addColumn<int>("flagsA");
    QTest::addColumn<int>("flagsB");
    QTest::addColumn<int>("timer");

    QTest::newRow("all bits clear") << 0x00 << 0x00 << 0;
    QTest::newRow("all bits set") << 0xFF << 0xFF << 255;
    QTest::newRow("mixed") << 0xF5 << 0xDF << 90;
}

void WorldPageTest::unchangedSaveKeepsTheWorldArea()
{
    QFETCH(int, flagsA);
    QFETCH(int, flagsB);
    QFETCH(int, timer);

    QByteArray image = makeWorld();
    setByteAt(image, kFlagsA, flagsA);
    setByteAt(image, kFlagsB, flagsB);
    setByteAt(image, kTimer, timer);
    QVERIFY(open(image));
    // A slot change stores the page as well.
    control<QAction>(QStringLiteral("N21"))->trigger();
    // Going to slot 2 and back to slot 1 makes the page store its fields, so the save below
    // includes them.
    control<QAction>(QStringLiteral("N11"))->trigger();
    // The flag bytes and timer set from the row data must come back unchanged, even when all bits
    // are set.
    QCOMPARE(worldArea(saveAndReadBack()).toHex(), worldArea(image).toHex());
}

void WorldPageTest::vehicleRecordsShowAndStore_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<int>("world");
    QTest::addColumn<QByteArray>("written");

    // Saved without an edit, every record stays as it was, unused bits and kind numbers included.
    QTest::newRow("0x7F is owned") << 0 << QByteArray::fromHex("047F0102") << true << 0
                                   << QByteArray::fromHex("047F0102");
    // 0x47 >> 5 = 2 gives world index 2; byte 1 of 0x80 has bit 7 set, so the vehicle is not
    // owned.
    QTest::newRow("0x47 is world 2") << 0 << QByteArray::fromHex("47800304") << false << 2
                                     << QByteArray::fromHex("47800304");
    // 0x20 >> 5 = 1 gives world 1, byte 1 of 0xFF is not owned, and the kind bits differ from what
    // makeWorld puts in record 5, yet all four bytes come back.
    QTest::newRow("airship with another kind number")
        << 5 << QByteArray::fromHex("20FFFEFD") << false << 1 << QByteArray::fromHex("20FFFEFD");
    // 0x6C >> 5 = 3 lies beyond the three entries, so the selector shows -1 and the index is kept
    // on save.
    QTest::newRow("world 3 survives")
        << 2 << QByteArray::fromHex("6C000506") << true << -1 << QByteArray::fromHex("6C000506");
    // 0xF4 >> 5 = 7, likewise shown as -1 and kept.
    QTest::newRow("world 7 survives")
        << 4 << QByteArray::fromHex("F4800708") << false << -1 << QByteArray::fromHex("F4800708");
}

void WorldPageTest::vehicleRecordsShowAndStore()
{
    QFETCH(int, vehicle);
    QFETCH(QByteArray, stored);
    QFETCH(bool, owned);
    QFETCH(int, world);
    QFETCH(QByteArray, written);

    QByteArray image = makeWorld();
    setBytesAt(image, kVehicles + 4 * vehicle, stored);
    QVERIFY(open(image));
    QCOMPARE(control<QCheckBox>(name("CheckBox", vehicle))->isChecked(), owned);
    QCOMPARE(control<QComboBox>(name("ComboBox", vehicle))->currentIndex(), world);
    // Bytes 2 and 3 are read as unsigned, so 0xFE shows as 254.
    QCOMPARE(field(name("NumberEdit", vehicle, "1"))->value(), int(quint8(stored[2])));
    QCOMPARE(field(name("NumberEdit", vehicle, "2"))->value(), int(quint8(stored[3])));

    // Saving without edits must write the record exactly as stored.
    const QByteArray file = saveAndReadBack();
    QCOMPARE(bytesAt(file, kVehicles + 4 * vehicle, 4).toHex(), written.toHex());
}

void WorldPageTest::vehicleEditsAreStored()
{
    const QByteArray image = makeWorld();
    QVERIFY(open(image));
    // The ship's record is at 0x5ED and the submarine's at 0x5E9; see the checks below.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CheckBoxShip")), Qt::LeftButton); // was owned
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CheckBoxMar")), Qt::LeftButton);  // was not
    auto *world = control<QComboBox>(QStringLiteral("ComboBoxShip"));
    world->setFocus();
    // The ship's world index goes from 1 to 2, which turns byte 0 from 0x34 into 0x54.
    QTest::keyClick(world, Qt::Key_Down); // world 2 -> world 3
    // 300 is over the 255 maximum and is held to 0xFF.
    type(QStringLiteral("NumberEditShip1"), QStringLiteral("300"));
    type(QStringLiteral("NumberEditShip2"), QStringLiteral("7"));

    // Each change is in the working image at once: the save writes what it holds.
    const QByteArray edited = m_session->working();
    const QByteArray file = saveAndReadBack();
    QCOMPARE(worldArea(file), worldArea(edited));
    // The ship: 0x54 is world index 2 with kind 5, 0x80 is no longer owned, then x 0xFF and y 7.
    QCOMPARE(bytesAt(file, 0x5ED, 4).toHex(), QByteArray("5480ff07"));
    // The submarine: now owned (byte 1 is 00), with its position 13, 23 untouched.
    QCOMPARE(bytesAt(file, 0x5E9, 4).toHex(), QByteArray("1000") + QByteArray("0d17"));
    // The bytes between the last record and the timer, and those between y and the records, must
    // not be touched by the page.
    QCOMPARE(bytesAt(file, 0x5F5, 7), bytesAt(image, 0x5F5, 7));
    QCOMPARE(bytesAt(file, 0x5DA, 3), bytesAt(image, 0x5DA, 3));
}

void WorldPageTest::positionIsStoredWithItsCopy()
{
    QByteArray image = makeWorld();
    // The place and its copy are made to disagree to show which one the page reads.
    setWordAt(image, kPlace, 0x0123);
    setWordAt(image, kPlaceCopy, 0x0456);
    QVERIFY(open(image));
    QCOMPARE(field(QStringLiteral("NumberEditEx3"))->value(), 0x0123);
    QCOMPARE(control<QLabel>(QStringLiteral("Label45"))->text(), tables::placeName(0x0123));
    QCOMPARE(field(QStringLiteral("NumberEditEx1"))->value(), 100);
    QCOMPARE(field(QStringLiteral("NumberEditEx2"))->value(), 60);

    // Not edited, the stale copy stays as the file has it.
    QByteArray file = saveAndReadBack();
    // Copy 0x0456 and place 0x0123 in little-endian order.
    QCOMPARE(bytesAt(file, kPlaceCopy, 4).toHex(), QByteArray("56042301"));

    // Typing a place does not rename the label; it is stored in both places.
    type(QStringLiteral("NumberEditEx3"), QStringLiteral("2000"));
    // x 0 and y 255 probe both ends of the byte range.
    type(QStringLiteral("NumberEditEx1"), QStringLiteral("0"));
    type(QStringLiteral("NumberEditEx2"), QStringLiteral("255"));
    // The label keeps naming place 0x0123, because typing does not refresh it.
    QCOMPARE(control<QLabel>(QStringLiteral("Label45"))->text(), tables::placeName(0x0123));
    file = saveAndReadBack();
    // Place 2000 is held to 0x03FF and written both to the copy and to the place, then x 0 and y
    // 0xFF follow.
    QCOMPARE(bytesAt(file, kPlaceCopy, 6).toHex(), QByteArray("ff03ff0300ff"));
}

// --- Destinations -------------------------------------------------------------------------------

void WorldPageTest::destinationMovesTheParty_data()
{
    // Row in the 62-entry destination list to pick.
    QTest::addColumn<int>("row"); // -1: OK without a choice
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("doubleClick"); // confirm by double-clicking the row instead of OK

    // Destination 6 moves to place 32, whose label reads 不明.
    QTest::newRow("destination 6 has no place name")
        << 6 << 32 << 32 << 50 << QStringLiteral("不明") << false;
    QTest::newRow("second world map") << 1 << 1 << 206 << 198 << QStringLiteral("第2世界") << false;
    QTest::newRow("last destination") << 61 << 71 << 14 << 29 << tables::placeName(71) << false;
    // With no row chosen, OK keeps the typed place 500 and the x, y of 100, 60, but refreshes the
    // label to place 500's name.
    QTest::newRow("OK without a destination") << -1 << 500 << 100 << 60 << tables::placeName(500) << false;
    // Double-clicking row 3 confirms without pressing OK.
    QTest::newRow("double-click confirms") << 3 << 122 << 10 << 26 << tables::placeName(122) << true;
}

void WorldPageTest::destinationMovesTheParty()
{
    QFETCH(int, row);
    QFETCH(int, place);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, label);
    QFETCH(bool, doubleClick);

    QVERIFY(open(makeWorld()));
    // A typed place that the label does not show yet; the dialog's OK refreshes it in any case.
    type(QStringLiteral("NumberEditEx3"), QStringLiteral("500"));
    // Still the name of place 1 from makeWorld, proving that typing did not refresh it.
    QCOMPARE(control<QLabel>(QStringLiteral("Label45"))->text(), QStringLiteral("第2世界"));

    // Runs inside the modal dialog's event loop. Anything but the position dialog (titled 位置, 62
    // rows, none selected, kind field and its label hidden) is reported and rejected.
    auto answer = support::answerNextDialog<SelectionDialog>([row, doubleClick](SelectionDialog *dialog) {
        auto *list = support::findChildNamed<QListWidget>(dialog, QStringLiteral("ListBox4"));
        auto *kind = support::findChildNamed<QWidget>(dialog, QStringLiteral("NumberEdit1"));
        auto *kindLabel = support::findChildNamed<QWidget>(dialog, QStringLiteral("Label1"));
        if (!list || !list->isVisible() || list->count() != 62 || !list->selectedItems().isEmpty() || !kind ||
            kind->isVisible() || !kindLabel || kindLabel->isVisible() ||
            dialog->windowTitle() != QStringLiteral("位置")) {
            support::reportModalProblem(QStringLiteral("not the position dialog"));
            dialog->reject();
            return;
        }
        if (doubleClick) {
            support::doubleClickRow(list, row);
            return;
        }
        if (row >= 0)
            support::clickRow(list, row);
        // Button2 is the dialog's OK; with row -1 it is pressed with nothing selected.
        support::press(dialog, QStringLiteral("Button2"));
    });
    QTest::mouseClick(control<QPushButton>(QStringLiteral("ButtonEx2")), Qt::LeftButton);
    // Fails if the dialog never opened or the handler did not finish.
    VERIFY_MODAL_ANSWERED(answer);

    // The page fields must show the destination's place and coordinates.
    QCOMPARE(field(QStringLiteral("NumberEditEx3"))->value(), place);
    QCOMPARE(field(QStringLiteral("NumberEditEx1"))->value(), x);
    QCOMPARE(field(QStringLiteral("NumberEditEx2"))->value(), y);
    QCOMPARE(control<QLabel>(QStringLiteral("Label45"))->text(), label);

    // The saved file carries the same place in both words and the new x, y.
    const QByteArray file = saveAndReadBack();
    QCOMPARE(int(wordAt(file, kPlace)), place);
    QCOMPARE(int(wordAt(file, kPlaceCopy)), place);
    QCOMPARE(int(byteAt(file, kX)), x);
    QCOMPARE(int(byteAt(file, kY)), y);
}

void WorldPageTest::cancelledDestinationChangesNothing()
{
    const QByteArray image = makeWorld();
    QVERIFY(open(image));
    // A typed place of 32 should survive the cancelled dialog as well.
    type(QStringLiteral("NumberEditEx3"), QStringLiteral("32"));
    // Selects row 6 (place 32 at 32, 50) before rejecting, so a cancel that still applied the row
    // would show up.
    auto answer = support::rejectNextDialog([](QDialog *dialog) {
        if (auto *list = support::findChildNamed<QListWidget>(dialog, QStringLiteral("ListBox4")))
            support::clickRow(list, 6);
    });
    QTest::mouseClick(control<QPushButton>(QStringLiteral("ButtonEx2")), Qt::LeftButton);
    VERIFY_MODAL_ANSWERED(answer);
    // x and y stay at makeWorld's 100, 60.
    QCOMPARE(field(QStringLiteral("NumberEditEx1"))->value(), 100);
    QCOMPARE(field(QStringLiteral("NumberEditEx2"))->value(), 60);
    QCOMPARE(field(QStringLiteral("NumberEditEx3"))->value(), 32);
    // The label was not refreshed, because cancelling skips the refresh that OK does.
    QCOMPARE(control<QLabel>(QStringLiteral("Label45"))->text(), QStringLiteral("第2世界"));
}

// --- Gathering the vehicles ---------------------------------------------------------------------

void WorldPageTest::gatheringParksAroundTheParty_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QByteArray>("records"); // what the file holds after gathering and saving

    // With the party at (0, 60) on place 0, every record gets world 0, keeps its kind (0x04 to
    // 0x18) and becomes owned. The targets land at x 0 or 1 and y 60 or 61, so none goes left of
    // the map.
    QTest::newRow("left map edge") << 0 << 0 << 60
                                   << QByteArray::fromHex(
                                          "0400003c 0800003c 0c00013c 1000003d 1400013d 1800003d");
    // At (255, 255) on place 2 the targets are held at the edge: x is 255 or 254 and every y stays
    // 255. 0x44 = 2 << 5 | 1 << 2.
    QTest::newRow("bottom right corner")
        << 2 << 255 << 255 << QByteArray::fromHex("4400ffff 4800feff 4c00ffff 5000feff 5400ffff 5800ffff");
}

void WorldPageTest::gatheringParksAroundTheParty()
{
    QFETCH(int, place);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QByteArray, records);

    QByteArray image = makeWorld();
    setWordAt(image, kPlace, place);
    setByteAt(image, kX, x);
    setByteAt(image, kY, y);
    QVERIFY(open(image));
    // Gathering ticks each owned box and sets each world selector to the party's place.
    QVERIFY(clickGather());
    for (int v = 0; v < 6; ++v) {
        QVERIFY(control<QCheckBox>(name("CheckBox", v))->isChecked());
        QCOMPARE(control<QComboBox>(name("ComboBox", v))->currentIndex(), place);
    }
    // Targets off the map are never met, so a second press gathers again rather than restoring.
    QVERIFY(clickGather());
    // records[6] is the x byte of the black bird's record, 0 or 254 in the two rows.
    QCOMPARE(field(QStringLiteral("NumberEditBlac1"))->value(), int(quint8(records[6])));
    // Gathering leaves the timer at makeWorld's 30.
    QCOMPARE(field(QStringLiteral("NumberEditEx4"))->value(), 30);

    const QByteArray file = saveAndReadBack();
    // All 24 record bytes must match, kinds included.
    QCOMPARE(bytesAt(file, kVehicles, 24).toHex(), records.toHex());
}

void WorldPageTest::gatheringTwiceRestoresTheReference()
{
    QByteArray image = makeWorld();
    // 0xE0 >> 5 = 7 gives world index 7, kind 3, with x and y left as makeWorld set them.
    setByteAt(image, kVehicles + 4 * 2, 0xE0 | 3 << 2); // the wyvern in world 8, as stored
    QVERIFY(open(image));
    // A typed timer and a typed submarine x are overwritten below to show what the second press
    // restores.
    type(QStringLiteral("NumberEditEx4"), QStringLiteral("5"));
    type(QStringLiteral("NumberEditMar1"), QStringLiteral("44"));

    QVERIFY(clickGather());
    // The submarine is parked at (x - 1, y + 1) around the party at (100, 60), replacing the typed
    // 44.
    QCOMPARE(field(QStringLiteral("NumberEditMar1"))->value(), 99);
    QCOMPARE(field(QStringLiteral("NumberEditMar2"))->value(), 61);
    // The wyvern follows the party's place 1, even though it was stored in world index 7.
    QCOMPARE(control<QComboBox>(QStringLiteral("ComboBoxDrag"))->currentIndex(), 1);
    // The first press does not touch the timer.
    QCOMPARE(field(QStringLiteral("NumberEditEx4"))->value(), 5);

    // Everything stands around the party: the second press shows the file's vehicles and timer.
    QVERIFY(clickGather());
    // 13 is the file's x (10 + 3), not the typed 44.
    QCOMPARE(field(QStringLiteral("NumberEditMar1"))->value(), 13);
    QCOMPARE(field(QStringLiteral("NumberEditEx4"))->value(), 30);
    // The restored world index 7 has no entry among the three, so nothing is selected.
    QCOMPARE(control<QComboBox>(QStringLiteral("ComboBoxDrag"))->currentIndex(), -1);
    QVERIFY(!control<QCheckBox>(QStringLiteral("CheckBoxBlac"))->isChecked());

    // The restore undoes the typed timer too: the saved area equals the original byte for byte.
    QCOMPARE(worldArea(saveAndReadBack()).toHex(), worldArea(image).toHex());
}

void WorldPageTest::gatheringOffTheWorldMapsWarns_data()
{
    QTest::addColumn<int>("place");
    // Places 3, 4 and 147 do not count as world maps for gathering.
    QTest::newRow("undersea map 3") << 3;
    QTest::newRow("undersea map 4") << 4;
    QTest::newRow("a town") << 147;
}

void WorldPageTest::gatheringOffTheWorldMapsWarns()
{
    QFETCH(int, place);
    QByteArray image = makeWorld();
    setWordAt(image, kPlace, place);
    setWordAt(image, kPlaceCopy, place);
    QVERIFY(open(image));

    // The handler presses OK on the warning and records its title, text, icon and buttons for the
    // checks below.
    auto answer = support::pressOkOnNextMessageBox();
    QVERIFY(clickGather());
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(answer.title(), QStringLiteral("警告"));
    QCOMPARE(answer.text(), QStringLiteral("現在フィールドにいません"));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    QCOMPARE(answer.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));

    // No vehicle moved: the black bird is still not owned and the chocobo keeps x 10.
    QVERIFY(!control<QCheckBox>(QStringLiteral("CheckBoxBlac"))->isChecked());
    QCOMPARE(field(QStringLiteral("NumberEditCho1"))->value(), 10);
    // The refused gather leaves the whole area as it was stored.
    QCOMPARE(worldArea(saveAndReadBack()).toHex(), worldArea(image).toHex());
}

// --- World flags and timer ----------------------------------------------------------------------

void WorldPageTest::worldFlagsKeepTheOtherBits_data()
{
    QTest::addColumn<int>("flagsA");
    QTest::addColumn<int>("flagsB");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<int>("click"); // box 1-5 clicked before saving
    QTest::addColumn<int>("writtenA");
    QTest::addColumn<int>("writtenB");

    // Box 1 reflects bit 0x08 of the first byte: 0xF5 has it clear, and ticking sets it to give
    // 0xFD.
    QTest::newRow("0xF5, map opens ticked")
        << 0xF5 << 0x00 << QList<bool>{false, true, false, true, true} << 1 << 0xFD << 0x00;
    // Box 3 reflects bit 0x02: unticking 0x0F gives 0x0D, while the second byte 0xFF is written
    // back as it was.
    QTest::newRow("0x0F, airship dives unticked")
        << 0x0F << 0xFF << QList<bool>{true, true, true, true, false} << 3 << 0x0D << 0xFF;
    // Box 5 is ticked when bit 0x20 of the second byte is clear, so ticking it clears that bit
    // from 0x20 to 0x00.
    QTest::newRow("0x561 0x20, defeated ticked")
        << 0x00 << 0x20 << QList<bool>{false, false, false, false, false} << 5 << 0x00 << 0x00;
    // Unticking box 5 sets bit 0x20, turning 0xDF into 0xFF, and the first byte 0xF0 is kept.
    QTest::newRow("0x561 0xDF, defeated unticked")
        << 0xF0 << 0xDF << QList<bool>{false, false, false, false, true} << 5 << 0xF0 << 0xFF;
}

void WorldPageTest::worldFlagsKeepTheOtherBits()
{
    QFETCH(int, flagsA);
    QFETCH(int, flagsB);
    QFETCH(QList<bool>, shown);
    QFETCH(int, click);
    QFETCH(int, writtenA);
    QFETCH(int, writtenB);

    QByteArray image = makeWorld();
    setByteAt(image, kFlagsA, flagsA);
    setByteAt(image, kFlagsB, flagsB);
    QVERIFY(open(image));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(control<QCheckBox>(QStringLiteral("CheckBoxEx%1").arg(i + 1))->isChecked(), shown[i]);
    // One click flips exactly one box; the other bits of both bytes must come back unchanged.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CheckBoxEx%1").arg(click)), Qt::LeftButton);

    const QByteArray file = saveAndReadBack();
    QCOMPARE(byteAt(file, kFlagsA), quint8(writtenA));
    QCOMPARE(byteAt(file, kFlagsB), quint8(writtenB));
}

void WorldPageTest::timerIsStoredAsIs_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");

    // An empty string means no typing, so the stored value is only read and saved.
    QTest::newRow("0 kept") << 0 << QString() << 0;
    QTest::newRow("255 kept") << 255 << QString() << 255;
    QTest::newRow("255 typed") << 12 << QStringLiteral("255") << 255;
    QTest::newRow("0 typed") << 12 << QStringLiteral("0") << 0;
    // 999 exceeds the field's 255 maximum and is stored as 255.
    QTest::newRow("held to 255") << 12 << QStringLiteral("999") << 255;
}

void WorldPageTest::timerIsStoredAsIs()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, written);

    QByteArray image = makeWorld();
    setByteAt(image, kTimer, stored);
    QVERIFY(open(image));
    QCOMPARE(field(QStringLiteral("NumberEditEx4"))->value(), stored);
    if (!typed.isEmpty())
        type(QStringLiteral("NumberEditEx4"), typed);
    const QByteArray file = saveAndReadBack();
    QCOMPARE(int(byteAt(file, kTimer)), written);
    // The timer byte is written alone, and the next byte is untouched.
    QCOMPARE(byteAt(file, kTimer + 1), byteAt(image, kTimer + 1));
}

void WorldPageTest::revertAllRestoresTheWorldArea()
{
    const QByteArray image = makeWorld();
    QVERIFY(open(image));
    // Gathering and one flag click make the world area differ from makeWorld's.
    QVERIFY(clickGather());
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("CheckBoxEx2")), Qt::LeftButton);
    // The save itself is checked only by size; the next line checks that the edits reached the
    // file.
    QCOMPARE(saveAndReadBack().size(), image.size()); // the file now holds the edits
    QVERIFY(worldArea(fixtures::readFile(m_session->path())) != worldArea(image));
    // An unsaved edit the revert has to undo.
    type(QStringLiteral("NumberEditEx4"), QStringLiteral("200"));

    // The revert goes back to the file as last saved.
    const QByteArray saved = fixtures::readFile(m_session->path());
    // Revert-all reloads the page's ranges from the file on disk, not from makeWorld's image.
    QTest::mouseClick(control<QPushButton>(QStringLiteral("ButtonStatusAll")), Qt::LeftButton);
    // 30 is the saved timer, because gathering kept it.
    QCOMPARE(field(QStringLiteral("NumberEditEx4"))->value(), 30);
    QCOMPARE(worldArea(m_session->working()), worldArea(saved));
    // The chocobo stays owned as gathered and saved, which shows that the revert used the saved
    // file.
    QVERIFY(control<QCheckBox>(QStringLiteral("CheckBoxCho"))->isChecked());
}

void WorldPageTest::screenshotsPictureTheDestinationDialog()
{
    const QByteArray image = makeWorld();
    QVERIFY(open(image));
    const QString dir = QDir(m_session->folder().path()).filePath(QStringLiteral("shots"));
    // Writes a picture of each page and dialog into a folder inside the session's folder.
    QVERIFY(writeScreenshots(*m_session->window(), dir));
    QVERIFY(QFile::exists(QDir(dir).filePath(QStringLiteral("page-3.png"))));
    QVERIFY(QFile::exists(QDir(dir).filePath(QStringLiteral("dialog-TForm5-position.png"))));
    // Taking screenshots, the destination dialog included, must leave the opened file untouched.
    QCOMPARE(fixtures::readFile(m_session->path()), image);
}

// Builds a QApplication, runs every slot of WorldPageTest in declaration order, and returns the
// failure count.
QTEST_MAIN(WorldPageTest)
#include "tst_world_page.moc"
