/*
 * Tests the statistics run over the years 1992 to 2002. runStatistics either refuses with a
 * message when a year's gross passes the limit, or returns a StatisticsTable with one column of
 * amounts per year. statisticsRows turns that table into captioned rows of cells and colours,
 * while statisticsClipboardText, statisticsPrompt and rowExplanation give the text forms. Each
 * test starts from newCase and checks the rows either against fixed strings or against values it
 * recomputes from the table itself.
 */
#include "calculators/statistics/statistics.h"

#include "common/tests/german_c_locale.h"
#include "presentation/amount_text.h"

#include <gtest/gtest.h>

namespace calculators {
namespace {

using engine::CalcYear;
using engine::Money;
const common::NumberFormat kGerman = common::NumberFormat::german();

// Every test starts from a case set to 2004.
engine::Case newCase() {
    engine::Case c;
    c.selectYear(CalcYear::fromYear(2004), true);
    return c;
}

TEST(Statistics, GrossLimitAndRaises) {
    struct Row {
        const char* name;
        int gross;
        bool raises;
        // A limitYear other than 0 names the year whose gross passes the limit, and a message is
        // expected instead of a table.
        int limitYear; // 0: all years run
        // This is the expected gross of column 10, which is 2002. It is only read when a table is
        // expected.
        std::int64_t gross2002Cents;
    };
    const Row rows[] = {
        {"12 000 with raises: 29 924,19 DM before the switch", 12000, true, 0, 1530000},
        {"13 000 with raises: 30 307,54 DM in 1999", 13000, true, 1999, 0},
        {"2 000 unchanged", 2000, false, 0, 200000},
        {"16 000 unchanged: 31 293,28 DM in 1992", 16000, false, 1992, 0},
        {"31 000 unchanged does not fit the bars in 2004", 31000, false, 2004, 0},
    };
    const engine::Case current = newCase();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const StatisticsOutcome outcome = runStatistics(current, Money::whole(r.gross), r.raises);
        if (r.limitYear != 0) {
            const auto* message = std::get_if<common::Message>(&outcome);
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->title, "Berechnung nicht möglich");
            EXPECT_EQ(message->icon, common::MessageIcon::Exclamation);
            // Up to 2001 the limit is given in DM, and later in euro with two spaces before the
            // sign. For example, 1999 gives "30000 DM!" and 2004 gives "30000  €!".
            const std::string unit = r.limitYear <= 2001 ? "30000 DM!" : "30000  €!";
            EXPECT_EQ(message->lines,
                      std::vector<std::string>{"Ein Brutto-Einkommen liegt über " + unit});
            continue;
        }
        const auto* table = std::get_if<StatisticsTable>(&outcome);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->years[0].gross, Money::whole(r.gross));
        // With raises the 2002 gross grows: 12 000 becomes 15 300,00. Without raises it stays as
        // it was: 2 000 stays 2 000,00.
        EXPECT_EQ(table->years[10].gross, Money::fromCents(r.gross2002Cents));
        EXPECT_GT(table->years[10].wageTax, Money());
        EXPECT_GT(table->years[3].kv, Money());
    }
}

