#pragma once

#include <QByteArray>

// Images shared by the suites of one page.
namespace fixtures {

// A slot whose party page fields are all in range, so that storing them unchanged writes the same
// bytes: whole minutes of play time, no spare bits in the bit lists. Everything else keeps
// makeImage's byte pattern. All four slots are made so.
QByteArray makePartyPageImage();

} // namespace fixtures
