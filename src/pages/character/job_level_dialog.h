#pragma once

#include "save/job_maxima.h"

#include <QDialog>

#include <array>
#include <bitset>

class NumberEdit;

class SaveDocument;

// Job level and AP of the current character in each job but the base class, beside the game's
// maxima. Nothing is written until the user confirms.
class JobLevelDialog : public QDialog {
    Q_OBJECT

public:
    // Filled from the current character of the document's working image.
    explicit JobLevelDialog(const SaveDocument *document, QWidget *parent = nullptr);

    save::JobProgress progress(int job) const;
    // Writes the fields into the current character's job table in the working image.
    void writeTo(SaveDocument *document) const;

    // Shows the dialog for the current character and writes on OK; true when it was accepted.
    static bool run(QWidget *parent, SaveDocument *document);

private:
    void fillLevelsToMaximum();
    void fillApToMaximum();

    std::array<NumberEdit *, save::kJobsWithMaxima> m_levels{};
    std::array<NumberEdit *, save::kJobsWithMaxima> m_ap{};
    // The fields the user changed, by typing or by a fill button.
    std::bitset<save::kJobsWithMaxima> m_levelEdited;
    std::bitset<save::kJobsWithMaxima> m_apEdited;
};
