/*
 * Tests the comma-separated record files for hourly-wage tables and company cars. A layout gives
 * the kind and name of each field, parseRecord reads one line against it, and the typed readers
 * and writers convert tables and cars to and from those values. The cases cover round trips
 * through real files, Windows-1252 input, and records with too few, too many or shifted fields.
 * They also cover Boolean spellings, wrong-kind values with messages that name the field, writers
 * refusing what the reader refuses, and files that are missing, too large, binary or a directory.
 */
#include "profiles/company_car_file.h"
#include "profiles/hourly_wage_file.h"
#include "profiles/record_file.h"

#include "profile_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace profiles;
using profiles::test::fixture;
using profiles::test::readBytes;
using profiles::test::TempHome;
using profiles::test::writeBytes;

// One valid field per field of the layout: quoted texts and numbers, #TRUE# for Booleans.
std::vector<std::string> validTokens(const RecordLayout& layout) {
    // Number tokens are quoted and use a decimal comma. For example, a Number in field 3 becomes
    // "3,5", so every token is valid and distinct.
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        switch (layout.fields[i].kind) {
        case RecordFieldKind::Text:
            tokens.push_back("\"T" + std::to_string(i + 1) + "\"");
            break;
        case RecordFieldKind::Number:
            tokens.push_back("\"" + std::to_string(i + 1) + ",5\"");
            break;
        case RecordFieldKind::Boolean:
            tokens.push_back("#TRUE#");
            break;
        }
    }
    return tokens;
}

std::string record(const std::vector<std::string>& tokens) {
    std::string line;
    for (const std::string& token : tokens) {
        // A comma goes before every token except the first, and the record ends in CR LF.
        line += (line.empty() ? "" : ",") + token;
    }
    return line + "\r\n";
}

// Every field with a value of its own, texts with umlauts, the euro sign and a comma.
HourlyWageTable richTable() {
    HourlyWageTable t;
    // The title holds a comma, quotation marks, a dash and the euro sign, so it exercises both
    // quoting and encoding; the quotation marks do not survive the file.
    t.title = "Juli, Schicht \"B\" – 50 €";
    for (std::size_t line = 0; line < HourlyWageTable::kLines; ++line) {
        t.hours[line] = std::to_string(150 + line);
        t.wages[line] = std::to_string(12 + line) + ",5" + std::to_string(line);
        for (std::size_t column = 0; column < HourlyWageTable::kColumns; ++column) {
            // Surcharge hours use a decimal point while wages use a comma; both are kept as text.
            t.surchargeHours[column][line] = std::to_string(column) + "." + std::to_string(line);
        }
    }
    for (std::size_t part = 0; part < HourlyWageTable::kConstantParts; ++part) {
        t.constantNames[part] = "Zulage Größe " + std::to_string(part);
        // Part 0 gets an empty amount, so an empty value in a number field is covered.
        t.constantAmounts[part] = part == 0 ? "" : std::to_string(100 * part);
        t.constantTaxFree[part] = part % 2 == 1;
        t.surchargePercents[part] = std::to_string(10 * part + 5);
    }
    t.columnTaxFree = {true, false, true};
    return t;
}

CompanyCar sampleCar() {
    CompanyCar car;
    car.registration = "K-ÄÖ 123";
    car.listPrice = "35999,99";
    car.tripsToWork = true;
    car.familyHomeTrips = false;
    car.privateUse = true;
    car.distanceToWork = "20";
    car.familyTripDistance = "300";
    car.familyTripsPerMonth = "4";
    car.driverToWork = true;
    car.driverFamilyTrips = false;
    return car;
}

TEST(RecordFile, TheLayoutsHaveTheirFieldCounts) {
    EXPECT_EQ(hourlyWageLayout().fields.size(), kHourlyWageFieldCount);
    EXPECT_EQ(companyCarLayout().fields.size(), kCompanyCarFieldCount);
    // Index 72 is field 73 in the one-based numbering that messages use.
    EXPECT_EQ(hourlyWageLayout().fields[72].name, "steuerfrei Spalte 5");
}

