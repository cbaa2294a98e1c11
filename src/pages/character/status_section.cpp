#include "pages/character/status_section.h"

#include "document/save_document.h"
#include "pages/character/job_level_dialog.h"
#include "save/character_record.h"
#include "tables/game_texts.h"
#include "widgets/check_list.h"
#include "widgets/fitted_combo_box.h"
#include "widgets/group_grid.h"
#include "widgets/number_edit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace field = save::recordField;

// Every numeric field of the section; "最強" fills and restores the rows with a game maximum.
enum Row { Level, Experience, Hp, MaxHp, Mp, MaxMp, FirstAttribute, JobLevel = FirstAttribute + 4, Ap };
constexpr NumberFieldRow kFields[] = {
    {"NumberEditStatus1", "レベル", field::kLevel, 0, 99},
    {"NumberEditStatus2", "経験値", field::kExperience, 0, 9999999},
    {"NumberEditStatus3", "HP", field::kHp, 0, 9999},
    {"NumberEditStatus4", "/", field::kMaxHp, 0, 9999},
    {"NumberEditStatus5", "MP", field::kMp, 0, 999},
    {"NumberEditStatus6", "/", field::kMaxMp, 0, 999},
    {"NumberEditStatus7", "力", field::kStrength, 0, 99},
    {"NumberEditStatus8", "素早さ", field::kAgility, 0, 99},
    {"NumberEditStatus9", "体力", field::kVitality, 0, 99},
    {"NumberEditStatus10", "魔力", field::kMagicPower, 0, 99},
    {"NumberEditStatus11", "現在のジョブレベル", field::kJobLevel},
    {"NumberEditStatus12", "現在のAP", field::kAp},
};
static_assert(std::size(kFields) == Ap + 1);
static_assert(JobLevel - FirstAttribute == save::kAttributeCount);

const QStringList kConditionNames = {
    QStringLiteral("暗闇"),     QStringLiteral("ゾンビ"), QStringLiteral("毒"),   QStringLiteral("レビテト"),
    QStringLiteral("ミニマム"), QStringLiteral("カエル"), QStringLiteral("石化"), QStringLiteral("戦闘不能")};
// "全" looks at every condition but the last: knocked out alone counts as none.
constexpr int kConditionsThatCount = 7;

} // namespace

StatusSection::StatusSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_fields(kFields, this)
{
    for (int row = 0; row < m_fields.size(); ++row)
        m_fields.edit(row)->setFixedHeight(pageRowHeight(m_fields.edit(row)));
    m_vitals = buildVitals();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *attributes = new QHBoxLayout;
    for (int a = FirstAttribute; a < JobLevel; ++a) {
        attributes->addWidget(m_fields.label(a));
        attributes->addWidget(m_fields.edit(a));
    }
    attributes->addStretch(1);
    layout->addLayout(attributes);

    auto *job = new QHBoxLayout;
    for (int row : {JobLevel, Ap}) {
        job->addWidget(m_fields.label(row));
        job->addWidget(m_fields.edit(row));
    }
    job->addStretch(1);
    layout->addLayout(job);

    auto *strongest = makeRowButton(QStringLiteral("ButtonStatus2"), QStringLiteral("最強"), this);
    connect(strongest, &QPushButton::clicked, this, [this] {
        m_fields.cycleGameMaxima(this->document()->referenceSlot(),
                                 save::recordBase(this->document()->currentCharacter()));
    });
    auto *jobLevels =
        makeRowButton(QStringLiteral("ButtonStatus3"), QStringLiteral("ジョブレベル　AP"), this);
    // The dialog writes the job table itself; the section shows none of it.
    connect(jobLevels, &QPushButton::clicked, this, [this] { JobLevelDialog::run(this, this->document()); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(strongest);
    buttons->addWidget(jobLevels);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    layout->addSpacing(2);
    layout->addWidget(buildConditions(), 0, Qt::AlignLeft);
}

QWidget *StatusSection::buildVitals()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);

    m_job = new FittedComboBox(panel);
    m_job->setObjectName(QStringLiteral("ComboBoxStatus"));
    m_job->setFixedHeight(pageRowHeight(m_job));
    for (int job = 0; job < tables::kJobCount; ++job)
        m_job->addItem(tables::jobName(job));
    m_job->setCurrentIndex(tables::kJobCount - 1);
    connect(m_job, &QComboBox::activated, this, &StatusSection::jobChosen);

    auto pair = [&](int first, int second) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(m_fields.edit(first));
        row->addWidget(m_fields.label(second));
        row->addWidget(m_fields.edit(second));
        row->addStretch(1);
        return row;
    };
    auto *jobRow = new QHBoxLayout;
    jobRow->addWidget(m_job);
    jobRow->addWidget(m_fields.label(Level));
    jobRow->addWidget(m_fields.edit(Level));
    jobRow->addStretch(1);
    grid->addLayout(jobRow, 0, 0, 1, 2);
    grid->addWidget(m_fields.label(Experience), 1, 0);
    grid->addWidget(m_fields.edit(Experience), 1, 1, Qt::AlignLeft);
    grid->addWidget(m_fields.label(Hp), 2, 0);
    grid->addLayout(pair(Hp, MaxHp), 2, 1);
    grid->addWidget(m_fields.label(Mp), 3, 0);
    grid->addLayout(pair(Mp, MaxMp), 3, 1);
    return panel;
}

