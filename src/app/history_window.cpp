#include "app/history_window.h"

#include <QCloseEvent>
#include <QStyle>
#include <QUndoView>
#include <QVBoxLayout>

HistoryWindow::HistoryWindow(QUndoStack *stack, QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("履歴"));
    auto *view = new QUndoView(stack, this);
    view->setObjectName(QStringLiteral("HistoryView"));
    // The first row: the file as it was opened.
    view->setEmptyLabel(tr("開いたとき"));
    // Marks the step the file on disk holds.
    view->setCleanIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    // Room for a step's name: what, where, and the values before and after.
    resize(380, 320);
}

void HistoryWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}
