#include "pages/party/party_page.h"

#include "pages/party/counters_section.h"
#include "pages/party/inventory_section.h"
#include "pages/party/magic_chest_section.h"
#include "pages/party/names_section.h"
#include "pages/party/party_lists_section.h"
#include "widgets/tab_order.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PartyPage::PartyPage(SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet2"));

    auto *inventory = new InventorySection(document, this);
    auto *counters = new CountersSection(document, this);
    auto *lists = new PartyListsSection(document, this);
    auto *dialogs = new MagicChestSection(document, this);
    auto *names = new NamesSection(document, this);
    for (EditorSection *section :
         {static_cast<EditorSection *>(inventory), static_cast<EditorSection *>(counters),
          static_cast<EditorSection *>(lists), static_cast<EditorSection *>(dialogs),
          static_cast<EditorSection *>(names)})
        addSection(section);

    // Upper half: counters at the left, the inventory frame and list at the right.
    auto *left = new QVBoxLayout;
    left->addWidget(counters);
    left->addWidget(dialogs);
    left->addStretch(1);
    auto *upper = new QHBoxLayout;
    upper->addLayout(left);
    upper->addWidget(inventory, 1);

    // Lower half: the two check lists and the names; the revert-all button keeps the corner.
    auto *lower = new QHBoxLayout;
    lower->addWidget(lists, 0, Qt::AlignTop);
    lower->addWidget(names, 0, Qt::AlignTop);
    lower->addStretch(1);
    lower->addSpacing(kRevertAllButtonSize.width());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(6);
    page->addLayout(upper, 1);
    page->addLayout(lower);
    setTabOrderAsLaidOut(this);
}

std::span<const save::layout::Range> PartyPage::revertRanges() const
{
    namespace layout = save::layout;
    // The inventory with the learned jobs; money up to the key items, with the game's byte after them.
    static constexpr layout::Range kRanges[] = {
        {layout::kInventoryItems, layout::kJobTable},
        {layout::kMoney, layout::kKeyItems + layout::kKeyItemsSize + 1}};
    return kRanges;
}
