/*
 * Shows money, play time and four counters in one grid. Money and the counters come from a
 * NumberFields table; hours and minutes are separate controls that are written together as one
 * play-time value. Every change goes through EditorSection::edit, and fill() brings both parts
 * back from the working slot. A double-click on a table row steps it through cycle(); the
 * play-time fields have no such cycle.
 */
#include "pages/party/counters_section.h"

#include "document/save_document.h"
#include "save/party_counters.h"
#include "schema/slot_properties.h"
#include "tables/game_texts.h"
#include "widgets/group_grid.h"
#include "widgets/number_edit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The money's label is the currency name, set at run time.
constexpr NumberFieldRow kCounterRows[] = {
    {"NumberEditParty3", "money", ""},   {"NumberEditParty7", "monsters_defeated"},
    {"NumberEditParty6", "escapes"},     {"NumberEditParty5", "battles_fought"},
    {"NumberEditParty4", "times_saved"},
};
// Row indices into kCounterRows: Money is row 0, and the counters run from MonstersDefeated, row
// 1, to the table's end.
enum CounterRow { Money, MonstersDefeated };

} // namespace

CountersSection::CountersSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_counters(this, kCounterRows)
{
    // The play-time fields get their ranges from the save limits rather than from a schema
    // declaration.
    m_hours = new NumberEdit(int(save::kMaxPlayHours), this);
    m_hours->setObjectName(QStringLiteral("NumberEditParty1"));
    m_minutes = new NumberEdit(int(save::kMaxPlayMinutes), this);
    m_minutes->setObjectName(QStringLiteral("NumberEditParty2"));
    // Either field writes the whole play time, reading the other field's current value.
    for (NumberEdit *edit : {m_hours, m_minutes})
        connect(edit, &NumberEdit::valueChanged, this, &CountersSection::writePlayTime);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    auto place = [this, grid](int row, int gridRow, QLabel *label) {
        NumberEdit *edit = m_counters.edit(row);
        edit->setFixedHeight(pageRowHeight(edit));
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(edit, gridRow, 1, Qt::AlignLeft);
        // row is captured by value, so each control cycles its own row.
        connect(edit, &NumberEdit::doubleClicked, this, [this, row] { cycle(row); });
    };
    // Money's row has an empty caption in kCounterRows, so its label is made here from the
    // currency name.
    place(Money, 0, new QLabel(tables::currencyName(), this));

    auto *playTime = new QHBoxLayout;
    playTime->setSpacing(2);
    for (NumberEdit *edit : {m_hours, m_minutes})
        edit->setFixedHeight(pageRowHeight(edit));
    playTime->addWidget(m_hours);
    playTime->addWidget(new QLabel(tr("時間"), this));
    playTime->addWidget(m_minutes);
    playTime->addWidget(new QLabel(tr("分"), this));
    playTime->addStretch(1);
    grid->addWidget(new QLabel(schema::property("play_time").caption(), this), 1, 0);
    grid->addLayout(playTime, 1, 1);

    // Grid row row + 1 leaves grid row 1 to the play time: row 1 goes to grid row 2, and row 4 to
    // grid row 5.
    for (int row = MonstersDefeated; row < m_counters.size(); ++row)
        place(row, row + 1, m_counters.label(row));
    grid->setColumnStretch(2, 1);
}

bool CountersSection::shows(int begin, int end) const
{
    // Play time is tested at character 0, element 0, whatever character is current.
    return m_counters.shows(begin, end) || overlaps(begin, end, schema::property("play_time").bytes(0, 0));
}

bool CountersSection::reveal(const schema::Leaf &leaf)
{
    // Any play_time leaf marks the hours field, since the minutes share the same stored value.
    if (leaf.property == &schema::property("play_time"))
        return markControl(m_hours);
    return m_counters.reveal(leaf);
}

void CountersSection::fill()
{
    m_counters.fill();
    const save::PlayTime time = save::readPlayTime(document()->workingSlot());
    showValue(m_hours, int(time.hours));
    showValue(m_minutes, int(time.minutes));
}

void CountersSection::writePlayTime()
{
    // An edited play time is whole minutes: the seconds the slot held go with the edit.
    const save::PlayTime time{quint32(m_hours->value()), quint32(m_minutes->value())};
    // sender() is the field being typed into, so each field's keystrokes merge into one undo step.
    edit(
        QString(), [&](save::Slot slot) { save::writePlayTime(slot, time); }, sender());
}

// Any value → game maximum → 0 → the file's value → game maximum ...
void CountersSection::cycle(int row)
{
    const quint32 maximum = m_counters.property(row).fillValue();
    const quint32 shown = m_counters.shownValue(row);
    const quint32 saved = m_counters.value(row, document()->referenceSlot());
    // With a maximum M and a saved value of 500: shown 0 gives 500, 500 gives M, M gives 0, then
    // 500 again. With a saved value of 0, a shown 0 goes straight to M.
    const quint32 next = shown == 0 && saved >= 1 ? saved : shown != maximum ? maximum : 0;
    edit(QString(), [&](save::Slot slot) { m_counters.write(row, slot, next); });
}
