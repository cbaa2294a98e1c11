#pragma once

#include <QString>

namespace support {

// Bytes the text takes in Shift-JIS, the game's own encoding, or -1 when it has a character
// Shift-JIS lacks. Without a Shift-JIS codec in the Qt build, ASCII and half-width kana count one
// byte and every other character two.
int shiftJisBytes(const QString &text);

} // namespace support
