/*
 * Tests reading and writing .ein income-profile records with parseEinFile and formatEinFile. The
 * fixtures cover the current layout of 89 fields, the intermediate one of 80 and the oldest one of
 * 59. Further tests edit the current fixture into forms the reader must take or refuse, cut it at
 * every length, check the size and text-length caps, and write records and read them back.
 * replaced() makes each edit and checks that its target appears exactly once, so a test cannot
 * edit nothing or the wrong place. distinctNewProfile gives a start profile whose later fields
 * differ from the defaults, so a test sees which fields a reading kept from it.
 */
#include "profiles/ein_file.h"

#include "profile_test_support.h"

#include "common/number_format.h"
#include "common/text_encoding.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using engine::IncomeProfile;
using profiles::FileGeneration;
using profiles::parseEinFile;
using namespace profiles::test;

const common::NumberFormat kGerman = common::NumberFormat::german();

// A new profile whose fields 60–89 differ from IncomeProfile's defaults, so a test sees which of
// them a reading kept.
IncomeProfile distinctNewProfile() {
    IncomeProfile p;
    p.Month = 7;
    p.Knappschaft = true;
    p.MarginalTaxOption = 1;
    p.MarginalSvVariant = 2;
    p.KvArea = 1;
    p.RvArea = 1;
    p.Deduction2 = engine::Deduction2Type::LazKonto;
    p.DirectInsuranceCapOn = false;
    p.SlidingZoneOn = true;
    p.Comment = "neu";
    return p;
}

// Each pair must match exactly once: EXPECT_NE fails when from is absent, and the second find
// fails when it repeats. An absent target leaves the text unchanged, so the test goes on to its
// other checks.
std::string replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& r) {
    for (const auto& [from, to] : r) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        EXPECT_EQ(text.find(from, at + 1), std::string::npos) << "not unique: " << from;
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

// The file keeps the three employer rates as texts in the user's notation; the reader and the
// writer know them as the fields held as double.
TEST(EinFile, TheVariantTextsAreExactlyTheThreeEmployerRates) {
    // Only stored fields are checked: the Double kind must hold for positions 64 to 66 and for no
    // other.
    for (const profiles::ProfileField& f : profiles::profileFields()) {
        if (f.isStored()) {
            EXPECT_EQ(f.kind() == profiles::FieldKind::Double, f.position >= 64 && f.position <= 66)
                << f.name;
        }
    }
}

TEST(EinFile, ReadsTheCurrentLayoutAsTheOldProgramWroteIt) {
    // distinctNewProfile as the start shows that a current file overwrites fields 60 to 89 with
    // its own values, for example Month 5 instead of 7 and Knappschaft 0 instead of set.
    const auto result = parseEinFile(fixture("current_89.ein"), distinctNewProfile());
    ASSERT_EQ(result.generation, FileGeneration::Current) << result.problem;
    EXPECT_FALSE(result.message.has_value());
    const IncomeProfile& p = result.profile;
    expectField(p, "GrossMonthly", 2500);
    expectField(p, "ChildAllowances", 1);
    expectField(p, "TaxClass", 3);
    expectField(p, "KvCeiling", 3487.5);
    expectField(p, "PvRate", 1.7);
    expectField(p, "VlEmployerShare", 6.65);
    expectField(p, "NetAdjustment1", -0.5); // written as "-.5"
    expectField(p, "StateIndex", 6);
    // Year is held as years since 1900: 104 is 2004, as the opened case's CalcYear confirms
    // elsewhere.
    expectField(p, "Year", 104);
    expectField(p, "BgRate", 1.3); // the variant text "1,3"
    expectField(p, "Levy2Rate", 0.1);
    expectField(p, "Month", 5);
    expectField(p, "MarginalRulesApply", 1); // −1 in the file
    expectField(p, "SlidingZoneOn", 1);
    expectField(p, "Knappschaft", 0);
    expectField(p, "Deduction2", 0);
    expectText(p, "Comment", "Herr Meier, Abteilung 3");
    expectText(p, "StoredText1", "");
    expectText(p, "CaseId", "4711");
    expectText(p, "MonthCaption", "2004-5");
}

TEST(EinFile, TheIntermediateLayoutKeepsTheNewProfilesLastNineFields) {
    const IncomeProfile start = distinctNewProfile();
    const auto result = parseEinFile(fixture("intermediate_80.ein"), start);
    ASSERT_EQ(result.generation, FileGeneration::Intermediate) << result.problem;
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->title, "Dateiformat");
    EXPECT_EQ(result.message->icon, common::MessageIcon::Information);
    // The problem names field 81, the first field the intermediate layout lacks.
    EXPECT_NE(result.problem.find("Feld 81"), std::string::npos) << result.problem;
    const IncomeProfile& p = result.profile;
    expectField(p, "GrossMonthly", 3000.5);
    expectField(p, "Year", 102);
    expectField(p, "Month", 11);
    expectField(p, "Knappschaft", 0); // field 80, read
    // Fields after position 80 are not in the file, so they keep the start profile's values,
    // compared through describe.
    for (const profiles::ProfileField& f : profiles::profileFields()) {
        if (f.position > 80) {
            EXPECT_EQ(describe(f, p), describe(f, start)) << f.name;
        }
    }
}

