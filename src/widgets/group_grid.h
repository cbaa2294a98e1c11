#pragma once

#include <QString>

class QGridLayout;
class QGroupBox;
class QPushButton;
class QWidget;

// One height for fields, selectors and buttons of a page, so rows stay tight with tall CJK fonts.
int pageRowHeight(const QWidget *widget);
// The grid inside a page's group box: tight margins and rows.
QGridLayout *makeGroupGrid(QGroupBox *box);
// A named group box (title may be empty) with its grid.
QGroupBox *makeGroupBox(const QString &objectName, const QString &title, QWidget *parent, QGridLayout **grid);
// A page's push button, one row high.
QPushButton *makeRowButton(const QString &objectName, const QString &caption, QWidget *parent);
