/*
 * Builds the current character's status editor: a job selector, level, experience, HP and MP, four
 * attributes, job level and AP, and eight condition flags. NumberFields owns the numeric edits
 * built from kFields, indexed by the Row enum, and FlagList owns the condition list. Each change
 * is written at once through EditorSection::edit. Choosing a job also copies that job's level and
 * AP from the job table into the character's job level and AP fields. The vitals panel is built
 * here, but the page places it through vitalsPanel().
 */
#include "pages/character/status_section.h"

#include "document/save_document.h"
#include "pages/character/job_level_dialog.h"
#include "save/character_record.h"
#include "schema/slot_properties.h"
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

#include <algorithm>

namespace {

// Every numeric field of the section; "最強" fills and restores the rows with a game maximum.
enum Row { Level, Experience, Hp, MaxHp, Mp, MaxMp, FirstAttribute, JobLevel = FirstAttribute + 4, Ap };
// Row indexes this table: FirstAttribute is 6, the four attributes take 6 to 9, JobLevel is 10 and
// Ap is 11.
constexpr NumberFieldRow kFields[] = {
    {"NumberEditStatus1", "level"},      {"NumberEditStatus2", "experience"},
    {"NumberEditStatus3", "hp"},         {"NumberEditStatus4", "max_hp", "/"},
    {"NumberEditStatus5", "mp"},         {"NumberEditStatus6", "max_mp", "/"},
    {"NumberEditStatus7", "strength"},   {"NumberEditStatus8", "agility"},
    {"NumberEditStatus9", "vitality"},   {"NumberEditStatus10", "magic_power"},
    {"NumberEditStatus11", "job_level"}, {"NumberEditStatus12", "ap"},
};
// These asserts keep the enum, the table and the attribute count in step; a mismatch fails to
// compile.
static_assert(std::size(kFields) == Ap + 1);
static_assert(JobLevel - FirstAttribute == save::kAttributeCount);

// "全" looks at every condition but the last: knocked out alone counts as none.
constexpr int kConditionsThatCount = 7;

} // namespace

