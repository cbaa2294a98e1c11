#pragma once

#include "save/learned_magic.h"

#include <QDialog>

#include <array>

class QCheckBox;

class SaveDocument;

// The spells the party has learned, one check box each, grouped by school on four tabs. Nothing is
// written until the user confirms.
class LearnedMagicDialog : public QDialog {
    Q_OBJECT

public:
    // Filled from the current slot of the document's working image.
    explicit LearnedMagicDialog(const SaveDocument *document, QWidget *parent = nullptr);

    save::LearnedMagic magic() const;
    // Writes both spell runs of the current slot of the working image.
    void writeTo(SaveDocument *document) const;

    // Shows the dialog for the current slot and writes on OK; true when it was accepted.
    static bool run(QWidget *parent, SaveDocument *document);

private:
    // Checks the spells first..last (inclusive), or unchecks them when all are checked.
    void toggle(int first, int last);

    std::array<QCheckBox *, save::kLearnedSpellCount> m_boxes{};
};
