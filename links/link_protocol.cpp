/*
 * Reads and writes the lines of the link protocol for both sides: the commands the server parses,
 * the OK, DATA and ERR lines it writes, the responses the client parses, and clipboard link
 * references. A line is split into blank-separated words by nextWord. Verbs match in any case;
 * item names must match exactly. An item's place in kItemNames is its Item value, and failures
 * carry an Error that errorWord turns into the ERR word.
 */
#include "links/link_protocol.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace links {

namespace {

// The order must follow enum Item: itemName indexes this array by the enum value, and itemNamed
// casts the index back.
constexpr std::array<std::string_view, kItemCount> kItemNames = {
    "SteuernDDE", "DDESoli", "DDEKi", "DDE", "DDEStK", "MehrKind"};

// The limit on the topic and item of a link reference.
constexpr std::size_t kMaxNameLength = 64;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The next blank-separated word of rest; rest keeps what follows.
std::string_view nextWord(std::string_view& rest) {
    rest = trimmed(rest);
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) {
        ++end;
    }
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// upper must already be upper case, since only the characters of word are converted. "advise" and
// "Advise" both match "ADVISE".
bool equalsUpper(std::string_view word, std::string_view upper) {
    return word.size() == upper.size() &&
           std::equal(word.begin(), word.end(), upper.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

std::optional<Verb> verbNamed(std::string_view word) {
    static constexpr std::pair<std::string_view, Verb> kVerbs[] = {
        {"INITIATE", Verb::Initiate}, {"REQUEST", Verb::Request}, {"ADVISE", Verb::Advise},
        {"UNADVISE", Verb::Unadvise}, {"POKE", Verb::Poke},       {"TERMINATE", Verb::Terminate}};
    for (const auto& [name, verb] : kVerbs) {
        if (equalsUpper(word, name)) {
            return verb;
        }
    }
    return std::nullopt;
}

// Visible ASCII runs from 0x21 to 0x7e, so blanks, control characters, bytes above 0x7e and empty
// text are all refused.
bool isVisibleAscii(std::string_view text, std::size_t maxLength) {
    return !text.empty() && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

ParsedLine failed(Error error) {
    return ParsedLine{std::nullopt, error};
}

} // namespace

// The match is exact and case-sensitive: "dde" names no item.
std::optional<Item> itemNamed(std::string_view name) {
    for (std::size_t i = 0; i < kItemNames.size(); ++i) {
        if (kItemNames[i] == name) {
            return static_cast<Item>(i);
        }
    }
    return std::nullopt;
}

// There is no range check, so item must be one of the six enumerators.
std::string_view itemName(Item item) {
    return kItemNames[static_cast<std::size_t>(item)];
}

bool isInput(Item item) {
    return item == Item::DDE || item == Item::DDEStK || item == Item::MehrKind;
}

std::string_view errorWord(Error error) {
    // Every enumerator has a case. The return after the switch is reached only for a value outside
    // them.
    switch (error) {
    case Error::Syntax:
        return "syntax";
    case Error::LineTooLong:
        return "line-too-long";
    case Error::NotInitiated:
        return "not-initiated";
    case Error::UnknownTopic:
        return "unknown-topic";
    case Error::UnknownItem:
        return "unknown-item";
    case Error::ReadOnly:
        return "read-only";
    case Error::BadValue:
        return "bad-value";
    case Error::Refused:
        return "refused";
    case Error::Busy:
        return "busy";
    case Error::TooManyAdvises:
        return "too-many-advises";
    case Error::TooManyConnections:
        return "too-many-connections";
    case Error::AccessDenied:
        return "access-denied";
    }
    return "syntax";
}

ParsedLine parseCommandLine(std::string_view line) {
    // One CR is removed before the length check, so 256 bytes plus a CR still pass.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.size() > kMaxLineBytes) {
        return failed(Error::LineTooLong);
    }
    // Control characters other than the tab, and DEL, make the whole line a syntax error,
    // including inside a POKE value.
    if (std::any_of(line.begin(), line.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return (u < 0x20 && c != '\t') || u == 0x7f;
        })) {
        return failed(Error::Syntax);
    }
    std::string_view rest = line;
    // An empty or all-blank line gives an empty word, so no verb and a syntax error.
    const std::optional<Verb> verb = verbNamed(nextWord(rest));
    if (!verb) {
        return failed(Error::Syntax);
    }
    Command command;
    command.verb = *verb;
    switch (*verb) {
    case Verb::Initiate: {
        command.application = std::string(nextWord(rest));
        command.topic = std::string(nextWord(rest));
        // INITIATE needs exactly two words; a third one is a syntax error.
        if (command.application.empty() || command.topic.empty() || !trimmed(rest).empty()) {
            return failed(Error::Syntax);
        }
        // The error field is ignored whenever a command is present.
        return ParsedLine{command, Error::Syntax};
    }
    case Verb::Terminate:
        if (!trimmed(rest).empty()) {
            return failed(Error::Syntax);
        }
        return ParsedLine{command, Error::Syntax};
    case Verb::Request:
    case Verb::Advise:
    case Verb::Unadvise:
    case Verb::Poke: {
        const std::string_view name = nextWord(rest);
        // A missing item name is a syntax error, while a name that is present but unknown gives
        // unknown-item.
        if (name.empty()) {
            return failed(Error::Syntax);
        }
        const std::optional<Item> item = itemNamed(name);
        if (!item) {
            return failed(Error::UnknownItem);
        }
        command.item = *item;
        if (*verb == Verb::Poke) {
            // The POKE value may contain blanks: "POKE DDE 1 234" gives the value "1 234". "POKE
            // DDE" alone is a syntax error.
            command.value = std::string(trimmed(rest));
            if (command.value.empty()) {
                return failed(Error::Syntax);
            }
        } else if (!trimmed(rest).empty()) {
            return failed(Error::Syntax);
        }
        return ParsedLine{command, Error::Syntax};
    }
    }
    // Reached only for a verb outside the switch.
    return failed(Error::Syntax);
}

std::string okLine() {
    return "OK\n";
}

// For example, dataLine(Item::DDE, "3000") gives "DATA DDE 3000\n".
std::string dataLine(Item item, std::string_view value) {
    std::string line = "DATA ";
    line += itemName(item);
    line += ' ';
    line += value;
    line += '\n';
    return line;
}

std::string errorLine(Error error) {
    std::string line = "ERR ";
    line += errorWord(error);
    line += '\n';
    return line;
}

// Words are compared exactly, so "ok" is not OK, and anything after OK is ignored. Unlike
// commands, the line is not checked for control characters.
std::optional<Response> parseResponseLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.size() > kMaxLineBytes) {
        return std::nullopt;
    }
    std::string_view rest = line;
    const std::string_view word = nextWord(rest);
    Response response;
    if (word == "OK") {
        response.kind = Response::Kind::Ok;
        return response;
    }
    if (word == "ERR") {
        response.kind = Response::Kind::Error;
        response.value = std::string(trimmed(rest));
        return response;
    }
    if (word == "DATA") {
        response.kind = Response::Kind::Data;
        // The item stays as text, because the client compares it with its reference's item rather
        // than our own item names.
        response.item = std::string(nextWord(rest));
        if (response.item.empty()) {
            return std::nullopt;
        }
        response.value = std::string(trimmed(rest));
        return response;
    }
    return std::nullopt;
}

