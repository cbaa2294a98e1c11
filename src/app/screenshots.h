#pragma once

#include <QString>

class MainWindow;

// Renders the window with each page selected to dir/page-1.png ... page-3.png, and the dialogs the
// pages open (on the shown slot's first character) beside them. Returns false when a picture could
// not be written.
bool writeScreenshots(MainWindow &window, const QString &dir);
