/*
 * Tests CaseSession, which applies a line's words to a case one after another. One session is
 * reset to the same start case before each row, and a profile field read by name as a number shows
 * what the words did. A second test checks that words before a bad one keep their effect, and that
 * reset undoes them and clears the notices.
 */
#include "cli/case_session.h"

#include "profiles/profile_fields.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits on whitespace only, with no quoting, so each test line must hold plain words.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        result.push_back(w);
    }
    return result;
}

double field(const engine::Case& c, std::string_view name) {
    return profiles::findProfileField(name)->number(c.profile());
}

// Each option drives the case as its control does; a profile field shows that it arrived.
TEST(CaseSession, OptionsActOnTheCaseLikeTheirControls) {
    // Values with an f suffix are rounded to float precision first, so they compare equal to a
    // field held at float precision.
    const struct {
        std::string line;
        std::string field;
        double value;
    } cases[] = {
        {"--year 1999 --month 3", "RvRate", 20.3f},
        {"--year 1999 --month 4", "RvRate", 19.5f},
        {"--year 2001 --gross 3000 --year 2002", "DirectGrossInput", 1533.88},
        {"--year 2001 --gross 3000 --year 2002 --year 2001", "DirectGrossInput", 3000.01},
        {"--year 2001 --gross 3000 --no-convert-currency --year 2002", "DirectGrossInput", 3000},
        {"--class 5", "TaxClass", 5},
        {"--children 2.5", "ChildAllowances", 2.5},
        {"--gross 30001", "DirectGrossInput", 30001},
        {"--kv 14.9", "KvRate", 14.9f},
        {"--table special", "SpecialTable", 1},
        {"--table-no-sv special", "SvLiable", 0},
        {"--table-no-sv general --table general", "KvRate", 13.5},
        {"--constant-rate-mode", "ConstantRate", 0.16f},
        {"--constant-rate-mode --constant-rate 25", "ConstantRate", 0.25f},
        {"--constant-rate-mode --no-soli", "NoSoliInConstantMode", 1},
        {"--tax-card-allowance 100", "TaxCardAllowance", 1200},
        {"--knappschaft", "RvCeiling", 6350},
        {"--state east:3", "CareSaxonyFactor", 2},
        {"--state east:3 --holiday-compensation", "CareSaxonyFactor", 1},
        {"--state east:0", "StateIndex", 0},
        {"--state east:2 --state west:9", "EastStates", 0},
        {"--kv-area east", "KvArea", 1},
        {"--kv-area west", "KvArea", 0},
        {"--rv-area east", "RvCeiling", 4350},
        {"--rate-off av", "AvRate", 0},
        {"--rate-off av --rate-on av", "AvRate", 6.5},
        {"--rate-off kv --rate-on kv", "KvRate", 13.5},
        {"--kv-rounding 0", "KvRoundingScheme", 0},
        {"--marginal-options rules=1,sliding-zone=1,sv=5,tax=2", "MarginalSvVariant", 5},
        {"--marginal-options rules=1,sv=3,tax=0", "MarginalSvVariant", 0}, // refused: unchanged
        {"--age64", "RvRate", 0},
        {"--age64 --no-age64", "RvRate", 19.5},
        {"--short-term", "FlatTaxRate", 25},
        {"--church 8", "ChurchTaxRate", 8},
        {"--no-church", "ChurchTaxRate", 0},
        {"--children 2 --auto-child-benefit", "NetAdjustment3", 308},
        {"--gross 2000 --one-off 1500.5", "OneOffPayment", 1500.5},
        {"--one-off-method exact --month 2 --march-clause", "MarchClause", 1},
        {"--month 2 --one-off-method exact --march-clause --one-off-method simple", "MarchClause",
         0},
        {"--month 5 --gross 2000 --exact-defaults", "TaxableSoFar", 8000},
        {"--gross 2000 --children 1 --no-child-allowance-box", "ChildAllowanceInWageTax", 1},
        {"--year 1994 --class 1 --no-relief", "LowIncomeReliefOff", 1},
        {"--year 1994 --class 1", "LowIncomeReliefOff", 0},
        {"--month 7 Month=3", "Month", 3}, // raw fields act at their place in the order
        {"Month=3 --month 7", "Month", 7},
    };
    const engine::Case start;
    cli::CaseSession session(start);
    // The 2001/2002 rows show the amount rounded on each change of year: 3000 becomes 1533.88 and
    // switching back gives 3000.01, while --no-convert-currency keeps 3000; --tax-card-allowance
    // 100 reads back as 1200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // reset makes each row start from the same start case, so no row's words carry into the
        // next.
        session.reset(start);
        const auto bad = session.apply(words(c.line));
        // apply returns the first bad word's error, or nothing when every word acted.
        ASSERT_FALSE(bad) << bad->message;
        EXPECT_DOUBLE_EQ(field(session.calc(), c.field), c.value);
    }
}

TEST(CaseSession, WordsBeforeABadWordHaveActed) {
    const engine::Case start;
    cli::CaseSession session(start);
    // --month 13 stops the line: --class 1 before it has acted, and --class 2 after it never runs.
    const auto bad = session.apply(words("--class 1 --month 13 --class 2"));
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->message, "Wert außerhalb des Bereichs für --month: 13 (erlaubt 1 bis 12)");
    EXPECT_EQ(session.calc().profile().TaxClass, 1);
    // reset brings back the start's tax class and drops the notices gathered so far.
    session.reset(start);
    EXPECT_EQ(session.calc().profile().TaxClass, start.profile().TaxClass);
    EXPECT_TRUE(session.notices().empty());
}

} // namespace
