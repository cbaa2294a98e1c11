#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kSection = QStringLiteral("Option");
const QString kRecentSection = QStringLiteral("Recent");
const QString kInterfaceSection = QStringLiteral("Interface");
const QString kLanguageKey = QStringLiteral("Language");
const QString kSelectionDialogSection = QStringLiteral("SelectionDialog");
// Sizes beyond any screen are no size the dialog ever had.
constexpr int kLargestDialogSide = 16384;

// Every key of the settings file, in the order it is written, with its default.
struct SettingsKey {
    enum class Kind { Version, Flag, LastFile };
    const char *name;
    Kind kind;
    bool EditorSettings::*flag = nullptr;
    bool fallback = false;
};
constexpr SettingsKey kKeys[] = {
    {"Version", SettingsKey::Kind::Version},
    {"AutoRead", SettingsKey::Kind::Flag, &EditorSettings::autoRead, false},
    {"AutoReadFile", SettingsKey::Kind::LastFile},
    {"BackUp", SettingsKey::Kind::Flag, &EditorSettings::backUp, false},
    {"DblClick", SettingsKey::Kind::Flag, &EditorSettings::confirmByDoubleClick, true},
};

QString storedVersion()
{
    return QStringLiteral("v") + QStringLiteral(ALDERVALE_VERSION);
}

} // namespace

bool settingsWritable(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.isFile() && QFile(path).open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    return QFileInfo(info.absolutePath()).isWritable();
}

EditorSettings::EditorSettings()
{
    for (const SettingsKey &key : kKeys) {
        if (key.kind == SettingsKey::Kind::Flag)
            this->*key.flag = key.fallback;
    }
}

bool parseStoredBool(const QString &text, bool fallback)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong number = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        number = trimmed.mid(2).toLongLong(&ok, 16);
    else
        number = trimmed.toLongLong(&ok, 10);
    return ok ? number != 0 : fallback;
}

namespace {
// The file holds a handful of short keys; one far larger is no settings file of ours, and parsing it
// (40 MB took six seconds) would only hold up the start.
constexpr qint64 kMaxSettingsSize = 64 * 1024;

bool oversized(const QString &path)
{
    return QFileInfo(path).size() > kMaxSettingsSize;
}

// Only a regular file (or a link to one) is read or written: reading a named pipe would hold up the
// start until something wrote to it, and writing would put a file in its place.
bool otherThanFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

// A path kept in the settings file, as it names a file whatever the current folder: relative ones,
// written by hand or carried along with a portable copy, are the settings file's neighbours.
QString keptPath(const QDir &settingsFolder, const QString &path)
{
    return path.isEmpty() ? path : QDir::cleanPath(settingsFolder.absoluteFilePath(path));
}
} // namespace

EditorSettings EditorSettings::read(const QString &path)
{
    EditorSettings result;
    result.notRegularFile = otherThanFile(path);
    if (result.notRegularFile || oversized(path))
        return result;
    const QDir folder = QFileInfo(path).absoluteDir();
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kSection);
    for (const SettingsKey &key : kKeys) {
        const QVariant value = settings.value(QLatin1String(key.name));
        if (key.kind == SettingsKey::Kind::Flag && value.isValid())
            result.*key.flag = parseStoredBool(value.toString(), key.fallback);
    }
    // The last file matters only when it is to be opened.
    if (result.autoRead)
        result.autoReadFile = keptPath(folder, settings.value(QStringLiteral("AutoReadFile")).toString());
    settings.endGroup();
    settings.beginGroup(kRecentSection);
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString file = keptPath(folder, settings.value(QStringLiteral("File%1").arg(i + 1)).toString());
        if (!file.isEmpty() && !result.recentFiles.contains(file))
            result.recentFiles.append(file);
    }
    settings.endGroup();
    settings.beginGroup(kInterfaceSection);
    result.language =
        tables::languageOfCode(settings.value(kLanguageKey).toString()).value_or(result.language);
    settings.endGroup();
    settings.beginGroup(kSelectionDialogSection);
    bool widthOk = false;
    bool heightOk = false;
    const int width = settings.value(QStringLiteral("Width")).toString().toInt(&widthOk);
    const int height = settings.value(QStringLiteral("Height")).toString().toInt(&heightOk);
    if (widthOk && heightOk && width > 0 && height > 0 && width <= kLargestDialogSide &&
        height <= kLargestDialogSide)
        result.selectionDialogSize = QSize(width, height);
    return result;
}

bool EditorSettings::write(const QString &path) const
{
    if (otherThanFile(path))
        return false;
    // Written anew rather than merged into what was never read.
    if (oversized(path))
        QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kSection);
    for (const SettingsKey &key : kKeys) {
        const QString name = QLatin1String(key.name);
        switch (key.kind) {
        case SettingsKey::Kind::Version:
            settings.setValue(name, storedVersion());
            break;
        case SettingsKey::Kind::Flag:
            settings.setValue(name, this->*key.flag ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case SettingsKey::Kind::LastFile:
            settings.setValue(name, autoReadFile);
            break;
        }
    }
    settings.endGroup();
    // A group of its own, so that the option keys stay as they always were.
    settings.beginGroup(kRecentSection);
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString key = QStringLiteral("File%1").arg(i + 1);
        if (i < recentFiles.size())
            settings.setValue(key, recentFiles.at(i));
        else
            settings.remove(key);
    }
    settings.endGroup();
    settings.beginGroup(kInterfaceSection);
    settings.setValue(kLanguageKey, tables::languageCode(language));
    settings.endGroup();
    if (selectionDialogSize.isValid()) {
        settings.beginGroup(kSelectionDialogSection);
        settings.setValue(QStringLiteral("Width"), selectionDialogSize.width());
        settings.setValue(QStringLiteral("Height"), selectionDialogSize.height());
        settings.endGroup();
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

SettingsLocation locateSettings(const QString &besidePath, const QString &userPath)
{
    if (QFileInfo::exists(userPath) || !settingsWritable(besidePath)) {
        const QString read = QFileInfo::exists(userPath) ? userPath : besidePath;
        return {read, userPath};
    }
    return {besidePath, besidePath};
}

bool keepsSettingsBesideProgram(const QString &programPath)
{
    static const QStringList systemPrefixes = {QStringLiteral("/usr"), QStringLiteral("/opt"),
                                               QStringLiteral("/bin"), QStringLiteral("/sbin")};
    const QString path = QDir::cleanPath(QFileInfo(programPath).absoluteFilePath());
    for (const QString &prefix : systemPrefixes) {
        if (path.startsWith(prefix + QLatin1Char('/')))
            return false;
    }
    return true;
}

SettingsLocation settingsLocationFor(const QString &programPath, const QString &userPath)
{
    if (!keepsSettingsBesideProgram(programPath))
        return {userPath, userPath};
    const QFileInfo program(programPath);
    return locateSettings(program.dir().filePath(program.completeBaseName() + QStringLiteral(".ini")),
                          userPath);
}

SettingsLocation defaultSettingsLocation()
{
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString user = QDir(configDir).filePath(QStringLiteral("aldervale-editor.ini"));
    const SettingsLocation location = settingsLocationFor(QCoreApplication::applicationFilePath(), user);
    if (location.writePath == user)
        QDir().mkpath(configDir);
    return location;
}
