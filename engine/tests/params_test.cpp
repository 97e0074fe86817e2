// The parameter rows: a value with its source is one look-up away, the year tables read them,
// and docs/parameters.md is what the tables say today.

#include "engine/params/catalogue.h"
#include "engine/params/parameter_doc.h"
#include "engine/year_parameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

// Each case names a series key and a year-month, and gives the value that rowAt must return there
// and a fragment that must occur in that row's source. Pairs of neighbouring months, such as
// 1999-03 and 1999-04 or 2003-03 and 2003-04, expect different values, so a row boundary lies
// between them.
TEST(ParameterRows, AValueOfAPeriodComesWithItsSource) {
    struct Case {
        const char* key;
        params::YearMonth at;
        double value;
        const char* sourcePart;
    };
    const Case cases[] = {
        {"kv_ceiling_east", {1998, 6}, 5250, "SGB V"},
        {"rv_rate", {1999, 3}, 20.3, "Beitragssatzverordnung 1999"},
        {"rv_rate", {1999, 4}, 19.5, "Beitragssatzgesetz 1999"},
        {"pv_rate", {1996, 7}, 1.7, "SGB XI"},
        {"marginal_limit_east", {2003, 3}, 325, "§ 8"},
        {"marginal_limit_east", {2003, 4}, 400, "Dienstleistungen am Arbeitsmarkt"},
        {"sliding_zone_factor", {2003, 4}, 0.5995, "§ 163 Abs. 10 SGB VI"},
        {"sliding_zone_factor", {2003, 3}, 0, "keine Gleitzone"},
        {"soli_rate", {1992, 7}, 0, "SolZG 1991"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // ASSERT_NE returns from the whole test body, so a missing key also skips every later case
        // in the table.
        const params::Series* s = params::findSeries(c.key);
        ASSERT_NE(s, nullptr);
        const params::Row& row = params::rowAt(s->rows, c.at);
        EXPECT_DOUBLE_EQ(row.value, c.value);
        // The source only has to contain the fragment, so a longer citation still passes. The
        // failure message prints the full source text.
        EXPECT_NE(std::string(row.source).find(c.sourcePart), std::string::npos) << row.source;
    }
    // An unknown key yields nullptr rather than some default series.
    EXPECT_EQ(params::findSeries("no_such_value"), nullptr);
}

TEST(ParameterRows, TheYearTablesAndTheGleitzoneReadThem) {
    const YearTables t = YearTables::standard(Year2005Values{});
    EXPECT_FLOAT_EQ(t.kvCeilingFor(1, CalcYear::fromYear(1998)), 5250.0f);
    EXPECT_FLOAT_EQ(t.pvCeilingFor(1, CalcYear::fromYear(1994)), 0.0f); // no care insurance yet
    // For 2005, month 6, the factor is 0.5952. This differs from the 0.5995 that the catalogue row
    // gives for 2003-04.
    EXPECT_DOUBLE_EQ(slidingZoneFactor(CalcYear::fromYear(2005), 6), 0.5952);
    // The 2005 guide values of the settings replace the statutory rows of that year.
    Year2005Values guide;
    // Only the RV rate is changed in the guide values. The 2005 table must then return 19.9 for
    // month 7 instead of the statutory row.
    guide.rvRate = 19.9f;
    EXPECT_FLOAT_EQ(YearTables::standard(guide).rvRateFor(CalcYear::fromYear(2005), 7), 19.9f);
}

TEST(ParameterRows, TheDocumentIsUpToDate) {
    // GEHALTOR_DOCS is pasted in front of the literal, so it must expand to a string literal
    // naming the docs directory.
    std::ifstream file(GEHALTOR_DOCS "/parameters.md");
    ASSERT_TRUE(file) << "docs/parameters.md missing";
    std::ostringstream text;
    text << file.rdbuf();
    // The whole file is compared byte for byte with the generated text. The message names the
    // build target that writes the file again.
    EXPECT_TRUE(text.str() == params::parameterDocument())
        << "docs/parameters.md is stale: cmake --build <build> --target parameter_doc";
}

} // namespace
} // namespace engine
