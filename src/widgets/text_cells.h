#pragma once

#include <QFontMetrics>
#include <QString>

// The width of cells full-width characters, the widest any character of the editor gets. Fields,
// lists and selectors are sized from it rather than by measuring the texts they will show: measuring
// loads the outline of every character in them, which start-up pays for in milliseconds.
inline int fullWidthCells(const QFontMetrics &metrics, qsizetype cells)
{
    return metrics.horizontalAdvance(QString(cells, QChar(0x3000)));
}