TEST(EinFile, TheOldestLayoutOpensAs1998WithoutKnappschaftAndInsuredOnTheGeneralTable) {
    struct Row {
        const char* what;
        const char* specialTable; // field 23
        bool svLiable;
    };
    const Row rows[] = {
        {"allgemeine Tabelle: sozialversichert", "0", true},
        {"besondere Tabelle: bleibt wie gelesen", "1", false},
    };
    const IncomeProfile start = distinctNewProfile();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // In the fixture, field 23 sits between 6.65 and an empty text; replacing the 0 there
        // chooses the general or the special table.
        const std::string bytes =
            replaced(fixture("oldest_59.ein"),
                     {{"6.65,0,\"\"", std::string("6.65,") + row.specialTable + ",\"\""}});
        const auto result = parseEinFile(bytes, start);
        ASSERT_EQ(result.generation, FileGeneration::Oldest) << result.problem;
        ASSERT_TRUE(result.message.has_value());
        EXPECT_EQ(result.message->title, "Dateiformat");
        const IncomeProfile& p = result.profile;
        expectField(p, "Year", 98);
        // Knappschaft reads 0 although the start profile has it set, while Month keeps the start
        // value 7, for which the oldest layout has no field.
        expectField(p, "Knappschaft", 0);
        expectField(p, "SvLiable", row.svLiable ? 1 : 0);
        expectField(p, "GrossMonthly", 4500);
        expectField(p, "TaxCardAllowance", 2400);
        expectField(p, "Month", start.Month);
        expectField(p, "SlidingZoneOn", 1);
    }
}

TEST(EinFile, AFileNoLayoutFitsIsRefusedWithTheNewProfile) {
    const IncomeProfile start = distinctNewProfile();
    for (const char* name : {"thirty_fields.ein", "truncated.ein"}) {
        SCOPED_TRACE(name);
        // Neither fixture fits a layout. The refusal carries the fixed Abbruch message and a
        // problem text, and the returned profile equals the start profile.
        const auto result = parseEinFile(fixture(name), start);
        EXPECT_FALSE(result.accepted());
        ASSERT_TRUE(result.message.has_value());
        EXPECT_EQ(result.message->title, "Abbruch");
        EXPECT_EQ(result.message->icon, common::MessageIcon::Exclamation);
        EXPECT_EQ(result.message->lines,
                  (std::vector<std::string>{
                      "Kann Datei nicht öffnen! Datenformat veraltet! Setze Werte zurück!",
                      "Bitte Daten im aktuellen Format neu speichern!"}));
        EXPECT_FALSE(result.problem.empty());
        expectSameFields(start, result.profile);
    }
}

