#include "pages/party/party_lists_section.h"

#include "document/save_document.h"
#include "schema/slot_properties.h"
#include "widgets/check_list.h"
#include "widgets/group_grid.h"
#include "widgets/text_cells.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// Tall enough for visibleLines lines, wide enough for the longest. Japanese lines count their width in
// full-width cells (textWidth), exact for them, and only the first line is measured, for the room a line
// takes around its text and for the line height: shaping every line would load all its glyphs before the
// page is seen. Lines in English are measured, their glyphs being few.
void fitList(CheckList *list, int visibleLines)
{
    if (list->count() == 0)
        return;
    const QFontMetrics metrics = list->fontMetrics();
    int text = 0;
    bool allJapanese = true;
    for (int row = 0; row < list->count(); ++row) {
        const QString line = list->item(row)->text();
        allJapanese = allJapanese && hasJapaneseCharacters(line);
        text = std::max(text, textWidth(metrics, line));
    }
    const QSize firstLine = list->sizeHintForIndex(list->model()->index(0, 0));
    const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4;
    const int line =
        allJapanese
            ? text + std::max(indicator, firstLine.width() - metrics.horizontalAdvance(list->item(0)->text()))
            : std::max(text + indicator, list->sizeHintForColumn(0));
    const int frame = 2 * list->frameWidth();
    list->setFixedSize(line + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + frame + 4,
                       visibleLines * firstLine.height() + frame);
}

constexpr int kVisibleLines = 8;

} // namespace

PartyListsSection::PartyListsSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_jobs(this, FlagList::elementsOf("learned_jobs[]"), this),
      m_keyItems(this, FlagList::elementsOf("key_items[]"), this)
{
    m_jobs.list()->setObjectName(QStringLiteral("CheckListBoxParty1"));
    m_keyItems.list()->setObjectName(QStringLiteral("CheckListBoxParty2"));
    fitList(m_jobs.list(), kVisibleLines);
    fitList(m_keyItems.list(), kVisibleLines);

    QPushButton *allJobs = makeRowButton(QStringLiteral("ButtonParty1"), tr("全て"), this);
    QPushButton *allKeyItems = makeRowButton(QStringLiteral("ButtonParty2"), tr("全て"), this);
    connect(allJobs, &QPushButton::clicked, this, [this] { m_jobs.cycle(); });
    connect(allKeyItems, &QPushButton::clicked, this, [this] { m_keyItems.cycle(); });

    // A column per list, its caption and "全て" above it: Tab reaches each "全て" before its list.
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    const auto addColumn = [this, columns](const char *key, QPushButton *all, CheckList *list) {
        auto *column = new QGridLayout;
        column->setVerticalSpacing(1);
        column->addWidget(new QLabel(schema::property(key).caption(), this), 0, 0);
        column->addWidget(all, 0, 1, Qt::AlignRight);
        column->addWidget(list, 1, 0, 1, 2);
        column->setRowStretch(2, 1);
        columns->addLayout(column);
    };
    addColumn("learned_jobs[]", allJobs, m_jobs.list());
    addColumn("key_items[]", allKeyItems, m_keyItems.list());
}

bool PartyListsSection::shows(int begin, int end) const
{
    return m_jobs.shows(begin, end) || m_keyItems.shows(begin, end);
}

bool PartyListsSection::reveal(const schema::Leaf &leaf)
{
    return m_jobs.reveal(leaf) || m_keyItems.reveal(leaf);
}

void PartyListsSection::fill()
{
    m_jobs.fill();
    m_keyItems.fill();
}
