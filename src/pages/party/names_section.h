#pragma once

#include "pages/editor_section.h"

#include <array>

class QLabel;
class QPushButton;

// The "名前" group: each hero's default name beside the name stored in the slot, a "変更" button per
// hero, and one button that puts every default name back. Both write the working image at once.
class NamesSection : public EditorSection {
    Q_OBJECT

public:
    explicit NamesSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    // The stored names through the character code table.
    void fill() override;

private:
    void changeName(int hero);
    void restoreDefaultNames();

    std::array<QLabel *, 5> m_stored{};
    std::array<QPushButton *, 5> m_change{}; // each stands for its hero's name
};
