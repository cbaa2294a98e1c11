// aldervale-srm: the editor's knowledge of Aldervale saves on the command line.

#include "cli/command_line.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("aldervale-srm"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ALDERVALE_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode =
        cli::run(QCoreApplication::arguments(), QCoreApplication::applicationVersion(), {out, err});
    out.flush();
    err.flush();
    return exitCode;
}