TEST(RecordFile, AnHourlyWageTableComesBackUnchangedFromItsFile) {
    const TempHome home;
    const auto path = home.path() / "juli.stt";
    HourlyWageTable table = richTable();
    ASSERT_TRUE(writeHourlyWageFile(path, table).ok());
    const HourlyWageRead read = readHourlyWageFile(path);
    ASSERT_TRUE(read.status.ok()) << read.status.message();
    // The file cannot hold a quotation mark inside a text; it is saved as an apostrophe.
    table.title = "Juli, Schicht 'B' – 50 €";
    EXPECT_EQ(read.table, table);
    const std::string bytes = readBytes(path);
    EXPECT_TRUE(bytes.starts_with("\"Juli, Schicht 'B' – 50 €\",\"150\",\"151\","));
    // The file ends with the three column flags, written as #TRUE# or #FALSE#.
    EXPECT_TRUE(bytes.ends_with(",#TRUE#,#FALSE#,#TRUE#\r\n")) << bytes;
}

TEST(RecordFile, ACarIsWrittenWithBooleansForTheBoxesAndIntegersForTheDrivers) {
    const TempHome home;
    const auto path = home.path() / "firmenwagen.ato";
    ASSERT_TRUE(writeCompanyCarFile(path, sampleCar()).ok());
    // The three boxes are written as #TRUE#/#FALSE#, and the two driver flags as the integers -1
    // and 0.
    EXPECT_EQ(readBytes(path), "\"K-ÄÖ 123\",\"35999,99\",#TRUE#,#FALSE#,#TRUE#,\"20\",\"300\","
                               "\"4\",-1,0\r\n");
    const CompanyCarRead read = readCompanyCarFile(path);
    ASSERT_TRUE(read.status.ok()) << read.status.message();
    EXPECT_EQ(read.car, sampleCar());
}

