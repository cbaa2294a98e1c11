#include "save/character_record.h"
#include "save/field.h"
#include "save/save_image.h"
#include "support/slot_bytes.h"

#include <QTest>

// The bundled sample reads like one journey: every piece of equipment is of its slot's kind, and
// each slot is further along than the one before.
class SampleSaveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void equipmentIsOfItsKind();
    void slotsFollowOneJourney();

private:
    save::SaveImage m_image;
};

namespace {
struct Kind {
    save::EquipmentSlot slot;
    const char *name;
    // Allowed identifier ranges, inclusive.
    std::initializer_list<std::pair<int, int>> ranges;
};
// Weapons 0x01-0x6E, shields 0x81-0x88, headgear 0x89-0x99, body armour 0x9A-0xAE, accessories
// 0xAF-0xD0; 0x00 and 0x80 are empty.
const Kind kKinds[] = {
    {save::EquipmentSlot::RightHand, "right hand", {{0x00, 0x6E}}},
    {save::EquipmentSlot::LeftHand, "left hand", {{0x00, 0x00}, {0x02, 0x6E}, {0x80, 0x88}}},
    {save::EquipmentSlot::Head, "head", {{0x00, 0x00}, {0x80, 0x80}, {0x89, 0x99}}},
    {save::EquipmentSlot::Body, "body", {{0x00, 0x00}, {0x80, 0x80}, {0x9A, 0xAE}}},
    {save::EquipmentSlot::Accessory, "accessory", {{0x00, 0x00}, {0x80, 0x80}, {0xAF, 0xD0}}},
};
} // namespace

void SampleSaveTest::initTestCase()
{
    const QByteArray bytes = fixtures::sampleImage();
    QCOMPARE(bytes.size(), save::SaveImage::kSize);
    m_image = save::SaveImage::fromFileContents(bytes);
}

void SampleSaveTest::equipmentIsOfItsKind()
{
    for (int s = 0; s < 4; ++s) {
        QVERIFY(m_image.isSlotValid(s));
        for (int c = 0; c < 4; ++c) {
            for (const Kind &kind : kKinds) {
                const int item = save::readEquipment(m_image.slot(s), c, kind.slot);
                bool fits = false;
                for (const auto &[first, last] : kind.ranges)
                    fits = fits || (item >= first && item <= last);
                QVERIFY2(fits, qPrintable(QStringLiteral("slot %1, character %2: %3 holds 0x%4")
                                              .arg(s + 1)
                                              .arg(c + 1)
                                              .arg(QLatin1String(kind.name))
                                              .arg(item, 2, 16, QLatin1Char('0'))));
            }
        }
    }
}

void SampleSaveTest::slotsFollowOneJourney()
{
    // Play time, money and the party's highest level rise from one slot to the next.
    auto highestLevel = [this](int s) {
        quint32 level = 0;
        for (int c = 0; c < 4; ++c)
            level = std::max(
                level, save::readField(m_image.slot(s), save::recordField::kLevel.at(save::recordBase(c))));
        return level;
    };
    for (int s = 1; s < 4; ++s) {
        const save::ConstSlot before = m_image.slot(s - 1);
        const save::ConstSlot after = m_image.slot(s);
        QVERIFY(after.u32(0x44A) > before.u32(0x44A));
        QVERIFY(after.u24(0x447) > before.u24(0x447));
        QVERIFY(highestLevel(s) > highestLevel(s - 1));
    }
}

QTEST_GUILESS_MAIN(SampleSaveTest)
#include "tst_sample_save.moc"
