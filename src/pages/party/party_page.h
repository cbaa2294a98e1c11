#pragma once

#include "pages/editor_page.h"

class PartyPage : public EditorPage {
    Q_OBJECT

public:
    explicit PartyPage(SaveDocument *document, QWidget *parent = nullptr);

    std::span<const save::layout::Range> revertRanges() const override;
};
