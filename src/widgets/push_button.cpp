/*
 * Creates a named QPushButton, a child of parent, with autoDefault turned off.
 */
#include "widgets/push_button.h"

#include <QPushButton>

QPushButton *makePushButton(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}
