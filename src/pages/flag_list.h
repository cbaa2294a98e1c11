#pragma once

#include "save/slot.h"

#include <QStringList>

#include <vector>

class CheckList;
class EditorSection;
class QWidget;

namespace schema {
struct Leaf;
struct Property;
} // namespace schema

// A check list whose entries are declared flags: entry n shows its flag of the current slot (of the
// current character for record flags), and a tick the user makes is written through at once.
class FlagList {
public:
    struct Entry {
        const schema::Property *property;
        int element = 0;
    };
    // Every element of one array field ("learned_jobs[]"), entry n for element n.
    static std::vector<Entry> elementsOf(const char *key);
    // One entry per key, each a single flag.
    static std::vector<Entry> flagsOf(std::initializer_list<const char *> keys);

    // Makes the list of the entries' texts (the element names of array fields, else the labels).
    FlagList(EditorSection *section, std::vector<Entry> entries, QWidget *parent);
    FlagList(const FlagList &) = delete;
    FlagList &operator=(const FlagList &) = delete;

    CheckList *list() const { return m_list; }

    void fill();
    bool shows(int begin, int end) const;
    // Marks the entry of the flag leaf is, when it is one of the list's (EditorSection::reveal).
    bool reveal(const schema::Leaf &leaf) const;

    // The entries' flags in a slot.
    std::vector<bool> flags(const save::ConstSlot &slot) const;
    // Writes every entry's flag as one edit.
    void write(const QString &name, const std::vector<bool> &flags);
    // The "全て" cycle, as one edit: all set → none; none set → as the reference image has them;
    // otherwise all.
    void cycle();

private:
    int character() const;

    EditorSection *m_section;
    std::vector<Entry> m_entries;
    CheckList *m_list;
};
