/*
 * Checks the text lines that buildReport makes from a Case and a ReportRequest, how
 * printSettingsFrom clamps margins and font size, the reportKindOf and boldBody mappings, and how
 * reportTextLines flattens a report into page text. Every test starts from the same neutral case:
 * tax class 1, no child allowances, no church tax and a gross of 3000. The table-driven test
 * builds a fresh Case and request for each row, so a row's changes never reach the next row.
 * Expected strings are assembled with pad(), which keeps the column widths of the fixed-width
 * layout visible in the test.
 */
#include "output/report_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace output {
namespace {

using engine::Money;

engine::StartValues startValues() {
    engine::StartValues start;
    start.newCase.taxClass = 1;
    start.newCase.childAllowances = 0;
    start.newCase.churchLiable = false;
    return start;
}

ReportRequest request() {
    ReportRequest r;
    r.settings.footerStartText = "\"Gehaltora 2004 [Neue Datei]\" V 11.03";
    r.settings.footerLines = {"Ohne Gewähr.", "", "Zeile 3", "Zeile 4"};
    r.printDate = "15.06.2004";
    return r;
}

// Blanks spell out the gaps between fields, so each expected line shows its column widths.
std::string pad(std::size_t n) {
    return std::string(n, ' ');
}

// Only the listed (index, text) pairs are compared, so a row names just the lines its change
// affects. title1 keeps the full report's title unless a row for another report kind sets its own.
struct Row {
    const char* name;
    std::function<void(engine::Case&, ReportRequest&)> setUp;
    std::vector<std::pair<std::size_t, std::string>> lines;
    std::string title1 = "Report eines Einkommensprofils";
};

TEST(ReportLines, LinesOfTheThreeKindsFollowTheCase) {
    // One blank, the caption padded to 32, one blank, and then "3.000,00  €" right-aligned in 12:
    // 1 + 32 + 1 + 12 = 46 characters. The "  €" suffix is used because 2004 is a Euro year.
    const std::string gross2004 = " Monatseinkommen (Brutto):" + pad(7) + "  3.000,00  €";
    const Row rows[] = {
        {"full report, 2004",
         [](engine::Case&, ReportRequest&) {},
         {{0, "\n"},
          {1, "allgemeine Tabelle"},
          {2,
           "Steuerklasse:" + pad(10) + "    1" + pad(5) + "Kinderfreibeträge:" + pad(5) + "    0"},
          {3, "Kirchensteuerpflicht:" + pad(11) + " nein"},
          {4, "weiterer eingetragener Freibetrag:   " + pad(8) + "0  € (Monat)"},
          {6, ""},
          {9, ""},
          {12, "\n"},
          {13, "Einkommen und Abgaben:"},
          {14, std::string(45, '=')},
          {15, gross2004},
          {17, " davon Sonderzahlungen:  " + pad(9) + "     0,00  €"},
          {40, std::string(45, '=')},
          {43, "\n"},
          {47, ""},
          {53, "\"Gehaltora 2004 [Neue Datei]\" V 11.03 für Steuerjahr 2004 gedruckt am "
               "15.06.2004"},
          {54, ""},
          {55, "Ohne Gewähr."},
          {58, "Zeile 4"}}},
        {"the EUR column in a DM year",
         [](engine::Case& c, ReportRequest& r) {
             // 1999 is a DM year. The gross is set again after the year change, so the DM line
             // shows 3.000,00. Turning on withEuro adds a 14-wide Euro column: 3000 DM / 1.95583 =
             // 1533.875…, which is shown as 1.533,88. The rule below the header widens from 45 to
             // 59 characters to match.
             c.selectYear(engine::CalcYear::fromYear(1999), false);
             c.setGross(Money::whole(3000));
             r.settings.withEuro = true;
         },
         {{13, "Einkommen und Abgaben (Angaben in Euro zur Information):"},
          {14, std::string(59, '=')},
          {15, " Monatseinkommen (Brutto):" + pad(7) + "  3.000,00 DM" + "   1.533,88  €"}}},
        {"no EUR column in an EUR year",
         [](engine::Case&, ReportRequest& r) { r.settings.withEuro = true; },
         {{13, "Einkommen und Abgaben:"}, {14, std::string(45, '=')}, {15, gross2004}}},
        {"constant rate",
         [](engine::Case& c, ReportRequest&) {
             c.setConstantRateMode(true);
             c.setConstantRatePercent(25);
             c.setNoSoli(true);
         },
         {{1, "Berechnung erfolgt mit einem"},
          {2, "konstanten Steuersatz von    25%"},
          {4, "ohne Solidaritätszuschlag berechnet"},
          {5, ""}}},
        {"a mini job from April 2003",
         [](engine::Case& c, ReportRequest&) {
             // ASSERT_EQ inside the lambda returns only from setUp. If it fails, the loop still
             // builds and checks this row's report.
             c.setGross(Money::whole(300));
             engine::MarginalOptions options;
             options.rulesApply = true;
             ASSERT_EQ(c.setMarginalOptions(options), engine::MarginalOptionsError::None);
         },
         {{1, ""},
          {3, ""},
          {4, "MiniJob (geringfügige Beschäftigung)"},
          {5, "Pauschalsteuer 2% (AG)"},
          {6, "pauschale Abgaben KV 11% RV 12% durch AG"},
          {7, ""},
          {8, ""}}},
        {"a comment of eight lines prints six",
         [](engine::Case& c, ReportRequest&) {
             c.profile().Comment = "Frau\r\nErika Muster\rHauptstr. 1\n12345 Stadt\n5\n6\n7\n8";
         },
         {{47, "Frau"},
          {48, "Erika Muster"},
          {49, "Hauptstr. 1"},
          {50, "12345 Stadt"},
          {51, "5"},
          {52, "6 7 8"}}},
        {"income statement: the address in the letter head",
         [](engine::Case& c, ReportRequest& r) {
             r.kind = ReportKind::IncomeStatement;
             c.profile().MonthCaption = "Juni";
             c.profile().Comment = "Frau\nErika Muster\nHauptstr. 1";
         },
         {{0, ""},
          {1, ""},
          {2, "\n"},
          {3, "Frau"},
          {4, "Erika Muster"},
          {5, "Hauptstr. 1"},
          {6, ""},
          {9, "\n"},
          {10, "allgemeine Tabelle"},
          {24, gross2004},
          {52, "\n"}},
         "Einkommensnachweis für Monat Juni"},
        {"personnel-cost overview",
         [](engine::Case& c, ReportRequest& r) {
             r.kind = ReportKind::PersonnelCost;
             c.profile().MonthCaption = "Juni";
         },
         {{22, "Übersicht zu den Personalkosten:"},
          {23, std::string(45, '=')},
          {24, " gezahltes Brutto:" + pad(15) + "  3.000,00  €"},
          {30, "dadurch entstehen folgende Lohnnebenkosten:"},
          {31, " Pauschalsteuer:" + pad(18) + "     0,00  €"},
          {43, std::string(45, '=')},
          {44, ""},
          {46, ""},
          {52, ""}},
         "Personalkosten für Monat Juni"},
        {"footer off",
         [](engine::Case&, ReportRequest& r) { r.settings.footerOn = false; },
         {{53, ""}, {55, ""}, {58, ""}}},
    };
    // SCOPED_TRACE names the row in each failure message, because all rows share a single test.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Case c(startValues(), 6);
        // The gross is set before setUp, so a row can replace it, as the DM-year row does.
        c.setGross(Money::whole(3000));
        ReportRequest r = request();
        row.setUp(c, r);
        const Report report = buildReport(c, r);
        EXPECT_EQ(report.title1, row.title1);
        for (const auto& [index, text] : row.lines) {
            EXPECT_EQ(report.lines[index], text) << "line " << index;
        }
    }
}

