#pragma once

#include "app/interface_language.h"

class QApplication;

// What the editor sets on its application before the first window: names, the Japanese UI font, and
// the texts of the chosen language, Qt's own among them (Japanese by default, whatever the desktop's
// language). Tests call it too, so they measure the editor as it runs.
void setUpApplication(QApplication &app, InterfaceLanguage language = InterfaceLanguage::Japanese);
