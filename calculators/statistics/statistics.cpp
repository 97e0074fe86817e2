/*
 * Runs the statistics on a copy of the case and formats the outcome. runStatistics walks the
 * eleven years: it sets a gross, switches the copy to the next year and collects the amounts in
 * EUR into a StatisticsTable. If a gross passes the limit, it returns a message instead.
 * statisticsRows turns the table into sixteen captioned rows of cell texts and colours, with the
 * two indices computed in exact wide integers against 1992. rowExplanation and
 * statisticsClipboardText match the same caption strings literally, so a caption changed in one
 * place must change in all of them.
 */
#include "calculators/statistics/statistics.h"

#include "common/number_chars.h"
#include "common/setting_number.h"
#include "engine/recalculate.h"
#include "engine/surcharges.h"
#include "presentation/amount_text.h"
#include "presentation/euro_display.h"
#include "presentation/panel_messages.h"

#include <algorithm>
#include <cmath>

namespace calculators {

namespace {

using engine::CalcYear;
using engine::Money;

// Checked twice in each pass: against the gross before the year switch, and against the gross the
// copy holds after it.
constexpr Money kBarLimit = Money::whole(30000);
constexpr std::string_view kAmountSuffixEuro = "  €";

// Callers pass the year whose currency the limit should carry, which is the year before the switch
// or the year after it, depending on which check failed.
common::Message limitMessage(CalcYear year) {
    // The DM and EUR suffix of the year in which the gross would not fit the scroll bars.
    const std::string limit = presentation::WholeAmountText(
        kBarLimit, presentation::CurrencySuffix(year, /*eurInsteadOfSymbol=*/false));
    return common::Message{common::MessageIcon::Exclamation,
                           "Berechnung nicht möglich",
                           {"Ein Brutto-Einkommen liegt über " + limit + "!"}};
}

// The amount as the Euro display shows the panel of a DM year; EUR years as they stand.
Money shownInEur(Money amount, CalcYear year) {
    // Rounding to cents comes first, so DM and EUR amounts go through the same rounding before any
    // conversion.
    const Money cents = amount.roundedToCents();
    return year.isDm() ? presentation::dmToEurForDisplay(cents) : cents;
}

// Reads the copy after its year switch and recalculation. The child benefit arrives as a double,
// so it is divided by EurFactor in DM years and rounded to two decimals, not passed through
// shownInEur.
StatisticsYear collect(const engine::Case& c) {
    const engine::IncomeProfile& p = c.profile();
    const engine::CalcResult& r = c.result();
    const CalcYear y = p.Year;
    StatisticsYear v;
    v.gross = shownInEur(p.DirectGrossInput, y);
    v.wageTax = shownInEur(r.WageTaxMonthly, y);
    v.soli = shownInEur(r.SoliMonthly, y);
    v.churchTax = shownInEur(r.ChurchTaxMonthly, y);
    v.flatTax = shownInEur(r.FlatTaxShown, y);
    v.kv = shownInEur(r.KvEmployee, y);
    v.rv = shownInEur(r.RvEmployee, y);
    v.av = shownInEur(r.AvEmployee, y);
    v.pv = shownInEur(r.PvEmployee, y);
    v.payout = shownInEur(r.Payout, y);
    v.personnelCost = shownInEur(r.EmployerCost, y);
    const double benefit = engine::ChildBenefit(p.ChildAllowances, true, y);
    v.childBenefit = engine::roundTwoDecimals(
        y.isDm() ? benefit / static_cast<double>(engine::EurFactor) : benefit);
    return v;
}

// An index outside the east or west list gives an empty name, so the state label and the state
// line of the clipboard text are then empty.
std::string stateNameOf(const engine::IncomeProfile& p) {
    if (p.EastStates) {
        return p.StateIndex >= 0 && p.StateIndex < engine::kEastStateCount
                   ? std::string(engine::kEastStates[p.StateIndex])
                   : std::string();
    }
    return p.StateIndex >= 0 && p.StateIndex < engine::kWestStateCount
               ? std::string(engine::kWestStates[p.StateIndex])
               : std::string();
}

// Only the first '.' is replaced: with a comma as format.decimal, 104.1 becomes "104,1".
std::string oneDecimal(double v, const common::NumberFormat& format) {
    std::string text = common::fixedChars(v, 1);
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) {
        text.replace(dot, 1, format.decimal);
    }
    return text;
}

// numerator / denominator × 100 as a percentage, rounded once to two decimals (half up) from the
// exact ratio: 6.052,11 / 6.008,55 is 100,72497 % and shows 100,72.
std::string percentText(engine::exact::Wide numerator, engine::exact::Wide denominator,
                        const common::NumberFormat& format) {
    // Hundredths of a percent are held as if they were cents, so standardText prints them with two
    // decimals. centsSaturated clamps values beyond the range of Money.
    const engine::exact::Wide hundredths = engine::exact::roundDiv(numerator * 10000, denominator);
    return presentation::standardText(engine::exact::centsSaturated(hundredths), format) + " % ";
}

// The price indices have one decimal, so tenths makes them exact integers: 104.4 becomes 1044.
std::int64_t tenths(double index) {
    return std::llround(index * 10);
}

} // namespace

