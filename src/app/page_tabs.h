#pragma once

#include <QTabWidget>

// The main window's page control. The window has one fixed size that every page is tested to fit, so the
// control measures no page for its size: a QTabWidget asks all its pages, hidden ones too, and that shapes
// every text of every page before the first one is shown. A page is measured when it is first shown.
class PageTabs : public QTabWidget {
public:
    explicit PageTabs(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {}; }
};
