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

namespace field = save::recordField;

constexpr NumberFieldRow kFields[] = {
    {"NumberEditMagic1", "魔法剣Lv", field::kMagicLevels[0], 6, 6},
    {"NumberEditMagic2", "白魔法Lv", field::kMagicLevels[1], 6, 6},
    {"NumberEditMagic3", "黒魔法Lv", field::kMagicLevels[2], 6, 6},
    {"NumberEditMagic4", "時空Lv", field::kMagicLevels[3], 6, 6},
    {"NumberEditMagic5", "召喚Lv", field::kMagicLevels[4], 5, 5},
};
static_assert(std::size(kFields) == save::kMagicSchoolCount);

} // namespace

MagicSection::MagicSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent), m_fields(kFields, this)
{
    QGridLayout *grid = nullptr;
    QGroupBox *box = makeGroupBox(QStringLiteral("GroupBoxMagic"), QString(), this, &grid);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    // Two schools a row, as they pair up in the record; "全て" takes the place beside the last.
    for (int i = 0; i < m_fields.size(); ++i) {
        m_fields.edit(i)->setFixedHeight(pageRowHeight(m_fields.edit(i)));
        grid->addWidget(m_fields.label(i), i / 2, (i % 2) * 2);
        grid->addWidget(m_fields.edit(i), i / 2, (i % 2) * 2 + 1);
    }
    auto *all = makeRowButton(QStringLiteral("ButtonMagicAll"), QStringLiteral("全て"), box);
    connect(all, &QPushButton::clicked, this, [this] {
        m_fields.cycleGameMaxima(this->document()->referenceSlot(),
                                 save::recordBase(this->document()->currentCharacter()));
    });
    grid->addWidget(all, m_fields.size() / 2, 2, 1, 2);
}

void MagicSection::load()
{
    m_fields.load(document()->workingSlot(), save::recordBase(document()->currentCharacter()));
}

void MagicSection::store()
{
    const save::Slot slot = document()->workingSlot();
    const int base = save::recordBase(document()->currentCharacter());
    m_fields.store(slot, base);
    save::writeField(slot, field::kMagicPadding.at(base), 0);
}
