#pragma once

#include "save/field.h"

#include <QtGlobal>

#include <span>
#include <vector>

class NumberEdit;
class QLabel;
class QWidget;

// Shows value in edit, as setValue() would, but leaves a field that already shows it alone: a line
// edit lays its text out anew on every setText(), and refilling a slot sets dozens of fields.
void showValue(NumberEdit *edit, int value);

// One numeric field of a section, declared once: its control, its caption, where it lives and the
// value that fill buttons put in.
struct NumberFieldRow {
    const char *objectName;  // e.g. "NumberEditStatus1"
    const char *caption;     // the label beside the field ("" for none)
    save::Field field;       // where it lives (record-relative fields are placed with a base)
    quint32 maximum = 0;     // the control's Max; 0 means the field's own maximum
    quint32 gameMaximum = 0; // what fill/cycle buttons put in; 0 when the field has none
};

// The controls of a table of numeric fields; load, store and the fill/cycle buttons loop over it.
// The section lays out edit(row) and label(row) itself.
class NumberFieldTable {
public:
    // Creates a NumberEdit per row (and a QLabel for every non-empty caption) as children of parent.
    NumberFieldTable(std::span<const NumberFieldRow> rows, QWidget *parent);

    int size() const { return int(m_rows.size()); }
    NumberEdit *edit(int row) const { return m_edits[size_t(row)]; }
    // nullptr when the row's caption is empty.
    QLabel *label(int row) const { return m_labels[size_t(row)]; }
    const NumberFieldRow &row(int row) const { return m_rows[size_t(row)]; }

    // Every field, held to its control's range; fields are placed at base.
    void load(const save::ConstSlot &slot, int base = 0);
    // Every field, cut to its width.
    void store(save::Slot slot, int base = 0) const;

    // Whether every row with a game maximum shows it.
    bool showsGameMaxima() const;
    // Puts the game maximum into every row that has one.
    void fillGameMaxima();
    // The "最強" cycle: fills the game maxima, or, when they are already shown, loads those rows back
    // from reference.
    void cycleGameMaxima(const save::ConstSlot &reference, int base = 0);

private:
    void loadRow(int row, const save::ConstSlot &slot, int base);

    std::span<const NumberFieldRow> m_rows;
    std::vector<NumberEdit *> m_edits;
    std::vector<QLabel *> m_labels;
};
