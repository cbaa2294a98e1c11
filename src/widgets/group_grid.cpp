/*
 * Helpers for compact page layouts: group boxes with tight grids, and buttons one row high.
 */
#include "widgets/group_grid.h"

#include "widgets/push_button.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

int pageRowHeight(const QWidget *widget)
{
    // The font height plus four pixels: a 16-pixel font gives 20-pixel rows.
    return widget->fontMetrics().height() + 4;
}

QGridLayout *makeGroupGrid(QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    return grid;
}

QGroupBox *makeGroupBox(const QString &objectName, const QString &title, QWidget *parent, QGridLayout **grid)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    QGridLayout *made = makeGroupGrid(box);
    // grid may be null when only the box is wanted; the grid is still made and set on the box.
    if (grid)
        *grid = made;
    return box;
}

QPushButton *makeRowButton(const QString &objectName, const QString &caption, QWidget *parent)
{
    QPushButton *button = makePushButton(objectName, caption, parent);
    button->setFixedHeight(pageRowHeight(button));
    return button;
}
