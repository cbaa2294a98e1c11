#include "pages/world/world_page.h"

WorldPage::WorldPage(SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet3"));
}

void WorldPage::load() {}

void WorldPage::store() {}
