/*
 * Two buttons open the learned-magic and treasure-chest dialogs on this section's document, and a
 * label beside the chest button shows the collection rate. fill recomputes that rate from the
 * chest flags of the working slot. shows claims only the chest flag bytes, and reveal points the
 * two schema properties at their buttons.
 */
#include "pages/party/magic_chest_section.h"

#include "document/save_document.h"
#include "pages/party/chest_dialog.h"
#include "pages/party/learned_magic_dialog.h"
#include "save/chest_flags.h"
#include "schema/slot_properties.h"
#include "widgets/group_grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

MagicChestSection::MagicChestSection(SaveDocument *document, QWidget *parent)
    : EditorSection(document, parent)
{
    m_magic = makeRowButton(QStringLiteral("ButtonParty3"), tr("習得魔法"), this);
    m_chests = makeRowButton(QStringLiteral("ButtonParty4"), tr("宝箱回収率"), this);
    m_rate = new QLabel(QStringLiteral("0%"), this);
    m_rate->setObjectName(QStringLiteral("Label25"));
    m_rate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for "100%" plus 4 pixels, so the label is already wide enough for the largest rate it
    // can show.
    m_rate->setMinimumWidth(m_rate->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    connect(m_magic, &QPushButton::clicked, this,
            [this] { LearnedMagicDialog::run(this, this->document()); });
    connect(m_chests, &QPushButton::clicked, this, [this] { ChestDialog::run(this, this->document()); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_magic, 0, 0);
    grid->addWidget(m_chests, 1, 0);
    grid->addWidget(m_rate, 1, 1);
    grid->setColumnStretch(2, 1);
}

bool MagicChestSection::shows(int begin, int end) const
{
    // Half-open byte range starting at kChestFlags and running for kChestFlagsSize bytes.
    return overlaps(begin, end,
                    {save::layout::kChestFlags, save::layout::kChestFlags + save::layout::kChestFlagsSize});
}

bool MagicChestSection::reveal(const schema::Leaf &leaf)
{
    if (leaf.property == &schema::property("learned_magic[]"))
        return markControl(m_magic);
    if (leaf.property == &schema::property("chest_flags[]"))
        return markControl(m_chests);
    return false;
}

void MagicChestSection::fill()
{
    // The label shows whatever chestCollectionRate returns for the count, followed by "%".
    const int opened = save::countOpenedChests(save::readChestFlags(document()->workingSlot()));
    m_rate->setText(QStringLiteral("%1%").arg(save::chestCollectionRate(opened)));
}
