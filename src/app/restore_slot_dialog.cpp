/*
 * Lists the slots of the document's working image that hold a cleared save; OK or a double-click
 * accepts the selection. writeTo turns the selected line into one named, undoable edit that
 * restores that slot, and run ties construction, showing and writing together through
 * runDocumentDialog.
 */
#include "app/restore_slot_dialog.h"

#include "app/import_slot_dialog.h"
#include "document/save_document.h"
#include "pages/document_dialog.h"
#include "widgets/dialog_buttons.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

RestoreSlotDialog::RestoreSlotDialog(const SaveDocument *document, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("RestoreSlotDialog"));
    setWindowTitle(tr("消去したセーブデータを戻す"));
    auto *label = new QLabel(tr("どのセーブデータを戻しますか？"), this);
    label->setObjectName(QStringLiteral("RestoreSlotLabel"));
    m_list->setObjectName(QStringLiteral("RestoreSlotList"));
    const save::SaveImage &image = document->working();
    // Only slots for which holdsClearedSave is true get a line.
    fillSlotList(m_list, image, [&image](int slot) { return image.holdsClearedSave(slot); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addLayout(
        makeOkCancelRow(this, QStringLiteral("RestoreSlotCancel"), QStringLiteral("RestoreSlotOk")));
}

int RestoreSlotDialog::chosenSlot() const
{
    return slotOnCurrentLine(m_list);
}

void RestoreSlotDialog::writeTo(SaveDocument *document) const
{
    const int slot = chosenSlot();
    // With no line selected nothing is written and no step is added.
    if (slot < 0)
        return;
    // The step is named after the shown number: slot 2 gives "セーブデータ3の復元". The lambda hands the
    // restored slot back to editImage.
    document->editImage(tr("セーブデータ%1の復元").arg(slot + 1), [slot](save::SaveImage &image) {
        image.restoreSlot(slot);
        return slot;
    });
}

bool RestoreSlotDialog::run(QWidget *parent, SaveDocument *document)
{
    return runDocumentDialog<RestoreSlotDialog>(parent, document);
}