// Checks the shape of the amount lines in the default full report, not their values. Every listed
// index must follow the 46-character layout.
TEST(ReportLines, PanelsAndTheirCaptionsStandInTheAmountLines) {
    engine::Case c(startValues(), 6);
    c.setGross(Money::whole(3000));
    const Report report = buildReport(c, request());
    // Every amount line: a blank, the caption in 32, a blank, the amount in 12.
    for (const std::size_t index : {15u, 21u, 24u, 25u, 26u, 29u, 30u, 31u, 32u, 41u}) {
        SCOPED_TRACE(index);
        const std::string& line = report.lines[index];
        // The minimum length is 1 + 32 + 1 + 12.
        ASSERT_GE(line.size(), 46u);
        EXPECT_EQ(line[0], ' ');
        EXPECT_TRUE(line.ends_with("  €")) << line;
    }
    // " Lohnsteuer:" is 12 characters; 21 more blanks make the 33-character caption field, and the
    // next blank separates it from the amount.
    EXPECT_TRUE(report.lines[24].starts_with(" Lohnsteuer:" + pad(21) + " "));
    EXPECT_TRUE(report.lines[31].starts_with(" Krankenvers.:"));
    EXPECT_TRUE(report.lines[46].starts_with(" Nach Abgaben verbleiben:"));
    // The remaining-share line ends in a percent sign and carries its own line break.
    EXPECT_TRUE(report.lines[46].ends_with(" %\n"));
}

