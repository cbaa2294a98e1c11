// Writes the manual page and the bash completion of aldervale-srm from its command table, so that both
// name every command, option and exit code the program knows: fills the @...@ markers of a template.
//
//   make_cli_reference man TEMPLATE OUT VERSION DATE
//   make_cli_reference bash TEMPLATE OUT

#include "cli/command_table.h"
#include "save/save_image.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <vector>

namespace {

// What the completion offers after an option taking a value, by the value's name; a value name missing
// here gets file names. Add a row for an option whose values are words (a list of languages, say).
struct ValueCompletion {
    const char *valueName;
    const char *completion; // words, or @srm (save files), @json (JSON files and -), @file (any file)
};
const ValueCompletion kValueCompletions[] = {
    {"OTHER", "@srm"},
    {"OUT", "@file"},
    {"JSON", "@json"},
    {"LANG", "en ja"},
};

// Scans the rows in order and returns the first whose valueName equals the name exactly, otherwise
// the fallback. Positional arguments pass "@srm" as the fallback and options pass "@file". For
// example, "LANG" gives "en ja", and an unlisted "NAME" gives whichever fallback the caller chose.
QString valueCompletion(const QString &valueName, const QString &fallback)
{
    for (const ValueCompletion &row : kValueCompletions) {
        if (valueName == QLatin1String(row.valueName))
            return QString::fromUtf8(row.completion);
    }
    return fallback;
}

// Builds the words "1 2 … kSlotCount" joined by single spaces (with three slots, "1 2 3"). It is
// offered after any option flagged slotNumber, whatever that option's value name.
QString slotNumbers()
{
    QStringList numbers;
    for (int slot = 1; slot <= save::SaveImage::kSlotCount; ++slot)
        numbers.append(QString::number(slot));
    return numbers.join(QLatin1Char(' '));
}

// The short form comes first and only when shortName is set, then the long form, so shortName "o"
// with longName "out" gives ["-o", "--out"]. longName is read unconditionally.
QStringList optionNames(const cli::OptionInfo &option)
{
    QStringList names;
    if (option.shortName)
        names.append(QStringLiteral("-") + QString::fromUtf8(option.shortName));
    names.append(QStringLiteral("--") + QString::fromUtf8(option.longName));
    return names;
}

// Wraps text in single quotes for bash and turns each embedded ' into '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'.
QString shellQuoted(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1String("'"), QLatin1String("'\\''")) +
           QLatin1Char('\'');
}

// A command's own options, then the ones every command takes.
std::vector<cli::OptionUse> optionsOf(const cli::Command &command)
{
    // The command's own uses keep their order and the common options follow in commonOptions()
    // order. An option in both lists appears twice.
    std::vector<cli::OptionUse> uses(command.options.begin(), command.options.end());
    for (const cli::Option id : cli::commonOptions())
        uses.push_back({id, false});
    return uses;
}

