#pragma once

#include "pages/editor_page.h"

// The second tab: inventory, counters and play time, learned jobs and key items, the learned-magic
// and treasure-chest dialogs, and the heroes' names.
class PartyPage : public EditorPage {
    Q_OBJECT

public:
    explicit PartyPage(SaveDocument *document, QWidget *parent = nullptr);

    std::span<const save::layout::Range> revertRanges() const override;
};
