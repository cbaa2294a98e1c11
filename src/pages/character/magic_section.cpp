/*
 * Shows the current character's level in each of the five magic schools inside one group box, with
 * a "全て" button. NumberFields builds the labels and edits from kFields and handles filling,
 * revealing, writing and range checks, so shows, reveal and fill only forward to it.
 */
#include "pages/character/magic_section.h"

#include "document/save_document.h"
#include "save/character_record.h"
#include "widgets/group_grid.h"
#include "widgets/number_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr NumberFieldRow kFields[] = {
    {"NumberEditMagic1", "magic_levels.blade"},     {"NumberEditMagic2", "magic_levels.white"},
    {"NumberEditMagic3", "magic_levels.black"},     {"NumberEditMagic4", "magic_levels.time_space"},
    {"NumberEditMagic5", "magic_levels.summoning"},
};
// Adding a school without a row here, or the reverse, fails to compile.
static_assert(std::size(kFields) == save::kMagicSchoolCount);

} // namespace

MagicSection::MagicSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_fields(this, kFields)
{
    QGridLayout *grid = nullptr;
    QGroupBox *box = makeGroupBox(QStringLiteral("GroupBoxMagic"), QString(), this, &grid);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    // Two schools a row, as they pair up in the record; "全て" takes the place beside the last.
    for (int i = 0; i < m_fields.size(); ++i) {
        m_fields.edit(i)->setFixedHeight(pageRowHeight(m_fields.edit(i)));
        // Label and edit sit side by side: field 4 goes to row 2, columns 0 and 1.
        grid->addWidget(m_fields.label(i), i / 2, (i % 2) * 2);
        grid->addWidget(m_fields.edit(i), i / 2, (i % 2) * 2 + 1);
    }
    auto *all = makeRowButton(QStringLiteral("ButtonMagicAll"), tr("全て"), box);
    connect(all, &QPushButton::clicked, this, [this] { m_fields.cycleGameMaxima(tr("魔法 全て")); });
    // With five fields this is row 2, columns 2 and 3, beside the fifth school.
    grid->addWidget(all, m_fields.size() / 2, 2, 1, 2);
}

bool MagicSection::shows(int begin, int end) const
{
    return m_fields.shows(begin, end);
}

bool MagicSection::reveal(const schema::Leaf &leaf)
{
    return m_fields.reveal(leaf);
}

void MagicSection::fill()
{
    m_fields.fill();
}
