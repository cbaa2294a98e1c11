#pragma once

#include <QDialog>

class QListWidget;

class SaveDocument;

// "消去したセーブデータを戻す": lists the slots that hold a cleared save (no marker, but bytes that still
// match their checksum), one line each as the import dialog names a save, and makes the chosen one a
// save again.
class RestoreSlotDialog : public QDialog {
    Q_OBJECT

public:
    // Filled from the document's working image, which must hold at least one cleared save.
    explicit RestoreSlotDialog(const SaveDocument *document, QWidget *parent = nullptr);

    // The slot of the selected line (0-3).
    int chosenSlot() const;
    // Sets the chosen slot's marker again as one step; the restored save is shown.
    void writeTo(SaveDocument *document) const;

    // Shows the dialog and writes on OK; true when a save was restored.
    static bool run(QWidget *parent, SaveDocument *document);

private:
    QListWidget *m_list;
};
