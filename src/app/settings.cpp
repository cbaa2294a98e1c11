#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kSection = QStringLiteral("Option");
const QString kVersion = QStringLiteral("v1.10");

bool readBool(const QSettings &settings, const QString &key, bool fallback)
{
    const QVariant value = settings.value(key);
    return value.isValid() ? parseStoredBool(value.toString(), fallback) : fallback;
}
} // namespace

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

EditorSettings EditorSettings::read(const QString &path)
{
    EditorSettings result;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kSection);
    result.autoRead = readBool(settings, QStringLiteral("AutoRead"), false);
    if (result.autoRead)
        result.autoReadFile = settings.value(QStringLiteral("AutoReadFile")).toString();
    result.backUp = readBool(settings, QStringLiteral("BackUp"), false);
    result.confirmByDoubleClick = readBool(settings, QStringLiteral("DblClick"), true);
    return result;
}

bool EditorSettings::write(const QString &path) const
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kSection);
    settings.setValue(QStringLiteral("Version"), kVersion);
    settings.setValue(QStringLiteral("AutoRead"), autoRead ? QStringLiteral("1") : QStringLiteral("0"));
    settings.setValue(QStringLiteral("AutoReadFile"), autoReadFile);
    settings.setValue(QStringLiteral("BackUp"), backUp ? QStringLiteral("1") : QStringLiteral("0"));
    settings.setValue(QStringLiteral("DblClick"),
                      confirmByDoubleClick ? QStringLiteral("1") : QStringLiteral("0"));
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString defaultSettingsPath()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QString beside = executable.dir().filePath(executable.completeBaseName() + QStringLiteral(".ini"));
    const QFileInfo folder(executable.absolutePath());
    if (folder.isWritable() && (!QFileInfo::exists(beside) || QFileInfo(beside).isWritable()))
        return beside;
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(configDir);
    return QDir(configDir).filePath(QStringLiteral("aldervale-editor.ini"));
}
