#pragma once

#include "pages/editor_page.h"

// The first tab: identity, presence and row of all four party members, and the status, magic,
// equipment, commands and captured monster of the current one. Each group is a section of this
// folder; the page only lays them out.
class CharacterPage : public EditorPage {
    Q_OBJECT

public:
    explicit CharacterPage(SaveDocument *document, QWidget *parent = nullptr);

    std::span<const save::layout::Range> revertRanges() const override;
};