StatisticsPrompt statisticsPrompt(bool eurInsteadOfSymbol, const common::NumberFormat& format) {
    // The currency word comes from a fixed CalcYear, not from the case, so the prompt text does
    // not depend on the year the case is in.
    const std::string c = presentation::inputCurrency(CalcYear{102}, eurInsteadOfSymbol);
    return {"Geben Sie das monatliche Bruttoentgelt für 1992 in " + c +
                " ein, für das Sie die statistische Analyse durchführen möchten.\n\nEs gelten "
                "die momentanen Einstellungen!",
            "Bruttoentgelt in " + c + " (max. 12.000)",
            presentation::fixedText(Money::whole(2000), format)};
}

StatisticsOutcome runStatistics(const engine::Case& current, Money gross1992, bool raises) {
    engine::Case c = current;
    // When the case has a KvRate of 0, the copy keeps it. Any other rate is overwritten in each
    // pass with that year's average from kAverageKvRates.
    const bool kvRateKept = current.profile().KvRate == 0;
    // With the automatic child benefit it is part of the payout as net adjustment 3; the table
    // shows it in a row of its own and counts it once.
    const bool benefitInPayout = c.profile().AutoChildBenefit;
    // The copy is switched to a fixed start before the loop, so in the first pass `before` is that
    // year and a first-check message carries its currency.
    c.selectYear(CalcYear{104}, true);
    // The entered gross is cut to whole cents before any use.
    const Money g = engine::truncateCent(gross1992);
    StatisticsTable table;
    table.raises = raises;
    for (std::size_t i = 0; i < kStatisticsYears; ++i) {
        engine::IncomeProfile& p = c.profile();
        if (!kvRateKept) {
            p.KvRate = static_cast<float>(kAverageKvRates[i]);
        }
        const CalcYear before = p.Year;
        // In later years without raises, the gross is whatever the previous selectYear left in the
        // copy.
        Money gross = i == 0 ? g : p.DirectGrossInput;
        if (raises && i > 0) {
            // kWageIndex is a percentage and fromCents takes cents, so the two factors of 100
            // cancel. Without EurFactor, 2000 at 104.1 gives 208200 cents, which is 2 082,00. The
            // result is then scaled by EurFactor and floored to the cent.
            const double dm = static_cast<double>(engine::EurFactor) * kWageIndex[i] * g.toDouble();
            gross = Money::fromCents(static_cast<std::int64_t>(std::floor(dm)));
        }
        if (gross > kBarLimit) {
            return limitMessage(before);
        }
        // The gross is set while the old year is still selected; only then does the copy move on
        // to year i.
        c.setGross(gross);
        const CalcYear year = CalcYear::fromYear(kStatisticsFirstYear + static_cast<int>(i));
        const engine::Notice notice = c.selectYear(year, true);
        // The second check catches a gross that the switch itself pushed over the limit, and a
        // refused conversion.
        if (notice == engine::Notice::ConversionRefused || p.DirectGrossInput > kBarLimit) {
            return limitMessage(year);
        }
        // Clearing the field alone would leave the result stale, hence the recalculate. The payout
        // then excludes the benefit, which the table adds once in the net index.
        if (benefitInPayout && p.NetAdjustment3 != 0) {
            p.NetAdjustment3 = 0;
            c.recalculate();
        }
        table.years[i] = collect(c);
    }
    // State, tax class and child allowances come from the original case, not from the copy.
    const engine::IncomeProfile& p = current.profile();
    table.stateName = stateNameOf(p);
    table.taxClass = p.TaxClass;
    table.childAllowances = p.ChildAllowances;
    return table;
}

