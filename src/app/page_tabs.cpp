#include "app/page_tabs.h"

#include <QStackedWidget>

PageTabs::PageTabs(QWidget *parent) : QTabWidget(parent)
{
    // A child never resized is adjusted to its size hint when first shown, which for the page stack means
    // measuring every page. The tab widget gives the stack its place when it is shown.
    if (auto *stack = findChild<QStackedWidget *>())
        stack->resize(stack->size());
}
