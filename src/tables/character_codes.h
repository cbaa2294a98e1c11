#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The game's one-byte character encoding of hero names.
namespace tables {

// Display text of a code on the party page; empty for codes that are no character.
QString characterText(quint8 code);
// Caption of the code's button in the name-entry dialog; empty where the code has no button.
QString characterCaption(quint8 code);
// Codes of a name, blank-padded to six bytes; characters without a code are skipped.
QByteArray encodeName(const QString &name);

} // namespace tables
