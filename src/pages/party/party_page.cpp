#include "pages/party/party_page.h"

PartyPage::PartyPage(SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
}

void PartyPage::load() {}

void PartyPage::store() {}
