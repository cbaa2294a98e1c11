/*
 * Marks an entry as standing for nothing in the game by giving it the palette's placeholder colour
 * and a translated tooltip, or clears both again. There is one overload for each kind of control.
 */
#include "widgets/unused_entries.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>

namespace {
struct UnusedEntries {
    // Gives the struct a static tr() with the context UnusedEntries without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(UnusedEntries)
};
} // namespace

QString unusedEntryToolTip()
{
    return UnusedEntries::tr("ゲームでは使われない項目");
}

void showAsUnusedEntry(QListWidgetItem *item, bool unused)
{
    const QListWidget *list = item->listWidget();
    // An item that is outside any list has no palette to take the colour from, so it is shown as
    // ordinary.
    if (unused && list) {
        item->setForeground(list->palette().brush(QPalette::PlaceholderText));
        item->setToolTip(unusedEntryToolTip());
        return;
    }
    // No brush and no tooltip of its own: the line is drawn as every other.
    item->setData(Qt::ForegroundRole, QVariant());
    item->setData(Qt::ToolTipRole, QVariant());
}

void showAsUnusedEntry(QLabel *label, bool unused)
{
    label->setForegroundRole(unused ? QPalette::PlaceholderText : QPalette::NoRole);
    label->setToolTip(unused ? unusedEntryToolTip() : QString());
}

void showAsUnusedEntry(QWidget *button, bool unused)
{
    QPalette palette = button->palette();
    const QPalette inherited = button->parentWidget() ? button->parentWidget()->palette() : QPalette();
    // Only the Active and Inactive groups change, so disabled text keeps its own colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setBrush(group, QPalette::WindowText,
                         unused ? inherited.brush(group, QPalette::PlaceholderText)
                                : inherited.brush(group, QPalette::WindowText));
    button->setPalette(palette);
    button->setToolTip(unused ? unusedEntryToolTip() : QString());
}
