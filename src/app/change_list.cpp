#include "app/change_list.h"

#include "document/field_words.h"
#include "schema/slot_json.h"
#include "schema/slot_properties.h"

#include <QCoreApplication>

namespace {

struct ChangeList {
    Q_DECLARE_TR_FUNCTIONS(ChangeList)
};

// "1人目 レベル", "大事なもの 落星のかけら", "所持 飛竜", "個数 3番目（薬草）": who, what, which element, and
// for an inventory position the item it holds.
QString fieldText(const schema::Leaf &leaf, const save::ConstSlot &from, const save::ConstSlot &to)
{
    QString text = fieldWords(leaf);
    if (const QString item = inventoryItemWords(leaf, from, to); !item.isEmpty())
        text = ChangeList::tr("%1（%2）").arg(text, item);
    if (leaf.property->scope == schema::Scope::Character)
        text = ChangeList::tr("%1人目 %2").arg(leaf.character + 1).arg(text);
    return text;
}

} // namespace

QStringList describeChanges(const save::SaveImage &from, const save::SaveImage &to)
{
    QStringList lines;
    for (int slot = 0; slot < save::SaveImage::kSlotCount; ++slot) {
        const QString prefix = ChangeList::tr("セーブデータ%1").arg(slot + 1);
        const bool wasSave = from.isSlotValid(slot);
        const bool isSave = to.isSlotValid(slot);
        if (wasSave != isSave) {
            lines << QStringLiteral("%1: %2 → %3")
                         .arg(prefix, wasSave ? ChangeList::tr("セーブあり") : ChangeList::tr("セーブなし"),
                              isSave ? ChangeList::tr("セーブあり") : ChangeList::tr("セーブなし"));
        } else if (from.marker(slot) != to.marker(slot)) {
            lines << ChangeList::tr("%1: 有効マーカー 0x%2 → 0x%3")
                         .arg(prefix)
                         .arg(from.marker(slot), 4, 16, QLatin1Char('0'))
                         .arg(to.marker(slot), 4, 16, QLatin1Char('0'));
        }
        const save::ConstSlot a = from.slot(slot);
        const save::ConstSlot b = to.slot(slot);
        for (const schema::Difference &difference : schema::diffSlots(a, b)) {
            lines << QStringLiteral("%1 / %2: %3")
                         .arg(prefix, fieldText(*difference.leaf, a, b),
                              changeWords(*difference.leaf, difference.a, difference.b));
        }
        for (const save::layout::Range &range : schema::unknownDifferences(a, b)) {
            lines << ChangeList::tr("%1 / どの項目にも属さないバイト 0x%2-0x%3")
                         .arg(prefix)
                         .arg(range.begin, 3, 16, QLatin1Char('0'))
                         .arg(range.end - 1, 3, 16, QLatin1Char('0'));
        }
    }
    // Between the last slot and the checksums no field lives; a byte there that differs is named too.
    constexpr int kOutsideBegin = save::SaveImage::kSlotCount * save::layout::kSlotSize;
    const QByteArray &x = from.bytes();
    const QByteArray &y = to.bytes();
    for (int offset = kOutsideBegin; offset < save::SaveImage::kChecksumOffset; ++offset) {
        if (x[offset] == y[offset])
            continue;
        int end = offset + 1;
        while (end < save::SaveImage::kChecksumOffset && x[end] != y[end])
            ++end;
        lines << ChangeList::tr("スロット外のバイト 0x%1-0x%2")
                     .arg(offset, 4, 16, QLatin1Char('0'))
                     .arg(end - 1, 4, 16, QLatin1Char('0'));
        offset = end;
    }
    if (from.tail() != to.tail())
        lines << ChangeList::tr("8192バイトより後ろのデータ");
    return lines;
}
