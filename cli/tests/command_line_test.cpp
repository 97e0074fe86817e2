/*
 * Tests the single-case command line end to end through runCli: the golden 2004 case, the order
 * and set of result lines, good and bad words with their messages and exit status 2, notices on
 * the error stream, the JSON layout, help and version, start settings read from an INI file in the
 * program home, saved profiles, and the --fields and --no-profile selection. Each row-table test
 * runs one independent command line per row and checks one result line, or the error text by
 * substring.
 */
#include "cli_run.h"

#include "cli/result_fields.h"
#include "common/number_chars.h"
#include "common/number_format.h"
#include "engine/case.h"
#include "profiles/ein_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cli::test::resultValue;
using cli::test::runCli;

// Gross 2000 in class 1 without church tax in 2004 gives 266.33 monthly wage tax; the batch, home
// and selection tests reuse this case and value.
TEST(CommandLine, GoldenCase2004ClassOneWithoutChurchTax) {
    const auto run = runCli(
        {"--year", "2004", "--class", "1", "--children", "0", "--no-church", "--gross", "2000"});
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(resultValue(run.out, "WageTaxMonthly"), "266.33");
    EXPECT_EQ(resultValue(run.out, "Vorsorgepauschale"), "2001");
    EXPECT_EQ(resultValue(run.out, "ChurchTaxMonthly"), "0.00");
}

// Walks the output line by line and requires the name before each tab to match resultFields at the
// same index, with no extra and no missing line.
TEST(CommandLine, PrintsEveryResultOnceInTheOrderOfTheResultTable) {
    const auto run = runCli({"--gross", "3000"});
    ASSERT_EQ(run.exit, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::size_t i = 0;
    const auto fields = cli::resultFields();
    while (std::getline(lines, line)) {
        ASSERT_LT(i, fields.size()) << line;
        EXPECT_EQ(line.substr(0, line.find('\t')), fields[i].name);
        ++i;
    }
    EXPECT_EQ(i, fields.size());
    // The first name and the twelfth from the end pin both ends of the order.
    EXPECT_EQ(fields.front().name, "TaxableBeforeAllowances");
    EXPECT_EQ(fields[fields.size() - 12].name, "NetRatio");
}

TEST(CommandLine, GoodCommandLines) {
    // An empty field skips the value check, so such a row only tests that the line is accepted.
    const struct {
        std::vector<std::string> args;
        std::string field;
        std::string value;
    } cases[] = {
        {{}, "TaxableMonthly", "0.00"},
        {{"--gross=1234.5"}, "TotalGross", "1234.50"},
        {{"--gross", "30000.99"}, "TotalGross", "30000.99"},
        {{"--gross", "30001"}, "TotalGross", "30001.00"},
        {{"--gross", "99999.99"}, "TotalGross", "99999.99"},
        {{"--gross-bars", "2500:7"}, "TotalGross", "2500.07"},
        {{"--year", "2004", "--gross", "2000", "NetAdjustment1=-50"},
         "OtherAdjustmentsShown",
         "-50.00"},
        {{"--gross", "2000", "--one-off", "1000"}, "TotalGross", "3000.00"},
        {{"--gross", "2000", "--json", "--kv", "0"}, "", ""}, // --json anywhere
        {{"--gross", "2000", "--table-no-sv", "general"}, "SvEmployeeTotal", "0.00"},
        {{"--gross", "2000", "--short-term"}, "SvEmployeeTotal", "0.00"},
        {{"--gross", "2000", "--class", "1", "--constant-rate-mode", "--constant-rate", "0"},
         "WageTaxMonthly",
         "0.00"},
        {{"--year", "2004", "--class", "1", "--gross", "2000", "--tax-card-allowance", "+2000"},
         "TaxableMonthly",
         "0.00"},
        {{"--year", "1995", "--children", "1.5", "--no-relief", "--relief"},
         "TaxableMonthly",
         "0.00"},
        {{"Comment=", "CaseId=Ä \"1\"", "--gross", "10"}, "TotalGross", "10.00"},
        {{"--year", "2004", "--gross", "399", "--marginal-options", "rules=1,sv=0,tax=0"},
         "MarginalRegime",
         "1"},
    };
    // --gross-bars 2500:7 gives 2500.07, so the part after the colon is cents; 30001 and 99999.99
    // pass here, while 100000 is refused in the next test.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto run = runCli(c.args);
        // A good line must also leave the error stream empty.
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(run.err, "");
        if (!c.field.empty()) {
            EXPECT_EQ(resultValue(run.out, c.field), c.value);
        }
    }
}

