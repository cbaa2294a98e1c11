#pragma once

#include "pages/editor_page.h"

class WorldPage : public EditorPage {
    Q_OBJECT

public:
    explicit WorldPage(SaveDocument *document, QWidget *parent = nullptr);

    std::span<const save::layout::Range> revertRanges() const override;
};