TEST(EinFile, ACommentOfSeveralLinesIsReadWholeAndTheFieldsAfterItStayInPlace) {
    // The comment spans several lines and holds a comma inside its quotation marks; PrintText1,
    // Year and SlidingZoneOn confirm that the fields after it still land at their positions.
    const auto result = parseEinFile(fixture("multiline_comment.ein"), IncomeProfile{});
    ASSERT_EQ(result.generation, FileGeneration::Current) << result.problem;
    expectText(result.profile, "Comment", "Zeile eins\nZeile zwei, mit Komma\n\nletzte Zeile");
    expectText(result.profile, "PrintText1", "Gehaltsabrechnung Mai");
    expectField(result.profile, "Year", 104);
    expectField(result.profile, "SlidingZoneOn", 1);
}

TEST(EinFile, AWindowsFileInWindows1252IsReadAndSavedAsUtf8) {
    // The fixture's bytes are not valid UTF-8, so they are read as Windows-1252; writing the
    // profile again gives UTF-8 with the same characters.
    const auto result = parseEinFile(fixture("windows_1252.ein"), IncomeProfile{});
    ASSERT_EQ(result.generation, FileGeneration::Current) << result.problem;
    expectText(result.profile, "Comment", "Herr Müller, Straße 5 – 50 € Zuschuss");
    expectText(result.profile, "TaxFreeLabel", "steuerfreie Bezüge:");
    const auto record = profiles::formatEinFile(result.profile, kGerman);
    ASSERT_TRUE(record.status.ok()) << record.status.message();
    EXPECT_NE(record.bytes.find("\"Herr Müller, Straße 5 – 50 € Zuschuss\""), std::string::npos);
    EXPECT_TRUE(common::isValidUtf8(record.bytes));
}

// Every cut of a record reads as a record of another layout only where it ends exactly where
// that layout ends; everywhere else it is refused, never read with fields out of place.
TEST(EinFile, EveryCutOfARecordIsRefusedUnlessItEndsWhereALayoutEnds) {
    const std::string whole = fixture("current_89.ein");
    // The fixture ends in CR LF. record is the fixture without it, and cuts of that length or
    // longer read as the whole current layout.
    const std::string record = whole.substr(0, whole.size() - 2);
    // Byte offsets at which fields 59 and 80 end.
    std::size_t commas = 0;
    std::size_t end59 = 0;
    std::size_t end80 = 0;
    // A text cannot contain a quotation mark, so toggling on each one tracks whether i is inside a
    // text, where commas such as the comment's do not count.
    bool inText = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == '"') {
            inText = !inText;
        } else if (record[i] == ',' && !inText) {
            ++commas;
            // The 59th comma outside texts is the byte right after field 59, so a cut there leaves
            // exactly 59 fields.
            if (commas == 59) {
                end59 = i;
            } else if (commas == 80) {
                end80 = i;
            }
        }
    }
    ASSERT_GT(end59, 0u);
    ASSERT_GT(end80, end59);
    // Length 0 is the empty file. Every cut other than the two layout ends and the whole record
    // must give no generation at all.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const auto result = parseEinFile(whole.substr(0, length), IncomeProfile{});
        std::optional<FileGeneration> expected;
        if (length == end59) {
            expected = FileGeneration::Oldest;
        } else if (length == end80) {
            expected = FileGeneration::Intermediate;
        } else if (length >= record.size()) {
            expected = FileGeneration::Current;
        }
        EXPECT_EQ(result.generation, expected) << result.problem;
    }
}

