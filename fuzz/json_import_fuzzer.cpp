// Arbitrary bytes as the JSON document of `aldervale-srm import`, through the command itself: a
// refused document leaves the save byte for byte as it was; an accepted one changes only bytes of
// the slot's fields and the checksums, leaves the other slots, the markers and the tail alone, and
// importing it a second time changes nothing more. The reader underneath: what it refuses the command
// refuses, and a document it takes reads back the same from Qt's writing of it.

#include "fuzz_check.h"

#include "cli/commands.h"
#include "save/save_file.h"
#include "schema/document_reader.h"
#include "schema/slot_properties.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdint>
#include <vector>

namespace {

QString dirPath;
QByteArray original;
std::vector<bool> fieldBytes; // image offsets of slot 0 that some property lives in

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

int runImport(const QString &save, const QString &json)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    return cli::importSlot(save, 0, json, false, {outStream, errStream});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "json_import_fuzzer";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    static QTemporaryDir dir;
    dirPath = dir.path();
    // The bundled sample with a tail, so that the tail's survival is checked too.
    original = readAll(QStringLiteral(ALDERVALE_SAMPLE_SAVE)) + QByteArray("tail bytes");
    FUZZ_CHECK(original.size() == 8192 + 10);
    fieldBytes.assign(8192, false);
    for (const schema::Leaf &leaf : schema::leaves())
        for (int offset = leaf.bytes().begin; offset < leaf.bytes().end; ++offset)
            fieldBytes[size_t(offset)] = true; // slot 0 starts at image offset 0
    // The place's copy belongs to no key (it is never read) but is written with the place.
    fieldBytes[0x5D4] = fieldBytes[0x5D5] = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString save = QDir(dirPath).filePath(QStringLiteral("fuzz.srm"));
    const QString json = QDir(dirPath).filePath(QStringLiteral("document.json"));
    writeAll(save, original);
    writeAll(json, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const schema::ReadDocument read =
        schema::readDocument(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    FUZZ_CHECK(read.ok() == read.error.isEmpty());
    if (read.ok()) {
        const schema::ReadDocument again = schema::readDocument(QJsonDocument(read.document).toJson());
        FUZZ_CHECK(again.ok() && again.document == read.document);
    }

    const int status = runImport(save, json);
    const QByteArray after = readAll(save);
    FUZZ_CHECK(read.ok() || status == cli::kBadJson);
    if (status != cli::kSuccess) {
        FUZZ_CHECK(status == cli::kBadJson);
        FUZZ_CHECK(after == original);
        return 0;
    }
    FUZZ_CHECK(after.size() == original.size());
    FUZZ_CHECK(after.mid(0x700, 0x1FF0 - 0x700) == original.mid(0x700, 0x1FF0 - 0x700)); // other slots
    FUZZ_CHECK(after.mid(0x1FF8) == original.mid(0x1FF8));                               // markers and tail
    for (int i = 0; i < 0x700; ++i) {
        if (after[i] != original[i] && !fieldBytes[size_t(i)])
            std::fprintf(stderr, "slot byte 0x%x changed from 0x%02x to 0x%02x\n", i, quint8(original[i]),
                         quint8(after[i]));
        FUZZ_CHECK(after[i] == original[i] || fieldBytes[size_t(i)]);
    }
    const save::LoadResult loaded = save::loadSaveFile(save);
    FUZZ_CHECK(loaded.ok());
    for (int s = 0; s < 4; ++s)
        FUZZ_CHECK(loaded.image.storedChecksum(s) == loaded.image.computeChecksum(s));

    // What was imported is there now: the same document again writes nothing.
    FUZZ_CHECK(runImport(save, json) == cli::kSuccess);
    FUZZ_CHECK(readAll(save) == after);
    return 0;
}
