#pragma once

#include "pages/editor_section.h"
#include "pages/flag_list.h"
#include "pages/number_fields.h"

class QComboBox;
class QPushButton;

// The current character's status: job, level, experience, HP and MP (the vitals panel, which the
// page places beside the party rows), attributes, job level and AP, and the conditions, with the
// "最強", "ジョブレベル　AP" and "全" buttons.
class StatusSection : public EditorSection {
    Q_OBJECT

public:
    explicit StatusSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

    // Job, level, experience, HP and MP; laid out by the page.
    QWidget *vitalsPanel() const { return m_vitals; }

protected:
    void fill() override;

private:
    QWidget *buildVitals();
    QWidget *buildConditions();

    void chooseJob(int job);
    void toggleConditions();

    NumberFields m_fields;
    QWidget *m_vitals = nullptr;
    QComboBox *m_job = nullptr;
    QPushButton *m_jobLevels = nullptr; // opens the job table
    FlagList m_conditions;
};
