#pragma once
// What the comparison window shows, copies and prints: its cells as a pure function of the
// comparison's amounts, the chosen variants and the EUR view, the text for the clipboard and
// the printed page. Differences are taken on the amounts rounded to cents.

#include "output/page_model.h"
#include "output/print_settings.h"
#include "provision/operations.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace provision {

enum class Row : std::size_t {
    WageTax,
    Soli,
    ChurchTax,
    FlatTax,
    Kv,
    Rv,
    Av,
    Pv,
    Provision,     // "Altersvorsorge:", "Lohnerhöhung", "nom. Einzahlung"
    EffectiveCost, // "effektiver Aufwand:", "Monatsbrutto"
    Payout,
    NetChange,
    EmployerCost, // "Personalkosten:", "Einzahlung eff."
    CostChange,
};
inline constexpr std::size_t kRowCount = 14;

// The list positions of the first, second and third comparison column (columns 1, 3 and 2).
using Choice = std::array<std::size_t, 3>;
inline constexpr Choice kDefaultChoice = {0, 2, 3};
// The column numbers of the first, second and third comparison column.
inline constexpr std::array<std::size_t, 3> kChoiceColumns = {1, 3, 2};

// The entries of the variant lists: 0–4, and "LAZ-Konto" only while it is shown.
std::size_t listEntries(bool lazHidden);
// A stored position beyond the last entry is the last entry.
std::size_t clampedChoice(long long stored, bool lazHidden);

struct ComparisonView {
    std::string taxClass; // the label above the columns
    std::string gross;
    std::string netWithoutConversion;
    std::string amount;
    // By row, then by column number 0–3; an empty text is an empty cell.
    std::array<std::array<std::string, kColumnCount>, kRowCount> cells;
};

// The columns as the window shows them: mode 0 takes the chosen slots, modes 1 and 2 their
// fixed columns. In the EUR view (DM years only) every amount, differences included, is
// converted and carries the EUR unit.
std::array<Column, kColumnCount> shownColumns(const ComparisonData& data, const Choice& choice);
ComparisonView comparisonView(const ComparisonData& data, const Choice& choice, bool euroView,
                              const TextStyle& style);

// The label above the columns: "Steuerklasse x", for classes up to 4 followed by " / " and the
// child allowances.
std::string taxClassLabel(const engine::IncomeProfile& p, const common::NumberFormat& format);

// The sub-heading under a list: "Betrag ist im Brutto enthalten!" for "DV AG-finanziert".
std::string subHeading(std::size_t slot);

// "Text -> &Zwischenablage": 16 lines, each ending in CR LF, cells separated by TAB.
std::string comparisonText(const ComparisonData& data, const Choice& choice,
                           const ComparisonView& view, bool hideEmployerEffect);

// The printed page of the comparison window.
output::Document comparisonDocument(const ComparisonData& data, const Choice& choice,
                                    const ComparisonView& view, bool hideEmployerEffect,
                                    const output::PrintSettings& print, const std::string& date,
                                    const TextStyle& style);

// The before/after window: cells of the before and the after column for the chosen slot.
enum class BeforeAfterRow : std::size_t {
    WageTax,
    Soli,
    ChurchTax,
    FlatTax,
    Kv,
    Rv,
    Av,
    Pv,
    Payout,
};
inline constexpr std::size_t kBeforeAfterRowCount = 9;

struct BeforeAfterView {
    std::array<std::string, 4> information; // the information box
    std::string allowances;                 // class " / " child allowances
    std::string gross;
    std::string amount;
    std::string grossAfter; // gross − A
    std::array<std::string, kBeforeAfterRowCount> before;
    std::array<std::string, kBeforeAfterRowCount> after;
    std::string outlay;
    std::string saving;
};

BeforeAfterView beforeAfterView(const BeforeAfterData& data, std::size_t choice,
                                const TextStyle& style);
// The information box: class and allowances, health rate, church rate, state.
std::array<std::string, 4> caseInformation(const engine::IncomeProfile& p,
                                           const common::NumberFormat& format);
std::string beforeAfterText(const BeforeAfterData& data, std::size_t choice,
                            const BeforeAfterView& view, const std::string& name);
output::Document beforeAfterDocument(const BeforeAfterData& data, std::size_t choice,
                                     const BeforeAfterView& view, const std::string& name,
                                     const output::PrintSettings& print, const std::string& date,
                                     const TextStyle& style);

} // namespace provision
