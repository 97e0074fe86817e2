// The link protocol: command lines, answers, responses, link references and the values the
// input items take.

#include "links/link_inputs.h"
#include "links/link_protocol.h"

#include <gtest/gtest.h>

#include <string>

namespace links {
namespace {

// Each row gives a line, whether it parses, and the expected verb, item, value or error; fields
// that do not matter for a row hold placeholders. The rows show that verbs ignore case and that
// runs of spaces, tabs and a trailing CR count as one separator. Item names keep their case:
// "steuernDDE" is UnknownItem. POKE values are trimmed, while a NUL byte or an escape character
// makes the line a syntax error. "POKE DDE " is 9 bytes, so the last row is exactly kMaxLineBytes
// long and passes.
TEST(LinkProtocolTest, CommandLines) {
    const struct Row {
        std::string line;
        bool ok;
        Verb verb;
        Item item;
        const char* value; // POKE value, or "application topic" of INITIATE
        Error error;
    } rows[] = {
        {"INITIATE gehaltor Form1", true, Verb::Initiate, Item::SteuernDDE, "gehaltor Form1",
         Error::Syntax},
        {"initiate  gehaltor\tForm1\r", true, Verb::Initiate, Item::SteuernDDE, "gehaltor Form1",
         Error::Syntax},
        {"INITIATE gehaltor", false, Verb::Initiate, Item::SteuernDDE, "", Error::Syntax},
        {"INITIATE a b c", false, Verb::Initiate, Item::SteuernDDE, "", Error::Syntax},
        {"REQUEST SteuernDDE", true, Verb::Request, Item::SteuernDDE, "", Error::Syntax},
        {"REQUEST steuernDDE", false, Verb::Request, Item::SteuernDDE, "", Error::UnknownItem},
        {"REQUEST", false, Verb::Request, Item::SteuernDDE, "", Error::Syntax},
        {"REQUEST DDESoli extra", false, Verb::Request, Item::SteuernDDE, "", Error::Syntax},
        {"ADVISE DDEKi", true, Verb::Advise, Item::DDEKi, "", Error::Syntax},
        {"UNADVISE MehrKind", true, Verb::Unadvise, Item::MehrKind, "", Error::Syntax},
        {"POKE DDE 2500", true, Verb::Poke, Item::DDE, "2500", Error::Syntax},
        {"POKE DDE  2.500,50 ", true, Verb::Poke, Item::DDE, "2.500,50", Error::Syntax},
        {"POKE DDEStK", false, Verb::Poke, Item::DDEStK, "", Error::Syntax},
        {"POKE Unbekannt 1", false, Verb::Poke, Item::DDE, "", Error::UnknownItem},
        {"TERMINATE", true, Verb::Terminate, Item::SteuernDDE, "", Error::Syntax},
        {"TERMINATE now", false, Verb::Terminate, Item::SteuernDDE, "", Error::Syntax},
        {"", false, Verb::Terminate, Item::SteuernDDE, "", Error::Syntax},
        {"HELLO", false, Verb::Terminate, Item::SteuernDDE, "", Error::Syntax},
        {std::string("POKE DDE 1\0002", 12), false, Verb::Poke, Item::DDE, "", Error::Syntax},
        {"POKE DDE \x1b[2J", false, Verb::Poke, Item::DDE, "", Error::Syntax},
        {"REQUEST " + std::string(kMaxLineBytes, 'x'), false, Verb::Request, Item::DDE, "",
         Error::LineTooLong},
        {"POKE DDE " + std::string(kMaxLineBytes - 9, '1'), true, Verb::Poke, Item::DDE, nullptr,
         Error::Syntax},
    };
    // A refused line is checked only for its error. TERMINATE has no item, and a null value skips
    // the value check.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const ParsedLine parsed = parseCommandLine(row.line);
        ASSERT_EQ(parsed.command.has_value(), row.ok);
        if (!row.ok) {
            EXPECT_EQ(parsed.error, row.error);
            continue;
        }
        EXPECT_EQ(parsed.command->verb, row.verb);
        // INITIATE keeps application and topic apart; they are joined with a space to match the
        // row.
        if (row.verb == Verb::Initiate) {
            EXPECT_EQ(parsed.command->application + " " + parsed.command->topic, row.value);
        } else if (row.verb != Verb::Terminate) {
            EXPECT_EQ(parsed.command->item, row.item);
            if (row.value != nullptr) {
                EXPECT_EQ(parsed.command->value, row.value);
            }
        }
    }
}

// Every answer ends in LF, and error names are lower case with hyphens. parseResponseLine accepts
// a trailing CR and keeps the error name as the ERR value. A DATA line longer than kMaxLineBytes
// is refused.
TEST(LinkProtocolTest, AnswersAndResponses) {
    EXPECT_EQ(okLine(), "OK\n");
    EXPECT_EQ(dataLine(Item::SteuernDDE, "266,33"), "DATA SteuernDDE 266,33\n");
    EXPECT_EQ(errorLine(Error::Busy), "ERR busy\n");
    EXPECT_EQ(errorLine(Error::LineTooLong), "ERR line-too-long\n");

    const std::optional<Response> data = parseResponseLine("DATA DDESoli 14,64\r");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->kind, Response::Kind::Data);
    EXPECT_EQ(data->item, "DDESoli");
    EXPECT_EQ(data->value, "14,64");
    ASSERT_TRUE(parseResponseLine("OK"));
    EXPECT_EQ(parseResponseLine("ERR busy")->value, "busy");
    EXPECT_FALSE(parseResponseLine("DATA"));
    EXPECT_FALSE(parseResponseLine("HALLO"));
    EXPECT_FALSE(parseResponseLine("DATA x " + std::string(kMaxLineBytes, '1')));
}

