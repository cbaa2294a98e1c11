#include "pages/party/party_lists_section.h"

#include "document/save_document.h"
#include "save/party_flags.h"
#include "tables/game_texts.h"
#include "widgets/check_list.h"
#include "widgets/group_grid.h"
#include "widgets/text_cells.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

template <std::size_t N> std::array<bool, N> toArray(const std::vector<bool> &flags)
{
    std::array<bool, N> array{};
    std::copy_n(flags.begin(), std::min(N, flags.size()), array.begin());
    return array;
}

QStringList texts(int count, QString (*text)(int))
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(text(i));
    return list;
}

// Tall enough for visibleLines lines, wide enough for the longest, counted in full-width cells.
void fitList(CheckList *list, int visibleLines)
{
    qsizetype longest = 0;
    for (int row = 0; row < list->count(); ++row)
        longest = std::max(longest, list->item(row)->text().size());
    const int textWidth = fullWidthCells(list->fontMetrics(), longest);
    const int frame = 2 * list->frameWidth();
    const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4;
    list->setFixedSize(textWidth + indicator + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                           frame + 4,
                       visibleLines * list->sizeHintForRow(0) + frame);
}

constexpr int kVisibleLines = 8;

} // namespace

PartyListsSection::PartyListsSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent)
{
    m_jobs = new CheckList(texts(save::kLearnedJobCount, tables::jobName), this);
    m_jobs->setObjectName(QStringLiteral("CheckListBoxParty1"));
    m_keyItems = new CheckList(texts(save::kKeyItemCount, tables::keyItemName), this);
    m_keyItems->setObjectName(QStringLiteral("CheckListBoxParty2"));
    fitList(m_jobs, kVisibleLines);
    fitList(m_keyItems, kVisibleLines);

    QPushButton *allJobs = makeRowButton(QStringLiteral("ButtonParty1"), QStringLiteral("全て"), this);
    QPushButton *allKeyItems = makeRowButton(QStringLiteral("ButtonParty2"), QStringLiteral("全て"), this);
    connect(allJobs, &QPushButton::clicked, this,
            [this] { m_jobs->cycle(save::readLearnedJobs(this->document()->referenceSlot())); });
    connect(allKeyItems, &QPushButton::clicked, this,
            [this] { m_keyItems->cycle(save::readKeyItems(this->document()->referenceSlot())); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel(QStringLiteral("習得ジョブ"), this), 0, 0);
    grid->addWidget(allJobs, 0, 1, Qt::AlignRight);
    grid->addWidget(m_jobs, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("大事なもの"), this), 0, 2);
    grid->addWidget(allKeyItems, 0, 3, Qt::AlignRight);
    grid->addWidget(m_keyItems, 1, 2, 1, 2);
    grid->setRowStretch(2, 1);
}

void PartyListsSection::load()
{
    const save::ConstSlot slot = document()->workingSlot();
    m_jobs->setFlags(save::readLearnedJobs(slot));
    m_keyItems->setFlags(save::readKeyItems(slot));
}

void PartyListsSection::store()
{
    save::writeLearnedJobs(document()->workingSlot(), toArray<save::kLearnedJobCount>(m_jobs->flags()));
    save::writeKeyItems(document()->workingSlot(), toArray<save::kKeyItemCount>(m_keyItems->flags()));
}
