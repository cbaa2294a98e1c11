#include "app/history_window.h"

#include "document/save_document.h"

#include <QAbstractListModel>
#include <QCloseEvent>
#include <QListView>
#include <QStyle>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The steps of the document's stack under the names the document gives them, asked for only for the rows
// in sight; the first row is the file as opened. The current row is the stack's index.
class HistoryModel final : public QAbstractListModel {
public:
    HistoryModel(SaveDocument *document, const QIcon &cleanIcon, QObject *parent)
        : QAbstractListModel(parent), m_document(document), m_stack(document->undoStack()),
          m_cleanIcon(cleanIcon)
    {
        connect(m_stack, &QUndoStack::indexChanged, this, &HistoryModel::stackChanged);
        connect(m_stack, &QUndoStack::cleanChanged, this, &HistoryModel::stackChanged);
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_stack->count() + 1;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = index.row();
        if (role == Qt::DisplayRole)
            return row == 0 ? HistoryWindow::tr("開いたとき") : m_document->stepText(row - 1);
        if (role == Qt::DecorationRole && row == m_stack->cleanIndex())
            return m_cleanIcon;
        return {};
    }

    QModelIndex current() const { return index(m_stack->index()); }

private:
    void stackChanged()
    {
        // Names follow the image (a step's party member is named as the slot names it now).
        beginResetModel();
        endResetModel();
    }

    SaveDocument *m_document;
    QUndoStack *m_stack;
    QIcon m_cleanIcon;
};

} // namespace

HistoryWindow::HistoryWindow(SaveDocument *document, QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("履歴"));
    auto *view = new QListView(this);
    view->setObjectName(QStringLiteral("HistoryView"));
    // Only the rows in sight are named, however long the history.
    view->setUniformItemSizes(true);
    // Marks the step the file on disk holds.
    auto *model = new HistoryModel(document, style()->standardIcon(QStyle::SP_DialogSaveButton), view);
    view->setModel(model);
    QUndoStack *stack = document->undoStack();
    const auto showCurrent = [view, model] {
        view->selectionModel()->setCurrentIndex(model->current(), QItemSelectionModel::ClearAndSelect);
        view->scrollTo(model->current());
    };
    connect(model, &QAbstractItemModel::modelReset, view, showCurrent);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, stack,
            [stack](const QModelIndex &index) {
                if (index.isValid() && index.row() != stack->index())
                    stack->setIndex(index.row());
            });
    showCurrent();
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
