/*
 * Tests the JSON that OutputWriter::json writes for a profile and a result: how a text is escaped,
 * that every profile field appears once in the order of profileFields, and that non-finite numbers
 * become null. The helper commentJson writes an otherwise default profile with a given Comment and
 * cuts the raw JSON value of that member out of the line.
 */
#include "cli/output_writer.h"

#include "profiles/profile_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string commentJson(const std::string& comment) {
    engine::IncomeProfile profile;
    profile.Comment = comment;
    cli::OutputWriter writer;
    writer.json(profile, engine::CalcResult{}, {}, 0);
    const std::string& out = writer.text();
    // 10 is the length of "Comment": with its quotes, so start is the first character of the
    // value; the value ends where ,"PrintOption" begins, so the helper depends on that member
    // coming right after Comment.
    const std::size_t start = out.find("\"Comment\":") + 10;
    return out.substr(start, out.find(",\"PrintOption\"") - start);
}

TEST(OutputWriter, TextsAreJsonEscapedAndUtf8PassesThrough) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", "\"\""},
        {"Müller & Söhne €", "\"Müller & Söhne €\""},
        {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {"a\nb\tc\rd\be\ff", "\"a\\nb\\tc\\rd\\be\\ff\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},             // four bytes
        {"\xff", "\"\\ufffd\""},                                  // no UTF-8 lead
        {"a\xc3", "\"a\\ufffd\""},                                // cut short
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},                       // overlong
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},            // surrogate
        {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""}, // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(commentJson(c.text), c.json);
    }
}

TEST(OutputWriter, JsonListsEveryProfileFieldOnceInTableOrder) {
    cli::OutputWriter writer;
    // The line number passed in opens the object as "line":3, and GrossMonthly is the first
    // profile key.
    writer.json(engine::IncomeProfile{}, engine::CalcResult{}, {}, 3);
    const std::string& out = writer.text();
    EXPECT_TRUE(out.starts_with("{\"line\":3,\"profile\":{\"GrossMonthly\":0.00,"));
    std::size_t previous = 0;
    for (const profiles::ProfileField& f : profiles::profileFields()) {
        const std::string key = "\"" + std::string(f.name) + "\":";
        const std::size_t at = out.find(key);
        ASSERT_NE(at, std::string::npos) << f.name;
        // Each key must come after the previous one and occur only once, which pins the JSON to
        // the order of profileFields.
        EXPECT_GT(at, previous) << f.name;
        EXPECT_EQ(out.find(key, at + 1), std::string::npos) << f.name;
        previous = at;
    }
    EXPECT_TRUE(out.ends_with("\"notices\":[]}\n"));
}

TEST(OutputWriter, NonFiniteNumbersAreNullInJson) {
    engine::IncomeProfile profile;
    // KvRate gets a float NaN, which stays NaN as a double; all three non-finite values must come
    // out as null.
    profile.BgRate = std::numeric_limits<double>::infinity();
    profile.KvRate = std::numeric_limits<float>::quiet_NaN();
    engine::CalcResult result;
    result.TaxRatio = -std::numeric_limits<double>::infinity();
    cli::OutputWriter writer;
    writer.json(profile, result, {}, 0);
    EXPECT_NE(writer.text().find("\"BgRate\":null,"), std::string::npos);
    EXPECT_NE(writer.text().find("\"KvRate\":null,"), std::string::npos);
    EXPECT_NE(writer.text().find("\"TaxRatio\":null,"), std::string::npos);
}

} // namespace