// The shell tables the completion function reads (see dist/aldervale-srm.bash.in).
QString bashTables()
{
    // Three outputs are gathered in one pass over the commands. declare -gA makes each array
    // global and associative even when the script is sourced inside a function.
    QStringList commandNames;
    QString options = QStringLiteral("declare -gA _aldervale_srm_options=(\n");
    QString arguments = QStringLiteral("declare -gA _aldervale_srm_arguments=(\n");
    for (const cli::Command &command : cli::commands()) {
        const QString name = QString::fromUtf8(command.name);
        commandNames.append(name);
        // -h and --help are offered for every command although no command table row lists them.
        QStringList names{QStringLiteral("-h"), QStringLiteral("--help")};
        for (const cli::OptionUse &use : optionsOf(command))
            names += optionNames(cli::optionInfo(use.id));
        // One row per command, keyed by its name, holding all option spellings as one quoted
        // space-separated word.
        options += QStringLiteral("    [%1]=%2\n").arg(name, shellQuoted(names.join(QLatin1Char(' '))));
        QStringList kinds;
        for (const cli::Positional &positional : command.positionals) {
            QString positionalName = QString::fromUtf8(positional.name);
            // A name such as "OTHER..." gives repeats true and the base name "OTHER", which maps
            // to "@srm", so the kind becomes "@srm...". remove() drops every "...", not just a
            // trailing one.
            const bool repeats = positionalName.endsWith(QLatin1String("..."));
            positionalName.remove(QLatin1String("..."));
            // Unlisted positional names default to save files.
            kinds.append(valueCompletion(positionalName, QStringLiteral("@srm")) +
                         (repeats ? QStringLiteral("...") : QString()));
        }
        arguments += QStringLiteral("    [%1]=%2\n").arg(name, shellQuoted(kinds.join(QLatin1Char(' '))));
    }
    options += QStringLiteral(")\n");
    arguments += QStringLiteral(")\n");

    QString values = QStringLiteral("declare -gA _aldervale_srm_values=(\n");
    // Only options taking a value get a row here; plain flags are skipped.
    for (const cli::OptionInfo &option : cli::options()) {
        if (!option.valueName)
            continue;
        const QString completion =
            option.slotNumber ? slotNumbers()
                              : valueCompletion(QString::fromUtf8(option.valueName), QStringLiteral("@file"));
        // The short and long spellings get identical rows, so completion works after either.
        for (const QString &name : optionNames(option))
            values += QStringLiteral("    [%1]=%2\n").arg(name, shellQuoted(completion));
    }
    values += QStringLiteral(")\n");

    QStringList common;
    for (const cli::Option id : cli::commonOptions())
        common += optionNames(cli::optionInfo(id));

    // The order is command names, common options, per-command options, values, then arguments.
    // Each group after the first is preceded by a shell comment line, and the whole text replaces
    // @TABLES@.
    return QStringLiteral("_aldervale_srm_commands=%1\n")
               .arg(shellQuoted(commandNames.join(QLatin1Char(' ')))) +
           QStringLiteral("# The options every command takes, also before its name.\n") +
           QStringLiteral("_aldervale_srm_common=%1\n").arg(shellQuoted(common.join(QLatin1Char(' ')))) +
           QStringLiteral("# The options of each command.\n") + options +
           QStringLiteral("# What follows an option that takes a value: words, or @srm, @json, @file.\n") +
           values +
           QStringLiteral("# The arguments of each command in order; a last one ending in ... repeats.\n") +
           arguments;
}

// Text for a roff line: backslashes kept, dashes of options as \-, no control character at the start.
QString roff(const QString &text)
{
    // Backslashes become \e before any \- is inserted, so the escapes added below are not
    // themselves doubled.
    QString escaped = QString(text).replace(QLatin1Char('\\'), QLatin1String("\\e"));
    // Matches a dash run at the start of the text or after whitespace, '(' or '['. Group 2 is the
    // dash and the word characters and dashes after it, so "(see --out)" gives "--out" while the
    // hyphen in "read-only" is left alone.
    static const QRegularExpression optionLike(QStringLiteral("(^|[\\s(\\[])(-[-\\w]*)"));
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = optionLike.globalMatch(escaped);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Copies everything up to group 2 unchanged, including the space or bracket that group 1
        // matched.
        result += escaped.mid(last, match.capturedStart(2) - last);
        // Each dash of the match becomes \-, so "--out" becomes "\-\-out".
        result += match.captured(2).replace(QLatin1Char('-'), QLatin1String("\\-"));
        last = match.capturedEnd(2);
    }
    result += escaped.mid(last);
    // roff reads a line starting with '.' or ''' as a request; the zero-width \& in front makes it
    // print as text. Only the start of the whole string is checked.
    if (result.startsWith(QLatin1Char('.')) || result.startsWith(QLatin1Char('\'')))
        result.prepend(QLatin1String("\\&"));
    return result;
}

// A synopsis as roff: options bold, value and argument names italic, brackets plain.
QString roffSynopsis(const QString &synopsis)
{
    QStringList words;
    for (const QString &word : synopsis.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // open and close count every '[' and ']' in the word and assume they sit at its ends.
        // "[--out" gives open 1, close 0 and bare "--out"; "OUT]]" gives close 2 and bare "OUT".
        const qsizetype open = word.size() - QString(word).remove(QLatin1Char('[')).size();
        const qsizetype close = word.size() - QString(word).remove(QLatin1Char(']')).size();
        const QString bare = word.mid(open, word.size() - open - close);
        const QString font = bare.startsWith(QLatin1Char('-')) ? QStringLiteral("B") : QStringLiteral("I");
        // "[--out" becomes "[\fB\-\-out\fR": the brackets stay outside the font change, and \fR
        // returns to roman.
        words.append(QString(open, QLatin1Char('[')) + QStringLiteral("\\f%1%2\\fR").arg(font, roff(bare)) +
                     QString(close, QLatin1Char(']')));
    }
    return words.join(QLatin1Char(' '));
}

QString manSynopsis()
{
    QString text;
    for (const cli::Command &command : cli::commands()) {
        // Each command gets the program name in bold, then its name and synopsis on the next line,
        // with .br ending the line.
        text += QStringLiteral(".B aldervale\\-srm\n%1 %2\n.br\n")
                    .arg(QString::fromUtf8(command.name), roffSynopsis(cli::synopsis(command)));
    }
    return text;
}