std::string statisticsCaption(bool raises) {
    return std::string(kStatisticsCaption) + (raises ? std::string(kRaisesCaptionSuffix) : "");
}

std::vector<StatisticsRow> statisticsRows(const StatisticsTable& table, bool inflation,
                                          bool eurInsteadOfSymbol,
                                          const common::NumberFormat& format) {
    const std::string_view unit = presentation::eurSuffix(eurInsteadOfSymbol);
    // Sixteen rows in this fixed order, matching the sixteen grid rows of StatisticsWindow.
    std::vector<StatisticsRow> rows;
    rows.reserve(16);
    // The member pointer selects one field of StatisticsYear across all eleven years.
    const auto amountRow = [&](std::string_view caption, Money StatisticsYear::*field) {
        StatisticsRow row{std::string(caption), {}, {}};
        for (std::size_t i = 0; i < kStatisticsYears; ++i) {
            row.cells[i] = presentation::AmountText(table.years[i].*field, unit, format);
        }
        rows.push_back(std::move(row));
    };
    const auto indexRow = [&](std::string_view caption,
                              const std::array<double, kStatisticsYears>& index) {
        StatisticsRow row{std::string(caption), {}, {}};
        for (std::size_t i = 0; i < kStatisticsYears; ++i) {
            row.cells[i] = oneDecimal(index[i], format) + " %";
        }
        rows.push_back(std::move(row));
    };
    amountRow("Brutto", &StatisticsYear::gross);
    indexRow("Preisindex", kPriceIndex);
    indexRow("Lohnindex", kWageIndex);
    amountRow("Lohnsteuer", &StatisticsYear::wageTax);
    amountRow("Soli-Beitrag", &StatisticsYear::soli);
    amountRow("Kirchensteuer", &StatisticsYear::churchTax);
    amountRow("pausch. St.", &StatisticsYear::flatTax);
    amountRow("KV-Beitrag", &StatisticsYear::kv);
    amountRow("RV-Beitrag", &StatisticsYear::rv);
    amountRow("AV-Beitrag", &StatisticsYear::av);
    amountRow("PV-Beitrag", &StatisticsYear::pv);
    amountRow("Nettoeinkommen", &StatisticsYear::payout);

    // This row uses the fixed "  €" suffix, whatever eurInsteadOfSymbol says, unlike the rows
    // built by amountRow.
    StatisticsRow benefit{"Kindergeld", {}, {}};
    for (std::size_t i = 0; i < kStatisticsYears; ++i) {
        benefit.cells[i] = presentation::standardText(table.years[i].childBenefit, format) +
                           std::string(kAmountSuffixEuro);
    }
    rows.push_back(std::move(benefit));

    // Net index: payout and child benefit against 1992, deflated by the price index on request.
    StatisticsRow net{"Nettoindex", {}, {}};
    // If the 1992 base is 0 or negative, the loop never runs, and the row is still pushed with all
    // cells empty and Plain.
    const std::int64_t base = (table.years[0].payout + table.years[0].childBenefit).units();
    for (std::size_t i = 0; base > 0 && i < kStatisticsYears; ++i) {
        const std::int64_t value = (table.years[i].payout + table.years[i].childBenefit).units();
        // Compared exactly: value / base against 1, or 1000 · value / (10 · price) / base.
        const engine::exact::Wide left =
            static_cast<engine::exact::Wide>(value) * (inflation ? 1000 : 1);
        // Worked example with inflation on. In 1992, tenths is 1000, so the index is 100,00. In
        // 1993 with an unchanged value, left is 1000·base and right is base·1044, so the cell
        // reads 95,79 and is red.
        const engine::exact::Wide right =
            static_cast<engine::exact::Wide>(base) * (inflation ? tenths(kPriceIndex[i]) : 1);
        // The deflated ratio is value / base · 100 / price = 1000 · value / (base · tenths).
        net.cells[i] = percentText(left, right, format);
        // Green above the 1992 level and red below. For personnel cost further down, the colours
        // are the other way round.
        net.colours[i] = left > right   ? CellColour::Green
                         : left < right ? CellColour::Red
                                        : CellColour::Plain;
    }
    rows.push_back(std::move(net));

    amountRow("Personalkosten", &StatisticsYear::personnelCost);
    StatisticsRow cost{"P-Kostenindex", {}, {}};
    // Same empty-row rule as the net index when costBase is not positive.
    const std::int64_t costBase = table.years[0].personnelCost.units();
    for (std::size_t i = 0; costBase > 0 && i < kStatisticsYears; ++i) {
        const std::int64_t value = table.years[i].personnelCost.units();
        cost.cells[i] = percentText(value, costBase, format);
        cost.colours[i] = value > costBase   ? CellColour::Red
                          : value < costBase ? CellColour::Green
                                             : CellColour::Plain;
    }
    rows.push_back(std::move(cost));
    return rows;
}

