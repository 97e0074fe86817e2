#pragma once
// The Euro display of a DM result: while EURO_Knopf is down the 23 amount panels show their
// amounts in EUR, for information only; a pure function from the DM texts to the EUR texts (the
// caller keeps the DM texts as PanelSnapshot and puts them back on release).

#include "common/number_format.h"
#include "engine/money.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace presentation {

using engine::EurFactor;

// The explanation line over the pressed Euro button.
inline constexpr std::string_view kEuroDisplayExplanation =
    "Anzeige in Euro: NUR ZUR INFORMATION (Rundungsabweichungen)";

// Refusal when converting the inputs on a change to a DM year would take the gross past the
// limit of the gross scroll bars (stop icon, title "Abbruch"). The misspelling is the
// program's own text and stays.
inline constexpr std::string_view kCurrencyChangeRefusalTitle = "Abbruch";
inline constexpr std::string_view kCurrencyChangeRefusalText =
    "Werteumrechnung nicht möglich, weil der DM-Wert gößer als 30.000,99 DM wird!";

// AmountPanels, in their order.
enum class AmountPanel : std::size_t {
    BruttoEinkommen,
    VorteilsGeld,
    Steuern,
    SoliBei,
    KirchSteuer,
    PauschAnz,
    KrankBei,
    RentBei,
    ArbeitslosBei,
    PflegeBei,
    VermLeistu,
    SonstigZuegli,
    NettoE,
    NettoP,
    Einmal0,
    Einmal1,
    Einmal2,
    Einmal3,
    Einmal4,
    Einmal5,
    Einmal6,
    Einmal7,
    VL,
};

inline constexpr std::size_t kAmountPanelCount = 23;

// The panels' object names in the main window.
inline constexpr std::array<std::string_view, kAmountPanelCount> kAmountPanelNames = {
    "BruttoEinkommen", "VorteilsGeld", "Steuern",       "SoliBei",   "KirchSteuer", "PauschAnz",
    "KrankBei",        "RentBei",      "ArbeitslosBei", "PflegeBei", "VermLeistu",  "SonstigZügli",
    "NettoE",          "NettoP",       "Einmal0",       "Einmal1",   "Einmal2",     "Einmal3",
    "Einmal4",         "Einmal5",      "Einmal6",       "Einmal7",   "VL"};

using AmountPanelTexts = std::array<std::string, kAmountPanelCount>;

// The EUR texts of the DM panel texts: the first 14 panels as "Standard" with the EUR unit,
// Einmal 0 followed by " +", Einmal 1–7 without unit, VL followed by "+" or, when it is shown in
// brackets, vlEmployerShare converted in brackets. A panel whose text is no number (an empty
// panel) stays as it was.
AmountPanelTexts euroDisplayTexts(const AmountPanelTexts& dmTexts, engine::Money vlEmployerShare,
                                  bool eurInsteadOfSymbol, const common::NumberFormat& format);

// A DM amount in EUR as the Euro display shows it: divided by EurFactor, rounded to two
// decimals.
engine::Money dmToEurForDisplay(engine::Money dm);

} // namespace presentation
