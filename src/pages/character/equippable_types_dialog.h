#pragma once

#include "save/equippable_types.h"

#include <QDialog>

#include <array>

class QCheckBox;

class SaveDocument;

// Which categories of equipment the current character may wear, one check box per category.
// Nothing is written until the user confirms.
class EquippableTypesDialog : public QDialog {
    Q_OBJECT

public:
    // Filled from the current character of the document's working image.
    explicit EquippableTypesDialog(const SaveDocument *document, QWidget *parent = nullptr);

    save::EquippableTypes types() const;
    // Writes the boxes into the current character of the working image.
    void writeTo(SaveDocument *document) const;

    // Shows the dialog for the current character and writes on OK; true when it was accepted.
    static bool run(QWidget *parent, SaveDocument *document);

private:
    void checkAll();

    std::array<QCheckBox *, save::kEquippableTypeCount> m_boxes{};
};
