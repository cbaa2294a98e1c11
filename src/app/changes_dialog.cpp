#include "app/changes_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ChangesDialog::ChangesDialog(const QString &title, const QString &heading, const QStringList &lines,
                             QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChangesWindow"));
    setWindowTitle(title);
    auto *label = new QLabel(heading, this);
    label->setObjectName(QStringLiteral("ChangesHeading"));
    label->setTextFormat(Qt::PlainText); // it names a file
    label->setWordWrap(true);
    auto *list = new QListWidget(this);
    list->setObjectName(QStringLiteral("ChangesList"));
    list->addItems(lines.isEmpty() ? QStringList{tr("違いはありません")} : lines);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection); // lines can be copied
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(tr("閉じる"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("ChangesClose"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    resize(520, 360);
}

void ChangesDialog::run(QWidget *parent, const QString &title, const QString &heading,
                        const QStringList &lines)
{
    ChangesDialog dialog(title, heading, lines, parent);
    dialog.exec();
}
