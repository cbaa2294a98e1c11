#include "pages/party/counters_section.h"

#include "document/save_document.h"
#include "save/party_counters.h"
#include "tables/game_texts.h"
#include "widgets/group_grid.h"
#include "widgets/number_edit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The money's label is the currency name, set at run time.
const NumberFieldRow kCounterRows[] = {
    {"NumberEditParty3", "", save::party::kMoney, 0, 9999999},
    {"NumberEditParty7", "倒したモンスターの数", save::party::kMonstersDefeated, 0, 65535},
    {"NumberEditParty6", "逃げた回数", save::party::kEscapes, 0, 16777215},
    {"NumberEditParty5", "戦闘回数", save::party::kBattlesFought, 0, 65535},
    {"NumberEditParty4", "セーブ回数", save::party::kTimesSaved, 0, 65535},
};
enum CounterRow { Money, MonstersDefeated };

} // namespace

CountersSection::CountersSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_counters(std::make_unique<NumberFieldTable>(kCounterRows, this))
{
    m_hours = new NumberEdit(int(save::kMaxPlayHours), this);
    m_hours->setObjectName(QStringLiteral("NumberEditParty1"));
    m_minutes = new NumberEdit(int(save::kMaxPlayMinutes), this);
    m_minutes->setObjectName(QStringLiteral("NumberEditParty2"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    auto place = [this, grid](int row, int gridRow, QLabel *label) {
        NumberEdit *edit = m_counters->edit(row);
        edit->setFixedHeight(pageRowHeight(edit));
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(edit, gridRow, 1, Qt::AlignLeft);
        connect(edit, &NumberEdit::doubleClicked, this, [this, row] { cycle(row); });
    };
    place(Money, 0, new QLabel(tables::currencyName(), this));

    auto *playTime = new QHBoxLayout;
    playTime->setSpacing(2);
    for (NumberEdit *edit : {m_hours, m_minutes})
        edit->setFixedHeight(pageRowHeight(edit));
    playTime->addWidget(m_hours);
    playTime->addWidget(new QLabel(QStringLiteral("時間"), this));
    playTime->addWidget(m_minutes);
    playTime->addWidget(new QLabel(QStringLiteral("分"), this));
    playTime->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("プレイ時間"), this), 1, 0);
    grid->addLayout(playTime, 1, 1);

    for (int row = MonstersDefeated; row < m_counters->size(); ++row)
        place(row, row + 1, m_counters->label(row));
    grid->setColumnStretch(2, 1);
}

CountersSection::~CountersSection() = default;

void CountersSection::load()
{
    const save::ConstSlot slot = document()->workingSlot();
    m_counters->load(slot);
    const save::PlayTime time = save::readPlayTime(slot);
    showValue(m_hours, int(time.hours));
    showValue(m_minutes, int(time.minutes));
}

void CountersSection::store()
{
    m_counters->store(document()->workingSlot());
    save::writePlayTime(document()->workingSlot(), {quint32(m_hours->value()), quint32(m_minutes->value())});
}

// Any value → game maximum → 0 → what the working image holds → game maximum ...
void CountersSection::cycle(int row)
{
    NumberEdit *edit = m_counters->edit(row);
    const int maximum = edit->gameMaximum();
    const int stored = int(save::readField(document()->workingSlot(), m_counters->row(row).field));
    if (edit->value() == 0 && stored >= 1)
        edit->setValue(stored);
    else if (edit->value() != maximum)
        edit->setValue(maximum);
    else
        edit->setValue(0);
}
