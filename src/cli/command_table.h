#pragma once

#include "cli/commands.h"
#include "tables/language.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The commands of aldervale-srm, each declared once: the overview, every COMMAND --help, the option
// checks and the dispatch are all made from this table (see command_line.h).
namespace cli {

enum class Option { Slot, SlotB, To, With, From, Backup, Output, Force, Lang };

struct OptionInfo {
    Option id;
    const char *shortName; // nullptr: long name only
    const char *longName;
    // The value's name in the usage (N, OUT); nullptr for a switch.
    const char *valueName;
    bool slotNumber; // the value is a slot 1-4
    // The option only means something beside this one (--slot-b beside --slot).
    std::optional<Option> needs;
    const char *description;
};

// Every option any command takes, in the order a command's --help lists them.
const std::vector<OptionInfo> &options();
const OptionInfo &optionInfo(Option id);
// The options every command takes, also before the command's name (aldervale-srm --lang en info ...).
const std::vector<Option> &commonOptions();

struct Positional {
    // Shown in the usage line; a name ending in "..." takes one or more values.
    const char *name;
    const char *description;
};

struct OptionUse {
    Option id;
    bool required;
};

// The command line once it passed every check: slots as indexes 0-3.
struct Invocation {
    QStringList positionals;
    std::optional<int> slot;
    std::optional<int> slotB;
    std::optional<int> target; // --to or --with
    QString from;
    bool backup = false;
    bool force = false;
    QString output;                                         // empty: standard output
    tables::Language language = tables::Language::Japanese; // of the game texts printed
};

struct Command {
    const char *name;
    const char *summary;     // one line of the overview
    const char *description; // COMMAND --help
    std::vector<Positional> positionals;
    std::vector<OptionUse> options;
    int (*run)(const Invocation &invocation, Output io);
};

const std::vector<Command> &commands();
const Command *findCommand(const QString &name);

// "FILE JSON": the positionals as the usage line names them.
QString arguments(const Command &command);
// "FILE JSON --slot N [--backup]": positionals and options as the overview shows them.
QString synopsis(const Command &command);

} // namespace cli
