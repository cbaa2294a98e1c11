#pragma once

#include "cli/commands.h"

#include <QString>
#include <QStringList>

// aldervale-srm's command line, read against the command table: the overview, COMMAND --help, the
// option checks and the call of the command.
namespace cli {

// The text of aldervale-srm --help.
QString overview();

// Runs the command line (arguments[0] is the program) and returns the exit code; version answers
// --version.
int run(const QStringList &arguments, const QString &version, Output io);

} // namespace cli
