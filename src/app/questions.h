#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The editor's questions: message boxes titled "確認" whose buttons say what they do.

enum class SaveEditsAnswer { Save, Discard, Cancel };
// "変更を保存しますか？" with 保存 / 保存しない / キャンセル, before the user's edits would be lost.
// details: what the edits change, one line each, behind the box's details button.
SaveEditsAnswer askToSaveEdits(QWidget *parent, const QStringList &details = {});
// Whether to overwrite a file another program has changed since it was loaded (上書き / キャンセル).
// details: what the other program changed, one line each, behind the box's details button.
bool askToOverwrite(QWidget *parent, const QString &path, const QStringList &details = {});
// Whether to copy over a slot that holds a save (上書き / キャンセル, キャンセル the default); slot is 0-3.
bool askToOverwriteSlot(QWidget *parent, int slot);
// Whether to clear a slot's save (消去 / キャンセル, キャンセル the default); lastSave: the question also
// says that the file will then hold no save.
bool askToClearSlot(QWidget *parent, int slot, bool lastSave = false);
// Whether to load a file again that another program has changed (読み込み直す / キャンセル).
bool askToReload(QWidget *parent, const QString &path);

// Says that a newly chosen language applies from the next start, in that language and in Japanese.
void tellLanguageAtNextStart(QWidget *parent);
