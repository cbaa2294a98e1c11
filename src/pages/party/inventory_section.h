#pragma once

#include "pages/editor_section.h"
#include "save/inventory.h"

#include <array>
#include <optional>

class NumberEdit;
class QGroupBox;
class QListWidget;

// The party's 256 inventory positions as a list, and the "アイテム" frame beside it: fill every
// position, tidy, revert. Every operation writes the working image at once.
class InventorySection : public EditorSection {
    Q_OBJECT

public:
    explicit InventorySection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    // Every line from the working image.
    void fill() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void editLine(int position);
    void fillAll();
    void tidy();
    void revert();
    void cycleFillCount();

    QListWidget *m_list = nullptr;
    // The entry each line's text was made from; empty where a button wrote the text.
    std::array<std::optional<save::InventoryEntry>, save::kInventoryPositions> m_shownEntries;
    NumberEdit *m_fillCount = nullptr;
};
