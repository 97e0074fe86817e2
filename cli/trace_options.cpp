/*
 * Implements --trace. The option is taken out of the words, then the case is recalculated with a
 * Trace attached, and the steps are written either as text under "Berechnungsweg" or as a JSON
 * array that withTraceMember splices into the result's object line. traceOf is shared by both
 * outputs and recalculates a local copy of the case's profile. The JSON helpers escape strings and
 * write non-finite numbers as null.
 */
#include "cli/trace_options.h"

#include "common/number_chars.h"
#include "engine/recalculate.h"
#include "engine/trace.h"
#include "presentation/trace_text.h"

namespace cli {

namespace {

engine::Trace traceOf(const engine::Case& c) {
    engine::IncomeProfile profile = c.profile();
    engine::Trace trace;
    engine::Recalculate(profile, c.params(), &trace);
    return trace;
}

void jsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (u < 0x20) {
            out += "\\u" + common::paddedDigits(u, 16, 4);
        } else {
            out += ch;
        }
    }
    out += '"';
}

void jsonNumber(std::string& out, double v) {
    // v == v is false only for NaN; values beyond ±1e300, the infinities among them, are also
    // written as null.
    if (!(v == v) || v > 1e300 || v < -1e300) {
        out += "null";
        return;
    }
    out += common::generalChars(v, 17);
}

std::string_view kindWord(engine::OperandKind kind) {
    switch (kind) {
    case engine::OperandKind::Amount:
        return "amount";
    case engine::OperandKind::Step:
        return "step";
    case engine::OperandKind::YearParameter:
        return "parameter";
    case engine::OperandKind::Factor:
        return "factor";
    }
    // Reached only for a value outside the four named kinds, which is then written as an empty
    // string.
    return "";
}

} // namespace

// Always returns no error: each --trace word sets the flag, repeats included, and the other words
// keep their order.
std::optional<std::string> takeTraceOptions(std::vector<std::string>& args, TraceOptions& options) {
    std::vector<std::string> rest;
    for (std::string& arg : args) {
        if (arg == "--trace") {
            options.trace = true;
        } else {
            rest.push_back(std::move(arg));
        }
    }
    args = std::move(rest);
    return std::nullopt;
}

std::string traceTextOf(const engine::Case& c) {
    const engine::Trace trace = traceOf(c);
    const presentation::TraceTextStyle style{c.profile().Year};
    return "Berechnungsweg\n" + presentation::traceText(presentation::traceListLines(trace, style));
}

std::string traceJsonOf(const engine::Case& c) {
    const engine::Trace trace = traceOf(c);
    std::string out = "[";
    // Each step becomes one object with its members in a fixed order; an operand carries "step" or
    // "year" only when its kind is Step or YearParameter.
    for (std::size_t i = 0; i < trace.steps().size(); ++i) {
        const engine::TraceStep& s = trace.steps()[i];
        out += i > 0 ? ",{" : "{";
        out += "\"index\":" + std::to_string(i) + ",\"field\":";
        jsonString(out, engine::traceFieldKey(s.field));
        out += ",\"name\":";
        jsonString(out, s.name);
        out += ",\"operation\":";
        jsonString(out, presentation::traceOpWord(s.op));
        out += ",\"formula\":";
        jsonString(out, presentation::traceFormulaWord(s.formula));
        out += ",\"rounding\":";
        jsonString(out, presentation::traceRoundingWord(s.rounding));
        out += ",\"rule\":";
        jsonString(out, s.rule);
        out += ",\"result\":";
        jsonNumber(out, s.result);
        out += ",\"operands\":[";
        for (std::size_t k = 0; k < s.operands.size(); ++k) {
            const engine::TraceOperand& o = s.operands[k];
            out += k > 0 ? ",{\"kind\":" : "{\"kind\":";
            jsonString(out, kindWord(o.kind));
            out += ",\"name\":";
            jsonString(out, o.name);
            out += ",\"value\":";
            jsonNumber(out, o.value);
            out += ",\"sign\":" + std::to_string(o.sign);
            if (o.kind == engine::OperandKind::Step) {
                out += ",\"step\":" + std::to_string(o.step);
            }
            if (o.kind == engine::OperandKind::YearParameter) {
                out += ",\"year\":" + std::to_string(o.year);
            }
            out += '}';
        }
        out += "]}";
    }
    out += ']';
    return out;
}

// Drops trailing newlines and then exactly one closing brace, stopping there so the braces of
// nested members stay: {"a":1}\n becomes {"a":1 and then gets ,"Trace":[…]}\n appended.
std::string withTraceMember(const std::string& objectLine, const std::string& traceArray) {
    std::string line = objectLine;
    while (!line.empty() && (line.back() == '\n' || line.back() == '}')) {
        const bool brace = line.back() == '}';
        line.pop_back();
        if (brace) {
            break;
        }
    }
    return line + ",\"Trace\":" + traceArray + "}\n";
}

} // namespace cli
