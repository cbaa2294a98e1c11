/*
 * Turns aldervale-srm's arguments into one call of a command from the command table. run takes any
 * --lang given before the command's name, answers help and version, and finds the command. It then
 * builds a QCommandLineParser from that command's options and the common options. Next it refuses
 * repeated options and wrong counts of positionals, and readOptions copies the checked values into
 * an Invocation, which is passed to the command's own run. Each refusal goes through usageError,
 * which prints two lines on the error stream and returns kUsage; overview builds the general help
 * from the same tables.
 */
#include "cli/command_line.h"

#include "cli/command_table.h"
#include "save/save_image.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <variant>
#include <vector>

namespace cli {

namespace {

// With no command the second line reads "Try 'aldervale-srm --help'."; with one, its name is
// placed before --help so the user is sent to that command's own help.
int usageError(Output io, const QString &message, const QString &command = QString())
{
    io.err << "aldervale-srm: " << message << Qt::endl;
    io.err << "Try 'aldervale-srm " << (command.isEmpty() ? QString() : command + QLatin1Char(' '))
           << "--help'." << Qt::endl;
    return kUsage;
}

// A slot number 1-4 as given on the command line, as an index 0-3: one digit, nothing around it
// (toInt() would also take " 1" and "+1").
std::optional<int> parseSlot(const QString &text)
{
    // The upper bound follows kSlotCount: with four slots only '1' to '4' pass, so "3" gives index
    // 2, while "0", "5", "12" and " 1" are refused.
    if (text.size() != 1 || text[0] < QLatin1Char('1') ||
        text[0] > QLatin1Char('0' + save::SaveImage::kSlotCount))
        return std::nullopt;
    return text[0].unicode() - '1';
}

// The language --lang names, or the exit code of its refusal.
std::variant<tables::Language, int> readLanguage(const QString &value, Output io,
                                                 const QString &command = QString())
{
    if (const std::optional<tables::Language> language = tables::languageOfCode(value))
        return *language;
    return usageError(io, QStringLiteral("--lang: expected en or ja, got '%1'").arg(value), command);
}

// Takes --lang LANG and --lang=LANG from the front of the arguments, before the command's name; the
// last one given counts. Returns the exit code of a refusal.
std::optional<int> takeCommonOptions(QStringList &arguments, tables::Language &language, bool &given,
                                     Output io)
{
    // The loop stops at the first argument that is not a --lang option, so a --lang after the
    // command's name is left to the parser.
    const QString name = QStringLiteral("--") + QLatin1String(optionInfo(Option::Lang).longName);
    while (!arguments.isEmpty()) {
        QString value;
        if (arguments.first() == name) {
            // "--lang" as the very last argument has no value to take.
            if (arguments.size() < 2)
                return usageError(io, QStringLiteral("%1 needs a language: en or ja").arg(name));
            value = arguments.at(1);
            arguments.remove(0, 2);
        } else if (arguments.first().startsWith(name + QLatin1Char('='))) {
            value = arguments.takeFirst().mid(name.size() + 1);
        } else {
            break;
        }
        // given is shared with run: a second --lang in front is refused here, and one in front
        // plus one after the name is counted as a repeat in run.
        if (given)
            return usageError(io, QStringLiteral("%1 given more than once").arg(name));
        given = true;
        const std::variant<tables::Language, int> read = readLanguage(value, io);
        if (const int *refused = std::get_if<int>(&read))
            return *refused;
        language = std::get<tables::Language>(read);
    }
    return std::nullopt;
}

// The short name goes first when present; an option without a valueName becomes a flag that takes
// no value.
QCommandLineOption parserOption(const OptionInfo &option)
{
    QStringList names;
    if (option.shortName)
        names.append(QString::fromUtf8(option.shortName));
    names.append(QString::fromUtf8(option.longName));
    return QCommandLineOption(names, QString::fromUtf8(option.description),
                              option.valueName ? QString::fromUtf8(option.valueName) : QString());
}

// Checks the options the parser found against the command's table row and fills the invocation;
// returns the exit code of a refusal.
std::optional<int> readOptions(const Command &command, const QCommandLineParser &parser, Invocation &call,
                               Output io)
{
    // given records only options already visited in the row, so a needs check works only when the
    // needed option comes before the option that needs it in the command's options.
    const QString name = QString::fromUtf8(command.name);
    std::map<Option, bool> given;
    for (const OptionUse &use : command.options) {
        const OptionInfo &option = optionInfo(use.id);
        const QString longName = QString::fromUtf8(option.longName);
        const bool isSet = parser.isSet(longName);
        given[use.id] = isSet;
        if (isSet && option.needs && !given[*option.needs]) {
            return usageError(io,
                              QStringLiteral("--%1 needs --%2")
                                  .arg(longName, QString::fromUtf8(optionInfo(*option.needs).longName)),
                              name);
        }
        // An absent option that is not required is simply skipped and leaves its Invocation field
        // at its default.
        if (!isSet) {
            if (!use.required)
                continue;
            QString message =
                QStringLiteral("%1 needs %2 %3")
                    .arg(name, QStringLiteral("--") + longName, QString::fromUtf8(option.valueName));
            // Slot-number options say their range in the message, since the value must be a single
            // digit.
            if (option.slotNumber)
                message += QStringLiteral(" (1-4)");
            return usageError(io, message, name);
        }

        // Flags have no value; reading one would give an empty string anyway.
        const QString value = option.valueName ? parser.value(longName) : QString();
        std::optional<int> slot;
        if (option.slotNumber) {
            slot = parseSlot(value);
            if (!slot)
                return usageError(io, QStringLiteral("--%1: expected 1-4, got '%2'").arg(longName, value),
                                  name);
        } else if (option.valueName && value.isEmpty()) {
            return usageError(io, QStringLiteral("--%1 needs a file name").arg(longName), name);
        }
        switch (use.id) {
        case Option::Slot:
            call.slot = slot;
            break;
        case Option::SlotB:
            call.slotB = slot;
            break;
        // To and With both fill target: they are two names for the second slot of different
        // commands.
        case Option::To:
        case Option::With:
            call.target = slot;
            break;
        case Option::From:
            call.from = value;
            break;
        case Option::Backup:
            call.backup = true;
            break;
        case Option::Force:
            call.force = true;
            break;
        case Option::Output:
            call.output = value;
            break;
        case Option::Lang:
            break; // every command's, read apart
        }
    }
    return std::nullopt;
}

} // namespace

QString overview()
{
    // The synopses are collected first so that every summary can start in the same column: with
    // synopses 10 and 14 characters long, both are padded to 14.
    QString text = QStringLiteral(
        "Usage: aldervale-srm [--lang LANG] COMMAND [ARGUMENTS] [OPTIONS]\n\n"
        "Reads, checks and edits the 8192-byte .srm save files of Aldervale, with the same rules as\n"
        "the editor. Slots are numbered 1-4.\n\nCommands:\n");
    QStringList synopses;
    qsizetype width = 0;
    for (const Command &command : commands()) {
        synopses.append(QString::fromUtf8(command.name) + QLatin1Char(' ') + synopsis(command));
        width = std::max(width, synopses.last().size());
    }
    for (std::size_t i = 0; i < commands().size(); ++i) {
        text += QStringLiteral("  %1  %2\n")
                    .arg(synopses.at(qsizetype(i)).leftJustified(width),
                         QString::fromUtf8(commands()[i].summary));
    }
    text += QStringLiteral("\nOptions of every command, before or after its name:\n");
    for (const Option id : commonOptions()) {
        const OptionInfo &option = optionInfo(id);
        text += QStringLiteral("  --%1 %2  %3\n")
                    .arg(QLatin1String(option.longName), QLatin1String(option.valueName),
                         QString::fromUtf8(option.description));
    }
    text +=
        QStringLiteral("\naldervale-srm COMMAND --help shows the options of one command.\n\nExit codes:\n");
    // The exit codes are listed from the same table the commands return from.
    for (const ExitCodeMeaning &exitCode : kExitCodeMeanings)
        text += QStringLiteral("  %1  %2\n").arg(int(exitCode.code)).arg(QString::fromUtf8(exitCode.meaning));
    text += QStringLiteral("Every refusal leaves every file untouched.\n");
    return text;
}

int run(const QStringList &arguments, const QString &version, Output io)
{
    // arguments[0] is the program; the rest is read from the front.
    QStringList rest = arguments.mid(1);
    // Japanese is the language when no --lang is given anywhere.
    tables::Language language = tables::Language::Japanese;
    bool languageGiven = false;
    if (const std::optional<int> refused = takeCommonOptions(rest, language, languageGiven, io))
        return *refused;
    if (rest.isEmpty())
        return usageError(io, QStringLiteral("no command given"));
    const QString name = rest.first();
    // Help and version are recognised only as the first word after the front --lang options; after
    // a command's name, --help belongs to that command.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        io.out << overview();
        return kSuccess;
    }
    if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
        io.out << "aldervale-srm " << version << Qt::endl;
        return kSuccess;
    }
    const Command *command = findCommand(name);
    if (!command)
        return usageError(io, QStringLiteral("unknown command '%1'").arg(name));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(command->description));
    // A single dash with a longer word is read as a long option, so "-lang ja" works like "--lang
    // ja"; single letters stay short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The help option is added here rather than with addHelpOption, so parse() only records it and
    // the text can be rewritten below before it is printed.
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help."));
    parser.addOption(helpOption);
    for (const OptionUse &use : command->options)
        parser.addOption(parserOption(optionInfo(use.id)));
    // The common options are accepted after the command's name as well as before it.
    for (const Option id : commonOptions())
        parser.addOption(parserOption(optionInfo(id)));
    for (const Positional &positional : command->positionals)
        parser.addPositionalArgument(QString::fromUtf8(positional.name),
                                     QString::fromUtf8(positional.description));

    QStringList commandArguments = rest.mid(1);
    // The parser treats the first element as the program's name and skips it, so the command's
    // words go there in place of the program.
    commandArguments.prepend(QStringLiteral("aldervale-srm %1").arg(name));
    if (!parser.parse(commandArguments))
        return usageError(io, parser.errorText(), name);
    if (parser.isSet(helpOption)) {
        // Qt names the executable's full path in the usage line; name the command instead.
        QString help = parser.helpText();
        // The first line of Qt's help is its usage line; only that line is replaced, and the rest
        // of the text stays as Qt writes it.
        const int firstLineEnd = help.indexOf(QLatin1Char('\n'));
        help.replace(
            0, firstLineEnd,
            QStringLiteral("Usage: aldervale-srm %1 %2 [options]").arg(name, cli::arguments(*command)));
        io.out << help;
        return kSuccess;
    }

    // An option given twice is refused: which value was meant is not for us to guess.
    const QStringList givenNames = parser.optionNames();
    std::vector<Option> accepted;
    for (const OptionUse &use : command->options)
        accepted.push_back(use.id);
    for (const Option id : commonOptions())
        accepted.push_back(id);
    for (const Option id : accepted) {
        const OptionInfo &option = optionInfo(id);
        // optionNames holds one entry per occurrence under the name actually typed, so "-o x
        // --output y" counts twice through the short and long names together.
        qsizetype times = givenNames.count(QLatin1String(option.longName));
        if (option.shortName)
            times += givenNames.count(QLatin1String(option.shortName));
        // A --lang taken before the command's name is not seen by the parser; it is added here so
        // that one before and one after make two.
        if (id == Option::Lang && languageGiven)
            ++times;
        if (times > 1)
            return usageError(
                io, QStringLiteral("--%1 given more than once").arg(QLatin1String(option.longName)), name);
    }

    Invocation call;
    call.language = language;
    const QString langName = QString::fromUtf8(optionInfo(Option::Lang).longName);
    // A --lang after the name replaces the default or front value; the repeat check above ensures
    // that only one of them was given.
    if (parser.isSet(langName)) {
        const std::variant<tables::Language, int> read = readLanguage(parser.value(langName), io, name);
        if (const int *refused = std::get_if<int>(&read))
            return *refused;
        call.language = std::get<tables::Language>(read);
    }
    call.positionals = parser.positionalArguments();
    // Only a last positional named "FILE..." takes more than one value.
    const qsizetype count = qsizetype(command->positionals.size());
    // Only a last positional whose name ends in "..." may take extra values: a command expecting
    // two takes three only then.
    const bool repeats = count > 0 && QByteArray(command->positionals.back().name).endsWith("...");
    if (!repeats && call.positionals.size() > count) {
        return usageError(
            io, QStringLiteral("too many arguments: %1 expects %2").arg(name, cli::arguments(*command)),
            name);
    }
    // Fewer than the named positionals is refused even for a repeating one, so a "FILE..." still
    // needs at least one file.
    if (call.positionals.size() < count)
        return usageError(io, QStringLiteral("%1 expects %2").arg(name, cli::arguments(*command)), name);
    // The options are read only after the positionals pass, so a command with both problems
    // reports its positionals first.
    if (const std::optional<int> refused = readOptions(*command, parser, call, io))
        return *refused;
    return command->run(call, io);
}

} // namespace cli
