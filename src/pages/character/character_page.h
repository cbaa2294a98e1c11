#pragma once

#include "pages/editor_page.h"

class CharacterPage : public EditorPage {
    Q_OBJECT

public:
    explicit CharacterPage(save::SaveDocument *document, QWidget *parent = nullptr);

    void load() override;
    void store() override;
};
