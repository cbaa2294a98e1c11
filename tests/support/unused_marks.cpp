/*
 * Decides whether a list line or a widget is marked as unused by comparing its text colour with
 * the palette's placeholder colour. It then checks that this greying and the tooltip agree.
 */
#include "support/unused_marks.h"

#include <QListWidget>
#include <QPalette>
#include <QWidget>

namespace support {

namespace {
QString mark(bool greyed, const QString &toolTip)
{
    // The mark is consistent when the entry is greyed exactly when it has a tooltip: greyed with a
    // tip returns the tip, and neither greyed nor tipped returns the empty tip.
    if (greyed == !toolTip.isEmpty())
        return toolTip;
    return greyed ? QStringLiteral("<greyed without a tooltip>")
                  : QStringLiteral("<tooltip '%1' on an ordinary entry>").arg(toolTip);
}
} // namespace

QString unusedMark(const QListWidgetItem *item)
{
    const QVariant foreground = item->data(Qt::ForegroundRole);
    // An item with no explicit foreground, or with no owning list whose palette it could be
    // compared with, counts as not greyed.
    const bool greyed =
        foreground.isValid() && item->listWidget() &&
        foreground.value<QBrush>().color() == item->listWidget()->palette().color(QPalette::PlaceholderText);
    return mark(greyed, item->toolTip());
}

QString unusedMark(const QWidget *widget)
{
    const QPalette &palette = widget->palette();
    const bool greyed = palette.color(widget->foregroundRole()) == palette.color(QPalette::PlaceholderText);
    return mark(greyed, widget->toolTip());
}

} // namespace support
