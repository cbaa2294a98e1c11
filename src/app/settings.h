#pragma once

#include "app/interface_language.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The options kept between runs, in the INI file's "Option" section.
struct EditorSettings {
    bool autoRead;
    QString autoReadFile;
    bool backUp;
    bool confirmByDoubleClick;
    // Files last opened or saved, newest first (their own group of the file, "Recent").
    QStringList recentFiles;
    static constexpr int kRecentFileCount = 8;
    // The texts' language (group "Interface", Language=ja or en); Japanese unless chosen.
    InterfaceLanguage language = InterfaceLanguage::Japanese;
    // The size the selection dialog last closed at (its own group, "SelectionDialog"); invalid when
    // none is kept.
    QSize selectionDialogSize;

    // Set by read when path names a folder, a pipe or the like: nothing was read from it, and write
    // leaves it alone.
    bool notRegularFile = false;

    // Every option at its default.
    EditorSettings();

    // Missing keys and values that are no number give the defaults. Relative paths in the file are taken
    // from the file's own folder, wherever the program was started from.
    static EditorSettings read(const QString &path);
    // Writes all keys, with the program version, and flushes; false when the file could not be written,
    // or when path names something other than a file, which is never replaced.
    bool write(const QString &path) const;
};

// Where the options are read from and where they are written to; the two differ when the settings
// file beside the program can be read but not written.
struct SettingsLocation {
    QString readPath;
    QString writePath;
};

// The settings file beside the program (besidePath) is read and written where it can be; a file that
// cannot be written is still read, and changes go to userPath. Once userPath exists it is the user's
// latest choice and is used for both.
SettingsLocation locateSettings(const QString &besidePath, const QString &userPath);

// Whether the options can be written to path: the file itself, or its folder when there is no file yet.
bool settingsWritable(const QString &path);

// Whether the program at programPath keeps its settings beside itself: yes when run from its build
// folder or a portable folder, never when installed under a system prefix (/usr, /usr/local, /opt,
// /bin, /sbin), where a file written once as root would be read by every user.
bool keepsSettingsBesideProgram(const QString &programPath);

// Where the program at programPath keeps its settings: locateSettings for its own path with the
// extension replaced by ".ini" when it keeps them beside itself, else userPath alone.
SettingsLocation settingsLocationFor(const QString &programPath, const QString &userPath);

// settingsLocationFor the running executable and "aldervale-editor.ini" in the per-user configuration
// folder.
SettingsLocation defaultSettingsLocation();

// Reads a stored boolean as the program always has: an integer, hexadecimal after "0x", non-zero
// meaning true; anything else gives fallback.
bool parseStoredBool(const QString &text, bool fallback);
