/*
 * Lets a suite learn its language from kLanguageVariable and start itself again in a child process
 * set to English, with the given variables added and its output passed through.
 */
#include "support/language_runs.h"

#include <QProcess>

namespace support {

InterfaceLanguage testLanguage()
{
    return qgetenv(kLanguageVariable) == "en" ? InterfaceLanguage::English : InterfaceLanguage::Japanese;
}

bool isLanguageRun()
{
    return qEnvironmentVariableIsSet(kLanguageVariable);
}

bool runAgainInEnglish(const QStringList &arguments, const QStringList &environment)
{
    QProcess run;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QLatin1String(kLanguageVariable), tables::languageCode(InterfaceLanguage::English));
    for (const QString &assignment : environment)
        variables.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    run.setProcessEnvironment(variables);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(arguments.value(0), arguments.mid(1));
    // Passes only when the child finishes within 240000 ms, exits normally and returns 0.
    return run.waitForFinished(240000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

} // namespace support
