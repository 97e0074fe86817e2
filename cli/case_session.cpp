/*
 * Carries out the words of one case on an engine::Case. apply walks the words in order: --options
 * go through the option table's actions, and Name=Value words become raw profile-field writes; the
 * case is updated once at the end. applyOption finds the option and takes its value from the same
 * word after '=' or from the next word. It checks that value by its ArgKind and only then calls
 * the action with the session. applyField refuses unknown names, invalid UTF-8 and fields the
 * calculation derives. Engine notices are translated into CaseNotices and collected until reset.
 */
#include "cli/case_session.h"

#include "cli/number_parser.h"
#include "cli/number_text.h"
#include "cli/option_table.h"
#include "cli/utf8_text.h"

#include "profiles/profile_fields.h"

#include <cmath>

namespace cli {

namespace {

// Formats into a stack buffer of kNumberTextSize; the length writeDouble returns bounds the
// string.
std::string numberText(double value) {
    char buffer[kNumberTextSize];
    return std::string(buffer, writeDouble(buffer, value));
}

std::string rangeText(double min, double max) {
    return " (erlaubt " + numberText(min) + " bis " + numberText(max) + ")";
}

// Joins the three pieces with no separator, so callers put spaces and punctuation into what and
// detail.
InputError error(std::string_view what, std::string_view word, std::string_view detail = {}) {
    std::string message(what);
    message += word;
    message += detail;
    return InputError{std::move(message)};
}

// The position of value among the '|'-separated choices, or −1.
int choiceIndex(std::string_view choices, std::string_view value) {
    int index = 0;
    while (true) {
        const std::size_t bar = choices.find('|');
        if (choices.substr(0, bar) == value) {
            return index;
        }
        if (bar == std::string_view::npos) {
            return -1;
        }
        choices.remove_prefix(bar + 1);
        ++index;
    }
}

// Fields the calculation derives from a control on every run: a value written into them would be
// overwritten unseen, so the word names the option that sets them instead.
struct DerivedField {
    std::string_view name;
    std::string_view optionWhenSet;   // the option that makes the field non-zero
    std::string_view optionWhenClear; // the option that makes it 0
};
// Each entry names the option to suggest for a non-zero value and the one for zero. GrossMonthly
// points to --gross either way.
constexpr DerivedField kDerivedFields[] = {
    {"LowIncomeReliefOff", "--no-relief", "--relief"},
    {"ChildAllowanceInWageTax", "--no-child-allowance-box", "--child-allowance-box"},
    {"GrossMonthly", "--gross", "--gross"},
};

// The option that reads the result the calculator shows: the exact method's defaults.
constexpr std::string_view kReadsShownResult = "--exact-defaults";

const DerivedField* findDerivedField(std::string_view name) {
    for (const DerivedField& f : kDerivedFields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

} // namespace

// Copies the whole start case, clears the notices and restores both menu switches, so nothing set
// by the previous case's words remains.
void CaseSession::reset(const engine::Case& start) {
    m_case = start;
    m_notices.clear();
    convertCurrency = true;
    warningsOff = false;
}

void CaseSession::notify(engine::Notice notice) {
    // The 2005 notice and the child-allowance note are warnings; "ohne Warnungen" silences them.
    if (warningsOff && (notice == engine::Notice::Preview2005 ||
                        notice == engine::Notice::ChildAllowanceTaxNote)) {
        return;
    }
    switch (notice) {
    // None adds nothing.
    case engine::Notice::None:
        break;
    case engine::Notice::Preview2005:
        notify(CaseNotice::Preview2005);
        break;
    case engine::Notice::ConversionRefused:
        notify(CaseNotice::ConversionRefused);
        break;
    case engine::Notice::OneOffRefused:
        notify(CaseNotice::OneOffRefused);
        break;
    case engine::Notice::ChildAllowanceTaxNote:
        notify(CaseNotice::ChildAllowanceTaxNote);
        break;
    }
}

std::optional<InputError> CaseSession::apply(std::span<const std::string> words) {
    // A word that reads the result the calculator shows takes it as the last option left it: a
    // field write runs nothing. So before a field write with such a word after it, the last
    // option's run is made. (No value of an option is an option's name, so the word is one.)
    std::size_t readerEnd = 0;
    // Finds the last --exact-defaults. readerEnd stays 0 when there is none, so no field write
    // triggers a run. For "--gross 2000 Foo=1 --exact-defaults", readerEnd is 3, and Foo=1 at
    // index 2 runs shownResult first.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == kReadsShownResult) {
            readerEnd = i;
        }
    }
    for (std::size_t i = 0; i < words.size();) {
        const std::string_view word = words[i];
        std::size_t used = 1;
        std::optional<InputError> bad;
        if (word.starts_with("--")) {
            bad = applyOption(word, words.subspan(i + 1), used);
        } else if (const std::size_t equals = word.find('=');
                   equals != std::string_view::npos && equals > 0) {
            if (i < readerEnd) {
                m_case.shownResult();
            }
            bad = applyField(word, equals);
        } else {
            bad = error("Unerwartetes Wort: ", word,
                        " (Optionen beginnen mit --, Felder werden als Name=Wert gesetzt)");
        }
        // Stops at the first error: earlier words stay applied, and update() is not called.
        if (bad) {
            return bad;
        }
        // used is 2 when an option took the following word as its value, so that word is skipped.
        i += used;
    }
    // One calculation for the whole list, after every write.
    m_case.update();
    return std::nullopt;
}

std::optional<InputError> CaseSession::applyOption(std::string_view word,
                                                   std::span<const std::string> rest,
                                                   std::size_t& used) {
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    // name is the word up to '=', or the whole word. findOption gets it without the leading "--".
    const OptionMatch match = findOption(name.substr(2));
    const Option* option = match.option;
    if (option == nullptr) {
        return error("Unbekannte Option: ", name);
    }
    // An option without an action is refused inside a case.
    if (option->action == nullptr) {
        return error("", name, " steht nur allein auf der Kommandozeile");
    }

    OptionValue value;
    value.on = match.on;
    const bool takesValue = option->arg != ArgKind::None && option->arg != ArgKind::Switch;
    if (!takesValue) {
        // A switch given as --name=x is an error rather than having its value ignored.
        if (equals != std::string_view::npos) {
            return error("", name, " nimmt keinen Wert");
        }
    } else if (equals != std::string_view::npos) {
        value.text = word.substr(equals + 1);
    } else if (!rest.empty() && !rest.front().starts_with("--")) {
        // No value of any option starts with "--", so a missing value never swallows the
        // next option.
        value.text = rest.front();
        // The value came from the next word, so apply must skip that word too.
        used = 2;
    } else {
        return error("Wert fehlt für ", name);
    }

    // Built only for a message, so that a good case allocates nothing here.
    const auto named = [&] { return std::string(name) + ": " + std::string(value.text); };
    switch (option->arg) {
    case ArgKind::None:
    case ArgKind::Switch:
    case ArgKind::Text:
        break;
    case ArgKind::Whole:
    case ArgKind::Number: {
        const std::optional<double> number = parseNumber(value.text);
        if (!number) {
            return error("Keine Zahl für ", named());
        }
        // Whole rejects 2.5 because floor(2.5) is 2. Both kinds are then checked against the
        // option's min and max.
        if (option->arg == ArgKind::Whole && std::floor(*number) != *number) {
            return error("Ganze Zahl erwartet für ", named());
        }
        if (*number < option->min || *number > option->max) {
            return error("Wert außerhalb des Bereichs für ", named(),
                         rangeText(option->min, option->max));
        }
        value.number = *number;
        break;
    }
    case ArgKind::Amount: {
        // option->max is in euros: 30000.99 × 100 is rounded by llround to 3000099 cents, which
        // absorbs the floating error in the product.
        const auto maxCents = static_cast<std::int64_t>(std::llround(option->max * 100));
        const std::optional<std::int64_t> cents = parseCents(value.text, maxCents);
        if (!cents) {
            return error("Kein Betrag für ", named(),
                         " (0 bis " + numberText(option->max) +
                             " mit Dezimalpunkt und höchstens zwei Nachkommastellen)");
        }
        value.cents = *cents;
        break;
    }
    case ArgKind::Choice:
        // valueName doubles as the list of choices, so the index is the value's position in that
        // text.
        value.choice = choiceIndex(option->valueName, value.text);
        if (value.choice < 0) {
            return error("Ungültiger Wert für ", named(),
                         " (erlaubt: " + std::string(option->valueName) + ")");
        }
        break;
    }
    // The action may still refuse a value that passed these checks. A non-empty text becomes the
    // reason in brackets.
    const std::string_view problem = option->action(*this, value);
    if (!problem.empty()) {
        return error("Ungültiger Wert für ", named(), " (" + std::string(problem) + ")");
    }
    return std::nullopt;
}

// Text fields are written as given once the UTF-8 check passes. A number field must parse and must
// not be derived, and then setNumber's status decides the outcome.
std::optional<InputError> CaseSession::applyField(std::string_view word, std::size_t equals) {
    const std::string_view name = word.substr(0, equals);
    const std::string_view text = word.substr(equals + 1);
    const profiles::ProfileField* field = profiles::findProfileField(name);
    if (field == nullptr) {
        return error("Unbekanntes Feld: ", word);
    }
    engine::IncomeProfile& profile = m_case.profile();
    if (field->isText()) {
        if (!isValidUtf8(text)) {
            return error("Kein gültiges UTF-8 im Text für ", name);
        }
        field->setText(profile, text);
        return std::nullopt;
    }
    const std::optional<double> number = parseNumber(text);
    if (!number) {
        return error("Keine Zahl für ", word);
    }
    // This check follows the parse, because the suggested option depends on whether the value is
    // zero: LowIncomeReliefOff=1 suggests --no-relief, and =0 suggests --relief.
    if (const DerivedField* derived = findDerivedField(name)) {
        const std::string_view option =
            *number != 0 ? derived->optionWhenSet : derived->optionWhenClear;
        return error("Feld wird vom Programm abgeleitet: ", word,
                     " (stattdessen " + std::string(option) + ")");
    }
    switch (field->setNumber(profile, *number)) {
    case profiles::SetStatus::Ok:
        return std::nullopt;
    case profiles::SetStatus::NotWhole:
        return error("Ganze Zahl erwartet für ", word);
    case profiles::SetStatus::OutOfRange:
        return error("Wert außerhalb des Bereichs für ", word, rangeText(field->min, field->max));
    // WrongKind and NotFinite both fall through to the general not-a-number message below.
    case profiles::SetStatus::WrongKind:
    case profiles::SetStatus::NotFinite:
        break;
    }
    return error("Keine Zahl für ", word);
}

} // namespace cli
