#pragma once

#include "save/learned_abilities.h"

#include <QDialog>

#include <array>

class QCheckBox;
class NumberEdit;

class SaveDocument;

// The abilities the current character has learned, one check box each, and the count the save
// keeps beside them. Nothing is written until the user confirms.
class LearnedAbilitiesDialog : public QDialog {
    Q_OBJECT

public:
    // Filled from the current character of the document's working image.
    explicit LearnedAbilitiesDialog(const SaveDocument *document, QWidget *parent = nullptr);

    save::LearnedAbilities abilities() const;
    int count() const;
    // Writes the boxes, and the count once it changed, into the current character of the working image.
    void writeTo(SaveDocument *document) const;

    // Shows the dialog for the current character and writes on OK; true when it was accepted.
    static bool run(QWidget *parent, SaveDocument *document);

private:
    void recount();
    void toggleAll();
    void tidyUp();

    std::array<QCheckBox *, save::kLearnedAbilityFlagCount> m_boxes{};
    NumberEdit *m_count = nullptr;
    // Whether the count changed since the dialog opened, by a recount or by typing.
    bool m_countEdited = false;
};
