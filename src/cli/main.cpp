// aldervale-srm: the editor's knowledge of Aldervale saves on the command line.

#include "cli/commands.h"
#include "save/save_image.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char *const kVersion = ALDERVALE_VERSION;

const char *const kOverview = R"(Usage: aldervale-srm COMMAND [ARGUMENTS] [OPTIONS]

Reads, checks and edits the 8192-byte .srm save files of Aldervale, with the same rules as
the editor. Slots are numbered 1-4.

Commands:
  info FILE                            size, slots, checksums and a summary of every save
  check FILE...                        one line per file: do the checksums match?
  fix FILE [--backup]                  recompute the four checksums and write the file
  export FILE --slot N [--output OUT]  every field of a slot as JSON (schema 1)
  import FILE --slot N JSON [--backup] apply a JSON document to a slot ("-" reads stdin)
  diff A B [--slot N [--slot-b M]]     the fields that differ between two saves or slots

aldervale-srm COMMAND --help shows the options of one command.

Exit codes:
  0  success; check: every checksum matches; diff: no difference
  1  check: a checksum does not match; diff: the saves differ
  2  a file is missing, unreadable or shorter than 8192 bytes
  3  wrong command, arguments or option values
  4  the slot holds no save
  5  import: invalid JSON, or a key, type or value the schema does not allow
  6  the file (or its backup) cannot be written; the old file is kept
Every refusal leaves every file untouched.
)";

struct Command {
    const char *name;
    const char *description;
    const char *arguments; // shown in the usage line
    int minimumPositionals;
    int maximumPositionals; // -1: no limit
    bool slot;              // --slot N
    bool slotRequired;
    bool backup;
    bool output;
    bool slotB;
};

const Command kCommands[] = {
    {"info", "Shows the size, every slot's validity and checksum, and a summary of every save.", "FILE", 1, 1,
     false, false, false, false, false},
    {"check", "One line per file; exit 0 when every save's checksum matches, 1 when one does not.", "FILE...",
     1, -1, false, false, false, false, false},
    {"fix", "Recomputes the four checksums as the editor's save does and writes the file atomically.", "FILE",
     1, 1, false, false, true, false, false},
    {"export", "Writes every field of a slot as JSON (schema 1), to standard output or --output.", "FILE", 1,
     1, true, true, false, true, false},
    {"import",
     "Applies a JSON document (schema 1) to a slot: each key present is written as the editor writes it, "
     "absent keys are left alone. JSON is a file, or - for standard input.",
     "FILE JSON", 2, 2, true, true, true, false, false},
    {"diff",
     "Lists the fields that differ between two saves, one per line (key: A -> B), and the raw bytes that "
     "differ outside every known field. Exit 0 when equal, 1 when different.",
     "A B", 2, 2, true, false, false, false, true},
};

QString argumentDescription(const QString &argument)
{
    if (argument == QLatin1String("FILE"))
        return QStringLiteral("The .srm save file.");
    if (argument == QLatin1String("FILE..."))
        return QStringLiteral("One or more .srm save files.");
    if (argument == QLatin1String("JSON"))
        return QStringLiteral("A JSON document of schema 1, or - for standard input.");
    if (argument == QLatin1String("A"))
        return QStringLiteral("The save before (the left-hand values).");
    return QStringLiteral("The save after (the right-hand values).");
}

int usageError(QTextStream &err, const QString &message, const QString &command = QString())
{
    err << "aldervale-srm: " << message << Qt::endl;
    err << "Try 'aldervale-srm " << (command.isEmpty() ? QString() : command + QLatin1Char(' ')) << "--help'."
        << Qt::endl;
    return cli::kUsage;
}

