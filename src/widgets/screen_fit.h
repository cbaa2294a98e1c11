#pragma once

#include <QScrollArea>

class QBoxLayout;
class QDialog;
class QSize;

// Holds the bulky part of a dialog (a grid of boxes, a tab widget). Where the screen has room for
// the whole dialog the area shows its content at its natural size, with no scroll bar; on a smaller
// screen (or a larger scale) it gives up just enough room to scroll, so that the dialog fits the
// screen's available area and its buttons stay reachable.
class ScreenFittingArea : public QScrollArea {
    Q_OBJECT

public:
    // Takes content over; the dialog lays the area out where the content would have gone.
    ScreenFittingArea(QWidget *content, QWidget *parent);

    // Sizes the area for the screen the dialog will show on; call once the dialog's layout is done.
    void fitDialog(QDialog *dialog);
};

// Whether the dialog, laid out as it stands, fits the available area of the screen it will show on.
bool fitsScreen(QDialog *dialog);

// Lays a dialog out as its content (scrolling where the screen is too small) above its button row,
// and fixes its size: what the layout needs, at least designedSize.
void layOutFittingDialog(QDialog *dialog, QWidget *content, QBoxLayout *buttons, const QSize &designedSize);
