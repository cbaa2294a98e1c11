/*
 * Builds and drives a check list whose rows are schema flag properties: either every element of
 * one array property, or element 0 of each of several keys. The owning EditorSection supplies the
 * document and the edit path. A tick reaches the itemChanged handler and is written as one edit,
 * fill() sets the ticks from the working slot, and shows() and reveal() tell the section which
 * bytes and leaves the list covers. Reads and writes go through character(), so record flags
 * follow the character the document has selected, and cycle() and write() change every entry in
 * one named undo step.
 */
#include "pages/flag_list.h"

#include "document/save_document.h"
#include "pages/editor_section.h"
#include "schema/slot_properties.h"
#include "widgets/check_list.h"

#include <QCoreApplication>

#include <algorithm>

std::vector<FlagList::Entry> FlagList::elementsOf(const char *key)
{
    const schema::Property &property = schema::property(key);
    std::vector<Entry> entries;
    // Entry n is element n, so the list gets property.count rows; a count of 0 gives an empty
    // list.
    for (int element = 0; element < property.count; ++element)
        entries.push_back({&property, element});
    return entries;
}

std::vector<FlagList::Entry> FlagList::flagsOf(std::initializer_list<const char *> keys)
{
    std::vector<Entry> entries;
    // Each key gives element 0 of its property, and the order of the keys is the order of the
    // rows.
    for (const char *key : keys)
        entries.push_back({&schema::property(key), 0});
    return entries;
}

FlagList::FlagList(EditorSection *section, std::vector<Entry> entries, QWidget *parent)
    : m_section(section), m_entries(std::move(entries))
{
    QStringList texts;
    for (const Entry &entry : m_entries)
        texts << (entry.property->elementName ? entry.property->elementName(entry.element)
                                              : entry.property->caption());
    // The rows of the CheckList line up with m_entries by index, which the handler below and
    // reveal() rely on.
    m_list = new CheckList(texts, parent);
    // An entry can be selected, as an inventory line can: undo and redo select the entry they change.
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setFlags(m_list->item(row)->flags() | Qt::ItemIsSelectable);
    // Every route to a check mark (mouse, keyboard, code) arrives here.
    QObject::connect(m_list, &QListWidget::itemChanged, section, [this](QListWidgetItem *item) {
        const int row = m_list->row(item);
        // The row indexes m_entries directly, because the rows were made in entry order.
        const Entry &entry = m_entries[size_t(row)];
        const bool checked = m_list->isChecked(row);
        // fill() also raises itemChanged through setFlags; edit() then writes nothing, because the
        // section is only showing the image.
        m_section->edit(QString(), [&](save::Slot slot) {
            entry.property->write(slot, character(), entry.element, checked ? 1 : 0);
        });
    });
}

int FlagList::character() const
{
    return m_section->document()->currentCharacter();
}

std::vector<bool> FlagList::flags(const save::ConstSlot &slot) const
{
    std::vector<bool> flags;
    flags.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        flags.push_back(entry.property->read(slot, character(), entry.element) != 0);
    return flags;
}

void FlagList::fill()
{
    m_list->setFlags(flags(m_section->document()->workingSlot()));
}

bool FlagList::shows(int begin, int end) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry &entry) {
        // For record flags the byte range depends on the current character, so the answer changes
        // when the character does.
        return overlaps(begin, end, entry.property->bytes(character(), entry.element));
    });
}

bool FlagList::reveal(const schema::Leaf &leaf) const
{
    // A character-scoped leaf of another character is not on screen, so there is nothing to mark.
    if (leaf.property->scope == schema::Scope::Character && leaf.character != character())
        return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // Both the property and the element must match: entries made by elementsOf share one
        // property and differ only by element.
        if (m_entries[i].property == leaf.property && m_entries[i].element == leaf.element)
            return markRow(m_list, int(i));
    }
    return false;
}

void FlagList::write(const QString &name, const std::vector<bool> &flags)
{
    // flags must hold one value per entry, in entry order, as flags() returns them.
    m_section->edit(name, [&](save::Slot slot) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_entries[i].property->write(slot, character(), m_entries[i].element, flags[i] ? 1 : 0);
    });
}

void FlagList::cycle()
{
    // Example with three entries: ticks 1,1,1 are all set and become 0,0,0; ticks 0,0,0 are none
    // and become the reference slot's ticks; ticks 1,0,1 become 1,1,1.
    const std::vector<bool> shown = flags(m_section->document()->workingSlot());
    const bool all = std::all_of(shown.begin(), shown.end(), [](bool set) { return set; });
    const bool none = std::none_of(shown.begin(), shown.end(), [](bool set) { return set; });
    // The undo step is named after the first entry's caption.
    const QString name =
        QCoreApplication::translate("FlagList", "%1 全て").arg(m_entries.front().property->caption());
    if (none)
        write(name, flags(m_section->document()->referenceSlot()));
    else
        write(name, std::vector<bool>(shown.size(), !all));
}