TEST(CommandLine, BadInputNamesTheWordAndExitsWithTwo) {
    // Messages are matched as substrings, so short rows such as "für --class: 9" only pin the
    // tail; the last row shows that processing stops at the first bad word, before the unknown
    // --foo.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--foo"}, "Unbekannte Option: --foo"},
        {{"--foo=3"}, "Unbekannte Option: --foo"},
        {{"--no-year"}, "Unbekannte Option: --no-year"},
        {{"--no-no-church"}, "Unbekannte Option: --no-no-church"},
        {{"Foo=1"}, "Unbekanntes Feld: Foo=1"},
        {{"taxclass=1"}, "Unbekanntes Feld: taxclass=1"},
        {{"2000"}, "Unerwartetes Wort: 2000"},
        {{"=5"}, "Unerwartetes Wort: =5"},
        {{"--year", "1991"},
         "Wert außerhalb des Bereichs für --year: 1991 (erlaubt 1992 bis 2005)"},
        {{"--year", "2006"}, "für --year: 2006"},
        {{"--year", "zwei"}, "Keine Zahl für --year: zwei"},
        {{"--year", "2004.5"}, "Ganze Zahl erwartet für --year: 2004.5"},
        {{"--year"}, "Wert fehlt für --year"},
        {{"--year", "--class", "1"}, "Wert fehlt für --year"},
        {{"--month", "0"}, "Wert außerhalb des Bereichs für --month: 0 (erlaubt 1 bis 12)"},
        {{"--month", "13"}, "für --month: 13"},
        {{"--class", "7"}, "Wert außerhalb des Bereichs für --class: 7 (erlaubt 1 bis 6)"},
        {{"--class", "0"}, "für --class: 0"},
        {{"--gross", "abc"}, "Kein Betrag für --gross: abc"},
        {{"--gross", "100000"}, "Kein Betrag für --gross: 100000"},
        {{"--gross", "12.345"}, "Kein Betrag für --gross: 12.345"},
        {{"--gross", "-5"}, "Kein Betrag für --gross: -5"},
        {{"--gross", "2000,50"}, "Kein Betrag für --gross: 2000,50"},
        {{"--kv", "nan"}, "Keine Zahl für --kv: nan"},
        {{"--kv", "inf"}, "Keine Zahl für --kv: inf"},
        {{"--kv", "1e999"}, "Keine Zahl für --kv: 1e999"},
        {{"--kv", "31"}, "für --kv: 31"},
        {{"--children", "0.3"}, "Ungültiger Wert für --children: 0.3"},
        {{"--table", "sonder"}, "Ungültiger Wert für --table: sonder (erlaubt: general|special)"},
        {{"--state", "east:6"}, "Ungültiger Wert für --state: east:6"},
        {{"--state", "nord:1"}, "Ungültiger Wert für --state: nord:1"},
        {{"--marginal-options", "rules=2"}, "Ungültiger Wert für --marginal-options: rules=2"},
        {{"--knappschaft=1"}, "--knappschaft nimmt keinen Wert"},
        {{"TaxClass=7"}, "Wert außerhalb des Bereichs für TaxClass=7 (erlaubt 1 bis 6)"},
        {{"TaxClass=x"}, "Keine Zahl für TaxClass=x"},
        {{"Month=2.5"}, "Ganze Zahl erwartet für Month=2.5"},
        {{"KvRate=nan"}, "Keine Zahl für KvRate=nan"},
        {{"NetAdjustment1=1e999"}, "Keine Zahl für NetAdjustment1=1e999"},
        {{"Comment=\xff"}, "Kein gültiges UTF-8 im Text für Comment"},
        // Fields the calculation derives from a control name the option that sets them.
        {{"LowIncomeReliefOff=1"},
         "Feld wird vom Programm abgeleitet: LowIncomeReliefOff=1 (stattdessen --no-relief)"},
        {{"LowIncomeReliefOff=0"}, "LowIncomeReliefOff=0 (stattdessen --relief)"},
        {{"ChildAllowanceInWageTax=1"},
         "ChildAllowanceInWageTax=1 (stattdessen --no-child-allowance-box)"},
        {{"ChildAllowanceInWageTax=0"}, "(stattdessen --child-allowance-box)"},
        {{"--gross", "100", "GrossMonthly=3000"}, "GrossMonthly=3000 (stattdessen --gross)"},
        {{"--batch", "--year", "2004"}, "unerwartet: --year"},
        // The first bad word stops the case, whatever follows.
        {{"--gross", "2000", "--class", "9", "--foo"}, "für --class: 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto run = runCli(c.args);
        // Every refusal exits with 2 and writes nothing to standard output.
        EXPECT_EQ(run.exit, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(CommandLine, NoticesGoToTheErrorStreamAndLeaveTheExitStatus) {
    // Notices keep exit status 0 and a full result; each carries a prefix ending in "Hinweis: ",
    // and --no-warnings suppresses them.
    const struct {
        std::vector<std::string> args;
        std::string notice; // "" for none
    } cases[] = {
        {{"--year", "2005"}, "2005 ist eine Vorschau"},
        {{"--no-warnings", "--year", "2005"}, ""},
        {{"--year", "2001", "--gross", "20000", "--year", "2002", "--gross", "20000", "--year",
          "2001"},
         "Werteumrechnung nicht möglich"},
        {{"--gross", "300", "--marginal-options", "rules=1", "--one-off", "500"},
         "Einmalzahlung bei geringfügiger Beschäftigung"},
        {{"--year", "2004", "--children", "1", "--no-child-allowance-box"}, "Maßstabsteuer"},
        {{"--marginal-options", "sv=3,tax=0"}, "2% Pauschalsteuer bei Geringverdienerregelung"},
        {{"--year", "2002", "--marginal-options", "sv=4,tax=0"},
         "Steuerfreiheit und SV-Freiheit nicht möglich"},
        {{"--year", "2003", "--gross", "2000", "--one-off", "100"}, "bis 150 EUR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto run = runCli(c.args);
        EXPECT_EQ(run.exit, 0);
        EXPECT_FALSE(run.out.empty());
        // An empty notice means the error stream must stay wholly empty.
        if (c.notice.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find("gehaltor-cli: Hinweis: "), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(c.notice), std::string::npos) << run.err;
        }
    }
}

TEST(CommandLine, JsonHoldsProfileResultAndNotices) {
    const auto run =
        runCli({"--json", "--year", "2005", "--gross", "2000", "Comment=Zeile\n\"zwei\"\x01 äß"});
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string& json = run.out;
    EXPECT_TRUE(json.starts_with("{\"profile\":{\"GrossMonthly\":2000.00,")) << json;
    // The profile holds the year as 105 for 2005, an offset of 1900, while --year takes the full
    // year.
    EXPECT_NE(json.find("\"Year\":105,"), std::string::npos);
    // The comment holds a newline, quotes, a control byte and non-ASCII letters: the JSON escapes
    // the first three and keeps the letters as they are.
    EXPECT_NE(json.find("\"Comment\":\"Zeile\\n\\\"zwei\\\"\\u0001 äß\""), std::string::npos);
    // The result object follows the profile and starts with TaxableBeforeAllowances, the first
    // result field; the notices end the object.
    EXPECT_NE(json.find("},\"result\":{\"TaxableBeforeAllowances\":2000.00,"), std::string::npos);
    EXPECT_NE(json.find("\"MarginalRegime\":false,"), std::string::npos);
    EXPECT_NE(json.find("\"AutoChildBenefit\":false},\"result\""), std::string::npos);
    EXPECT_TRUE(json.ends_with("\"notices\":[\"2005 ist eine Vorschau: nur zur Information, "
                               "nicht für Lohnabrechnungen.\"]}\n"))
        << json;
}

// --help wins over the unknown --foo after it and exits with 0.
TEST(CommandLine, HelpAndVersion) {
    const auto help = runCli({"--help", "--foo"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_TRUE(help.out.starts_with("Aufruf: gehaltor-cli"));
    const auto version = runCli({"--version"});
    EXPECT_EQ(version.exit, 0);
    EXPECT_TRUE(version.out.starts_with("gehaltor-cli "));
}

} // namespace

namespace cli {
namespace {

// The new case of the command line is the calculator's: it takes the start settings of the
// program home, and a file the calculator would stop on stops the command line too.
TEST(CommandLine, NewCaseTakesTheStartSettingsOfTheProgramHome) {
    // The home directory is named after the process id, so concurrent runs do not share it.
    const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                       ("gehaltor-cli-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    // The old value of the home variable is kept so it can be restored at the end.
    const char* previous = std::getenv("GEHALTOR_HOME");
    const std::string saved = previous ? previous : "";
    ::setenv("GEHALTOR_HOME", home.c_str(), 1);
    const auto write = [&](const std::string& text) {
        std::ofstream(home / "GEHALTOR.INI", std::ios::binary) << text;
    };

    // CR LF line ends as the INI file uses them; class 1 without church tax reproduces the golden
    // 266.33, and the rate 14,3 with a decimal comma gives 143.00, 7.15% of the 2000 gross.
    write("[Starteinstellungen]\r\nSteuerklasse=1\r\nKirchensteuerpflicht=0\r\n"
          "[folgender Zeitraum]\r\nKVB=14,3\r\n");
    const test::CliRun taxed = test::runCli({"--gross", "2000"});
    EXPECT_EQ(taxed.exit, 0) << taxed.err;
    EXPECT_EQ(test::resultValue(taxed.out, "WageTaxMonthly"), "266.33");
    EXPECT_EQ(test::resultValue(taxed.out, "KvEmployee"), "143.00");

    // A thousands separator in the KVA value makes reading the settings fail, and the run exits
    // with 2, naming the assignment of values.
    write("[folgender Zeitraum]\r\nKVA=3.487,5\r\n");
    const test::CliRun broken = test::runCli({"--gross", "2000"});
    EXPECT_EQ(broken.exit, 2);
    EXPECT_NE(broken.err.find(" Zuweisen der Werte 1 "), std::string::npos) << broken.err;

    // Only EXPECT checks come before this, so the variable is restored and the directory removed
    // even when a check fails.
    if (previous) {
        ::setenv("GEHALTOR_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("GEHALTOR_HOME");
    }
    std::filesystem::remove_all(home);
}

} // namespace
} // namespace cli

namespace cli {
namespace {

// --profile computes a saved case as the calculator shows it after opening the file.
TEST(CommandLine, ProfileOptionComputesASavedCase) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("gehaltor-cli-" + std::to_string(::getpid()) + "-Fall.ein");
    // The saved case takes class 1 as its start setting, year 2003 and a gross of 45000, written
    // in German number format.
    engine::StartValues start;
    start.newCase.taxClass = 1;
    engine::Case saved(start, 5);
    saved.selectYear(engine::CalcYear::fromYear(2003), false);
    saved.setGross(engine::Money::whole(45000));
    ASSERT_TRUE(profiles::saveEinFile(file, saved.profile(), common::NumberFormat::german()).ok());

    // --profile takes the file path as its only value and computes the case with no further words.
    const test::CliRun run = test::runCli({"--profile", file.string()});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(test::resultValue(run.out, "TotalGross"), "45000.00");
    // The expected tax is the saved case's own result written with two decimals, so the file round
    // trip must reproduce it exactly.
    EXPECT_EQ(test::resultValue(run.out, "WageTaxMonthly"),
              common::fixedChars(saved.result().WageTaxMonthly.toDouble(), 2));

    // A missing file exits with 2 and names --profile in the error.
    const test::CliRun missing = test::runCli({"--profile", file.string() + ".fehlt"});
    EXPECT_EQ(missing.exit, 2);
    EXPECT_NE(missing.err.find("--profile"), std::string::npos) << missing.err;
    std::filesystem::remove(file);
}

} // namespace
} // namespace cli

namespace cli {
namespace {

TEST(CommandLineSelection, FieldsAndNoProfileChooseWhatIsWritten) {
    struct Row {
        std::vector<std::string> args;
        std::string input;
        int exit;
        std::string out;
    };
    const std::vector<std::string> golden = {"--year",      "2004",    "--class", "1",
                                             "--no-church", "--gross", "2000"};
    // Puts the golden case's words before the extra ones.
    const auto with = [&golden](std::vector<std::string> more) {
        more.insert(more.begin(), golden.begin(), golden.end());
        return more;
    };
    // --fields writes only the named results, in the order given; batch text rows carry just the
    // values, and --no-profile drops the profile object from JSON. An unknown name or a missing
    // list exits with 2 and no output.
    const Row rows[] = {
        {with({"--fields", "SoliMonthly,WageTaxMonthly"}), "", 0,
         "SoliMonthly\t14.64\nWageTaxMonthly\t266.33\n"},
        {with({"--json", "--no-profile", "--fields", "WageTaxMonthly"}), "", 0,
         "{\"result\":{\"WageTaxMonthly\":266.33},\"notices\":[]}\n"},
        {{"--batch", "--fields", "WageTaxMonthly,SoliMonthly"},
         "--year 2004 --class 1 --no-church --gross 2000\n",
         0,
         "266.33\t14.64\n"},
        {{"--batch", "--json", "--no-profile", "--fields", "WageTaxMonthly"},
         "--year 2004 --class 1 --no-church --gross 2000\n",
         0,
         "{\"line\":1,\"result\":{\"WageTaxMonthly\":266.33},\"notices\":[]}\n"},
        {with({"--fields", "WageTaxMonthly,Lohnsteuer"}), "", 2, ""},
        {with({"--fields"}), "", 2, ""},
    };
    for (const Row& row : rows) {
        // The trace shows each row's last word.
        SCOPED_TRACE(row.args.back());
        std::istringstream in(row.input);
        std::ostringstream out, err;
        // runCommandLine is called directly with the row's own streams, the same call runCli
        // makes.
        EXPECT_EQ(runCommandLine(row.args, in, out, err), row.exit) << err.str();
        EXPECT_EQ(out.str(), row.out);
    }
}

} // namespace
} // namespace cli