TEST(EinFile, TheReaderTakesTheOldWritersFormsAndRefusesWhatWouldMisplaceAField) {
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, std::string>> changes;
        std::optional<FileGeneration> generation;
        const char* field = nullptr; // checked when accepted
        double value = 0;
    };
    // Rows with a generation must be accepted with field set to value, and rows with nullopt must
    // be refused. A refused row is a form that would read a field out of place or out of range,
    // such as a tax class of 7, a year of 91 or a value over Int16. Year 0 marks the oldest layout
    // and opens as 98. Setting EastStates also changes StateIndex from 6 to 3, because state 6 is
    // refused in the east states, as a later row shows.
    const Row rows[] = {
        {"0.5 mit führender Null",
         {{"2500,1,3,", "2500,0.5,3,"}},
         FileGeneration::Current,
         "ChildAllowances",
         0.5},
        {".5 ohne führende Null",
         {{"2500,1,3,", "2500,.5,3,"}},
         FileGeneration::Current,
         "ChildAllowances",
         0.5},
        {"Exponent einer Single",
         {{",1200,40,", ",1.2E+03,40,"}},
         FileGeneration::Current,
         "TaxCardAllowance",
         1200},
        {"Leerzeichen um eine Zahl",
         {{"2500,1,3,", "2500, 2 ,3,"}},
         FileGeneration::Current,
         "ChildAllowances",
         2},
        {"leeres Zahlenfeld ist 0",
         {{",1200,40,", ",1200,,"}},
         FileGeneration::Current,
         "VwlTransfer",
         0},
        {"EastStates -1 wird 1",
         {{",0,5150,", ",-1,5150,"}, {",6,0,\"2004-5\"", ",3,0,\"2004-5\""}},
         FileGeneration::Current,
         "EastStates",
         1},
        {"VlAddedToGross über 1 wird 1",
         {{"5150,0,0,3487.5", "5150,3,0,3487.5"}},
         FileGeneration::Current,
         "VlAddedToGross",
         1},
        {"#FALSE# der alten Ausgabe",
         {{",1,-1\r\n", ",1,#FALSE#\r\n"}},
         FileGeneration::Current,
         "SlidingZoneOn",
         0},
        {"#TRUE# der alten Ausgabe",
         {{",0,-1,0,0,0,1,", ",0,#TRUE#,0,0,0,1,"}},
         FileGeneration::Current,
         "MarginalRulesApply",
         1},
        {"Variantentext mit Punkt",
         {{"\"1,3\"", "\"1.3\""}},
         FileGeneration::Current,
         "BgRate",
         1.3},
        {"Variante ohne Anführungszeichen",
         {{"\"1,3\"", "1.3"}},
         FileGeneration::Current,
         "BgRate",
         1.3},
        {"leerer Variantentext ist 0", {{"\"1,3\"", "\"\""}}, FileGeneration::Current, "BgRate", 0},
        {"nur LF als Zeilenende",
         {{"-1\r\n", "-1\n"}},
         FileGeneration::Current,
         "SlidingZoneOn",
         1},
        {"Leerzeilen am Ende",
         {{"-1\r\n", "-1\r\n\r\n  \r\n"}},
         FileGeneration::Current,
         "SlidingZoneOn",
         1},
        {"Year 0 kennzeichnet das älteste Format",
         {{",0,0,104,5.5,", ",0,0,0,5.5,"}},
         FileGeneration::Oldest,
         "Year",
         98},

        {"Zahl in Anführungszeichen", {{"2500,1,3,", "2500,1,\"3\","}}, std::nullopt},
        {"Text ohne Anführungszeichen", {{"\"4711\"", "4711"}}, std::nullopt},
        {"Anführungszeichen im Text", {{"\"Herr Meier,", "\"Herr \"Meier\","}}, std::nullopt},
        {"Steuerklasse 7", {{"2500,1,3,", "2500,1,7,"}}, std::nullopt},
        {"Steuerklasse 2.5", {{"2500,1,3,", "2500,1,2.5,"}}, std::nullopt},
        {"Int16 überschritten", {{"0,0,2,\"Herr", "0,0,40000,\"Herr"}}, std::nullopt},
        {"Jahr 91", {{",0,0,104,5.5,", ",0,0,91,5.5,"}}, std::nullopt},
        {"Schalter 0.5", {{",0,5150,", ",0.5,5150,"}}, std::nullopt},
        {"Schalter über Int16", {{",0,5150,", ",32768,5150,"}}, std::nullopt},
        {"Land 6 in den neuen Bundesländern", {{",0,5150,", ",1,5150,"}}, std::nullopt},
        {"Variantentext mit Tausenderpunkt", {{"\"1,3\"", "\"1.234,5\""}}, std::nullopt},
        {"ein Feld zu viel", {{",1,-1\r\n", ",1,-1,0\r\n"}}, std::nullopt},
        {"ein Feld zu wenig", {{",1200,40,", ",1200,"}}, std::nullopt},
        {"NUL-Byte", {{"Abteilung", std::string("Abt\0ilung", 9)}}, std::nullopt},
        {"Datum der alten Ausgabe", {{"2500,1,3,", "2500,#2004-05-01#,3,"}}, std::nullopt},
    };
    const std::string base = fixture("current_89.ein");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto result = parseEinFile(replaced(base, row.changes), IncomeProfile{});
        EXPECT_EQ(result.generation, row.generation) << result.problem;
        // Only accepted rows are checked for their value; a row expected to be accepted but
        // refused has already failed above.
        if (row.generation && result.accepted()) {
            expectField(result.profile, row.field, row.value);
        }
    }
}

