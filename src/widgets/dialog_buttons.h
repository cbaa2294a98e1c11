#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;

// The button row every dialog ends with: a stretch, "キャンセル" then "OK", wired to reject and accept.
// OK is the default button: Return confirms the dialog unless the focus is on キャンセル.
QHBoxLayout *makeOkCancelRow(QDialog *dialog, const QString &cancelName, const QString &okName);
