#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;

// The button row every dialog ends with: a stretch, "キャンセル" then "OK", wired to reject and accept.
QHBoxLayout *makeOkCancelRow(QDialog *dialog, const QString &cancelName, const QString &okName);
