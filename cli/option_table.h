#pragma once
// The options of gehaltor-cli in one table: name, argument, help text and the action on the
// case. Parsing, --help and the option list of the manual page all follow from it.

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace cli {

class CaseSession;

enum class OptionGroup { Program, MainWindow, SettingsDialog };

enum class ArgKind {
    None,   // --name
    Switch, // --name and --no-name, like a check box
    Whole,  // a whole number within [min, max]
    Number, // a finite number within [min, max]
    Amount, // an amount with at most two decimals within [min, max]
    Choice, // one of the words in valueName, separated by '|'
    Text,   // a text the action reads itself
};

struct OptionValue {
    bool on = true;         // Switch: false for the --no- form
    double number = 0;      // Whole and Number
    std::int64_t cents = 0; // Amount
    int choice = 0;         // Choice: the position of the word
    std::string_view text;  // the argument as written (every kind with one)
};

// An action returns what is wrong with a Text argument, or "" when it was applied.
using OptionAction = std::string_view (*)(CaseSession&, const OptionValue&);

struct Option {
    std::string_view name; // without the leading "--"
    OptionGroup group;
    ArgKind arg;
    std::string_view valueName; // placeholder in the help, or the choices of a Choice
    double min;
    double max;
    std::string_view help;
    OptionAction action; // nullptr for the program options, which the command line handles
};

std::span<const Option> options();

// The option a word names without its "--": "year", or "no-knappschaft" for the switch
// knappschaft with on = false. An option of that exact name goes first ("no-church").
struct OptionMatch {
    const Option* option = nullptr;
    bool on = true;
};
OptionMatch findOption(std::string_view name);

// The synopsis as --help and the manual page write it: "--year JAHR", "--[no-]knappschaft",
// "--table general|special".
std::string optionSynopsis(const Option& option);

void writeHelp(std::ostream& out);
// The option list of docs/gehaltor-cli.1, in roff.
void writeManOptions(std::ostream& out);
// A bash completion script for gehaltor-cli: every option, the words of a choice, profile
// files after --profile.
void writeBashCompletion(std::ostream& out);

} // namespace cli