TEST(RecordFile, FilesOfTheOldProgramInWindows1252AreRead) {
    // The fixture is Windows-1252 bytes, and its texts come back as UTF-8 strings.
    const HourlyWageRead table = parseHourlyWageFile(fixture("windows_1252.stt"));
    ASSERT_TRUE(table.status.ok()) << table.status.message();
    EXPECT_EQ(table.table.title, "Juni: Überstunden Müller");
    EXPECT_EQ(table.table.hours[0], "160");
    EXPECT_EQ(table.table.wages[0], "12,50");
    EXPECT_EQ(table.table.surchargeHours[0][1], "7,5");
    EXPECT_EQ(table.table.surchargeHours[2][0], "20");
    EXPECT_EQ(table.table.constantNames[1], "Zulage für Öl");
    EXPECT_EQ(table.table.constantAmounts[0], "45,5");
    EXPECT_EQ(table.table.constantTaxFree, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(table.table.surchargePercents[3], "100");
    EXPECT_EQ(table.table.columnTaxFree, (std::array<bool, 3>{true, false, true}));

    const CompanyCarRead car = parseCompanyCarFile(fixture("windows_1252.ato"));
    ASSERT_TRUE(car.status.ok()) << car.status.message();
    EXPECT_EQ(car.car.registration, "K-ÄÖ 123");
    EXPECT_EQ(car.car.listPrice, "35999");
    EXPECT_TRUE(car.car.tripsToWork);
    EXPECT_FALSE(car.car.familyHomeTrips);
    EXPECT_TRUE(car.car.privateUse);
    EXPECT_TRUE(car.car.driverToWork);
    EXPECT_FALSE(car.car.driverFamilyTrips);
}

// A field too few or too many is refused as a whole: the values would stand in the wrong places.
TEST(RecordFile, OnlyExactlyTheLayoutsNumberOfFieldsIsRead) {
    for (const RecordLayout* layout : {&hourlyWageLayout(), &companyCarLayout()}) {
        SCOPED_TRACE(std::string(layout->description));
        const std::size_t n = layout->fields.size();
        std::vector<std::string> tokens = validTokens(*layout);
        ASSERT_TRUE(parseRecord(record(tokens), *layout).status.ok());

        // Dropping the last token must be reported as field n missing at the end of the file, with
        // the field's name from the layout.
        std::vector<std::string> fewer(tokens.begin(), tokens.end() - 1);
        RecordReadResult read = parseRecord(record(fewer), *layout);
        // A refused record gives no values at all, not a partial list.
        EXPECT_TRUE(read.values.empty());
        EXPECT_NE(read.status.message().find("Feld " + std::to_string(n) + " (" +
                                             std::string(layout->fields[n - 1].name) +
                                             "): fehlt, die Datei ist zu Ende"),
                  std::string::npos)
            << read.status.message();

        // A comma at the end promises a field that never comes.
        read = parseRecord(record(fewer) + ",", *layout);
        EXPECT_FALSE(read.status.ok());

        std::vector<std::string> more = tokens;
        more.push_back("\"x\"");
        read = parseRecord(record(more), *layout);
        EXPECT_TRUE(read.values.empty());
        EXPECT_NE(read.status.message().find("weitere Felder nach Feld " + std::to_string(n)),
                  std::string::npos)
            << read.status.message();

        // A field dropped from the middle and one appended: as many fields, but shifted.
        std::vector<std::string> shifted = tokens;
        // Removing field 2 and appending a Boolean keeps the count but moves later tokens into the
        // wrong fields. The right count alone must not let the record pass.
        shifted.erase(shifted.begin() + 1);
        shifted.push_back("#TRUE#");
        EXPECT_FALSE(parseRecord(record(shifted), *layout).status.ok());
    }
}

TEST(RecordFile, BooleansAreReadInBothFormsAndRefusedOtherwise) {
    struct Case {
        const char* token;
        std::optional<bool> expected;
    };
    // Accepted: #TRUE#/#FALSE# in either case, a whole number with surrounding spaces allowed, and
    // an empty field as false. Refused: words, fractions, 40000 and a quoted token.
    const Case cases[] = {
        {"#TRUE#", true},
        {"#false#", false},
        {"-1", true},
        {"1", true},
        {"0", false},
        {"", false},
        {" 2 ", true},
        {"yes", std::nullopt},
        {"1.5", std::nullopt},
        {"40000", std::nullopt},
        {"\"#TRUE#\"", std::nullopt},
    };
    // Field 3 is a box written as #TRUE#/#FALSE#, field 9 a driver flag written as -1/0.
    for (const std::size_t field : {2u, 8u}) {
        // Both kinds of Boolean field accept the same spellings, whichever form the writer uses
        // for them.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.token) + " in field " + std::to_string(field + 1));
            std::vector<std::string> tokens = validTokens(companyCarLayout());
            tokens[field] = c.token;
            const RecordReadResult read = parseRecord(record(tokens), companyCarLayout());
            if (c.expected) {
                ASSERT_TRUE(read.status.ok()) << read.status.message();
                EXPECT_EQ(std::get<bool>(read.values[field]), *c.expected);
            } else {
                // The message names the field one-based, so index 2 appears as "Feld 3 (".
                EXPECT_NE(read.status.message().find("Feld " + std::to_string(field + 1) + " ("),
                          std::string::npos)
                    << read.status.message();
            }
        }
    }
}

