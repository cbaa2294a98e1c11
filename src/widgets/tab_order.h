#pragma once

#include <initializer_list>

class QWidget;

// Makes Tab visit the controls that take the focus from the keyboard in the order given.
void chainTabOrder(std::initializer_list<QWidget *> widgets);

// Makes Tab visit the controls under root in the order its layouts place them: each box layout
// from its first item to its last, each grid row by row, left to right, and the contents of a group
// box, panel, scroll area or tab page where they stand. Build the layouts in reading order and this
// is the order the user reads them in. Controls outside every layout keep their place.
void setTabOrderAsLaidOut(QWidget *root);
