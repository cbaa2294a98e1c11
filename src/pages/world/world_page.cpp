#include "pages/world/world_page.h"

WorldPage::WorldPage(SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet3"));
}

std::span<const save::layout::Range> WorldPage::revertRanges() const
{
    return save::layout::kWorldPageRanges;
}
