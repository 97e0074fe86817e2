// The Euro display: DM panel texts in, EUR panel texts out.

#include "presentation/euro_display.h"

#include "presentation/amount_text.h"

#include <gtest/gtest.h>

namespace presentation {
namespace {

using engine::Money;

// Maps a panel to its slot in AmountPanelTexts; the tests index the texts only through this cast
// of the enum value.
std::size_t at(AmountPanel panel) {
    return static_cast<std::size_t>(panel);
}

AmountPanelTexts dmPanels() {
    AmountPanelTexts texts;
    // Gives every panel ordered before Einmal0 a zero DM amount, so a panel the test never sets
    // explicitly (SoliBei) still converts, to "0,00  €".
    for (std::size_t i = 0; i < at(AmountPanel::Einmal0); ++i) {
        texts[i] = "0,00 DM";
    }
    texts[at(AmountPanel::BruttoEinkommen)] = "5.000,00 DM";
    texts[at(AmountPanel::NettoE)] = "3.000,00 DM";
    texts[at(AmountPanel::KrankBei)] = "0,01 DM";
    texts[at(AmountPanel::PauschAnz)] = ""; // a panel without amount
    // One-off panels carry no currency suffix and may end in " +" or "+" or start with "-"; the
    // expected outputs keep that sign and its spacing and convert only the number, adding
    // grouping: "2500,50 +" becomes "1.278,49 +".
    texts[at(AmountPanel::Einmal0)] = "2500,50 +";
    texts[at(AmountPanel::Einmal1)] = "1000,00";
    texts[at(AmountPanel::Einmal2)] = "-500,00";
    texts[at(AmountPanel::VL)] = "26,00+";
    return texts;
}

// A bracketed one-off keeps its brackets and any sign inside them: "(422,44)" becomes "(215,99)"
// and "(-3,59)" becomes "(-1,84)", while an unbracketed neighbour still converts normally.
TEST(EuroDisplayTest, DifferencesOfANetOneOffStayInParentheses) {
    const common::NumberFormat german = common::NumberFormat::german();
    AmountPanelTexts dm = dmPanels();
    dm[at(AmountPanel::Einmal0)] = "(422,44)";
    dm[at(AmountPanel::Einmal7)] = "(-3,59)";
    // A default Money is passed as the employer share; no VL panel is checked here, so its value
    // does not enter the expectations.
    const AmountPanelTexts eur = euroDisplayTexts(dm, Money(), false, german);
    EXPECT_EQ(eur[at(AmountPanel::Einmal0)], "(215,99)");
    EXPECT_EQ(eur[at(AmountPanel::Einmal7)], "(-1,84)");
    EXPECT_EQ(eur[at(AmountPanel::Einmal1)], "511,29");
}

// Each row converts the whole set and checks one panel: a DM-suffixed panel gains two blanks
// before "€" but none before "EUR", and a panel left empty (PauschAnz, Einmal3) stays empty.
TEST(EuroDisplayTest, ConvertsEachKindOfPanel) {
    const common::NumberFormat german = common::NumberFormat::german();
    const AmountPanelTexts dm = dmPanels();
    const struct {
        bool eurInsteadOfSymbol;
        AmountPanel panel;
        const char* expected;
    } cases[] = {
        {false, AmountPanel::NettoE, "1.533,88  €"},
        {true, AmountPanel::NettoE, "1.533,88EUR"},
        {false, AmountPanel::BruttoEinkommen, "2.556,46  €"},
        {false, AmountPanel::KrankBei, "0,01  €"},
        {false, AmountPanel::SoliBei, "0,00  €"},
        {false, AmountPanel::PauschAnz, ""},
        {false, AmountPanel::Einmal0, "1.278,49 +"},
        {false, AmountPanel::Einmal1, "511,29"},
        {false, AmountPanel::Einmal2, "-255,65"},
        {false, AmountPanel::Einmal3, ""},
        {false, AmountPanel::VL, "13,29+"},
    };
    for (const auto& c : cases) {
        // Labels a failure with the panel name and the suffix variant, since the same panel
        // appears in two rows.
        SCOPED_TRACE(std::string(kAmountPanelNames[at(c.panel)]) +
                     (c.eurInsteadOfSymbol ? " EUR" : " €"));
        const AmountPanelTexts eur =
            euroDisplayTexts(dm, Money::whole(26), c.eurInsteadOfSymbol, german);
        EXPECT_EQ(eur[at(c.panel)], c.expected);
    }
}

// A bracketed VL text is converted from the employer share passed in (26 whole DM), which gives
// the same "13,29" as the unbracketed "26,00+", now inside brackets.
TEST(EuroDisplayTest, VlInBracketsIsTakenFromTheEmployerShare) {
    AmountPanelTexts dm = dmPanels();
    dm[at(AmountPanel::VL)] = "(26,00)";
    const AmountPanelTexts eur =
        euroDisplayTexts(dm, Money::whole(26), false, common::NumberFormat::german());
    EXPECT_EQ(eur[at(AmountPanel::VL)], "(13,29)");
}

// 3000,00 DM shown in EUR reads 1.533,88; converted back as the inputs are on a change of
// year (through the "Standard" text) it is 3000,01 DM.
TEST(EuroDisplayTest, TheRoundTripThroughTheTextGainsACent) {
    const common::NumberFormat german = common::NumberFormat::german();
    // Converts a whole 3000 DM for display and formats it without a currency suffix, the text that
    // would be read back in.
    const std::string eurText = standardText(dmToEurForDisplay(Money::whole(3000)), german);
    EXPECT_EQ(eurText, "1.533,88");
    // Dereferences without a check: the test relies on the text it has just produced parsing.
    const Money eur = *parseAmountText(eurText, german);
    // 1533,88 EUR times the factor, rounded to cents, lands one cent above the DM amount it came
    // from.
    const Money dmAgain = engine::roundTwoDecimals(eur.toDouble() * static_cast<double>(EurFactor));
    EXPECT_EQ(AmountText(dmAgain, kSuffixDm, german), "3.000,01 DM");
}

} // namespace
} // namespace presentation
