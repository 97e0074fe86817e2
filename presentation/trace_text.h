#pragma once
// Texts of a calculation trace: each step as a line with its amount, operation, rounding and
// rule, its operands as lines below it, and the tree of steps behind one amount, indented.

#include "common/number_format.h"
#include "engine/calc_year.h"
#include "engine/trace.h"

#include <string>
#include <vector>

namespace presentation {

struct TraceTextLine {
    int depth = 0;    // indentation level
    bool step = true; // a step (else an operand that is no step: an entry or a year value)
    std::string text;
};

// Where the amounts are shown: the case's year gives the currency of amounts and, for year
// parameters, their own year gives theirs.
struct TraceTextStyle {
    engine::CalcYear year;
    common::NumberFormat format = common::NumberFormat::german();
    bool eurInsteadOfSymbol = false;
};

// "Lohnsteuer: 266,33  € — Maximum (§ 38a Abs. 3 EStG, § 39b Abs. 2 EStG)"
std::string traceStepText(const engine::Trace& trace, int index, const TraceTextStyle& style);
// "− Arbeitnehmer-Pauschbetrag 2004: 920,00  €"
std::string traceOperandText(const engine::TraceOperand& operand, engine::TraceOp op, bool first,
                             const TraceTextStyle& style);

// The steps behind the step at index: the step, and under each step its operands (steps with
// their own operands below them), one level deeper each.
std::vector<TraceTextLine> traceTreeLines(const engine::Trace& trace, int index,
                                          const TraceTextStyle& style);
// All steps in the order of the calculation, each followed by its operands one level deeper;
// a step operand shows as a reference "[n] name".
std::vector<TraceTextLine> traceListLines(const engine::Trace& trace, const TraceTextStyle& style);
// Lines as text: four blanks per level, each line ended with "\n".
std::string traceText(const std::vector<TraceTextLine>& lines);

// Words of the operation, rounding and formula ("Summe", "auf Cent abgeschnitten", …).
std::string_view traceOpWord(engine::TraceOp op);
std::string_view traceRoundingWord(engine::TraceRounding rounding);
std::string_view traceFormulaWord(engine::TraceFormula formula);

} // namespace presentation
