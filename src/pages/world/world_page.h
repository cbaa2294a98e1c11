#pragma once

#include "pages/editor_page.h"

class WorldPage : public EditorPage {
    Q_OBJECT

public:
    explicit WorldPage(SaveDocument *document, QWidget *parent = nullptr);

    void load() override;
    void store() override;
};
