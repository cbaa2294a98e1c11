#pragma once

class QApplication;

// What the editor sets on its application before the first window: names, the Japanese UI font, and
// Qt's own texts (file dialog, edit menus, standard buttons) in Japanese. Tests call it too, so they
// measure the editor as it runs.
void setUpApplication(QApplication &app);
