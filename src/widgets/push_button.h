#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A named push button with a bare caption. It is never an automatic default button, so Return
// never fires a button the user did not pick.
QPushButton *makePushButton(const QString &objectName, const QString &caption, QWidget *parent);
