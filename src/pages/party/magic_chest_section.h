#pragma once

#include "pages/editor_section.h"

class QLabel;
class QPushButton;

// The two dialog buttons of the page: learned magic, and the treasure chests with the share of
// opened chests beside them. Both dialogs write the working image themselves on OK.
class MagicChestSection : public EditorSection {
    Q_OBJECT

public:
    explicit MagicChestSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    // Recounts the opened chests of the working image.
    void fill() override;

private:
    // The buttons stand for the fields their dialogs show.
    QPushButton *m_magic = nullptr;
    QPushButton *m_chests = nullptr;
    QLabel *m_rate = nullptr;
};