QWidget *StatusSection::buildConditions()
{
    auto *panel = new QWidget(this);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_conditions = new CheckList(kConditionNames, panel);
    m_conditions->setObjectName(QStringLiteral("CheckListBoxStatus"));
    // Two columns of four, every entry in view without scrolling; entry order runs down each column.
    m_conditions->setFlow(QListView::TopToBottom);
    m_conditions->setWrapping(true);
    m_conditions->setResizeMode(QListView::Adjust);
    m_conditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_conditions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * m_conditions->frameWidth();
    const int rowHeight = m_conditions->sizeHintForRow(0);
    const int columnWidth = m_conditions->sizeHintForColumn(0) + 6;
    m_conditions->setGridSize(QSize(columnWidth, rowHeight));
    m_conditions->setFixedSize(2 * columnWidth + frame + 2, 4 * rowHeight + frame + 2);

    auto *all = makeRowButton(QStringLiteral("Button1"), QStringLiteral("全"), panel);
    all->setFixedWidth(all->fontMetrics().horizontalAdvance(all->text()) + 14);
    connect(all, &QPushButton::clicked, this, &StatusSection::toggleConditions);

    layout->addWidget(m_conditions);
    layout->addWidget(all, 0, Qt::AlignTop);
    return panel;
}

void StatusSection::load()
{
    const save::ConstSlot slot = document()->workingSlot();
    const int base = save::recordBase(document()->currentCharacter());
    m_loadedJob = quint8(save::readField(slot, field::kJob.at(base)));
    m_job->setCurrentIndex(m_loadedJob < tables::kJobCount ? m_loadedJob : -1);
    m_fields.load(slot, base);
    m_conditions->setFlags(
        save::decodeConditions(quint8(save::readField(slot, field::kConditions.at(base)))));
}

void StatusSection::store()
{
    const save::Slot slot = document()->workingSlot();
    const int base = save::recordBase(document()->currentCharacter());
    // A job the selector cannot show goes back as it came.
    save::writeField(slot, field::kJob.at(base),
                     m_job->currentIndex() >= 0 ? quint8(m_job->currentIndex()) : m_loadedJob);
    m_fields.store(slot, base);
    std::array<bool, save::kConditionCount> conditions{};
    for (int i = 0; i < save::kConditionCount; ++i)
        conditions[size_t(i)] = m_conditions->isChecked(i);
    save::writeField(slot, field::kConditions.at(base), save::encodeConditions(conditions));
}

void StatusSection::jobChosen(int job)
{
    if (job < 0)
        return;
    const save::JobProgress progress =
        save::readJobProgress(document()->workingSlot(), document()->currentCharacter(), job);
    m_fields.edit(JobLevel)->setValue(progress.level);
    m_fields.edit(Ap)->setValue(progress.ap);
}

void StatusSection::toggleConditions()
{
    bool anyChecked = false;
    for (int i = 0; i < kConditionsThatCount; ++i)
        anyChecked = anyChecked || m_conditions->isChecked(i);
    m_conditions->setAllChecked(!anyChecked);
}
