#pragma once

#include "save/save_image.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QListWidget;

class SaveDocument;

// "他のファイルから取り込む": lists the saves of another file, one line each with the party's first name,
// level and play time, and the slot of the open file to take the chosen one into (the shown slot unless
// the player picks another). A slot that holds a save is replaced only after the player confirms.
class ImportSlotDialog : public QDialog {
    Q_OBJECT

public:
    // source must hold at least one save; path names its file in the question. The target list shows
    // the document's working image with its current slot chosen.
    ImportSlotDialog(const SaveDocument *document, const save::SaveImage &source, const QString &path,
                     QWidget *parent = nullptr);

    // The slot of source on the selected line (0-3).
    int chosenSlot() const;
    // The slot of the open file it goes into (0-3).
    int targetSlot() const;
    // Copies the chosen save over the target slot of the working image as one step; the target is shown.
    void writeTo(SaveDocument *document) const;

    // Shows the dialog and writes on OK; true when a save was taken in.
    static bool run(QWidget *parent, SaveDocument *document, const save::SaveImage &source,
                    const QString &path);

protected:
    // OK over a save asks first; キャンセル there leaves the dialog open for another choice.
    void done(int result) override;

private:
    save::SaveImage m_source;
    save::SaveImage m_target;
    QString m_fileName;
    QListWidget *m_list;
    QComboBox *m_targets;
};

// One line for a save: "セーブデータ2　ハルヴィン　Lv 12　3:07".
QString slotSummary(const save::SaveImage &image, int slot);
// Fills list with a summary line for each slot of image that keep accepts (the slot in the line's
// data), chooses the first and sizes the list for its widest line and four rows.
void fillSlotList(QListWidget *list, const save::SaveImage &image, const std::function<bool(int)> &keep);
// The slot on list's current line, -1 without one.
int slotOnCurrentLine(const QListWidget *list);
