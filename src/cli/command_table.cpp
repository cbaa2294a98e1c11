/*
 * Holds the one table of options and the one table of commands the command line is built from, as
 * function-local statics made on first call and kept for the program's life, so references and
 * pointers into them stay valid. optionInfo finds an option by its id, findCommand finds a command
 * by its name, and each command's run pointer unpacks a checked Invocation into the matching
 * command function. arguments and synopsis turn a command's positionals and option uses into usage
 * text, nesting an option that needs another inside that option's brackets.
 */
#include "cli/command_table.h"

#include <algorithm>

namespace cli {

namespace {

// Positionals shared by several commands; the name of kFiles ends in "...", which marks it as
// taking one or more values.
const Positional kFile{"FILE", "The .srm save file."};
const Positional kFiles{"FILE...", "One or more .srm save files."};
const Positional kJson{"JSON", "A JSON document of schema 1, or - for standard input."};
const Positional kSaveA{"A", "The save before (the left-hand values)."};
const Positional kSaveB{"B", "The save after (the right-hand values)."};

// The long name after "--", then the value's name for an option that takes one: "--output OUT", or
// just "--backup" for a switch; the short name is never part of this text.
QString optionText(const OptionInfo &option)
{
    QString text = QStringLiteral("--") + QLatin1String(option.longName);
    if (option.valueName)
        text += QLatin1Char(' ') + QLatin1String(option.valueName);
    return text;
}

// An option and, nested in its brackets, the options that only mean something beside it.
QString optionSynopsis(const Command &command, const OptionUse &use)
{
    // Recursive: the option's own text comes first, then the synopsis of each option of the same
    // command whose needs names this one. Trace for diff, where --slot-b needs --slot and neither
    // is required: "--slot N" gets " [--slot-b M]" appended, and since --slot is optional the
    // whole is bracketed, giving "[--slot N [--slot-b M]]". A required option is left unbracketed.
    QString text = optionText(optionInfo(use.id));
    for (const OptionUse &other : command.options) {
        if (optionInfo(other.id).needs == use.id)
            text += QLatin1Char(' ') + optionSynopsis(command, other);
    }
    return use.required ? text : QLatin1Char('[') + text + QLatin1Char(']');
}

} // namespace

// Each row gives id, short name, long name, value name, whether the value is a slot 1-4, the
// option it needs, and the description. Only --slot and --output have a short name, and only
// --slot-b needs another option.
const std::vector<OptionInfo> &options()
{
    static const std::vector<OptionInfo> table{
        {Option::Slot, "s", "slot", "N", true, std::nullopt, "The slot, 1-4."},
        {Option::SlotB, nullptr, "slot-b", "M", true, Option::Slot,
         "The slot of B when it differs from --slot, 1-4."},
        {Option::To, nullptr, "to", "M", true, std::nullopt, "The slot to copy into, 1-4."},
        {Option::With, nullptr, "with", "M", true, std::nullopt, "The slot to exchange with, 1-4."},
        {Option::From, nullptr, "from", "OTHER", false, std::nullopt,
         "Copy from this save file instead of FILE itself."},
        {Option::Backup, nullptr, "backup", nullptr, false, std::nullopt,
         "First copy the file to its next free numbered backup (FILE.bakN)."},
        {Option::Force, nullptr, "force", nullptr, false, std::nullopt,
         "Import an export into the slot it came from even when the slot has changed since, setting back "
         "what changed."},
        {Option::Output, "o", "output", "OUT", false, std::nullopt,
         "Write to OUT instead of standard output (- is standard output; a device or pipe is written into, "
         "not replaced)."},
        {Option::Lang, nullptr, "lang", "LANG", false, std::nullopt,
         "Names of heroes, jobs, items, places... in ja (Japanese, the default) or en (English)."},
    };
    return table;
}

// Only --lang, which is accepted both before and after the command's name.
const std::vector<Option> &commonOptions()
{
    static const std::vector<Option> table{Option::Lang};
    return table;
}

// Linear search by id. Dereferencing find_if's result needs a row to be found, and each of the
// nine Option values has one in options().
const OptionInfo &optionInfo(Option id)
{
    const std::vector<OptionInfo> &table = options();
    return *std::find_if(table.begin(), table.end(),
                         [id](const OptionInfo &option) { return option.id == id; });
}

// Each row gives name, overview summary, --help description, positionals, options with whether
// each is required, and run. The lambdas dereference call.slot and call.target only where --slot,
// --to or --with is marked required, relying on the checks that build an Invocation to have filled
// them; diff passes its optional --slot and --slot-b on as std::optional.
const std::vector<Command> &commands()
{
    static const std::vector<Command> table{
        {"info",
         "size, slots, checksums and a summary of every save",
         "Shows the size, every slot's validity and checksum, and a summary of every save.",
         {kFile},
         {},
         [](const Invocation &call, Output io) { return info(call.positionals.at(0), io, call.language); }},
        {"check",
         "one line per file: do the checksums match?",
         "One line per file; exit 0 when every save's checksum matches, 1 when one does not.",
         {kFiles},
         {},
         [](const Invocation &call, Output io) { return check(call.positionals, io); }},
        {"fix",
         "recompute the four checksums and write the file",
         "Recomputes the four checksums as the editor's save does and writes the file atomically.",
         {kFile},
         {{Option::Backup, false}},
         [](const Invocation &call, Output io) { return fix(call.positionals.at(0), call.backup, io); }},
        {"export",
         "every field of a slot as JSON (schema 1)",
         "Writes every field of a slot as JSON (schema 1), to standard output or --output. Identifiers carry "
         "their Japanese name as \"name\"; with --lang en their English name follows as \"name_en\".",
         {kFile},
         {{Option::Slot, true}, {Option::Output, false}},
         [](const Invocation &call, Output io) {
             return exportSlot(call.positionals.at(0), *call.slot, call.output, io, call.language);
         }},
        {"import",
         "apply a JSON document to a slot (\"-\" reads stdin)",
         "Applies a JSON document (schema 1) to a slot: each key present is written as the editor writes it, "
         "absent keys are left alone. JSON is a file, or - for standard input. The checksums of the other "
         "slots are written too, and each one that changes is named.",
         {kFile, kJson},
         {{Option::Slot, true}, {Option::Backup, false}, {Option::Force, false}},
         [](const Invocation &call, Output io) {
             return importSlot(call.positionals.at(0), *call.slot, call.positionals.at(1), call.backup, io,
                               call.force);
         }},
        {"copy",
         "copy a slot (of FILE, or of --from OTHER) into another slot",
         "Copies slot N of FILE, or of OTHER, into slot M of FILE; slot M then holds a save, with its "
         "checksum. The other slots stay as they are.",
         {kFile},
         {{Option::Slot, true}, {Option::To, true}, {Option::From, false}, {Option::Backup, false}},
         [](const Invocation &call, Output io) {
             return copySlot(call.positionals.at(0), *call.slot, *call.target, call.from, call.backup, io);
         }},
        {"swap",
         "exchange two slots",
         "Exchanges slots N and M of FILE with their validity, and writes both checksums.",
         {kFile},
         {{Option::Slot, true}, {Option::With, true}, {Option::Backup, false}},
         [](const Invocation &call, Output io) {
             return swapSlots(call.positionals.at(0), *call.slot, *call.target, call.backup, io);
         }},
        {"clear",
         "make a slot hold no save (its bytes stay)",
         "Clears the validity marker of slot N, so that it holds no save; its bytes stay as they are.",
         {kFile},
         {{Option::Slot, true}, {Option::Backup, false}},
         [](const Invocation &call, Output io) {
             return clearSlot(call.positionals.at(0), *call.slot, call.backup, io);
         }},
        {"restore",
         "make a cleared slot hold its save again",
         "Sets the validity marker of slot N again after clear, when its bytes still match their stored "
         "checksum and are not all zero. Refused (exit 4), writing nothing, when the slot holds a save, its "
         "bytes have changed since, or they are all zero (a slot that never held a save).",
         {kFile},
         {{Option::Slot, true}, {Option::Backup, false}},
         [](const Invocation &call, Output io) {
             return restoreSlot(call.positionals.at(0), *call.slot, call.backup, io);
         }},
        {"diff",
         "the fields that differ between two saves or slots",
         "Lists the fields that differ between two saves, one per line (key: A -> B), and the raw bytes that "
         "differ outside every known field; a slot without a save is compared byte for byte, with its "
         "validity marker. Exit 0 when equal, 1 when different.",
         {kSaveA, kSaveB},
         {{Option::Slot, false}, {Option::SlotB, false}},
         [](const Invocation &call, Output io) {
             return diff(call.positionals.at(0), call.positionals.at(1), call.slot, call.slotB, io,
                         call.language);
         }},
    };
    return table;
}

// Exact, case-sensitive comparison against each row's name; nullptr for an unknown name. The
// pointer points into the static table.
const Command *findCommand(const QString &name)
{
    for (const Command &command : commands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// Positional names joined by spaces in declaration order: "FILE JSON" for import, "A B" for diff,
// "FILE..." for check.
QString arguments(const Command &command)
{
    QStringList names;
    for (const Positional &positional : command.positionals)
        names.append(QString::fromUtf8(positional.name));
    return names.join(QLatin1Char(' '));
}

// Starts from the positionals, then adds each option's synopsis in table order. An option is
// skipped when this command also uses the option it needs, because optionSynopsis already printed
// it inside that option's brackets; if the needed option were absent, it would stand on its own.
// For copy this gives "FILE --slot N --to M [--from OTHER] [--backup]".
QString synopsis(const Command &command)
{
    QStringList parts{arguments(command)};
    for (const OptionUse &use : command.options) {
        const std::optional<Option> needs = optionInfo(use.id).needs;
        const bool nested = needs && std::any_of(command.options.begin(), command.options.end(),
                                                 [&](const OptionUse &other) { return other.id == *needs; });
        if (!nested)
            parts.append(optionSynopsis(command, use));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace cli
