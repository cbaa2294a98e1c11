/*
 * Sizes a combo box to its widest item, as measured by textWidth. It caches the size until the
 * items, the font or the style change.
 */
#include "widgets/fitted_combo_box.h"
#include "widgets/text_cells.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

FittedComboBox::FittedComboBox(QWidget *parent) : QComboBox(parent)
{
    // Items added, removed or renamed may change the longest one.
    const auto itemsChanged = [this] {
        // Clearing the cache and calling updateGeometry makes the layout ask sizeHint again, which
        // then remeasures.
        m_sizeHint = QSize();
        updateGeometry();
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, itemsChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, itemsChanged);
    connect(model(), &QAbstractItemModel::dataChanged, this, itemsChanged);
}

QSize FittedComboBox::sizeHint() const
{
    if (!m_sizeHint.isValid()) {
        const QFontMetrics metrics = fontMetrics();
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, textWidth(metrics, itemText(i)));
        const QSize text(widest, metrics.height());
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style adds the frame, the arrow and the padding around the text size.
        m_sizeHint = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    }
    return m_sizeHint;
}

QSize FittedComboBox::minimumSizeHint() const
{
    // The minimum equals the hint, so a layout never squeezes the box below its widest item.
    return sizeHint();
}

void FittedComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizeHint = QSize();
    QComboBox::changeEvent(event);
}
