#include "pages/character/job_level_dialog.h"

#include "document/save_document.h"
#include "pages/document_dialog.h"
#include "pages/number_fields.h"
#include "tables/game_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/number_edit.h"
#include "widgets/push_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kLeftBlockJobs = 11;  // jobs 0-10 at the left, 11-20 at the right
constexpr int kColumnsPerBlock = 6; // name, level, its maximum, AP, its maximum, gap
constexpr int kRowHeight = 32;

// The job table's field for one job, ranges and fill values as the field table declares them.
NumberEdit *makeField(int number, const char *key, int job, QWidget *parent)
{
    NumberEdit *field = makeFieldEdit(key, job, parent);
    field->setObjectName(QStringLiteral("NumberEdit%1").arg(number));
    return field;
}

QLabel *maximumLabel(int maximum, QWidget *parent)
{
    return new QLabel(QStringLiteral("/ %1").arg(maximum), parent);
}
} // namespace

JobLevelDialog::JobLevelDialog(const SaveDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(tr("ジョブレベル・アビリティポイント"));

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(8);
    for (int block = 0; block < 2; ++block) {
        const int column = block * kColumnsPerBlock;
        grid->addWidget(new QLabel(tr("ジョブLV"), this), 0, column + 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("AP"), this), 0, column + 3, 1, 2);
    }
    grid->setColumnMinimumWidth(kColumnsPerBlock - 1, 16);

    const save::ConstSlot slot = document->workingSlot();
    const int character = document->currentCharacter();
    for (int job = 0; job < save::kJobsWithMaxima; ++job) {
        const int row = 1 + (job < kLeftBlockJobs ? job : job - kLeftBlockJobs);
        const int column = job < kLeftBlockJobs ? 0 : kColumnsPerBlock;
        m_levels[job] = makeField(2 * job + 1, "jobs[].level", job, this);
        m_ap[job] = makeField(2 * job + 2, "jobs[].ap", job, this);

        grid->addWidget(new QLabel(tables::jobName(job), this), row, column);
        grid->addWidget(m_levels[job], row, column + 1);
        grid->addWidget(maximumLabel(m_levels[job]->gameMaximum(), this), row, column + 2);
        grid->addWidget(m_ap[job], row, column + 3);
        grid->addWidget(maximumLabel(m_ap[job]->gameMaximum(), this), row, column + 4);
        grid->setRowMinimumHeight(row, kRowHeight);

        // Fields hold out-of-range values to their range, as typing would.
        const save::JobProgress stored = save::readJobProgress(slot, character, job);
        m_levels[job]->setValue(stored.level);
        m_ap[job]->setValue(stored.ap);
        connect(m_levels[job], &NumberEdit::valueChanged, this,
                [this, job] { m_levelEdited.set(size_t(job)); });
        connect(m_ap[job], &NumberEdit::valueChanged, this, [this, job] { m_apEdited.set(size_t(job)); });
    }
    layout->addLayout(grid);

    // Made in the order they stand, which is the Tab order after the fields: the dialog opens with the
    // focus on the first field, and Return there confirms it.
    QPushButton *levelMax = makePushButton(QStringLiteral("Button1"), QStringLiteral("JLVMAX"), this);
    QPushButton *apMax = makePushButton(QStringLiteral("Button4"), QStringLiteral("APMAX"), this);
    QHBoxLayout *buttons = makeOkCancelRow(this, QStringLiteral("Button2"), QStringLiteral("Button3"));
    buttons->insertWidget(1, levelMax);
    buttons->insertWidget(2, apMax);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(levelMax, &QPushButton::clicked, this, &JobLevelDialog::fillLevelsToMaximum);
    connect(apMax, &QPushButton::clicked, this, &JobLevelDialog::fillApToMaximum);
}

save::JobProgress JobLevelDialog::progress(int job) const
{
    return {quint8(m_levels[job]->value()), quint16(m_ap[job]->value())};
}

void JobLevelDialog::writeTo(SaveDocument *document) const
{
    const int character = document->currentCharacter();
    document->edit(windowTitle(), [&](save::Slot slot) {
        // The base class's word is not ours to write. A value nobody edited keeps what the slot
        // holds, also where that is beyond what its field takes.
        for (int job = 0; job < save::kJobsWithMaxima; ++job) {
            save::JobProgress written = save::readJobProgress(slot, character, job);
            const save::JobProgress chosen = progress(job);
            if (m_levelEdited.test(size_t(job)))
                written.level = chosen.level;
            if (m_apEdited.test(size_t(job)))
                written.ap = chosen.ap;
            save::writeJobProgress(slot, character, job, written);
        }
    });
}

bool JobLevelDialog::run(QWidget *parent, SaveDocument *document)
{
    return runDocumentDialog<JobLevelDialog>(parent, document);
}

void JobLevelDialog::fillLevelsToMaximum()
{
    for (NumberEdit *field : m_levels)
        field->setValue(field->gameMaximum());
    m_levelEdited.set(); // also where a field showed its maximum already
}

void JobLevelDialog::fillApToMaximum()
{
    for (NumberEdit *field : m_ap)
        field->setValue(field->gameMaximum());
    m_apEdited.set();
}
