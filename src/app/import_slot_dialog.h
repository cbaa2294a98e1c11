#pragma once

#include "save/save_image.h"

#include <QDialog>

#include <optional>

class QListWidget;

// "他のファイルから取り込む": lists the saves of another file, one line each with the party's first name,
// level and play time, and returns the slot chosen.
class ImportSlotDialog : public QDialog {
    Q_OBJECT

public:
    // image must hold at least one save; path names the file in the title.
    ImportSlotDialog(const save::SaveImage &image, const QString &path, QWidget *parent = nullptr);

    // The slot of the selected line (0-3).
    int chosenSlot() const;

    // Shows the dialog; the chosen slot, or nothing when cancelled.
    static std::optional<int> choose(QWidget *parent, const save::SaveImage &image, const QString &path);

private:
    QListWidget *m_list;
};

// One line for a save: "セーブデータ2　ハルヴィン　Lv 12　3:07".
QString slotSummary(const save::SaveImage &image, int slot);