// The tax class is printed as an integer. The allowances go through settingNumberText with the
// decimal sign of the format.
std::string classLine(const StatisticsTable& table, const common::NumberFormat& format) {
    return "Steuerklasse: " + std::to_string(table.taxClass) + " / " +
           common::settingNumberText(table.childAllowances, format.decimal);
}

std::string rowExplanation(std::string_view caption, int year, bool inflation,
                           const common::NumberFormat& format) {
    if (caption == "Preisindex") {
        return "Index der Verbraucherpreise";
    }
    if (caption == "Lohnindex") {
        return "Index der Tariflöhne und Tarifgehälter (gemittelt)";
    }
    if (caption == "KV-Beitrag") {
        // The year matters only for the KV row. It is clamped to the eleven years, so column 0,
        // which passes 1992, and any out-of-range year still find a rate.
        const int i = std::clamp(year - kStatisticsFirstYear, 0, int{kStatisticsYears} - 1);
        return "Durchschnittlicher Krankenversicherungsbeitragssatz von " +
               presentation::standardText(
                   Money::fromDouble(kAverageKvRates[static_cast<std::size_t>(i)]), format) +
               " %";
    }
    if (caption == "Personalkosten") {
        return "Bruttoentgelt plus direkt zurechenbare AG-Anteile an der Sozialversicherung";
    }
    if (caption == "Nettoindex") {
        return inflation ? "Index des verfügbaren Nettoeinkommens (incl. Kindergeld), um "
                           "Preisindex bereinigt"
                         : "Index des verfügbaren Nettoeinkommens (incl. Kindergeld), nominell";
    }
    return {};
}

std::string statisticsClipboardText(const StatisticsTable& table, bool inflation,
                                    bool eurInsteadOfSymbol, const common::NumberFormat& format) {
    constexpr std::string_view kEnd = "\r\n";
    std::string text = statisticsCaption(table.raises);
    text += kEnd;
    text += kEnd;
    // The header starts with one tab and puts another before each year, leaving two empty columns.
    // These line up with the caption and the extra tab of every row line.
    std::string header = "\t";
    for (std::size_t i = 0; i < kStatisticsYears; ++i) {
        header += "\t" + std::to_string(kStatisticsFirstYear + static_cast<int>(i));
    }
    text += header;
    text += kEnd;
    for (const StatisticsRow& row : statisticsRows(table, inflation, eurInsteadOfSymbol, format)) {
        std::string line = row.caption + "\t";
        for (const std::string& cell : row.cells) {
            line += "\t" + cell;
        }
        text += line;
        text += kEnd;
        // The average KV rates are not part of statisticsRows. They appear only in the text, as an
        // extra line right after the Lohnindex row, in the same column layout.
        if (row.caption == "Lohnindex") {
            std::string rates = "KV-Durchschn. %\t";
            for (const double rate : kAverageKvRates) {
                rates += "\t" + presentation::standardText(Money::fromDouble(rate), format);
            }
            text += rates;
            text += kEnd;
        }
    }
    // The class line, the state name and the inflation note follow the table after an empty line,
    // each ending in CR LF.
    text += kEnd;
    text += classLine(table, format);
    text += kEnd;
    text += table.stateName;
    text += kEnd;
    text += inflation ? "Nettoindex um Inflationsindex korrigiert!"
                      : "Nettoindex nominell und nicht um Inflationsindex korrigiert!";
    text += kEnd;
    return text;
}

} // namespace calculators
