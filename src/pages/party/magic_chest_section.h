#pragma once

#include "pages/editor_section.h"

class QLabel;

// The two dialog buttons of the page: learned magic, and the treasure chests with the share of
// opened chests beside them. Both dialogs write the working image themselves on OK.
class MagicChestSection : public EditorSection {
    Q_OBJECT

public:
    explicit MagicChestSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;

protected:
    // Recounts the opened chests of the working image.
    void fill() override;

    QLabel *m_rate = nullptr;
};