// A gross of 5000 lies above the ceiling. The assertions first confirm that the case itself
// computed the voluntary contribution, so the report lines can be compared against fixed numbers.
TEST(ReportLines, VoluntaryHealthInsuranceShowsItsContributionsAndTheSubsidy) {
    engine::Case c(startValues(), 6);
    c.setGross(Money::whole(5000));
    // Above the ceiling the case computes its voluntary contributions and the subsidies.
    ASSERT_TRUE(c.result().KvAboveCeiling);
    ASSERT_EQ(c.profile().KvVoluntaryContribution, 470.82f);
    const Report report = buildReport(c, request());
    EXPECT_EQ(report.lines[31], " Krankenversicherung freiwillig:" + pad(2) + "   470,82  €");
    EXPECT_EQ(report.lines[32], " Pflegeversicherung freiwillig:" + pad(3) + "    59,28  €");
    // The employer's reimbursement line ends in " +" after the suffix, which makes it one
    // character longer than the other amount lines.
    EXPECT_EQ(report.lines[33], " Arbeitgebererstattung:" + pad(11) + "   265,05  € +");
}

// The rows expect both margins to be clamped to 0–100 and the font size to 8–12. For example, 150
// becomes 100, −3 becomes 0, 20 becomes 12 and 3 becomes 8. Values already in range stay
// unchanged, including the bounds 0, 100 and 8.
TEST(ReportLines, PrintSettingsAreClampedWhereTheyAreFormed) {
    common::StartSettings start;
    struct Row {
        int top, left, size;
        int wantTop, wantLeft, wantSize;
    };
    const Row rows[] = {{5, 20, 11, 5, 20, 11},
                        {150, 101, 20, 100, 100, 12},
                        {-3, -1, 3, 0, 0, 8},
                        {0, 100, 8, 0, 100, 8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.top);
        start.marginTop = row.top;
        start.marginLeft = row.left;
        start.fontSize = row.size;
        const PrintSettings s = printSettingsFrom(start);
        EXPECT_EQ(s.topMargin, row.wantTop);
        EXPECT_EQ(s.leftMargin, row.wantLeft);
        EXPECT_EQ(s.fontSize, row.wantSize);
    }
    // An unknown kind such as 7 maps to the full report, the same as 0.
    EXPECT_EQ(reportKindOf(0), ReportKind::Full);
    EXPECT_EQ(reportKindOf(7), ReportKind::Full);
    EXPECT_EQ(reportKindOf(3), ReportKind::PersonnelCost);
    EXPECT_TRUE(boldBody(0));
    EXPECT_TRUE(boldBody(4));
    EXPECT_FALSE(boldBody(1));
}

// The page text starts with the title and PrintText2, then has empty lines before the table, and
// ends with the last footer line. No line may keep a newline, so any breaks inside report lines
// are split into separate lines.
TEST(ReportLines, TheTextOfThePageExpandsBreaksAndEndsWithTheFooter) {
    engine::Case c(startValues(), 6);
    c.setGross(Money::whole(3000));
    c.profile().PrintText2 = "für Erika Muster";
    const Report report = buildReport(c, request());
    const std::vector<std::string> text = reportTextLines(report);
    ASSERT_GT(text.size(), 10u);
    EXPECT_EQ(text[0], "Report eines Einkommensprofils");
    EXPECT_EQ(text[1], "für Erika Muster");
    EXPECT_EQ(text[2], "");
    EXPECT_EQ(text[3], "");
    EXPECT_EQ(text[4], "allgemeine Tabelle");
    EXPECT_EQ(text.back(), "Zeile 4");
    for (const std::string& line : text) {
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace output