// For example, {"gehaltor", "Form1", "DDE"} gives "gehaltor|Form1!DDE".
std::string referenceText(const LinkReference& reference) {
    return reference.application + "|" + reference.topic + "!" + reference.item;
}

std::string referenceText(Item item) {
    return referenceText(
        {std::string(kApplication), std::string(kTopic), std::string(itemName(item))});
}

bool isApplicationName(std::string_view name) {
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::optional<LinkReference> parseReference(std::string_view text) {
    LinkReference reference;
    std::string_view source;
    // The first '!' splits the text, so the item may itself contain '!' or '|' as long as it is
    // visible ASCII.
    if (const std::size_t bang = text.find('!'); bang != std::string_view::npos) {
        source = text.substr(0, bang);
        reference.item = std::string(text.substr(bang + 1));
        if (!isVisibleAscii(reference.item, kMaxNameLength)) {
            return std::nullopt;
        }
    } else if (text.find('|') != std::string_view::npos) {
        source = text;
        // The single-blank item is set directly and so skips the visible-ASCII check.
        reference.item = " ";
    } else {
        return std::nullopt;
    }
    // The first '|' of the source splits application from topic. "calc|Sheet!A1" gives calc, Sheet
    // and A1. "calc!A1" is refused for lacking '|', and "|Sheet!A1" for its empty application.
    const std::size_t bar = source.find('|');
    if (bar == std::string_view::npos) {
        return std::nullopt;
    }
    reference.application = std::string(source.substr(0, bar));
    reference.topic = std::string(source.substr(bar + 1));
    if (!isApplicationName(reference.application) ||
        !isVisibleAscii(reference.topic, kMaxNameLength)) {
        return std::nullopt;
    }
    return reference;
}

} // namespace links
