#include "pages/party/party_page.h"

PartyPage::PartyPage(SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
}

std::span<const save::layout::Range> PartyPage::revertRanges() const
{
    return save::layout::kPartyPageRanges;
}
