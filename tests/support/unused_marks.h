#pragma once

#include <QString>

class QListWidgetItem;
class QWidget;

// How the editor shows an entry that stands for nothing in the game (a placeholder of its tables):
// greyed, with a tooltip saying so.
namespace support {

// The tooltip of a list line drawn greyed; empty for a line drawn as every other; a description of
// what is wrong for a line that is only half marked.
QString unusedMark(const QListWidgetItem *item);
// The same for a label or check box showing one name.
QString unusedMark(const QWidget *widget);

} // namespace support
