/*
 * Provides the base behaviour of a section. refresh runs fill with the showing flag set, and edit
 * refuses to write while that flag is set, so the widget changes fill makes never reach the
 * document. The free helpers focus a control or list row and test whether slot ranges overlap.
 */
#include "pages/editor_section.h"

#include "document/save_document.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

EditorSection::EditorSection(SaveDocument *document, QWidget *parent) : QWidget(parent), m_document(document)
{
}

void EditorSection::refresh()
{
    // The rollback restores the earlier value when fill returns, so a nested refresh leaves the
    // flag set.
    const QScopedValueRollback showing(m_showing, true);
    fill();
}

bool EditorSection::edit(const QString &name, const std::function<void(save::Slot)> &write,
                         const void *typingIn)
{
    if (m_showing)
        return false;
    // m_editing is true only while the document's edit call runs.
    const QScopedValueRollback editing(m_editing, true);
    return m_document->edit(name, write, typingIn);
}

bool EditorSection::reveal(const schema::Leaf &)
{
    return false;
}

bool markControl(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
    // A line edit also gets all its text selected, so typing replaces it.
    if (auto *field = qobject_cast<QLineEdit *>(control))
        field->selectAll();
    return true;
}

bool markRow(QListWidget *list, int row)
{
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row), QAbstractItemView::PositionAtCenter);
    list->setFocus(Qt::OtherFocusReason);
    return true;
}

bool overlaps(int begin, int end, const save::layout::Range &range)
{
    // Ranges are half-open: [2,5) and [5,8) do not overlap, but [2,6) and [5,8) do.
    return begin < range.end && range.begin < end;
}

bool overlaps(int begin, int end, std::initializer_list<save::layout::Range> ranges)
{
    // True as soon as any one of the ranges overlaps; an empty list gives false.
    for (const save::layout::Range &range : ranges) {
        if (overlaps(begin, end, range))
            return true;
    }
    return false;
}
