/*
 * Turns an engine Trace into German text lines for display. traceStepText writes a step's header
 * (value, operation, rounding, rule), and traceOperandText writes one operand with a sign or
 * multiplier prefix from prefixOf; values print as currency amounts through amountText or as plain
 * numbers through factorText. traceTreeLines walks back from one step through its step operands
 * with addTree, using a per-call "shown" vector so that each step is expanded only once.
 * traceListLines lists every step flat with step operands as "[n]" references. traceText joins
 * either kind of line list, indenting by depth.
 */
#include "presentation/trace_text.h"

#include "presentation/amount_text.h"

#include <cstdlib>

namespace presentation {

namespace {

using engine::OperandKind;
using engine::TraceOp;

// Works on the Money fixed-point units so the value is first rounded as an amount would be; the
// sign is taken from the units, so a value between −1 and 0 keeps its minus. Trailing zeros are
// stripped and a whole value gets no decimal separator: 20.3 prints as "20,3".
std::string factorText(double v, const common::NumberFormat& format) {
    const std::int64_t units = engine::Money::fromDouble(v).units();
    const std::int64_t magnitude = units < 0 ? -units : units;
    std::string text = (units < 0 ? "-" : "") + std::to_string(magnitude / engine::Money::kScale);
    std::int64_t fraction = magnitude % engine::Money::kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + engine::Money::kScale).substr(1);
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        text += format.decimal + digits;
    }
    return text;
}

// The year is a parameter, not taken from style, so that year-parameter operands can show the
// currency of their own year.
std::string amountText(double v, engine::CalcYear year, const TraceTextStyle& style) {
    return AmountText(engine::Money::fromDouble(v), CurrencySuffix(year, style.eurInsteadOfSymbol),
                      style.format);
}

// A step whose operands are all rates, counts or switches yields a factor, not an amount.
bool yieldsFactor(const engine::TraceStep& s) {
    // A step with no operands counts as yielding an amount.
    if (s.operands.empty()) {
        return false;
    }
    for (const engine::TraceOperand& o : s.operands) {
        if (o.kind != OperandKind::Factor) {
            return false;
        }
    }
    return true;
}

// In a sum, the sign is a multiplier: +1 gives "+ " (nothing when first), −1 always gives "− ",
// and any other value gives "2 × " or "− 3 × ". In a product, a negative sign marks a divisor ("÷
// "). Any other operation, or a first product operand, gets no prefix.
std::string prefixOf(const engine::TraceOperand& o, TraceOp op, bool first) {
    if (op == TraceOp::Sum) {
        if (o.sign == 1) {
            return first ? "" : "+ ";
        }
        if (o.sign == -1) {
            return "− ";
        }
        return (first ? "" : (o.sign < 0 ? "− " : "+ ")) + std::to_string(std::abs(o.sign)) + " × ";
    }
    if (op == TraceOp::Product && !first) {
        return o.sign < 0 ? "÷ " : "× ";
    }
    return "";
}

std::string valueText(const engine::Trace& trace, int index, const TraceTextStyle& style) {
    const engine::TraceStep& s = trace.steps()[static_cast<std::size_t>(index)];
    return yieldsFactor(s) ? factorText(s.result, style.format)
                           : amountText(s.result, style.year, style);
}

