#pragma once

#include <QString>

class QMessageBox;

// How the window shows a file's path or name wherever it names one: the title, menus, message boxes,
// status lines and the names of steps. The name reads as it is: native separators, and control
// characters and bidirectional overrides escaped as the command line escapes them.
QString shownPath(const QString &path);
// text as a menu entry's caption: a "&" in it shows instead of marking the entry's key.
QString menuCaption(QString text);
// text as part of a window title: a "[*]" in it shows instead of standing for the modified mark.
QString titleText(QString text);
// The box's text and informative text show as written, never as markup: they may quote a file's name.
void showAsPlainText(QMessageBox &box);