TEST(EinFile, AFileLargerThanOneMebibyteIsRefusedUnread) {
    std::string bytes = fixture("current_89.ein");
    // Blanks after the record's CR LF are allowed, so padding keeps the record valid: one byte
    // over kMaxEinFileSize is refused, and exactly the limit is read.
    bytes.resize(profiles::kMaxEinFileSize + 1, ' ');
    EXPECT_FALSE(parseEinFile(bytes, IncomeProfile{}).accepted());
    bytes.resize(profiles::kMaxEinFileSize);
    EXPECT_TRUE(parseEinFile(bytes, IncomeProfile{}).accepted());
}

TEST(EinFile, WritingReproducesTheOldRecordWithALeadingZero) {
    const auto read = parseEinFile(fixture("current_89.ein"), IncomeProfile{});
    ASSERT_TRUE(read.accepted()) << read.problem;
    const auto record = profiles::formatEinFile(read.profile, kGerman);
    ASSERT_TRUE(record.status.ok()) << record.status.message();
    // The old writer wrote -.5 for NetAdjustment1 and the new one writes -0.5; this is the only
    // difference from the fixture.
    EXPECT_EQ(record.bytes, replaced(fixture("current_89.ein"), {{",-.5,", ",-0.5,"}}));

    // The variant fields follow the user's decimal symbol.
    const auto english = profiles::formatEinFile(read.profile, common::NumberFormat{".", ","});
    // With a point as the decimal symbol, the three variant rates come out as the quoted texts
    // "1.3", "0" and "0.1".
    EXPECT_NE(english.bytes.find(",\"1.3\",\"0\",\"0.1\","), std::string::npos) << english.bytes;
}

TEST(EinFile, EveryStoredFieldComesBackAsWritten) {
    // Both the default profile and richProfile are written. Reading into distinctNewProfile shows
    // that every stored field comes from the file, not from the start profile.
    const IncomeProfile profiles[] = {IncomeProfile{}, richProfile()};
    for (const IncomeProfile& written : profiles) {
        const auto record = profiles::formatEinFile(written, kGerman);
        ASSERT_TRUE(record.status.ok()) << record.status.message();
        // Every record ends in CR LF, which the sequential writer's finish() appends.
        EXPECT_TRUE(record.bytes.ends_with("\r\n"));
        const auto read = parseEinFile(record.bytes, distinctNewProfile());
        ASSERT_EQ(read.generation, FileGeneration::Current) << read.problem;
        expectSameStoredFields(written, read.profile);
    }
}

TEST(EinFile, AQuotationMarkInATextIsWrittenAsAnApostrophe) {
    IncomeProfile p;
    p.Comment = "Er sagte \"ja\", dann \"nein\"";
    const auto record = profiles::formatEinFile(p, kGerman);
    ASSERT_TRUE(record.status.ok());
    const auto read = parseEinFile(record.bytes, IncomeProfile{});
    ASSERT_TRUE(read.accepted()) << read.problem;
    // The record has no escape for a quotation mark, so each one becomes an apostrophe and the
    // record stays readable.
    EXPECT_EQ(read.profile.Comment, "Er sagte 'ja', dann 'nein'");
}

