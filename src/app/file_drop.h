#pragma once

#include <QString>

class QDragEnterEvent;
class QDropEvent;

// Files dropped on the window. A drop opens the file; it must never look like a move to the program
// it came from, so every drop the window takes is taken as a copy.

// Takes a drag of local files only, whatever their names: a refused file still gets its message when
// it is dropped.
void acceptLocalFileDrag(QDragEnterEvent *event);
// The first file a drop brings, taken as a copy; empty when it brings no local file.
QString takeDroppedFile(QDropEvent *event);
// Whether the file name ends in ".srm" (exactly, from its last dot on).
bool hasSaveExtension(const QString &path);
