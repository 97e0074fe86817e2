/*
 * Checks the CSV record of a case: the field count and values under each separator, and the
 * header's first and last names. It also checks the fields that change when the health insurance
 * is above its ceiling, the quoting rules of single fields, and the stored separator setting.
 * Records are read back with readCsvLine, a parser written apart from the writer.
 */
#include "output/csv_record.h"

#include <gtest/gtest.h>

#include <functional>

namespace output {
namespace {

using engine::Money;

// A case with tax class 1, no child allowances and no church tax liability, with the given
// whole-euro gross, month caption Juni and case ID 17, the values the tests compare against.
engine::Case caseOf(int gross) {
    engine::StartValues start;
    start.newCase.taxClass = 1;
    start.newCase.childAllowances = 0;
    start.newCase.churchLiable = false;
    engine::Case c(start, 6);
    c.setGross(Money::whole(gross));
    c.profile().MonthCaption = "Juni";
    c.profile().CaseId = "17";
    return c;
}

CsvInput input() {
    CsvInput in;
    in.date = "15.06.2004";
    return in;
}

// A reader of delimited lines written apart from the writer: quoted fields may hold the
// separator, "" stands for a quote.
std::vector<std::string> readCsvLine(const std::string& line, char sep) {
    // Starts with one empty field, so an empty line reads as one field and each separator outside
    // quotes adds one more.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character; a single quote closes
            // the quoted part.
            if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                fields.back() += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == sep) {
            fields.emplace_back();
        } else if (ch != '\r' && ch != '\n') {
            fields.back() += ch;
        }
    }
    return fields;
}

TEST(CsvRecord, TwentyNineColumnsUnderEverySeparator) {
    struct Row {
        CsvSeparator separator;
        char sep;
    };
    const Row rows[] = {
        {CsvSeparator::Semicolon, ';'}, {CsvSeparator::Tab, '\t'}, {CsvSeparator::Comma, ','}};
    const engine::Case c = caseOf(3000);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sep);
        const std::string record = csvRecord(c, input(), row.separator);
        ASSERT_TRUE(record.ends_with("\r\n"));
        const std::vector<std::string> fields = readCsvLine(record, row.sep);
        ASSERT_EQ(fields.size(), kCsvFieldCount);
        EXPECT_EQ(fields[0], "17");
        EXPECT_EQ(fields[1], "Juni");
        EXPECT_EQ(fields[2], "15.06.2004");
        EXPECT_EQ(fields[3], "1");
        EXPECT_EQ(fields[4], "0");
        EXPECT_EQ(fields[7], "3000,00");
        EXPECT_EQ(fields[26], "0");
        EXPECT_EQ(fields[28], "0");
        const std::vector<std::string> header = readCsvLine(csvHeader(row.separator), row.sep);
        ASSERT_EQ(header.size(), kCsvFieldCount);
        EXPECT_EQ(header.front(), "ID");
        EXPECT_EQ(header.back(), "PV_ERST");
    }
    // Ordinary values stand as they always did: amounts in quotes with grouping and comma.
    const std::string record = csvRecord(caseOf(3000), input(), CsvSeparator::Semicolon);
    // ID, date and tax class stand bare; the month and the amounts, zero ones too, stand in
    // quotes.
    EXPECT_TRUE(record.starts_with("17;\"Juni\";15.06.2004;1;\"0\";\"0\";\"0\";\"3000,00\";"))
        << record;
    EXPECT_EQ(csvHeader(CsvSeparator::Tab).substr(0, 13), "\"ID\"\t\"MONAT\"\t");
}

TEST(CsvRecord, CompulsoryAndVoluntaryHealthInsurance) {
    // At a gross of 3000 field 25 stays quoted, while fields 26 and 28 are bare.
    engine::Case compulsory = caseOf(3000);
    const auto fc = csvFields(compulsory, input());
    EXPECT_TRUE(fc[25].quoted);
    EXPECT_EQ(fc[26].value, "0");
    EXPECT_FALSE(fc[26].quoted);
    EXPECT_FALSE(fc[28].quoted);

    // At 5000 the case is above the ceiling, and fields 26 and 28 hold half of fields 25 and 27:
    // 470,82 / 2 = 235,41 and 59,28 / 2 = 29,64.
    engine::Case voluntary = caseOf(5000);
    ASSERT_TRUE(voluntary.result().KvAboveCeiling);
    const auto fv = csvFields(voluntary, input());
    EXPECT_EQ(fv[25].value, "470,82");
    EXPECT_EQ(fv[26].value, "235,41");
    EXPECT_TRUE(fv[26].quoted);
    EXPECT_EQ(fv[27].value, "59,28");
    EXPECT_EQ(fv[28].value, "29,64");
}

TEST(CsvRecord, QuotingKeepsEveryFieldOneField) {
    struct Row {
        const char* name;
        const char* value;
        bool quoted;
        char sep;
        const char* text;
    };
    // A quote inside a field becomes an apostrophe, and each line break, CR LF counting as one,
    // becomes a blank. A bare field is quoted only when it holds the chosen separator, a quote or
    // a break, so "1;2" stays bare under a comma.
    const Row rows[] = {
        {"quoted amount with comma", "1.234,56", true, ',', "\"1.234,56\""},
        {"bare number", "0", false, ';', "0"},
        {"quote inside quotes", "Firma \"Muster\"", true, ';', "\"Firma 'Muster'\""},
        {"breaks inside quotes", "a\r\nb\nc", true, ';', "\"a b c\""},
        {"bare field with the separator", "1;2", false, ';', "\"1;2\""},
        {"bare field with a quote", "A\"B", false, '\t', "\"A'B\""},
        {"bare field with a break", "x\ny", false, ',', "\"x y\""},
        {"bare field with another separator", "1;2", false, ',', "1;2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(csvFieldText(CsvField{row.value, row.quoted}, row.sep), row.text);
    }
}

TEST(CsvRecord, TheSeparatorSetting) {
    // Stored values 0, 1 and 2 select semicolon, tab and comma; anything else falls back to
    // semicolon.
    EXPECT_EQ(separatorFromSetting("0"), CsvSeparator::Semicolon);
    EXPECT_EQ(separatorFromSetting("1"), CsvSeparator::Tab);
    EXPECT_EQ(separatorFromSetting("2"), CsvSeparator::Comma);
    EXPECT_EQ(separatorFromSetting("x"), CsvSeparator::Semicolon);
    EXPECT_EQ(separatorSetting(CsvSeparator::Comma), "2");
}

} // namespace
} // namespace output
