#include "app/change_list.h"

#include "schema/slot_json.h"
#include "schema/slot_properties.h"

#include <QCoreApplication>

namespace {

struct ChangeList {
    Q_DECLARE_TR_FUNCTIONS(ChangeList)
};

QString valueText(const schema::Leaf &leaf, const schema::Value &value)
{
    switch (leaf.property->kind) {
    case schema::Kind::Flag:
        return value.number ? ChangeList::tr("あり") : ChangeList::tr("なし");
    case schema::Kind::Identifier: {
        const QString name = leaf.property->valueName(value.number);
        return name.trimmed().isEmpty() ? QString::number(value.number) : name;
    }
    case schema::Kind::Name: {
        const std::optional<QString> text = schema::nameText(value.codes);
        return text ? ChangeList::tr("「%1」", "a name as the save holds it").arg(*text)
                    : QString::fromLatin1(value.codes.toHex(' ').toUpper());
    }
    case schema::Kind::Number:
        break;
    }
    return QString::number(value.number);
}

// "1人目 レベル", "大事なもの 落星のかけら", "アイテム 3番目": who, what and which element.
QString fieldText(const schema::Leaf &leaf)
{
    const schema::Property &property = *leaf.property;
    QString text = property.caption();
    if (text.isEmpty())
        text = QString::fromUtf8(property.key);
    if (property.count > 0) {
        const QString element = leaf.elementName();
        text += QLatin1Char(' ') +
                (element.trimmed().isEmpty() ? ChangeList::tr("%1番目").arg(leaf.element + 1) : element);
    }
    if (property.scope == schema::Scope::Character)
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
            lines << QStringLiteral("%1 / %2: %3 → %4")
                         .arg(prefix, fieldText(*difference.leaf), valueText(*difference.leaf, difference.a),
                              valueText(*difference.leaf, difference.b));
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
