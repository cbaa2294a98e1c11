#pragma once

#include "save/slot.h"

#include <QtGlobal>

#include <span>
#include <vector>

class EditorSection;
class NumberEdit;
class QLabel;
class QWidget;

namespace schema {
struct Leaf;
struct Property;
} // namespace schema

// Shows value in edit, as setValue() would, but leaves a field alone that already stands for it: a
// line edit lays its text out anew on every setText(), refilling a slot sets dozens of fields, and a
// field the user has just emptied to type into keeps its empty text.
void showValue(NumberEdit *edit, int value);

// The dynamic property of a field's control that holds its key in the table of slot fields.
inline constexpr char kFieldKeyProperty[] = "fieldKey";
// And the one that holds the array element it shows (0 for a field without one).
inline constexpr char kFieldElementProperty[] = "fieldElement";

// A control for element `element` of the declared field `key`: its range, its fill value and its name in
// the table all come from the declaration. Dialogs that show a field make theirs with it.
NumberEdit *makeFieldEdit(const char *key, int element, QWidget *parent);

// One numeric field of a section: its control and the declared field it shows.
struct NumberFieldRow {
    const char *objectName;        // e.g. "NumberEditStatus1"
    const char *key;               // the field's key in the table of slot fields, e.g. "level"
    const char *caption = nullptr; // the label beside the control: nullptr for the field's own, "" for none
};

// The controls of a section's numeric fields, each made from its field's declaration (its range, its
// label) and bound to it: it shows the field of the current slot, and every value the field takes
// from the user is written through at once. Record fields are those of the current character; array
// fields are element `element`. The section lays out edit(row) and label(row) itself.
class NumberFields {
public:
    NumberFields(EditorSection *section, std::span<const NumberFieldRow> rows, int element = 0,
                 QWidget *parent = nullptr);
    NumberFields(const NumberFields &) = delete;
    NumberFields &operator=(const NumberFields &) = delete;

    int size() const { return int(m_edits.size()); }
    NumberEdit *edit(int row) const { return m_edits[size_t(row)]; }
    // nullptr when the row shows no caption.
    QLabel *label(int row) const { return m_labels[size_t(row)]; }
    const schema::Property &property(int row) const { return *m_properties[size_t(row)]; }

    // Every field from the working image, held to its control's range.
    void fill();
    // Whether slot bytes [begin, end) hold one of the fields.
    bool shows(int begin, int end) const;
    // Marks the control of the field leaf is, when it is one of the table's (EditorSection::reveal).
    bool reveal(const schema::Leaf &leaf) const;

    // The field's value in a slot (of the current character, at the table's element).
    quint32 value(int row, const save::ConstSlot &slot) const;
    // Writes value into the field of a slot; nothing else of the slot changes.
    void write(int row, save::Slot slot, quint32 value) const;
    // The value as the control shows it: the stored one, held to the control's maximum.
    quint32 shownValue(int row) const;

    // The fill cycle of "最強" and "全て", as one edit: the game maxima into every row that has one,
    // or, when they all show them already, those rows as the reference image has them.
    void cycleGameMaxima(const QString &name);

private:
    int character() const;

    EditorSection *m_section;
    int m_element;
    std::vector<const schema::Property *> m_properties;
    std::vector<NumberEdit *> m_edits;
    std::vector<QLabel *> m_labels;
};
