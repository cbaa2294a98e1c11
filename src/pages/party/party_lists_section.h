#pragma once

#include "pages/editor_section.h"

class CheckList;

// The learned jobs and the key items as two check lists, each with a "全て" button stepping through
// all, none and the reference image. They wait in the lists until the slot is stored.
class PartyListsSection : public EditorSection {
    Q_OBJECT

public:
    explicit PartyListsSection(SaveDocument *document, QWidget *parent = nullptr);

    void load() override;
    void store() override;

private:
    CheckList *m_jobs = nullptr;
    CheckList *m_keyItems = nullptr;
};
