#pragma once

#include "pages/editor_section.h"
#include "pages/flag_list.h"

// The learned jobs and the key items as two check lists, each with a "全て" button stepping through
// all, none and the file's state.
class PartyListsSection : public EditorSection {
    Q_OBJECT

public:
    explicit PartyListsSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    void fill() override;

private:
    FlagList m_jobs;
    FlagList m_keyItems;
};
