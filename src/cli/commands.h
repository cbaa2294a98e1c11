#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The commands of aldervale-srm. Each returns the process exit code and writes results to out and
// every problem to err; a command that refuses leaves every file as it was.
namespace cli {

enum ExitCode {
    kSuccess = 0,
    kDifferent = 1,   // check: a checksum does not match; diff: the saves differ
    kFileError = 2,   // a file is missing, unreadable or shorter than 8192 bytes
    kUsage = 3,       // unknown command, wrong arguments or option values
    kNoSave = 4,      // the slot (or the whole file) holds no save
    kBadJson = 5,     // import: not JSON, or a key, type or value the schema does not allow
    kWriteFailed = 6, // the target or its backup cannot be written; the old file is kept
};

struct Output {
    QTextStream &out;
    QTextStream &err;
};

int info(const QString &path, Output io);
int check(const QStringList &paths, Output io);
int fix(const QString &path, bool backup, Output io);
// slot is 0-3; output empty for standard output.
int exportSlot(const QString &path, int slot, const QString &output, Output io);
// json is a path, or "-" for standard input.
int importSlot(const QString &path, int slot, const QString &json, bool backup, Output io);
// Without slots every slot of the two files is compared.
int diff(const QString &pathA, const QString &pathB, std::optional<int> slotA, std::optional<int> slotB,
         Output io);

} // namespace cli
