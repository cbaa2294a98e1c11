#pragma once

#include "tables/language.h"

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The commands of aldervale-srm. Each returns the process exit code and writes results to out and
// every problem to err; a command that refuses leaves every file as it was.
namespace cli {

enum ExitCode {
    kSuccess = 0,
    kDifferent = 1,
    kFileError = 2,
    kUsage = 3,
    kNoSave = 4,
    kBadJson = 5,
    kWriteFailed = 6,
    kChangedMeanwhile = 7,
    kSlotChangedSinceExport = 8,
};

// What each exit code means, as aldervale-srm --help lists them.
struct ExitCodeMeaning {
    ExitCode code;
    const char *meaning;
};
inline constexpr ExitCodeMeaning kExitCodeMeanings[] = {
    {kSuccess, "success; check: every checksum matches; diff: no difference"},
    {kDifferent, "check: a checksum does not match; diff: the saves differ"},
    {kFileError, "a file is missing, unreadable or shorter than 8192 bytes"},
    {kUsage, "wrong command, arguments or option values"},
    {kNoSave, "the slot holds no save; restore: the slot holds a save already, or its bytes no longer match "
              "their checksum or are all zero"},
    {kBadJson, "import: invalid JSON, or a key, type or value the schema does not allow"},
    {kWriteFailed,
     "the file (or its backup) cannot be written, the old file is kept; or the output cannot be "
     "written"},
    {kChangedMeanwhile,
     "another program wrote the save while the command ran, or kept it locked for writing; "
     "nothing was written"},
    {kSlotChangedSinceExport,
     "import: the slot changed since the document was exported from it, and importing would set that back "
     "(--force imports anyway)"},
};

struct Output {
    QTextStream &out;
    QTextStream &err;
};

// Commands that print game texts print them in language (Japanese unless told).
int info(const QString &path, Output io, tables::Language language = tables::Language::Japanese);
int check(const QStringList &paths, Output io);
int fix(const QString &path, bool backup, Output io);
// slot is 0-3; output empty for standard output. In English the document carries "name_en" beside
// every "name".
int exportSlot(const QString &path, int slot, const QString &output, Output io,
               tables::Language language = tables::Language::Japanese);
// json is a path, or "-" for standard input.
// force: import an export into the slot it came from even when the slot has changed since.
int importSlot(const QString &path, int slot, const QString &json, bool backup, Output io,
               bool force = false);
// Slot commands; slots are 0-3. copy: slot of from (empty: of path itself) into slot to of path.
int copySlot(const QString &path, int slot, int to, const QString &from, bool backup, Output io);
int swapSlots(const QString &path, int slot, int with, bool backup, Output io);
int clearSlot(const QString &path, int slot, bool backup, Output io);
// Makes a cleared slot a save again, when its bytes still match their checksum and are not all zero.
int restoreSlot(const QString &path, int slot, bool backup, Output io);
// Without slots every slot of the two files is compared.
int diff(const QString &pathA, const QString &pathB, std::optional<int> slotA, std::optional<int> slotB,
         Output io, tables::Language language = tables::Language::Japanese);

} // namespace cli
