#pragma once

#include <QString>

class QApplication;

// The editor's own font file, Noto Sans CJK JP cut to the program's characters with TrueType outlines
// (share/aldervale-editor/fonts/ of an installed editor, the same place in the build tree), found from
// the program's folder.
QString bundledUiFontFile();

// Sets the editor's user-interface font at 12 px without hinting: the font of fontFile, or the system's
// Noto Sans CJK JP when that cannot be loaded. Characters the font lacks come from the system's fonts.
// Kept apart so that the start-up benchmark's bare window uses the same font without the editor.
void chooseUiFont(QApplication &app, const QString &fontFile = bundledUiFontFile());