StatusSection::StatusSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_fields(this, kFields),
      m_conditions(this,
                   FlagList::flagsOf({"conditions.blind", "conditions.zombie", "conditions.poison",
                                      "conditions.float", "conditions.mini", "conditions.toad",
                                      "conditions.stone", "conditions.knocked_out"}),
                   this)
{
    // Every numeric edit gets the page's row height, including those later placed in the vitals
    // panel.
    for (int row = 0; row < m_fields.size(); ++row)
        m_fields.edit(row)->setFixedHeight(pageRowHeight(m_fields.edit(row)));
    // The vitals panel is a child of the section but is never added to its layout.
    m_vitals = buildVitals();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *attributes = new QHBoxLayout;
    // Adds fields 6 to 9, each label followed by its edit.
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

    auto *strongest = makeRowButton(QStringLiteral("ButtonStatus2"), tr("最強"), this);
    connect(strongest, &QPushButton::clicked, this,
            [this, strongest] { m_fields.cycleGameMaxima(strongest->text()); });
    m_jobLevels = makeRowButton(QStringLiteral("ButtonStatus3"), tr("ジョブレベル　AP"), this);
    // The dialog writes the job table itself; the section shows none of it.
    connect(m_jobLevels, &QPushButton::clicked, this,
            [this] { JobLevelDialog::run(this, this->document()); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(strongest);
    buttons->addWidget(m_jobLevels);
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
    // Starts on the last job until fill sets the stored one.
    m_job->setCurrentIndex(tables::kJobCount - 1);
    // Any change of the selector takes the job (also one set by code); picking the shown job again
    // from the list takes its values from the job table too, so that is heard as well.
    connect(m_job, &QComboBox::currentIndexChanged, this, &StatusSection::chooseJob);
    // Picking a different job fires both signals, so chooseJob runs twice; the second run reads
    // the same table values and writes them again.
    connect(m_job, &QComboBox::activated, this, &StatusSection::chooseJob);

    // pair(Hp, MaxHp) gives the hp edit, then the max_hp label and edit, on one line.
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
    // The job row spans both grid columns, so the experience, HP and MP labels line up in column 0
    // below it.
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

    CheckList *conditions = m_conditions.list();
    conditions->setParent(panel);
    conditions->setObjectName(QStringLiteral("CheckListBoxStatus"));
    // Two columns of four, every entry in view without scrolling; entry order runs down each column.
    conditions->setFlow(QListView::TopToBottom);
    conditions->setWrapping(true);
    conditions->setResizeMode(QListView::Adjust);
    conditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    conditions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // frameWidth is per side, so it is doubled.
    const int frame = 2 * conditions->frameWidth();
    const int rowHeight = conditions->sizeHintForRow(0);
    const int columnWidth = conditions->sizeHintForColumn(0) + 6;
    conditions->setGridSize(QSize(columnWidth, rowHeight));
    // Exactly 2 columns by 4 rows plus frame and 2 spare pixels; with scroll bars off, all 8
    // entries stay visible.
    conditions->setFixedSize(2 * columnWidth + frame + 2, 4 * rowHeight + frame + 2);

    auto *all = makeRowButton(QStringLiteral("Button1"), tr("全"), panel);
    // The button is only as wide as its text plus 14 pixels.
    all->setFixedWidth(all->fontMetrics().horizontalAdvance(all->text()) + 14);
    connect(all, &QPushButton::clicked, this, &StatusSection::toggleConditions);

    layout->addWidget(conditions);
    layout->addWidget(all, 0, Qt::AlignTop);
    return panel;
}

bool StatusSection::shows(int begin, int end) const
{
    // Only the current character's record counts: a change inside another member's record leaves
    // this section alone.
    const int record = save::recordBase(document()->currentCharacter());
    return overlaps(begin, end, {record, record + save::layout::kCharacterRecordSize});
}

bool StatusSection::reveal(const schema::Leaf &leaf)
{
    // Leaves of other characters or of other scopes are left to other sections.
    if (leaf.property->scope != schema::Scope::Character || leaf.character != document()->currentCharacter())
        return false;
    if (leaf.property == &schema::property("job"))
        return markControl(m_job);
    // The job table's button stands for the table, which only its dialog shows.
    if (leaf.property == &schema::property("jobs[].level") || leaf.property == &schema::property("jobs[].ap"))
        return markControl(m_jobLevels);
    // Numeric fields are tried first, then the condition list.
    return m_fields.reveal(leaf) || m_conditions.reveal(leaf);
}

void StatusSection::fill()
{
    // The raw stored job number is read; it is not range-checked until the next line.
    const quint32 job =
        schema::property("job").read(document()->workingSlot(), document()->currentCharacter(), 0);
    // A job the selector has no entry for shows as none.
    m_job->setCurrentIndex(job < quint32(tables::kJobCount) ? int(job) : -1);
    m_fields.fill();
    m_conditions.fill();
}

// A job chosen brings its level and AP from the job table along.
void StatusSection::chooseJob(int job)
{
    // Index -1 comes from a cleared selector and is ignored.
    if (job < 0)
        return;
    const int character = document()->currentCharacter();
    // Read before the edit from the working image. Example: choosing job 3 whose table entry holds
    // level 5 and AP 20 writes job 3, job level 5 and AP 20 in one step.
    const save::JobProgress progress = save::readJobProgress(document()->workingSlot(), character, job);
    edit(QString(), [&](save::Slot slot) {
        schema::property("job").write(slot, character, 0, quint32(job));
        m_fields.write(JobLevel, slot, progress.level);
        m_fields.write(Ap, slot, progress.ap);
    });
}

void StatusSection::toggleConditions()
{
    // The flags come from the working image, not from the list widget.
    std::vector<bool> flags = m_conditions.flags(document()->workingSlot());
    // If any of the first seven is set, all eight are cleared; otherwise all eight are set.
    // Example: with only knocked out set, anySet is false and every condition gets set.
    const bool anySet =
        std::any_of(flags.begin(), flags.begin() + kConditionsThatCount, [](bool set) { return set; });
    std::fill(flags.begin(), flags.end(), !anySet);
    m_conditions.write(tr("状態 全"), flags);
}
