#pragma once

#include "save/chest_flags.h"

#include <QDialog>
#include <QList>

class CheckList;

class SaveDocument;

// Every treasure chest as a tickable line, in lists by place on three tabs, one per world. Nothing
// is written until the user confirms.
class ChestDialog : public QDialog {
    Q_OBJECT

public:
    // Filled from the current slot of the document's working image.
    explicit ChestDialog(const SaveDocument *document, QWidget *parent = nullptr);

    save::ChestFlags flags() const;
    // Writes the whole flag block of the current slot of the working image.
    void writeTo(SaveDocument *document) const;

    // Shows the dialog for the current slot and writes on OK; true when it was accepted.
    static bool run(QWidget *parent, SaveDocument *document);

    // The chest numbers of the lines of list 0-36, in line order.
    static QList<int> chestsOfList(int list);

private:
    void toggleAll();

    QList<CheckList *> m_lists;
};
