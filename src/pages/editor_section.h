#pragma once

#include <QWidget>

class SaveDocument;

// One group of a page, usually one group box: it builds its controls, fills them from the current
// slot of the working image (load) and writes pending fields back (store). Fields that dialogs and
// buttons write at once are only shown by load() and never written by store().
class EditorSection : public QWidget {
    Q_OBJECT

public:
    explicit EditorSection(SaveDocument *document, QWidget *parent = nullptr);

    // Fills the controls from the current slot of the working image.
    virtual void load() = 0;
    // Writes pending fields back; sections whose controls write at once keep the default.
    virtual void store() {}

protected:
    SaveDocument *document() const { return m_document; }

private:
    SaveDocument *m_document;
};
