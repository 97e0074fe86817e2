// The pure parts of the window side: typed amounts, year captions, clock geometry and the
// memory status of the info window.

#include "app/clock_hands.h"
#include "app/memory_status.h"
#include "app_shared/amount_input.h"
#include "app_shared/testing/table_row.h"
#include "presentation/panel_texts.h"
#include "presentation/year_captions.h"

#include <QTest>

#include <cmath>

namespace app {

// Qt Test slots that call free functions and one validator directly, with no window shown.
class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void typedAmounts();
    void yearOptions();
    void clockHandsPointAtTheTime();
    void memoryStatusFromMeminfo();
    void healthRateHasOneDecimal();
};

// With the German format, "2000.50" still reads as 2000,50, but "1.234" reads as 1234,00, since a
// dot before three digits is taken as grouping. Spaces are trimmed and a minus is kept. "1,2,3",
// letters and empty text give no number.
void TextsTest::typedAmounts() {
    struct Row {
        const char* typed;
        std::optional<std::int64_t> cents; // empty: no number
    };
    const Row rows[] = {{"2000", 200000},    {"2000,50", 200050}, {"2.000,50", 200050},
                        {"2000.50", 200050}, {"1.234", 123400},   {" 12,5 ", 1250},
                        {"-100", -10000},    {"abc", {}},         {"", {}},
                        {"1,2,3", {}}};
    const common::NumberFormat german = common::NumberFormat::german();
    for (const Row& row : rows) {
        const std::optional<engine::Money> amount =
            parseAmount(QString::fromUtf8(row.typed), german);
        QVERIFY2(amount.has_value() == row.cents.has_value(), row.typed);
        if (amount) {
            QVERIFY2(amount->cents() == *row.cents, row.typed);
        }
    }
    // validate takes its text and position by reference, so they are non-const variables; one
    // position is reused for both calls.
    AmountValidator validator;
    int position = 0;
    QString digits = QStringLiteral("12.345,6");
    QString letters = QStringLiteral("12a");
    QCOMPARE(validator.validate(digits, position), QValidator::Acceptable);
    QCOMPARE(validator.validate(letters, position), QValidator::Invalid);
}

void TextsTest::yearOptions() {
    struct Row {
        std::size_t index;
        const char* caption;
        int year;
    };
    const Row rows[] = {
        {0, "92", 1992}, {7, "99", 1999}, {8, "00", 2000}, {12, "04", 2004}, {13, "??05", 2005}};
    for (const Row& row : rows) {
        const TableRow tableRow(QString::fromLatin1(row.caption));
        QCOMPARE(QString::fromStdString(presentation::yearOptionCaption(row.index)),
                 QString::fromLatin1(row.caption));
        QCOMPARE(presentation::yearOfOptionCaption(row.caption), row.year);
    }
    QCOMPARE(QString::fromStdString(presentation::yearOptionStatus("??05")),
             QStringLiteral("Schaltet auf das Jahr 2005 um!"));
    QCOMPARE(presentation::startMonth(1), 12);
    QCOMPARE(presentation::startMonth(7), 6);
}

// The tips below put the centre at (50, 50). The hour tip at x 80 is 30 from the centre, the
// minute tip at y 7.5 is 42.5 from it, and the second tip at y 100 is 50 from it.
void TextsTest::clockHandsPointAtTheTime() {
    // 3:00:30 on a face of 100 × 100: hour hand right, minute hand up, second hand down.
    const auto hands = clockHands(3, 0, 30, 100, 100);
    QVERIFY(std::abs(hands[0].x2 - 80) < 0.01 && std::abs(hands[0].y2 - 50) < 0.01);
    QVERIFY(std::abs(hands[1].x2 - 50) < 0.01 && std::abs(hands[1].y2 - 7.5) < 0.01);
    QVERIFY(std::abs(hands[2].x2 - 50) < 0.01 && std::abs(hands[2].y2 - 100) < 0.01);
    QCOMPARE(hands[0].width, 5);
    // The hour hand moves in five-minute steps: 3:04 and 3:00 agree, 3:05 does not.
    QCOMPARE(clockHands(3, 4, 0, 100, 100)[0].y2, hands[0].y2);
    QVERIFY(clockHands(3, 5, 0, 100, 100)[0].y2 > hands[0].y2);
    // Mark 0 is 4 wide and mark 5 is 1 wide, and mark 5 spans more vertically than mark 1.
    const auto marks = clockFaceMarks(100, 100);
    QCOMPARE(marks[0].width, 4);
    QCOMPARE(marks[5].width, 1);
    QVERIFY(std::abs(marks[5].y1 - marks[5].y2) > std::abs(marks[1].y1 - marks[1].y2));
}

// kB values are multiplied by 1024. Free physical memory comes from MemAvailable: 250 × 1024 =
// 256000. Used memory is (1000 − 250) / 1000 = 75 %. Free virtual memory is (250 + 300) × 1024 =
// 563200. Empty input still yields eight lines.
void TextsTest::memoryStatusFromMeminfo() {
    const char* meminfo = "MemTotal:        1000 kB\nMemFree:  100 kB\nMemAvailable:     250 kB\n"
                          "SwapTotal:        400 kB\nSwapFree:   300 kB\n";
    const std::vector<std::string> lines = memoryStatusLines(meminfo);
    QCOMPARE(lines.size(), std::size_t{8});
    QCOMPARE(QString::fromStdString(lines[1]),
             QStringLiteral("Physischer Speicher:      1024000 Bytes"));
    QCOMPARE(QString::fromStdString(lines[2]),
             QStringLiteral("Freier phys. Speicher:    256000 Bytes"));
    QCOMPARE(QString::fromStdString(lines[3]), QStringLiteral("Belegter Hauptspeicher:   75 % "));
    QCOMPARE(QString::fromStdString(lines[7]),
             QStringLiteral("Freier virt. Speicher:    563200 Bytes"));
    QCOMPARE(memoryStatusLines("").size(), std::size_t{8});
}

// The rate is printed with exactly one decimal and the German comma, and zero prints as "0,0".
void TextsTest::healthRateHasOneDecimal() {
    const common::NumberFormat german = common::NumberFormat::german();
    QCOMPARE(QString::fromStdString(presentation::healthRateText(13.5f, german)),
             QStringLiteral("13,5"));
    QCOMPARE(QString::fromStdString(presentation::healthRateText(14.2f, german)),
             QStringLiteral("14,2"));
    QCOMPARE(QString::fromStdString(presentation::healthRateText(0.0f, german)),
             QStringLiteral("0,0"));
}

} // namespace app

QTEST_MAIN(app::TextsTest)
#include "texts_test.moc"