// A reference is application|topic!item, split at the first '!', so "A1!B2" stays the item, and
// with no '!' the item is a single blank. Application names with '/' or '.', an empty name, or the
// 33-character name are refused, and so are an empty topic, an empty item and a blank inside the
// item.
TEST(LinkProtocolTest, References) {
    const struct Row {
        const char* text;
        bool ok;
        const char* application;
        const char* topic;
        const char* item;
    } rows[] = {
        {"gehaltor|Form1!SteuernDDE", true, "gehaltor", "Form1", "SteuernDDE"},
        {"Tabelle_2|Blatt1!Z1S2", true, "Tabelle_2", "Blatt1", "Z1S2"},
        {"excel|Mappe!A1!B2", true, "excel", "Mappe", "A1!B2"},
        {"calc|Blatt1", true, "calc", "Blatt1", " "},
        {"nur Text", false, "", "", ""},
        {"Form1!Item", false, "", "", ""},
        {"../../etc|x!y", false, "", "", ""},
        {"a/b|x!y", false, "", "", ""},
        {"|Form1!x", false, "", "", ""},
        {"abcdefghijklmnopqrstuvwxyz0123456|T!I", false, "", "", ""},
        {"app|!item", false, "", "", ""},
        {"app|T!", false, "", "", ""},
        {"app|T!mit Blank", false, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<LinkReference> reference = parseReference(row.text);
        ASSERT_EQ(reference.has_value(), row.ok);
        if (row.ok) {
            EXPECT_EQ(reference->application, row.application);
            EXPECT_EQ(reference->topic, row.topic);
            EXPECT_EQ(reference->item, row.item);
        }
    }
    // Own items use this application and topic Form1, and a parsed reference prints back
    // unchanged.
    EXPECT_EQ(referenceText(Item::DDEKi), "gehaltor|Form1!DDEKi");
    EXPECT_EQ(referenceText(*parseReference("calc|B!A1")), "calc|B!A1");
}

// Missing or negative amounts are NotAnAmount. Up to 3000099 cents the gross is Taken, from
// 3000100 it is TakenAboveBars, and from 10000000 it is TooLarge. The message for a 2001 case in
// this view names DM.
TEST(LinkProtocolTest, InputValues) {
    using engine::Money;
    EXPECT_EQ(decideGross(std::nullopt), GrossOutcome::NotAnAmount);
    EXPECT_EQ(decideGross(Money::whole(-1)), GrossOutcome::NotAnAmount);
    EXPECT_EQ(decideGross(Money::whole(2500)), GrossOutcome::Taken);
    EXPECT_EQ(decideGross(Money::fromCents(3000099)), GrossOutcome::Taken);
    EXPECT_EQ(decideGross(Money::fromCents(3000100)), GrossOutcome::TakenAboveBars);
    EXPECT_EQ(decideGross(Money::fromCents(9999999)), GrossOutcome::TakenAboveBars);
    EXPECT_EQ(decideGross(Money::fromCents(10000000)), GrossOutcome::TooLarge);
    EXPECT_EQ(grossTooLargeMessage(engine::CalcYear::fromYear(2001), false,
                                   common::NumberFormat::german())
                  .lines.front(),
              "Maximal ist Eingabe von 99.999,99 DM möglich!!");
    EXPECT_EQ(grossAboveBarsMessage().title, "Brutto-Einkommen");

    // Whole numbers are clamped into 1 to 6: "9" gives 6, while "0" and "-4" give 1; surrounding
    // blanks are allowed. Fractions, empty text, words, exponents and numbers that overflow give
    // nothing.
    const struct {
        const char* text;
        std::optional<int> taxClass;
    } classes[] = {{"3", 3},
                   {" 5 ", 5},
                   {"9", 6},
                   {"0", 1},
                   {"-4", 1},
                   {"2,5", std::nullopt},
                   {"", std::nullopt},
                   {"drei", std::nullopt},
                   {"1e3", std::nullopt},
                   {"99999999999", std::nullopt}};
    for (const auto& row : classes) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(taxClassOfText(row.text), row.taxClass);
    }
    // Comma or point both work as the decimal sign, but only halves are allowed ("0,25" fails), a
    // trailing comma fails, and the range ends below 100; "nan" and negative values are refused.
    const struct {
        const char* text;
        std::optional<float> children;
    } children[] = {
        {"0", 0.0f},           {"2", 2.0f},           {"1,5", 1.5f},          {"1.50", 1.5f},
        {"3,0", 3.0f},         {"-1", std::nullopt},  {"0,25", std::nullopt}, {"1,", std::nullopt},
        {"100", std::nullopt}, {"nan", std::nullopt}, {"", std::nullopt}};
    for (const auto& row : children) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(childAllowancesOfText(row.text), row.children);
    }
}

} // namespace
} // namespace links
