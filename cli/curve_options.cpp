/*
 * Takes --curve FROM,TO,STEP out of the argument list and writes the sampled curve of a case as
 * tab-separated text or a JSON array. parseRange reads the three amounts exactly in cents and
 * leaves whether the range can be sampled to insight::checkedCurveRange. curveText needs a range
 * to be set and formats each point through money and percent.
 */
#include "cli/curve_options.h"

#include "cli/number_parser.h"
#include "cli/number_text.h"
#include "common/number_chars.h"

#include <string_view>
#include <variant>

namespace cli {

namespace {

using engine::Money;

// Far beyond any gross of the calculator, still exact in cents.
constexpr std::int64_t kMaxCurveCents = insight::kMaxCurveGross.cents();

std::optional<std::string> parseRange(std::string_view value, CurveOptions& options) {
    const std::string wrong =
        "--curve erwartet VON,BIS,SCHRITT (Beträge mit Dezimalpunkt), nicht " + std::string(value);
    // Splits at every comma, so "1000,5000" gives two parts and "1,2,3," four, and both are
    // refused; an empty part then fails in parseCents.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t comma = value.find(','); comma != std::string_view::npos;
         comma = value.find(',', start)) {
        parts.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(value.substr(start));
    if (parts.size() != 3) {
        return wrong;
    }
    Money amounts[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<std::int64_t> cents = parseCents(parts[i], kMaxCurveCents);
        if (!cents) {
            return wrong;
        }
        amounts[i] = Money::fromCents(*cents);
    }
    const auto checked = insight::checkedCurveRange(amounts[0], amounts[1], amounts[2]);
    if (const auto* refusal = std::get_if<std::string>(&checked)) {
        return "--curve " + std::string(value) + ": " + *refusal;
    }
    // Set only after all checks pass; a second --curve replaces the first.
    options.range = std::get<insight::CurveRange>(checked);
    return std::nullopt;
}

// A burden in percent with two decimals and a decimal point; "" (text) or null (JSON) where
// there is none.
std::string percent(const std::optional<double>& fraction, bool json) {
    if (!fraction) {
        return json ? "null" : "";
    }
    const std::string text = common::fixedChars(*fraction * 100, 2);
    // Rounding can leave a sign on zero, e.g. -0.00001 becomes "-0.00", written as "0.00".
    return text == "-0.00" ? "0.00" : text;
}

std::string money(Money amount) {
    char buffer[kNumberTextSize];
    // writeMoney returns the end of what it wrote, so the string ends there.
    return std::string(buffer, writeMoney(buffer, amount));
}

} // namespace

std::optional<std::string> takeCurveOptions(std::vector<std::string>& args, CurveOptions& options) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--curve") {
            rest.push_back(args[i]);
            continue;
        }
        // The word after --curve is taken as its value even if it begins with --.
        if (i + 1 >= args.size()) {
            return std::string("--curve erwartet einen Wert");
        }
        if (const std::optional<std::string> bad = parseRange(args[++i], options)) {
            return bad;
        }
    }
    args = std::move(rest);
    return std::nullopt;
}

std::string curveText(const engine::Case& currentCase, const CurveOptions& options, bool json) {
    // Dereferences range, so callers must first see any() true.
    const insight::Curve curve = insight::computeCurve(currentCase, *options.range);
    std::string text = json ? "["
                            : "Brutto\tAuszahlung\tBelastung\tGrenzbelastungAN\t"
                              "GrenzbelastungAG\tSprung\n";
    bool first = true;
    for (const insight::CurvePoint& p : curve.points) {
        const std::string_view jump = insight::jumpCauseText(p.jump);
        if (json) {
            // Each object starts on its own line with a comma before all but the first; no points
            // gives "[" and "]" on two lines.
            text += first ? "\n" : ",\n";
            text += "{\"gross\":" + money(p.gross) + ",\"payout\":" + money(p.payout) +
                    ",\"averageBurden\":" + percent(p.averageBurden, true) +
                    ",\"marginalEmployee\":" + percent(p.marginalEmployee, true) +
                    ",\"marginalEmployer\":" + percent(p.marginalEmployer, true) + ",\"jump\":" +
                    (jump.empty() ? std::string("null") : "\"" + std::string(jump) + "\"") + "}";
        } else {
            // A missing burden or jump leaves its column empty but keeps the tab, so every row has
            // six columns.
            text += money(p.gross) + '\t' + money(p.payout) + '\t' +
                    percent(p.averageBurden, false) + '\t' + percent(p.marginalEmployee, false) +
                    '\t' + percent(p.marginalEmployer, false) + '\t' + std::string(jump) + '\n';
        }
        first = false;
    }
    if (json) {
        text += "\n]\n";
    }
    return text;
}

} // namespace cli
