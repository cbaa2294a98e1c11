#include "pages/character/character_page.h"

CharacterPage::CharacterPage(save::SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
}

void CharacterPage::load() {}

void CharacterPage::store() {}
