/*
 * Builds one NumberEdit per row declaration, plus a QLabel for each non-empty caption, and moves
 * values between those edits and a save slot. load and store walk every row and place each field
 * at base. The fill and cycle functions touch only rows whose gameMaximum is non-zero.
 */
#include "widgets/number_field_table.h"

#include "widgets/number_edit.h"

#include <QLabel>

#include <algorithm>
#include <limits>

namespace {

// NumberEdit counts in int; wider values are shown at its end.
int asControlValue(quint32 value)
{
    // 0xFFFFFFFF comes out as the largest int, while 300 stays 300.
    return int(std::min<quint32>(value, quint32(std::numeric_limits<int>::max())));
}

} // namespace

void showValue(NumberEdit *edit, int value)
{
    // A value outside the range never matches: the edit shows it clamped, and setValue() clamps it.
    if (edit->text() == edit->textFor(value))
        return;
    edit->setValue(value);
}

NumberFieldTable::NumberFieldTable(std::span<const NumberFieldRow> rows, QWidget *parent) : m_rows(rows)
{
    for (const NumberFieldRow &row : rows) {
        // A row maximum of 0 falls back to the field's own maximum, which is also clamped to int.
        auto *edit = new NumberEdit(asControlValue(row.maximum ? row.maximum : row.field.maximum()), parent);
        edit->setObjectName(QLatin1String(row.objectName));
        edit->setGameMaximum(asControlValue(row.gameMaximum));
        m_edits.push_back(edit);
        // A null caption and an empty one both leave nullptr in the row's label slot, so
        // label(row) can be null.
        const bool captioned = row.caption && *row.caption;
        m_labels.push_back(captioned ? new QLabel(QString::fromUtf8(row.caption), parent) : nullptr);
    }
}

void NumberFieldTable::loadRow(int row, const save::ConstSlot &slot, int base)
{
    showValue(edit(row), asControlValue(save::readField(slot, m_rows[size_t(row)].field.at(base))));
}

void NumberFieldTable::load(const save::ConstSlot &slot, int base)
{
    for (int row = 0; row < size(); ++row)
        loadRow(row, slot, base);
}

void NumberFieldTable::store(save::Slot slot, int base) const
{
    for (int row = 0; row < size(); ++row)
        save::writeField(slot, m_rows[size_t(row)].field.at(base), quint32(edit(row)->value()));
}

bool NumberFieldTable::showsGameMaxima() const
{
    for (int row = 0; row < size(); ++row) {
        // Rows whose gameMaximum is 0 are skipped, so a table with no such row counts as showing
        // its maxima.
        if (m_rows[size_t(row)].gameMaximum != 0 && edit(row)->value() != edit(row)->gameMaximum())
            return false;
    }
    return true;
}

void NumberFieldTable::fillGameMaxima()
{
    for (int row = 0; row < size(); ++row) {
        if (m_rows[size_t(row)].gameMaximum != 0)
            edit(row)->setValue(edit(row)->gameMaximum());
    }
}

void NumberFieldTable::cycleGameMaxima(const save::ConstSlot &reference, int base)
{
    // The first press fills. A second press, made while every maximum is still shown, puts those
    // rows back to what reference holds and leaves the other rows as typed.
    if (!showsGameMaxima()) {
        fillGameMaxima();
        return;
    }
    for (int row = 0; row < size(); ++row) {
        if (m_rows[size_t(row)].gameMaximum != 0)
            loadRow(row, reference, base);
    }
}
