#pragma once

#include "tables/language.h"

class QApplication;

// The language of the editor's texts and of the game texts it shows. Japanese is the program's own: its
// texts are the source texts and need no translation file. Its codes ("ja", "en") are the game texts'.
using InterfaceLanguage = tables::Language;

// Installs the translations of language (the editor's own and Qt's) on app and sets the language of the
// game texts. Called once, before the first window: a change applies at the next start.
void useLanguage(QApplication &app, InterfaceLanguage language);

// The language useLanguage installed; Japanese before it is called.
InterfaceLanguage runningLanguage();