// Step operands are expanded only when they point to an earlier step. Because the index then
// strictly falls, the recursion ends; any other step reference is written as a plain operand line.
void addTree(const engine::Trace& trace, int index, int depth, const std::string& prefix,
             const TraceTextStyle& style, std::vector<bool>& shown,
             std::vector<TraceTextLine>& lines) {
    const auto& s = trace.steps()[static_cast<std::size_t>(index)];
    // A step already written is repeated as one line with its name, value and "(siehe oben)",
    // without its operands.
    if (shown[static_cast<std::size_t>(index)]) {
        lines.push_back(
            {depth, true,
             prefix + s.name + ": " + valueText(trace, index, style) + " (siehe oben)"});
        return;
    }
    // The step is marked before its operands are visited, so a reference to it from within its own
    // subtree also gets the short form.
    shown[static_cast<std::size_t>(index)] = true;
    lines.push_back({depth, true, prefix + traceStepText(trace, index, style)});
    for (std::size_t i = 0; i < s.operands.size(); ++i) {
        const engine::TraceOperand& o = s.operands[i];
        if (o.kind == OperandKind::Step && o.step >= 0 && o.step < index) {
            // The child step's header line carries the prefix its parent's operation gives it,
            // such as "2 × " or "− ".
            addTree(trace, o.step, depth + 1, prefixOf(o, s.op, i == 0), style, shown, lines);
        } else {
            lines.push_back({depth + 1, false, traceOperandText(o, s.op, i == 0, style)});
        }
    }
}

} // namespace

// Values outside the listed cases fall through to an empty word.
std::string_view traceOpWord(TraceOp op) {
    switch (op) {
    case TraceOp::Sum:
        return "Summe";
    case TraceOp::Product:
        return "Produkt";
    case TraceOp::Min:
        return "der kleinere Wert";
    case TraceOp::Max:
        return "der größere Wert";
    case TraceOp::HalfShare:
        return "halber Beitrag: Grundlage bis zur Grenze × Satz ÷ 200";
    case TraceOp::Tariff:
        return "Formel";
    case TraceOp::Fixed:
        return "Festwert";
    }
    return "";
}

std::string_view traceRoundingWord(engine::TraceRounding rounding) {
    switch (rounding) {
    case engine::TraceRounding::None:
    // Four-decimal rounding is not named, so traceStepText adds no rounding clause for it.
    case engine::TraceRounding::FourDecimals:
        return "";
    case engine::TraceRounding::HalfUpCent:
        return "auf Cent aufgerundet ab halbem Cent";
    case engine::TraceRounding::TruncateCent:
        return "auf Cent abgeschnitten";
    case engine::TraceRounding::TwoDecimals:
        return "auf zwei Stellen gerundet";
    case engine::TraceRounding::WholeDown:
        return "auf volle Beträge abgerundet";
    case engine::TraceRounding::HalfCentDown:
        return "auf halbe Cent abgerundet";
    }
    return "";
}

std::string_view traceFormulaWord(engine::TraceFormula formula) {
    using engine::TraceFormula;
    switch (formula) {
    case TraceFormula::None:
        return "";
    case TraceFormula::TariffForClass:
        return "Einkommensteuertarif";
    case TraceFormula::ClassVTax:
        return "Lohnsteuer der Steuerklassen V und VI";
    case TraceFormula::AnnualTax:
        return "Jahreslohnsteuer nach der Jahrestabelle";
    case TraceFormula::Vorsorgepauschale:
        return "Vorsorgepauschale";
    case TraceFormula::TableStepWage:
        return "Tabellenstufe des Jahresarbeitslohns";
    case TraceFormula::TableStepVorsorge:
        return "Tabellenstufe für die Vorsorgepauschale";
    case TraceFormula::RoundToStep:
        return "Tabellenstufe des zu versteuernden Einkommens";
    case TraceFormula::SoliAnnual:
        return "Solidaritätszuschlag mit Nullzone und Übergangsbereich";
    case TraceFormula::PensionAllowance:
        return "Versorgungsfreibetrag und Altersentlastungsbetrag";
    case TraceFormula::OneOffContribution:
        return "Beitrag auf den Einmalbezug bis zur anteiligen Jahresgrenze";
    case TraceFormula::OneOffLiablePart:
        return "beitragspflichtiger Teil bis zur anteiligen Jahresgrenze";
    }
    return "";
}

