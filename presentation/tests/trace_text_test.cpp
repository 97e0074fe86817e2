// Texts of a calculation trace: step and operand lines, currencies by year, the indented tree.

#include "presentation/trace_text.h"

#include <gtest/gtest.h>

namespace presentation {
namespace {

using namespace engine;

// A contribution of 1998 (DM) on a wage capped at the East ceiling.
Trace smallTrace() {
    // Step 0 sums 7500 and a negated 100, giving 7400.
    Trace t;
    t.step(TraceField::SvBaseMonthly, "beitragspflichtiges Arbeitsentgelt", TraceOp::Sum,
           TraceRounding::FourDecimals, "§ 14 SGB IV")
        .amount("Bruttolohn", 7500.0)
        .amount("steuerfreie Bezüge", 100.0, -1)
        .is(7400.0);
    // Step 1 refers to step 0 and caps it at the 1998 ceiling: 7000 × 20,3 ÷ 200 = 710,50, rounded
    // half-up to the cent.
    t.step(TraceField::RvEmployee, "RV-Beitrag des Arbeitnehmers", TraceOp::HalfShare,
           TraceRounding::HalfUpCent, "§ 168 SGB VI")
        .ref(TraceField::SvBaseMonthly)
        .param("RV-Beitragsbemessungsgrenze Ost", 7000, 1998)
        .factor("RV-Beitragssatz (%)", 20.3)
        .is(710.5);
    // Step 2 sums twice step 1 and step 0 negated: 2 × 710,50 − 7400 = −5979, so it has two step
    // operands, one of them step 0 again.
    t.step(TraceField::SvEmployeeTotal, "Sozialversicherung des Arbeitnehmers", TraceOp::Sum,
           TraceRounding::FourDecimals, "§ 28d SGB IV")
        .ref(TraceField::RvEmployee, 2)
        .ref(TraceField::SvBaseMonthly, -1)
        .is(-5979.0);
    return t;
}

TEST(TraceText, StepAndOperandLines) {
    const Trace t = smallTrace();
    // A 1998 style shows amounts in DM; a 2004 style shows them with two blanks and "€".
    const TraceTextStyle dm{CalcYear::fromYear(1998)};
    const TraceTextStyle eur{CalcYear::fromYear(2004)};
    // The step line joins name, value, operation word, rounding word after a comma, and the rule
    // in parentheses.
    EXPECT_EQ(traceStepText(t, 1, dm),
              "RV-Beitrag des Arbeitnehmers: 710,50 DM — halber Beitrag: Grundlage bis zur "
              "Grenze × Satz ÷ 200, auf Cent aufgerundet ab halbem Cent (§ 168 SGB VI)");
    const struct {
        int step;
        std::size_t operand;
        TraceTextStyle style;
        const char* text;
    } rows[] = {
        {0, 1, dm, "− steuerfreie Bezüge: 100,00 DM"},
        {0, 1, eur, "− steuerfreie Bezüge: 100,00  €"},
        // A year parameter shows its own year and that year's currency.
        {1, 1, eur, "RV-Beitragsbemessungsgrenze Ost 1998: 7.000,00 DM"},
        {1, 2, dm, "RV-Beitragssatz (%): 20,3"},
        {2, 0, dm, "2 × RV-Beitrag des Arbeitnehmers: 710,50 DM"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const TraceStep& s = t.steps()[static_cast<std::size_t>(row.step)];
        // The first-operand flag is what suppresses the "+ " on operand 0; a multiplier other than
        // ±1 still prints as "2 × ".
        EXPECT_EQ(traceOperandText(s.operands[row.operand], s.op, row.operand == 0, row.style),
                  row.text);
    }
}

// Starting from step 2, each step operand opens its own indented subtree, while amounts and year
// values sit one level below their step; step 0, reached a second time, is written once more only
// as a short "(siehe oben)" line.
TEST(TraceText, TreeIndentsOperandsAndShowsARepeatedStepOnce) {
    const Trace t = smallTrace();
    const auto lines = traceTreeLines(t, 2, TraceTextStyle{CalcYear::fromYear(1998)});
    const std::string text = traceText(lines);
    EXPECT_EQ(text,
              "Sozialversicherung des Arbeitnehmers: -5.979,00 DM — Summe (§ 28d SGB IV)\n"
              "    2 × RV-Beitrag des Arbeitnehmers: 710,50 DM — halber Beitrag: Grundlage bis "
              "zur Grenze × Satz ÷ 200, auf Cent aufgerundet ab halbem Cent (§ 168 SGB VI)\n"
              "        beitragspflichtiges Arbeitsentgelt: 7.400,00 DM — Summe (§ 14 SGB IV)\n"
              "            Bruttolohn: 7.500,00 DM\n"
              "            − steuerfreie Bezüge: 100,00 DM\n"
              "        RV-Beitragsbemessungsgrenze Ost 1998: 7.000,00 DM\n"
              "        RV-Beitragssatz (%): 20,3\n"
              "    − beitragspflichtiges Arbeitsentgelt: 7.400,00 DM (siehe oben)\n");
    // The trace has three steps, so index 3 is out of range and yields no lines at all.
    EXPECT_TRUE(traceTreeLines(t, 3, TraceTextStyle{}).empty());
}

} // namespace
} // namespace presentation
