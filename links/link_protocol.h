#pragma once
// The line protocol of the local link server, by which other programs of the same user read the
// wage tax, Soli and church tax and write the gross, the tax class and the child allowances
// (documented for their authors in docs/link-protocol.md). One command per line, answered by
// OK, DATA or ERR lines; the server pushes DATA lines of advised items after each calculation.
// Also the link reference ("gehaltor|Form1!SteuernDDE") that the clipboard carries.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace links {

inline constexpr std::string_view kApplication = "gehaltor";
inline constexpr std::string_view kTopic = "Form1";
// The clipboard type of a link reference; the plain text beside it is the item's value.
inline constexpr std::string_view kLinkMimeType = "application/x-gehaltor-link";

// Limits of the server: a line of at most this many bytes before its LF; so many connections;
// so many advised items per connection; a client whose unread answers pass this is dropped.
inline constexpr std::size_t kMaxLineBytes = 256;
inline constexpr std::size_t kMaxConnections = 16;
inline constexpr std::size_t kMaxAdvisedItems = 6;
inline constexpr std::size_t kMaxBacklogBytes = 64 * 1024;

// The items of topic Form1: three outputs, three inputs.
enum class Item { SteuernDDE, DDESoli, DDEKi, DDE, DDEStK, MehrKind };
inline constexpr std::size_t kItemCount = 6;

std::optional<Item> itemNamed(std::string_view name);
std::string_view itemName(Item item);
// Whether a client may write the item (POKE).
bool isInput(Item item);

enum class Verb { Initiate, Request, Advise, Unadvise, Poke, Terminate };

// What an ERR line names. The words are part of the protocol.
enum class Error {
    Syntax,             // "syntax": unknown command or wrong arguments
    LineTooLong,        // "line-too-long": the connection is closed after it
    NotInitiated,       // "not-initiated": INITIATE must come first
    UnknownTopic,       // "unknown-topic": another application or topic
    UnknownItem,        // "unknown-item"
    ReadOnly,           // "read-only": POKE of an output item
    BadValue,           // "bad-value": not a number, negative, or not a whole number
    Refused,            // "refused": above the largest gross the calculator takes
    Busy,               // "busy": a dialog or the Euro view is open; nothing changed
    TooManyAdvises,     // "too-many-advises"
    TooManyConnections, // "too-many-connections": the connection is closed after it
    AccessDenied,       // "access-denied": another user; the connection is closed after it
};
std::string_view errorWord(Error error);

struct Command {
    Verb verb = Verb::Terminate;
    std::string application; // INITIATE
    std::string topic;       // INITIATE
    Item item = Item::SteuernDDE;
    std::string value; // POKE: the rest of the line, blanks around it removed
};

struct ParsedLine {
    std::optional<Command> command;
    Error error = Error::Syntax; // when there is no command
};

// One line without its LF (a CR before it is ignored). Verbs are taken in any case; words are
// separated by blanks; control characters other than the tab make the line a syntax error.
ParsedLine parseCommandLine(std::string_view line);

// The lines the server sends, each ending with LF.
std::string okLine();
std::string dataLine(Item item, std::string_view value);
std::string errorLine(Error error);

// A line a server sent, as the link client reads it.
struct Response {
    enum class Kind { Ok, Data, Error } kind = Kind::Error;
    std::string item;  // DATA
    std::string value; // DATA: the rest of the line; ERR: the word
};
std::optional<Response> parseResponseLine(std::string_view line);

// A link reference: application "|" topic "!" item.
struct LinkReference {
    std::string application;
    std::string topic;
    std::string item;
};
std::string referenceText(const LinkReference& reference);
std::string referenceText(Item item); // our own: "gehaltor|Form1!<item>"

// The reference of a clipboard text: with "!", the application and topic before the first "!"
// and the item after it; without "!" but with "|", the whole text is application and topic and
// the item a single blank. Refused (empty) unless the application name is 1 to 32 of
// [A-Za-z0-9_-] and topic and item are 1 to 64 visible ASCII characters (the blank item aside).
std::optional<LinkReference> parseReference(std::string_view text);

// [A-Za-z0-9_-]{1,32}: only such a name is turned into a socket path.
bool isApplicationName(std::string_view name);

} // namespace links
