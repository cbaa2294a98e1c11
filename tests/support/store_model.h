#pragma once

#include <QByteArray>
#include <QList>

// What the editor may change in a file it saves without an edit, written out field by field with
// offsets of its own, so that tests and fuzz targets compare whole files against it.
namespace fixtures {

// The image after the pages of slot were filled and stored again with characters shown on the
// character page: every pending field held to its control's range or rebuilt by its codec, every
// other byte as it was. Checksums are not touched.
QByteArray expectedAfterStore(QByteArray image, int slot, const QList<int> &characters);

// Writes the end-around-carry checksum of all four slots into image.
void writeChecksums(QByteArray &image);

// Whether image offset lies in a field that storing a slot may rewrite (the pending fields of the
// slot map, including the character records' pending fields of every character).
bool isPendingField(int imageOffset);

} // namespace fixtures
