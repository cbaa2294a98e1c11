#pragma once

#include "pages/editor_page.h"

class PartyPage : public EditorPage {
    Q_OBJECT

public:
    explicit PartyPage(SaveDocument *document, QWidget *parent = nullptr);

    void load() override;
    void store() override;
};