TEST(RecordFile, AValueOfTheWrongKindIsRefusedNamingTheField) {
    struct Case {
        std::size_t field; // index into the hourly-wage layout
        std::string token;
        std::string expected;
    };
    // 256 characters is one more than a text field may hold.
    const std::string tooLong(256, 'x');
    const Case cases[] = {
        {8, "\"12 Euro\"", "Feld 9 (Stundenlohn Zeile 1): keine Zahl"},
        {69, "\"1e5\"", "Feld 70 (Zuschlag in % Spalte 5): keine Zahl"},
        {1, "160", "Feld 2 (Stunden Zeile 1): Text in Anführungszeichen erwartet"},
        {60, "\"ja\"", "Feld 61 (steuerfrei fester Teil 1): Wahrheitswert erwartet"},
        {0, "\"" + tooLong + "\"", "Feld 1 (Überschrift): länger als 255 Zeichen"},
        {50, "\"a\"b", "Feld 51 (Benennung fester Teil 1): Zeichen nach dem schließenden"},
        {69, "\"1", "Feld 70 (Zuschlag in % Spalte 5): Text ohne schließendes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        std::vector<std::string> tokens = validTokens(hourlyWageLayout());
        tokens[c.field] = c.token;
        const HourlyWageRead read = parseHourlyWageFile(record(tokens));
        // Any refusal leaves the table default-constructed and starts the message with the
        // hourly-wage prefix.
        EXPECT_EQ(read.table, HourlyWageTable{});
        EXPECT_NE(read.status.message().find(c.expected), std::string::npos)
            << read.status.message();
        EXPECT_TRUE(read.status.message().starts_with(
            "Die Datei kann nicht als Stundentafel gelesen werden: "));
    }
}

// What the reader would refuse is not written, so a saved file always opens again.
TEST(RecordFile, TheWriterRefusesWhatTheReaderWouldRefuseAndKeepsTheOldFile) {
    const TempHome home;
    const auto path = home.path() / "alt.stt";
    writeBytes(path, "alt");
    HourlyWageTable table;
    table.wages[2] = "12 Euro";
    // The writer checks the values by the same rules before touching the file. wages[0] is field
    // 9, so wages[2] is field 11.
    common::Status saved = writeHourlyWageFile(path, table);
    EXPECT_EQ(saved.message(), "Die Stundentafel kann nicht gespeichert werden: Feld 11 "
                               "(Stundenlohn Zeile 3): keine Zahl.");
    table.wages[2].clear();
    // A 256-character name in constantNames[4], field 55, is over the limit.
    table.constantNames[4] = std::string(256, 'a');
    saved = writeHourlyWageFile(path, table);
    EXPECT_NE(saved.message().find("Feld 55 (Benennung fester Teil 5): länger als 255"),
              std::string::npos)
        << saved.message();
    // Neither refused write replaced the old contents.
    EXPECT_EQ(readBytes(path), "alt");

    // Exactly 255 characters is accepted and reads back equal.
    table.constantNames[4] = std::string(255, 'a');
    EXPECT_TRUE(writeHourlyWageFile(path, table).ok());
    EXPECT_EQ(readHourlyWageFile(path).table, table);
}

TEST(RecordFile, AFileThatIsNoRecordFileSaysWhy) {
    const TempHome home;
    struct Case {
        std::string name;
        std::string bytes; // not written when empty
        std::string expected;
    };
    const Case cases[] = {
        {"fehlt.ato", "", "kann nicht geöffnet werden"},
        {"gross.ato", std::string(kMaxRecordFileSize + 1, ' '), "größer als 128 KiB"},
        {"binaer.ato", std::string("\"a\0", 3), "Binärdaten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing-file case writes nothing, so reading reports that the file cannot be opened.
        if (!c.bytes.empty()) {
            writeBytes(home.path() / c.name, c.bytes);
        }
        const CompanyCarRead read = readCompanyCarFile(home.path() / c.name);
        EXPECT_NE(read.status.message().find(c.expected), std::string::npos)
            << read.status.message();
    }
    // A directory is refused as not a regular file.
    EXPECT_NE(readCompanyCarFile(home.path()).status.message().find("keine gewöhnliche Datei"),
              std::string::npos);
}

} // namespace