// Gives "name: value — word", then ": formula" for a tariff step, then ", rounding" if there is a
// word for it, and always " (rule)".
std::string traceStepText(const engine::Trace& trace, int index, const TraceTextStyle& style) {
    const engine::TraceStep& s = trace.steps()[static_cast<std::size_t>(index)];
    std::string text = std::string(s.name) + ": " + valueText(trace, index, style) + " — ";
    text += traceOpWord(s.op);
    if (s.op == TraceOp::Tariff) {
        text += ": ";
        text += traceFormulaWord(s.formula);
    }
    const std::string_view rounding = traceRoundingWord(s.rounding);
    if (!rounding.empty()) {
        text += ", ";
        text += rounding;
    }
    text += " (";
    text += s.rule;
    text += ")";
    return text;
}

std::string traceOperandText(const engine::TraceOperand& o, TraceOp op, bool first,
                             const TraceTextStyle& style) {
    std::string text = prefixOf(o, op, first) + o.name;
    switch (o.kind) {
    case OperandKind::Amount:
    case OperandKind::Step:
        // A step operand prints the value stored in the operand itself, not one looked up from the
        // referenced step.
        text += ": " + amountText(o.value, style.year, style);
        break;
    case OperandKind::YearParameter:
        // The year is written before the colon, and the amount uses that year's currency, so a
        // 1998 parameter reads in DM even in a 2004 style.
        text += " " + std::to_string(o.year) + ": " +
                amountText(o.value, engine::CalcYear::fromYear(o.year), style);
        break;
    case OperandKind::Factor:
        // The year enters the formulas as its code; it is shown as the year.
        text += ": " + (std::string_view(o.name) == "Jahr"
                            ? std::to_string(static_cast<int>(o.value) + 1900)
                            : factorText(o.value, style.format));
        break;
    }
    return text;
}

std::vector<TraceTextLine> traceTreeLines(const engine::Trace& trace, int index,
                                          const TraceTextStyle& style) {
    std::vector<TraceTextLine> lines;
    // An index outside the trace returns no lines rather than failing.
    if (index < 0 || index >= static_cast<int>(trace.steps().size())) {
        return lines;
    }
    std::vector<bool> shown(trace.steps().size(), false);
    addTree(trace, index, 0, "", style, shown, lines);
    return lines;
}

// Every step is written at depth 0 as "[i] " plus its step text, and its operands at depth 1. A
// step operand is rewritten as a reference with its index and, for a non-negative index, the
// referenced step's current value.
std::vector<TraceTextLine> traceListLines(const engine::Trace& trace, const TraceTextStyle& style) {
    std::vector<TraceTextLine> lines;
    for (std::size_t i = 0; i < trace.steps().size(); ++i) {
        const engine::TraceStep& s = trace.steps()[i];
        lines.push_back(
            {0, true,
             "[" + std::to_string(i) + "] " + traceStepText(trace, static_cast<int>(i), style)});
        for (std::size_t k = 0; k < s.operands.size(); ++k) {
            const engine::TraceOperand& o = s.operands[k];
            std::string text = traceOperandText(o, s.op, k == 0, style);
            if (o.kind == OperandKind::Step) {
                text = prefixOf(o, s.op, k == 0) + "[" + std::to_string(o.step) + "] " + o.name +
                       ": " +
                       (o.step >= 0 ? valueText(trace, o.step, style)
                                    : amountText(o.value, style.year, style));
            }
            // The line's step flag is set for step references and cleared for amounts, factors and
            // year values.
            lines.push_back({1, o.kind == OperandKind::Step, text});
        }
    }
    return lines;
}

std::string traceText(const std::vector<TraceTextLine>& lines) {
    std::string text;
    for (const TraceTextLine& line : lines) {
        // Indents four blanks per depth level; depth 2 gives eight blanks.
        text.append(static_cast<std::size_t>(line.depth) * 4, ' ');
        text += line.text;
        text += '\n';
    }
    return text;
}

} // namespace presentation
