#pragma once

#include <QString>
#include <QStringView>

namespace save {

// text with every control character and every bidirectional embedding, override or isolate written out
// as \uXXXX: a file's name or a document's key, wherever it is shown, can neither break the line it
// stands in nor act on a terminal nor turn the text around it.
QString escapeControls(QStringView text);

} // namespace save