TEST(Statistics, NetIndexNominalAndDeflatedWithColours) {
    engine::Case current = newCase();
    current.setChildAllowances(1);
    const auto outcome = runStatistics(current, Money::whole(2000), false);
    const auto& table = std::get<StatisticsTable>(outcome);
    for (const bool inflation : {false, true}) {
        SCOPED_TRACE(inflation ? "deflated" : "nominal");
        const auto rows = statisticsRows(table, inflation, false, kGerman);
        // There are 16 rows, and row 13 is the net index.
        ASSERT_EQ(rows.size(), 16u);
        const StatisticsRow& net = rows[13];
        EXPECT_EQ(net.caption, "Nettoindex");
        // The net index is the payout plus child benefit, taken relative to 1992.
        const double base = (table.years[0].payout + table.years[0].childBenefit).toDouble();
        for (std::size_t i = 0; i < kStatisticsYears; ++i) {
            const double value = (table.years[i].payout + table.years[i].childBenefit).toDouble();
            // The deflated run also divides by the year's price index. For example, with a value
            // equal to the base and a price index of 104,4, the ratio is 100 / 104,4 ≈ 0,95785,
            // and the cell shows "95,79 % ".
            const double ratio = value / base * (inflation ? 100 / kPriceIndex[i] : 1);
            EXPECT_EQ(net.cells[i],
                      presentation::standardText(Money::fromDouble(100 * ratio), kGerman) + " % ");
            // The colour has a tolerance of 1e-7 around a ratio of 1, so an unchanged year stays
            // plain.
            EXPECT_EQ(net.colours[i], ratio > 1.0000001   ? CellColour::Green
                                      : ratio < 0.9999999 ? CellColour::Red
                                                          : CellColour::Plain);
        }
        // The first column's ratio is exactly 1 in the nominal run. For the deflated run to show
        // the same cell, kPriceIndex[0] must be 100.
        EXPECT_EQ(net.cells[0], "100,00 % ");
    }
    // With the last flag set, the cells take another form: the 1993 price index shows one decimal
    // and no trailing space, the gross has "EUR" attached directly, and the child benefit is
    // followed by two spaces and "€".
    const auto rows = statisticsRows(table, false, true, kGerman);
    EXPECT_EQ(rows[1].cells[1], "104,4 %");
    EXPECT_EQ(rows[0].cells[0], "2.000,00EUR");
    EXPECT_EQ(rows[12].cells[0],
              presentation::standardText(table.years[0].childBenefit, kGerman) + "  €");
    EXPECT_GT(table.years[0].childBenefit, Money());
}

TEST(Statistics, IndexRowsRoundOnceFromTheExactRatio) {
    // Each ratio lies just below a half hundredth: rounded to four decimals first it would show
    // one hundredth too many.
    struct Row {
        const char* caption;
        bool inflation;
        std::int64_t baseCents;
        std::int64_t valueCents;
        const char* shown;
    };
    const Row rows[] = {
        // 6.052,11 / 6.008,55 = 100,724967 %
        {"P-Kostenindex", false, 600855, 605211, "100,72 % "},
        {"Nettoindex", false, 600855, 605211, "100,72 % "},
        // 100 · 1.040,92 / 104,4 / 1.000,00 = 99,704981 % (1993's price index 104,4)
        {"Nettoindex", true, 100000, 104092, "99,70 % "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.caption) + (r.inflation ? " deflated" : ""));
        // Every year holds the base, so only column 1 (1993) carries the ratio under test.
        StatisticsTable table;
        for (StatisticsYear& year : table.years) {
            year.personnelCost = Money::fromCents(r.baseCents);
            year.payout = Money::fromCents(r.baseCents);
        }
        table.years[1].personnelCost = Money::fromCents(r.valueCents);
        table.years[1].payout = Money::fromCents(r.valueCents);
        int found = 0;
        for (const StatisticsRow& row : statisticsRows(table, r.inflation, false, kGerman)) {
            if (row.caption == r.caption) {
                EXPECT_EQ(row.cells[1], r.shown);
                ++found;
            }
        }
        // Each caption must appear exactly once among the rows.
        EXPECT_EQ(found, 1);
    }
}

TEST(Statistics, AutomaticChildBenefitIsCountedOnce) {
    engine::Case manual = newCase();
    manual.setChildAllowances(2);
    engine::Case automatic = manual;
    automatic.setAutoChildBenefit(true);
    // A non-zero NetAdjustment3 shows that the automatic child benefit has entered the profile.
    // The equal results below then show it is not counted a second time next to the childBenefit
    // column.
    ASSERT_NE(automatic.profile().NetAdjustment3, 0.0f);
    const auto a = std::get<StatisticsTable>(runStatistics(automatic, Money::whole(2500), false));
    const auto m = std::get<StatisticsTable>(runStatistics(manual, Money::whole(2500), false));
    for (std::size_t i = 0; i < kStatisticsYears; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.years[i].payout, m.years[i].payout);
        EXPECT_EQ(a.years[i].childBenefit, m.years[i].childBenefit);
    }
}

