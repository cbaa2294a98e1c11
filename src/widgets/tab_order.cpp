/*
 * Orders keyboard focus by where the layouts place each control. setTabOrderAsLaidOut walks root's
 * layout depth first and gathers into one vector every widget whose focus policy includes Tab.
 * Grid items are sorted by row and then column, and the walk enters tab pages and scroll-area
 * contents. The vector is then linked into Qt's focus chain right after root. chainTabOrder links
 * an explicit list the same way, placing each widget after the one before it.
 */
#include "widgets/tab_order.h"

#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

bool takesTabFocus(const QWidget *widget)
{
    // StrongFocus and WheelFocus contain the TabFocus bit; ClickFocus and NoFocus do not.
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

void collectWidget(QWidget *widget, std::vector<QWidget *> &order);

void collectLayout(QLayout *layout, std::vector<QWidget *> &order)
{
    std::vector<int> items(size_t(layout->count()));
    for (int i = 0; i < layout->count(); ++i)
        items[size_t(i)] = i;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        // Row by row; within a row, left to right.
        const auto cell = [grid](int index) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return std::pair(row, column);
        };
        // Items that share a top-left cell keep their layout order, and a spanning item sorts by
        // its top-left cell.
        std::stable_sort(items.begin(), items.end(), [&](int a, int b) { return cell(a) < cell(b); });
    }
    for (const int index : items) {
        QLayoutItem *item = layout->itemAt(index);
        // Spacers are neither a widget nor a layout, so they are skipped.
        if (QWidget *widget = item->widget())
            collectWidget(widget, order);
        else if (QLayout *inner = item->layout())
            collectLayout(inner, order);
    }
}

void collectWidget(QWidget *widget, std::vector<QWidget *> &order)
{
    // The tab widget is listed whatever its focus policy, and after it the contents of each page
    // in page order.
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        order.push_back(tabs);
        for (int page = 0; page < tabs->count(); ++page)
            collectWidget(tabs->widget(page), order);
        return;
    }
    // Only the area and the widget it scrolls are visited, so the area's scroll bars never enter
    // the chain.
    if (auto *area = qobject_cast<QScrollArea *>(widget)) {
        if (takesTabFocus(area))
            order.push_back(area);
        if (area->widget())
            collectWidget(area->widget(), order);
        return;
    }
    if (takesTabFocus(widget))
        order.push_back(widget);
    if (widget->layout())
        collectLayout(widget->layout(), order);
}

} // namespace

void chainTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        // The first widget keeps its place, and a list of zero or one widget changes nothing.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void setTabOrderAsLaidOut(QWidget *root)
{
    std::vector<QWidget *> order;
    if (root->layout())
        collectLayout(root->layout(), order);
    if (order.empty())
        return;
    // The chain starts right after root: a widget made without a parent and put into a window later
    // takes its chain along in order from itself. setTabOrder() moves only widgets that take the focus.
    const Qt::FocusPolicy policy = root->focusPolicy();
    root->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(root, order.front());
    root->setFocusPolicy(policy);
    // setTabOrder(a, b) puts b right after a, so linking the pairs front to back keeps the
    // vector's order.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
