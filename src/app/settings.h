#pragma once

#include <QString>

// The options kept between runs, in the INI file's "Option" section.
struct EditorSettings {
    bool autoRead = false;
    QString autoReadFile;
    bool backUp = false;
    bool confirmByDoubleClick = true;

    // Missing keys and values that are no number give the defaults.
    static EditorSettings read(const QString &path);
    // Writes all keys, with the program version, and flushes; false when the file could not be written.
    bool write(const QString &path) const;
};

// The settings file: beside the executable with its extension replaced by ".ini", or, where that
// folder is not writable, "aldervale-editor.ini" in the per-user configuration folder.
QString defaultSettingsPath();

// Reads a stored boolean as the program always has: an integer, hexadecimal after "0x", non-zero
// meaning true; anything else gives fallback.
bool parseStoredBool(const QString &text, bool fallback);
