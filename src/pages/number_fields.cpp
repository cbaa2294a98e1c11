/*
 * Binds rows of NumberEdit controls to schema number properties at one array element.
 * makeFieldEdit builds each control from its declaration, using the editor maximum as its range,
 * the fill value as its game maximum, and the key and element as dynamic properties. NumberFields
 * keeps parallel vectors of properties, edits and labels indexed by row. Values come in through
 * fill() and showValue(), which touch a control only when its text would differ, and go out
 * through each control's valueChanged, which the owning section turns into a write of that row.
 * cycleGameMaxima switches every row that has a nonzero fill value between that maximum and the
 * reference value, as one undo step.
 */
#include "pages/number_fields.h"

#include "document/save_document.h"
#include "pages/editor_section.h"
#include "schema/slot_properties.h"
#include "widgets/number_edit.h"

#include <QLabel>

#include <algorithm>
#include <limits>

namespace {

// NumberEdit counts in int; wider values are shown at its end.
int asControlValue(quint32 value)
{
    // A value above INT_MAX, such as 0xFFFFFFFF, becomes 2147483647 instead of wrapping to a
    // negative number in the int cast.
    return int(std::min<quint32>(value, quint32(std::numeric_limits<int>::max())));
}

} // namespace

void showValue(NumberEdit *edit, int value)
{
    // Clamping first makes the test below compare the text the control would really show: 300 in a
    // 0..255 field is tested as 255.
    const int shown = edit->hasRange() ? qBound(edit->minimum(), value, edit->maximum()) : value;
    if (edit->text() == edit->textFor(shown))
        return;
    // An emptied field that the user is typing into stands for 0 in the image; writing "0" back
    // into it would disturb the typing, so it stays empty while its window has focus.
    if (edit->text().isEmpty() && edit->hasWindowFocus() && shown == 0)
        return;
    edit->setValue(shown);
}

NumberEdit *makeFieldEdit(const char *key, int element, QWidget *parent)
{
    const schema::Property &property = schema::property(key);
    // Both bounds pass through asControlValue, so a 32-bit declared maximum cannot overflow the
    // control's int range.
    auto *edit = new NumberEdit(asControlValue(property.editorMaximum(element)), parent);
    edit->setGameMaximum(asControlValue(property.fillValue(element)));
    // Names the declared field, for whatever walks the controls (tests, tools).
    edit->setProperty(kFieldKeyProperty, QLatin1String(key));
    edit->setProperty(kFieldElementProperty, element);
    return edit;
}

NumberFields::NumberFields(EditorSection *section, std::span<const NumberFieldRow> rows, int element,
                           QWidget *parent)
    : m_section(section), m_element(element)
{
    // Without a parent, the controls and labels belong to the section itself.
    if (!parent)
        parent = section;
    for (size_t row = 0; row < rows.size(); ++row) {
        const schema::Property &property = schema::property(rows[row].key);
        // m_properties, m_edits and m_labels grow together, one entry per row, so a row number
        // indexes all three.
        m_properties.push_back(&property);
        NumberEdit *edit = makeFieldEdit(rows[row].key, element, parent);
        edit->setObjectName(QLatin1String(rows[row].objectName));
        m_edits.push_back(edit);
        const QString caption = rows[row].caption ? QString::fromUtf8(rows[row].caption) : property.caption();
        // A caption of "" gives no label and a nullptr entry, which is why label(row) can return
        // nullptr.
        m_labels.push_back(caption.isEmpty() ? nullptr : new QLabel(caption, parent));
        // Whatever route a value takes into the field (keys, paste, input method, code), it is stored.
        QObject::connect(edit, &NumberEdit::valueChanged, section, [this, row, edit](int value) {
            // The edit pointer is passed as typingIn, so keystrokes into one field merge into one
            // undo step; while the section fills its controls, edit() writes nothing.
            m_section->edit(
                QString(), [&](save::Slot slot) { write(int(row), slot, quint32(value)); }, edit);
        });
    }
}

int NumberFields::character() const
{
    return m_section->document()->currentCharacter();
}

quint32 NumberFields::value(int row, const save::ConstSlot &slot) const
{
    return property(row).read(slot, character(), m_element);
}

void NumberFields::write(int row, save::Slot slot, quint32 value) const
{
    property(row).write(slot, character(), m_element, value);
}

quint32 NumberFields::shownValue(int row) const
{
    // A stored value above the editor maximum reads as that maximum, matching what the clamped
    // control displays.
    return std::min(value(row, m_section->document()->workingSlot()), property(row).editorMaximum(m_element));
}

void NumberFields::fill()
{
    const save::ConstSlot slot = m_section->document()->workingSlot();
    for (int row = 0; row < size(); ++row)
        showValue(edit(row), asControlValue(value(row, slot)));
}

bool NumberFields::shows(int begin, int end) const
{
    for (int row = 0; row < size(); ++row) {
        // Record fields are tested at the current character's bytes, so the result follows the
        // selected character.
        if (overlaps(begin, end, property(row).bytes(character(), m_element)))
            return true;
    }
    return false;
}

bool NumberFields::reveal(const schema::Leaf &leaf) const
{
    // A leaf of another element, or a character-scoped leaf of another character, is not shown by
    // this table.
    if (leaf.element != m_element ||
        (leaf.property->scope == schema::Scope::Character && leaf.character != character()))
        return false;
    for (int row = 0; row < size(); ++row) {
        if (&property(row) == leaf.property)
            return markControl(edit(row));
    }
    return false;
}

void NumberFields::cycleGameMaxima(const QString &name)
{
    // Rows whose fill value is 0 take no part: they neither decide showsMaxima nor get written.
    bool showsMaxima = true;
    for (int row = 0; row < size(); ++row) {
        const quint32 maximum = property(row).fillValue(m_element);
        if (maximum != 0 && shownValue(row) != maximum)
            showsMaxima = false;
    }
    const save::ConstSlot reference = m_section->document()->referenceSlot();
    m_section->edit(name, [&](save::Slot slot) {
        for (int row = 0; row < size(); ++row) {
            // Example with maxima 99 and 999: shown 99 and 999 writes both reference values back;
            // shown 50 and 999 writes 99 and 999.
            if (const quint32 maximum = property(row).fillValue(m_element))
                write(row, slot, showsMaxima ? value(row, reference) : maximum);
        }
    });
}
