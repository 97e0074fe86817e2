/*
 * Tests the reading and writing of numbers and fields in comma-separated records. parseFileNumber
 * accepts only unquoted number forms with a dot decimal, an E or D exponent and surrounding
 * spaces, while parseLocaleNumber also takes a comma decimal and reads empty text as 0.
 * formatSingle, formatDouble and formatMoney must give the shortest text that parses back to the
 * same value. SequentialReader hands out one RawField per call until it reports an error, and
 * SequentialWriter joins fields with commas and ends the record with CRLF.
 */
#include "profiles/file_number.h"
#include "profiles/sequential_reader.h"
#include "profiles/sequential_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using profiles::FieldError;

TEST(FileNumber, ReadsEveryFormTheOldWriterUsedAndNothingElse) {
    struct Row {
        const char* text;
        std::optional<double> file;   // unquoted number field
        std::optional<double> locale; // variant text
    };
    // A nullopt column means the text must be refused: a comma decimal passes only the locale
    // reader, empty text gives 0 only there, and "1.234,5" with a thousands dot passes neither.
    const Row rows[] = {
        {"0.5", 0.5, 0.5},
        {".5", 0.5, 0.5},
        {"-.5", -0.5, -0.5},
        {"5.", 5, 5},
        {" 12 ", 12, 12},
        {"+3", 3, 3},
        {"1E+07", 1e7, 1e7},
        {"1.5D-3", 1.5e-3, 1.5e-3},
        {"3487.5", 3487.5, 3487.5},
        {"1,5", std::nullopt, 1.5},
        {"", std::nullopt, 0},
        {"1.234,5", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt},
        {"12 3", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(profiles::parseFileNumber(row.text), row.file);
        EXPECT_EQ(profiles::parseLocaleNumber(row.text), row.locale);
    }
}

TEST(FileNumber, WritesTheShortestTextThatReadsBackTheSameValue) {
    struct Row {
        float value;
        const char* text;
    };
    const Row rows[] = {
        {13.7f, "13.7"},        {0.5f, "0.5"},        {-0.5f, "-0.5"},
        {-0.0f, "0"},           {1200, "1200"},       {1.0e10f, "10000000000"},
        {3.0e38f, "3e+38"},     {1e-7f, "0.0000001"}, {0.1f, "0.1"},
        {16777216, "16777216"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(profiles::formatSingle(row.value), row.text);
    }
    // Each float is cast back from the parsed double before comparing, so formatSingle must
    // round-trip exactly even at the largest finite and smallest denormal float.
    for (const float v : {0.1f, 1.0f / 3, 123456.789f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(), -98765.4321f}) {
        EXPECT_EQ(static_cast<float>(*profiles::parseFileNumber(profiles::formatSingle(v))), v);
    }
    for (const double v : {0.1, 1.0 / 3, 1.3, -2.5e-300, 1e300}) {
        EXPECT_EQ(*profiles::parseFileNumber(profiles::formatDouble(v)), v);
    }
    EXPECT_EQ(profiles::formatMoney(engine::Money::whole(45000)), "45000");
    // fromUnits counts ten-thousandths, so 12345678 units print as 1234.5678. fromCents 3000050 is
    // 30000.50, which prints without its trailing zero as 30000.5.
    EXPECT_EQ(profiles::formatMoney(engine::Money::fromUnits(12345678)), "1234.5678");
    EXPECT_EQ(profiles::formatMoney(engine::Money::fromUnits(-1)), "-0.0001");
    EXPECT_EQ(profiles::formatMoney(engine::Money::fromCents(3000050)), "30000.5");
}

// Stops at the first error, EndOfFile included, and leaves that error in last. Quoted fields get
// their quotes back so the expected lists can tell a text from a bare field.
std::vector<std::string> fieldsOf(std::string_view text, FieldError& last) {
    profiles::SequentialReader reader(text);
    std::vector<std::string> fields;
    for (;;) {
        const profiles::RawField f = reader.next();
        last = f.error;
        if (f.error != FieldError::None) {
            return fields;
        }
        fields.push_back(f.quoted ? "\"" + std::string(f.content) + "\"" : std::string(f.content));
    }
}

TEST(SequentialReader, SplitsFieldsAtCommasAndLineEndsButNotInsideTexts) {
    struct Row {
        const char* text;
        std::vector<std::string> fields;
        FieldError end;
    };
    // A trailing comma adds no empty field, but ",," gives two empty ones. After a bad field, only
    // the fields before it are returned.
    const Row rows[] = {
        {"1,\"a,b\",3\r\n", {"1", "\"a,b\"", "3"}, FieldError::EndOfFile},
        {"\"zwei\r\nZeilen\",4", {"\"zwei\r\nZeilen\"", "4"}, FieldError::EndOfFile},
        {"1\r\n2\n3\r4", {"1", "2", "3", "4"}, FieldError::EndOfFile},
        {" \"a\" , 5 ,", {"\"a\"", "5"}, FieldError::EndOfFile},
        {",,", {"", ""}, FieldError::EndOfFile},
        {"\"offen,1,2", {}, FieldError::UnclosedText},
        {"\"a\"b,1", {}, FieldError::JunkAfterText},
        {"1,2\"3\",4", {"1"}, FieldError::QuoteInBareField},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        FieldError last = FieldError::None;
        EXPECT_EQ(fieldsOf(row.text, last), row.fields);
        EXPECT_EQ(last, row.end);
    }
}

TEST(SequentialWriter, QuotesTextsAndEndsTheRecordWithCrLf) {
    profiles::SequentialWriter writer;
    writer.bare("1");
    writer.text("er sagte \"ja\"\nund\r\nging");
    writer.bare("-0.5");
    // Double quotes inside a text become single quotes, and a bare LF becomes CRLF while an
    // existing CRLF stays as it is.
    EXPECT_EQ(std::move(writer).finish(), "1,\"er sagte 'ja'\r\nund\r\nging\",-0.5\r\n");
}

} // namespace