QString manCommands()
{
    QString text;
    for (const cli::Command &command : cli::commands()) {
        // The .SS heading is quoted so that the spaces between name and synopsis stay in one
        // argument.
        text += QStringLiteral(".SS \"%1 %2\"\n%3\n")
                    .arg(QString::fromUtf8(command.name), roffSynopsis(cli::synopsis(command)),
                         roff(QString::fromUtf8(command.description)));
        for (const cli::Positional &positional : command.positionals) {
            // Each positional is a .TP tagged paragraph with its name in italics.
            text += QStringLiteral(".TP\n.I %1\n%2\n")
                        .arg(roff(QString::fromUtf8(positional.name)),
                             roff(QString::fromUtf8(positional.description)));
        }
        // Lists the command's own options and then the common ones, as in the bash tables, so the
        // common options are repeated under every command.
        for (const cli::OptionUse &use : optionsOf(command)) {
            const cli::OptionInfo &option = cli::optionInfo(use.id);
            QStringList names;
            for (const QString &name : optionNames(option))
                names.append(QStringLiteral("\\fB%1\\fR").arg(roff(name)));
            QString term = names.join(QStringLiteral(", "));
            // Gives terms such as "-o, --out OUT", with names bold and the value name italic.
            if (option.valueName)
                term += QStringLiteral(" \\fI%1\\fR").arg(roff(QString::fromUtf8(option.valueName)));
            QString description = QString::fromUtf8(option.description);
            // " Required." is added before escaping so it joins the same paragraph.
            if (use.required)
                description += QStringLiteral(" Required.");
            text += QStringLiteral(".TP\n%1\n%2\n").arg(term, roff(description));
        }
    }
    return text;
}

QString manExitStatus()
{
    QString text;
    for (const cli::ExitCodeMeaning &exitCode : cli::kExitCodeMeanings) {
        QString meaning = QString::fromUtf8(exitCode.meaning);
        meaning[0] = meaning[0].toUpper();
        // The code is cast to int so it prints as a number. The two chained arg() calls fill %1,
        // then %2.
        text += QStringLiteral(".TP\n.B %1\n%2.\n").arg(int(exitCode.code)).arg(roff(meaning));
    }
    return text;
}

// Fails, with a message, when the marker is absent, so the template and this tool must agree on
// every marker. Every occurrence present is replaced.
bool fill(QString &text, const QString &marker, const QString &value)
{
    const QString key = QLatin1Char('@') + marker + QLatin1Char('@');
    if (!text.contains(key)) {
        std::fprintf(stderr, "make_cli_reference: the template has no %s\n", qPrintable(key));
        return false;
    }
    // A marker alone on its line is replaced with the whole block, its line end included.
    text.replace(key + QLatin1Char('\n'), value);
    // Then replaces the remaining inline uses, such as @VERSION@ inside a line, leaving their line
    // ends alone.
    text.replace(key, value);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const QString kind = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    // "man" needs six arguments (program, kind, template, out, version, date) and "bash" needs
    // four. A wrong count or an unknown kind exits with 2, while read, marker and write failures
    // exit with 1.
    if (!((kind == QLatin1String("man") && argc == 6) || (kind == QLatin1String("bash") && argc == 4))) {
        std::fprintf(stderr, "usage: make_cli_reference man TEMPLATE OUT VERSION DATE\n"
                             "       make_cli_reference bash TEMPLATE OUT\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_cli_reference: cannot read %s\n", argv[2]);
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    bool filled = true;
    if (kind == QLatin1String("man")) {
        // && stops at the first missing marker, so only that marker is reported and nothing is
        // written.
        filled = fill(text, QStringLiteral("VERSION"), QString::fromUtf8(argv[4])) &&
                 fill(text, QStringLiteral("DATE"), QString::fromUtf8(argv[5])) &&
                 fill(text, QStringLiteral("SYNOPSIS"), manSynopsis()) &&
                 fill(text, QStringLiteral("COMMANDS"), manCommands()) &&
                 fill(text, QStringLiteral("EXIT_STATUS"), manExitStatus());
    } else {
        filled = fill(text, QStringLiteral("TABLES"), bashTables());
    }
    if (!filled)
        return 1;
    // QSaveFile writes to a temporary file and replaces OUT only on commit(), so a failed run
    // leaves an earlier OUT untouched.
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "make_cli_reference: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