TEST(Statistics, ACaseWithoutHealthRateKeepsItAndEmptyBasesShowNoIndex) {
    engine::Case current = newCase();
    current.chooseTable(false, true); // free of social insurance: KvRate 0
    ASSERT_EQ(current.profile().KvRate, 0.0f);
    // A KvRate of 0 is kept rather than replaced by a yearly average. With a gross of 0 the
    // personnel cost base is 0, so the index row gives empty cells instead of dividing by zero.
    const auto table = std::get<StatisticsTable>(runStatistics(current, Money(), false));
    const auto rows = statisticsRows(table, false, false, kGerman);
    for (std::size_t i = 0; i < kStatisticsYears; ++i) {
        EXPECT_EQ(table.years[i].kv, Money());
        EXPECT_EQ(rows[15].cells[i], ""); // personnel cost 0 in 1992: no index
    }
}

TEST(Statistics, ClipboardTextFramesTheRowsAndAddsTheAverageRates) {
    engine::Case current = newCase();
    current.chooseState(1); // Bayern
    current.setTaxClass(4);
    current.setChildAllowances(1.5f);
    const auto table = std::get<StatisticsTable>(runStatistics(current, Money::whole(2000), true));
    // The third argument turns on the deflated net index, which adds the inflation note at the
    // end.
    const std::string text = statisticsClipboardText(table, true, false, kGerman);
    const std::string caption =
        "Statistische Betrachtungen zur Lohnentwicklung 1992 bis 2002 (mittlere tarifliche "
        "Entgelterhöhungen berücksichtigt)\r\n\r\n\t\t1992\t1993";
    // The caption, an empty line and the year headings are joined by CR LF. The headings follow
    // two tabs, matching the empty caption and unit columns of each row.
    EXPECT_EQ(text.substr(0, caption.size()), caption);
    EXPECT_NE(text.find("\r\nLohnindex\t\t100,0 %\t104,1 %"), std::string::npos);
    // The row of average health rates shows bare numbers without a percent sign.
    EXPECT_NE(text.find("%\r\nKV-Durchschn. %\t\t12,74\t13,41"), std::string::npos);
    // The footer gives the tax class with the child allowances, then the state, then the inflation
    // note.
    EXPECT_NE(text.find("\r\n\r\nSteuerklasse: 4 / 1,5\r\nBayern\r\nNettoindex um "
                        "Inflationsindex korrigiert!\r\n"),
              std::string::npos);
}

TEST(Statistics, PromptAndExplanations) {
    const StatisticsPrompt prompt = statisticsPrompt(true, kGerman);
    EXPECT_EQ(prompt.title, "Bruttoentgelt in EUR (max. 12.000)");
    // The default has no thousands separator, while the limit in the title has one.
    EXPECT_EQ(prompt.defaultText, "2000,00");
    EXPECT_EQ(rowExplanation("KV-Beitrag", 2002, false, kGerman),
              "Durchschnittlicher Krankenversicherungsbeitragssatz von 14,02 %");
    EXPECT_EQ(rowExplanation("Nettoindex", 1995, false, kGerman),
              "Index des verfügbaren Nettoeinkommens (incl. Kindergeld), nominell");
    // A caption without an explanation gives an empty string.
    EXPECT_EQ(rowExplanation("Brutto", 1995, false, kGerman), "");
}

// The window is a Qt program, whose C locale follows a German environment: the rows stay the
// same, each index with the decimal symbol of the format it is given.
TEST(Statistics, RowsIgnoreAGermanCLocale) {
    const auto outcome = runStatistics(newCase(), Money::whole(2000), false);
    const auto& table = std::get<StatisticsTable>(outcome);
    // The second format uses a point as its decimal, so each localised cell is checked against the
    // format's own symbol.
    const common::NumberFormat formats[] = {kGerman, common::NumberFormat{".", ","}};
    for (const common::NumberFormat& format : formats) {
        SCOPED_TRACE("decimal " + format.decimal);
        const std::vector<StatisticsRow> plain = statisticsRows(table, true, false, format);
        ASSERT_EQ(plain[1].caption, "Preisindex");
        EXPECT_NE(plain[1].cells[3].find(format.decimal), std::string::npos) << plain[1].cells[3];
        // It is created only after the plain rows, so the comparison is between rows built without
        // and with the German C locale.
        const common::test::GermanCLocale german;
        const std::vector<StatisticsRow> localised = statisticsRows(table, true, false, format);
        for (std::size_t r = 0; r < plain.size(); ++r) {
            EXPECT_EQ(localised[r].cells, plain[r].cells) << plain[r].caption;
        }
    }
}

} // namespace
} // namespace calculators
