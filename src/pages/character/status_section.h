#pragma once

#include "pages/editor_section.h"
#include "widgets/number_field_table.h"

class CheckList;
class QComboBox;

// The current character's status: job, level, experience, HP and MP (the vitals panel, which the
// page places beside the party rows), attributes, job level and AP, and the conditions, with the
// "最強", "ジョブレベル　AP" and "全" buttons.
class StatusSection : public EditorSection {
    Q_OBJECT

public:
    explicit StatusSection(SaveDocument *document, QWidget *parent = nullptr);

    void load() override;
    void store() override;

    // Job, level, experience, HP and MP; laid out by the page.
    QWidget *vitalsPanel() const { return m_vitals; }

private:
    QWidget *buildVitals();
    QWidget *buildConditions();

    void jobChosen(int job);
    void toggleConditions();

    NumberFieldTable m_fields;
    QWidget *m_vitals = nullptr;
    QComboBox *m_job = nullptr;
    quint8 m_loadedJob = 0;
    CheckList *m_conditions = nullptr;
};
