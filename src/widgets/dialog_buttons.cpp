/*
 * Builds the row of キャンセル and OK buttons that ends a dialog. A stretch comes first, and the
 * buttons are wired to the dialog's reject and accept slots. The caller adds the returned layout.
 */
#include "widgets/dialog_buttons.h"

#include "widgets/push_button.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
// Gives the キャンセル caption a translation context of its own, since a free function has no tr().
struct DialogButtons {
    Q_DECLARE_TR_FUNCTIONS(DialogButtons)
};
} // namespace

QHBoxLayout *makeOkCancelRow(QDialog *dialog, const QString &cancelName, const QString &okName)
{
    auto *row = new QHBoxLayout;
    QPushButton *cancel = makePushButton(cancelName, DialogButtons::tr("キャンセル"), dialog);
    QPushButton *ok = makePushButton(okName, QStringLiteral("OK"), dialog);
    // Return confirms the dialog wherever the focus is, except on キャンセル itself, which it presses.
    ok->setAutoDefault(true);
    ok->setDefault(true);
    cancel->setAutoDefault(true);
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(ok);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return row;
}
