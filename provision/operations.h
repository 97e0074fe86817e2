#pragma once
// The provision operations of the "&Berechnungen" menu as dialogues with the user: the entry
// checks, the prompts, the warnings, the runs on copies of the case and what each leaves behind.
// Comparisons return what their window shows; the projection and the VWL conversion return the
// changed case, which the caller puts into the current case with one operation. Nothing here
// touches the current case.

#include "common/message.h"
#include "engine/case.h"
#include "presentation/panel_messages.h"
#include "provision/provision_messages.h"
#include "provision/variants.h"

#include <array>
#include <cstddef>
#include <optional>

namespace provision {

// What an operation needs from the user; the window side implements it with the Prompts.
class Dialogue {
public:
    virtual ~Dialogue() = default;
    // The amount typed into an input box; empty for Cancel or an empty answer. A non-numeric
    // answer is asked again by the implementation.
    virtual std::optional<Money> askAmount(const presentation::InputRequest& request) = 0;
    virtual void say(const common::Message& message) = 0;
    // A warning that "ohne &Warnungen" switches off.
    virtual void warn(const common::Message& message) = 0;
    // Yes/No with No as the default; true for Yes.
    virtual bool confirm(const common::Message& message) = 0;
    // Opens the settings dialog on its capital-forming benefits and returns the case as it
    // closed; empty when that is not possible.
    virtual std::optional<engine::Case> enterVwl() { return std::nullopt; }
};

// The comparison window's modes.
enum class ComparisonMode { Provision = 0, WageIncrease = 1, Laz = 2 };

// Columns 0–3 of the comparison window (shown in the order 0, 1, 3, 2).
inline constexpr std::size_t kColumnCount = 4;
inline constexpr std::array<std::size_t, kColumnCount> kShownColumnOrder = {0, 1, 3, 2};

struct Column {
    SlotAmounts amounts;
    Money nominal;   // the amount converted (provision row), or the raise in mode 1
    Money effective; // what reaches the provision: nominal, plus the employer's SV shares for
                     // a LAZ-Konto
};

// What a comparison leaves for its window.
struct ComparisonData {
    ComparisonMode mode = ComparisonMode::Provision;
    engine::Case base;                        // the unchanged case
    std::array<Column, kSlotCount> variants;  // mode 0: the seven variants
    std::array<Column, kColumnCount> columns; // modes 1 and 2; mode 0 column 0
    Money amount;                             // A, or the step x in mode 1
    Money netWithoutConversion;
};

// The before/after comparison: the unchanged case and the variants DV, U-Kasse, Pensionskasse,
// Pensionsfonds and (unseen) LAZ-Konto.
inline constexpr std::size_t kBeforeAfterSlots = 5;
inline constexpr std::array<Variant, kBeforeAfterSlots> kBeforeAfterVariants = {
    Variant::DirectInsurance, Variant::UKasse, Variant::Pensionskasse, Variant::Pensionsfonds,
    Variant::LazKonto};
inline constexpr std::size_t kBeforeAfterChoices = 4;

struct BeforeAfterData {
    engine::Case base;
    SlotAmounts before;
    std::array<SlotAmounts, kBeforeAfterSlots> after;
    Money amount;
    Money netWithoutConversion;
};

// The net outlay (payout before − payout after) and the tax and SV saving (A − outlay).
Money netOutlay(const BeforeAfterData& data, std::size_t slot);
Money saving(const BeforeAfterData& data, std::size_t slot);

// The seven variants for amount, in the order the program runs them.
ComparisonData compareVariants(const engine::Case& c, Money amount);
BeforeAfterData compareBeforeAfter(const engine::Case& c, Money amount);
ComparisonData compareLaz(const engine::Case& c, Money amount);
ComparisonData compareWageIncreases(const engine::Case& c, Money step);

std::optional<ComparisonData> runGrossComparison(const engine::Case& c, Dialogue& dialogue,
                                                 const TextStyle& style);
std::optional<ComparisonData> runNetComparison(const engine::Case& c, Dialogue& dialogue,
                                               const TextStyle& style);
std::optional<ComparisonData> runLazGrossComparison(const engine::Case& c, Dialogue& dialogue,
                                                    const TextStyle& style);
std::optional<ComparisonData> runLazTotalComparison(const engine::Case& c, Dialogue& dialogue,
                                                    const TextStyle& style);
std::optional<BeforeAfterData> runBeforeAfterComparison(const engine::Case& c, Dialogue& dialogue,
                                                        const TextStyle& style);
std::optional<ComparisonData> runWageIncreaseComparison(const engine::Case& c, Dialogue& dialogue,
                                                        const TextStyle& style);

// The net-waiver projection of kind U-Kasse or LAZ-Konto with its "Noch einmal?" loop: the case
// with the first accepted result, empty when nothing was found (Cancel, 0, a refusal).
std::optional<engine::Case> runProjection(const engine::Case& c, engine::Deduction2Type kind,
                                          Dialogue& dialogue, const TextStyle& style);

// The VWL conversion into kind U-Kasse, Pensionskasse or Pensionsfonds: the converted case, or
// empty when it was refused.
std::optional<engine::Case> runVwlConversion(const engine::Case& c, engine::Deduction2Type kind,
                                             Dialogue& dialogue, const TextStyle& style);

// The name of a conversion kind in the VWL messages.
std::string_view kindName(engine::Deduction2Type kind);

} // namespace provision
