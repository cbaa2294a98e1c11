#pragma once

class QApplication;

// Sets the editor's user-interface font: a Japanese font with every glyph the pages use, at 12 px.
// Kept apart so that the start-up benchmark's bare window uses the same font without the editor.
void chooseUiFont(QApplication &app);