// A slot number 1-4 as given on the command line, as an index 0-3.
std::optional<int> parseSlot(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > save::SaveImage::kSlotCount)
        return std::nullopt;
    return number - 1;
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.size() < 2)
        return usageError(err, QStringLiteral("no command given"));
    const QString name = arguments.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        out << kOverview;
        return cli::kSuccess;
    }
    if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
        out << "aldervale-srm " << kVersion << Qt::endl;
        return cli::kSuccess;
    }
    const Command *command = nullptr;
    for (const Command &candidate : kCommands) {
        if (name == QLatin1String(candidate.name))
            command = &candidate;
    }
    if (!command)
        return usageError(err, QStringLiteral("unknown command '%1'").arg(name));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(command->description));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help."));
    const QCommandLineOption slotOption(QStringList{QStringLiteral("s"), QStringLiteral("slot")},
                                        QStringLiteral("The slot, 1-4."), QStringLiteral("N"));
    const QCommandLineOption slotBOption(QStringLiteral("slot-b"),
                                         QStringLiteral("The slot of B when it differs from --slot, 1-4."),
                                         QStringLiteral("M"));
    const QCommandLineOption backupOption(
        QStringLiteral("backup"),
        QStringLiteral("First copy the file to its next free numbered backup (FILE.bakN)."));
    const QCommandLineOption outputOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("Write to OUT instead of standard output."),
                                          QStringLiteral("OUT"));
    parser.addOption(helpOption);
    if (command->slot)
        parser.addOption(slotOption);
    if (command->slotB)
        parser.addOption(slotBOption);
    if (command->backup)
        parser.addOption(backupOption);
    if (command->output)
        parser.addOption(outputOption);
    for (const QString &argument : QString::fromUtf8(command->arguments).split(QLatin1Char(' ')))
        parser.addPositionalArgument(argument, argumentDescription(argument));

    QStringList commandArguments = arguments.mid(2);
    commandArguments.prepend(QStringLiteral("aldervale-srm %1").arg(name));
    if (!parser.parse(commandArguments))
        return usageError(err, parser.errorText(), name);
    if (parser.isSet(helpOption)) {
        // Qt names the executable's full path in the usage line; name the command instead.
        QString help = parser.helpText();
        const int firstLineEnd = help.indexOf(QLatin1Char('\n'));
        help.replace(0, firstLineEnd,
                     QStringLiteral("Usage: aldervale-srm %1 %2 [options]")
                         .arg(name, QString::fromUtf8(command->arguments)));
        out << help;
        return cli::kSuccess;
    }

    const QStringList positionals = parser.positionalArguments();
    if (positionals.size() < command->minimumPositionals ||
        (command->maximumPositionals >= 0 && positionals.size() > command->maximumPositionals)) {
        return usageError(
            err, QStringLiteral("%1 expects %2").arg(name, QString::fromUtf8(command->arguments)), name);
    }
    std::optional<int> slot;
    if (command->slot && parser.isSet(slotOption)) {
        slot = parseSlot(parser.value(slotOption));
        if (!slot)
            return usageError(
                err, QStringLiteral("--slot: expected 1-4, got '%1'").arg(parser.value(slotOption)), name);
    }
    if (command->slotRequired && !slot)
        return usageError(err, QStringLiteral("%1 needs --slot N (1-4)").arg(name), name);
    std::optional<int> slotB;
    if (command->slotB && parser.isSet(slotBOption)) {
        if (!slot)
            return usageError(err, QStringLiteral("--slot-b needs --slot"), name);
        slotB = parseSlot(parser.value(slotBOption));
        if (!slotB)
            return usageError(
                err, QStringLiteral("--slot-b: expected 1-4, got '%1'").arg(parser.value(slotBOption)), name);
    }
    const bool backup = command->backup && parser.isSet(backupOption);
    const QString output = command->output ? parser.value(outputOption) : QString();
    if (command->output && parser.isSet(outputOption) && output.isEmpty())
        return usageError(err, QStringLiteral("--output needs a file name"), name);

    const cli::Output io{out, err};
    if (name == QLatin1String("info"))
        return cli::info(positionals.at(0), io);
    if (name == QLatin1String("check"))
        return cli::check(positionals, io);
    if (name == QLatin1String("fix"))
        return cli::fix(positionals.at(0), backup, io);
    if (name == QLatin1String("export"))
        return cli::exportSlot(positionals.at(0), *slot, output, io);
    if (name == QLatin1String("import"))
        return cli::importSlot(positionals.at(0), *slot, positionals.at(1), backup, io);
    return cli::diff(positionals.at(0), positionals.at(1), slot, slotB, io);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("aldervale-srm"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode = run(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return exitCode;
}