TEST(EinFile, AValueTheReaderWouldRefuseIsNotWritten) {
    struct Row {
        const char* what;
        void (*spoil)(IncomeProfile&);
        const char* field;
    };
    // Each spoiled value must make formatEinFile fail with a message naming the field by number
    // and name, and must leave bytes empty.
    const Row rows[] = {
        {"Steuerklasse 9", [](IncomeProfile& p) { p.TaxClass = 9; }, "Feld 3 (TaxClass)"},
        {"Monat 13", [](IncomeProfile& p) { p.Month = 13; }, "Feld 74 (Month)"},
        {"keine Single",
         [](IncomeProfile& p) { p.KvRate = std::numeric_limits<float>::infinity(); },
         "Feld 17 (KvRate)"},
        {"kein UTF-8", [](IncomeProfile& p) { p.CaseId = "\xFF"; }, "Feld 38 (CaseId)"},
        {"Land 8 im Osten",
         [](IncomeProfile& p) {
             p.EastStates = true;
             p.StateIndex = 8;
         },
         "Feld 52 (StateIndex)"},
        // The text caps keep every record far below 1 MiB; the comment is refused first.
        {"größer als 1 MiB",
         [](IncomeProfile& p) { p.Comment.assign(profiles::kMaxEinFileSize, 'x'); },
         "Feld 28 (Comment) ist länger als 5000 Zeichen"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        IncomeProfile p;
        row.spoil(p);
        const auto record = profiles::formatEinFile(p, kGerman);
        EXPECT_FALSE(record.status.ok());
        EXPECT_NE(record.status.message().find(row.field), std::string::npos)
            << record.status.message();
        EXPECT_TRUE(record.bytes.empty());
    }
}

} // namespace

// A text field longer than its cap is a read error naming the field, whatever its length: the
// window never gets a comment of 300 000 characters to lay out.
TEST(EinFile, ATextLongerThanItsCapIsRefusedNamingTheField) {
    IncomeProfile p;
    p.Comment = "KOMMENTAR";
    p.CaseId = "KENNUNG";
    // The placeholders KOMMENTAR and KENNUNG make each quoted field unique, so replaced() can swap
    // in a text of any length.
    const std::string bytes = profiles::formatEinFile(p, kGerman).bytes;
    // 4999 'x' plus one 'ä' is exactly 5000 characters, although 'ä' takes two bytes in UTF-8, so
    // the cap counts characters; with Zeile and a line break ahead of it, the same text goes over
    // the cap.
    const std::string longComment(profiles::kMaxCommentLength - 1, 'x');
    struct Row {
        std::string field; // the quoted value replaced
        std::string text;
        std::string problem; // empty: accepted
    };
    // For CaseId, 1000 characters are read and 1001 are refused; 300000 characters in the comment
    // give the same message as a text one over its cap.
    const Row rows[] = {
        {"\"KOMMENTAR\"", longComment + "ä", ""},
        {"\"KOMMENTAR\"", "Zeile\r\n" + longComment, "Feld 28 (Comment): länger als 5000 Zeichen"},
        {"\"KOMMENTAR\"", std::string(300000, 'y'), "Feld 28 (Comment): länger als 5000 Zeichen"},
        {"\"KENNUNG\"", std::string(profiles::kMaxProfileTextLength, 'z'), ""},
        {"\"KENNUNG\"", std::string(profiles::kMaxProfileTextLength + 1, 'z'),
         "Feld 38 (CaseId): länger als 1000 Zeichen"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.problem);
        const auto result =
            parseEinFile(replaced(bytes, {{row.field, "\"" + row.text + "\""}}), IncomeProfile{});
        if (row.problem.empty()) {
            EXPECT_EQ(result.generation, FileGeneration::Current) << result.problem;
        } else {
            EXPECT_FALSE(result.accepted());
            // The problem text must match exactly: field number, name and the cap in characters.
            EXPECT_EQ(result.problem, row.problem);
        }
    }
    // What the reader would refuse is not saved.
    p.Comment = longComment + "xy";
    const profiles::EinRecord record = profiles::formatEinFile(p, kGerman);
    EXPECT_EQ(record.status.message(), "Das Einkommens-Profil kann nicht gespeichert werden: Feld "
                                       "28 (Comment) ist länger als 5000 Zeichen.");
}
