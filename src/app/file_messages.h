#pragma once

#include <QString>

namespace save {
struct LoadResult;
struct WriteResult;
} // namespace save

// The editor's words for what went wrong with a file, shown in its 警告 boxes. The format layer only
// says what went wrong and the system's reason; the command line words the same errors in English.

// Where the path of a file to load came from: named now (a file dialog, a drop, the command line,
// a reload) or remembered from the last run (the automatic load at start-up).
enum class FileOrigin { Named, Remembered };

// Why a file did not load: missing, unreadable, too short or too large.
QString loadFailureText(const save::LoadResult &result, FileOrigin origin = FileOrigin::Named);
// Why a save was not written: the backup or the file itself could not be made.
QString writeFailureText(const save::WriteResult &result);
// The informative line under those texts: the system's reason, as far as it gave one, and what the
// player can do about it.
QString loadFailureDetails(const save::LoadResult &result, FileOrigin origin = FileOrigin::Named);
QString writeFailureDetails(const save::WriteResult &result);
// A file that loaded but holds no save in any slot, and why with what to do.
QString noSaveText();
QString noSaveDetails();
// What the window shows in place of the pages: how to open a file, or that the file has no save.
QString noFileOpenHintText();
QString noSaveInFileText();
// No file chosen in the open dialog (path empty), or a dropped file that is not a .srm; and why with
// what to do.
QString cannotOpenThatText();
QString cannotOpenThatDetails(const QString &path);
// A save asked for with no file open.
QString noFileOpenText();
