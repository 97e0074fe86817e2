#pragma once
// Statistics 1992–2002: the current case computed with one monthly gross in each of the eleven
// years, unchanged or raised by the average agreed wage increases, collected in EUR beside a
// price index, a wage index, a net index and a personnel-cost index. The run works on a copy of
// the case; the case itself is never touched.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"
#include "engine/money.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calculators {

inline constexpr std::size_t kStatisticsYears = 11; // 1992 … 2002
inline constexpr int kStatisticsFirstYear = 1992;

// Average health-insurance rate, wage index and price index of 1992 … 2002.
inline constexpr std::array<double, kStatisticsYears> kAverageKvRates = {
    12.74, 13.41, 13.26, 13.24, 13.48, 13.51, 13.56, 13.54, 13.52, 13.56, 14.02};
inline constexpr std::array<double, kStatisticsYears> kWageIndex = {
    100, 104.1, 105.6, 108.7, 112.5, 114.1, 116.3, 119.2, 121.9, 124.7, 127.5};
inline constexpr std::array<double, kStatisticsYears> kPriceIndex = {
    100, 104.4, 107.2, 109.1, 110.7, 112.8, 113.8, 114.5, 116.1, 118.5, 120.1};

inline constexpr std::string_view kOneOffRefusal = "Vergleich nur ohne Einmalzahlungen möglich!";
inline constexpr std::string_view kRaisesQuestion =
    "Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?";
inline constexpr std::string_view kRaisesTitle = "Darstellung";
inline constexpr std::string_view kStatisticsCaption =
    "Statistische Betrachtungen zur Lohnentwicklung 1992 bis 2002";
inline constexpr std::string_view kRaisesCaptionSuffix =
    " (mittlere tarifliche Entgelterhöhungen berücksichtigt)";

// The gross prompt: text, title and default ("2000" in "Fixed").
struct StatisticsPrompt {
    std::string text;
    std::string title;
    std::string defaultText;
};
StatisticsPrompt statisticsPrompt(bool eurInsteadOfSymbol, const common::NumberFormat& format);

// The amounts of one year in EUR, as the Euro display shows a DM result.
struct StatisticsYear {
    engine::Money gross;
    engine::Money wageTax;
    engine::Money soli;
    engine::Money churchTax;
    engine::Money flatTax;
    engine::Money kv;
    engine::Money rv;
    engine::Money av;
    engine::Money pv;
    engine::Money payout;
    engine::Money childBenefit;
    engine::Money personnelCost;
};

struct StatisticsTable {
    std::array<StatisticsYear, kStatisticsYears> years;
    bool raises = false;
    std::string stateName;
    int taxClass = 1;
    float childAllowances = 0;
};

// A run ends with the table or with the message why there is none (the limit of the gross).
using StatisticsOutcome = std::variant<StatisticsTable, common::Message>;

// gross1992: the monthly gross entered, in EUR.
StatisticsOutcome runStatistics(const engine::Case& current, engine::Money gross1992, bool raises);

// The rows of the result window: caption and eleven cell texts; a cell may be empty.
enum class CellColour { Plain, Red, Green };
struct StatisticsRow {
    std::string caption;
    std::array<std::string, kStatisticsYears> cells;
    std::array<CellColour, kStatisticsYears> colours{};
};

std::string statisticsCaption(bool raises);
std::vector<StatisticsRow> statisticsRows(const StatisticsTable& table, bool inflation,
                                          bool eurInsteadOfSymbol,
                                          const common::NumberFormat& format);
std::string classLine(const StatisticsTable& table, const common::NumberFormat& format);

// The explanation of a row caption; empty where there is none.
std::string rowExplanation(std::string_view caption, int year, bool inflation,
                           const common::NumberFormat& format);
inline constexpr std::string_view kExplanationDefault =
    "Hier steht ein Erläuterungstext, wenn Sie die Maus über einige Felder bewegen";
inline constexpr std::string_view kInflationExplanation =
    "Nettoindex kann mit Preisindex korrigiert werden!";

// The table as tab-separated text with CR LF line ends.
std::string statisticsClipboardText(const StatisticsTable& table, bool inflation,
                                    bool eurInsteadOfSymbol, const common::NumberFormat& format);

} // namespace calculators
