#include "schema/key_tables.h"

#include "schema/slot_properties.h"

#include <QStringList>

namespace schema {

namespace {

QString kindColumn(const Property &property)
{
    static const char *const kKinds[] = {"number", "flag", "identifier", "name"};
    // An identifier's note says where its names come from; other notes say what the entries are.
    QString text = QString::fromLatin1(kKinds[int(property.kind)]);
    const bool named = property.kind == Kind::Identifier && property.kindNote;
    if (named)
        text += QStringLiteral(" (%1)").arg(QString::fromUtf8(property.kindNote));
    if (property.count > 0)
        text += QStringLiteral(", %1 entries").arg(property.count);
    if (property.kindNote && !named)
        text += QStringLiteral(", %1").arg(QString::fromUtf8(property.kindNote));
    return text;
}

QString rangeColumn(const Property &property)
{
    switch (property.kind) {
    case Kind::Flag:
        return QString();
    case Kind::Name:
        return QStringLiteral("at most %1 characters").arg(property.maximum);
    case Kind::Number:
    case Kind::Identifier:
        break;
    }
    QStringList notes;
    // A limit that differs between elements is told by the declaration's own note.
    if (property.typedMaximum && property.typedMaximum < property.maximum)
        notes << QStringLiteral("the editor takes at most %1").arg(property.typedMaximum);
    if (property.rangeNote)
        notes << QString::fromUtf8(property.rangeNote);
    QString text = QStringLiteral("0-%1").arg(property.maximum);
    if (!notes.isEmpty())
        text += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral("; ")));
    return text;
}

} // namespace

QString keyTable(Group group)
{
    const QString place = group == Group::Character ? QStringLiteral("record = 0x50 × character")
                                                    : QStringLiteral("slot offset");
    QString table = QStringLiteral("| key | kind | range | stored at (%1) |\n|---|---|---|---|\n").arg(place);
    for (const Property &property : properties()) {
        if (property.group != group)
            continue;
        table += QStringLiteral("| `%1` | %2 | %3 | %4 |\n")
                     .arg(QString::fromLatin1(property.key), kindColumn(property), rangeColumn(property),
                          QString::fromUtf8(property.storedAt));
    }
    // A flag has no range: its cell stays empty, without a second blank.
    return table.replace(QStringLiteral("|  |"), QStringLiteral("| |"));
}

} // namespace schema
