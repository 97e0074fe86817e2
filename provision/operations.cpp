/*
 * Runs the provision comparisons and projections. Each run function checks the case through
 * entryRefusal in a fixed order, asks through the Dialogue, refuses entries that give no sensible
 * result and shows ceiling warnings. It then builds its data from runVariant or the contribution
 * searches. The compare functions hold the calculations alone and need no dialogue. A cancel or a
 * refusal returns an empty optional, except in runProjection, which returns the last accepted
 * case.
 */
#include "provision/operations.h"

#include <initializer_list>
#include <string>

namespace provision {

using common::MessageIcon;
using engine::Deduction2Type;

namespace {

// request appends this sentence to every prompt, after a blank line.
constexpr std::string_view kCurrentSettings = "Es gelten die momentanen Einstellungen!";

// Runs the checks in their order; the first refusal is said and ends the operation.
bool passes(const engine::Case& c, std::initializer_list<EntryCheck> checks, Dialogue& dialogue,
            const TextStyle& style, bool limitExclamation = false) {
    // Order matters: only the first failing check is reported, so reordering the list changes
    // which message a case that fails several checks shows.
    for (const EntryCheck check : checks) {
        if (const auto refusal = entryRefusal(c, check, style, limitExclamation)) {
            dialogue.say(*refusal);
            return false;
        }
    }
    return true;
}

void tell(Dialogue& dialogue, MessageId id) {
    // Switchable messages go through warn and all others through say; the choice depends on the
    // id, not on the caller.
    if (isSwitchable(id)) {
        dialogue.warn(provisionMessage(id));
    } else {
        dialogue.say(provisionMessage(id));
    }
}

presentation::InputRequest request(std::string prompt, std::string title, std::string value) {
    return {std::move(prompt) + "\n\n" + std::string(kCurrentSettings), std::move(title),
            std::move(value)};
}

Column columnOf(const SlotAmounts& amounts, Money nominal) {
    // The third field adds the LAZ SV saving to the nominal amount. For example, nominal 200 with
    // a lazSvSaving of 40 gives 240.
    return Column{amounts, nominal, nominal + amounts.lazSvSaving};
}

void warnAfterEntry(const engine::Case& c, Money amount, Dialogue& dialogue, MessageId kvCeiling,
                    std::optional<MessageId> tenPercent) {
    // The KV-ceiling notice is checked independently of the ten-percent one, so either, both or
    // neither may show. Callers that pass no ten-percent id skip that check.
    if (crossesKvCeiling(c, amount)) {
        tell(dialogue, kvCeiling);
    }
    if (tenPercent && aboveTenPercent(c, amount)) {
        tell(dialogue, *tenPercent);
    }
}

// The case with its tax-free amount and net deduction 2 set to 0, recalculated.
engine::Case withoutDeduction(engine::Case c) {
    // Net deduction 2 and the tax-free amount are cleared together, and the direct-insurance extra
    // is rederived before recalculating. The result is the case without any earlier contribution.
    c.profile().TaxFreeMonthly = 0;
    c.profile().NetAdjustment2 = 0;
    c.deriveDirectInsuranceExtra();
    c.recalculate();
    return c;
}

bool targetAboveLimit(Money target) {
    // True once the target reaches one whole currency unit above kGrossLimit; a target at the
    // limit, or less than a unit above it, still passes.
    return target >= kGrossLimit + Money::whole(1);
}

} // namespace

std::string_view kindName(Deduction2Type kind) {
    switch (kind) {
    case Deduction2Type::Pensionskasse:
        return "Pensionskasse";
    case Deduction2Type::Pensionsfonds:
        return "Pensionsfonds";
    case Deduction2Type::LazKonto:
        return "LAZ-Konto";
    // UKasse itself, and any type not listed above, including Normal, is named "U-Kasse".
    default:
        return "U-Kasse";
    }
}

Money netOutlay(const BeforeAfterData& data, std::size_t slot) {
    // Both payouts are rounded to cents before subtracting. For example, a before payout of
    // 2000.00 and an after payout of 1880.50 give an outlay of 119.50.
    return data.before.payout.roundedToCents() - data.after[slot].payout.roundedToCents();
}

Money saving(const BeforeAfterData& data, std::size_t slot) {
    // The amount paid in minus the net it cost. An amount of 150 with an outlay of 119.50 saves
    // 30.50; the saving turns negative when the outlay exceeds the amount.
    return data.amount - netOutlay(data, slot);
}

ComparisonData compareVariants(const engine::Case& c, Money amount) {
    // Each variant is run once at the same amount into its own slot. Only columns[0] is set here,
    // to the reference; columns 1 to 3 stay value-initialised.
    ComparisonData data{ComparisonMode::Provision, c, {}, {}, amount, c.result().Payout};
    for (const Variant v :
         {Variant::Reference, Variant::DirectInsurance, Variant::UKasse, Variant::LazKonto,
          Variant::Pensionskasse, Variant::Pensionsfonds, Variant::DvEmployerFinanced}) {
        data.variants[slotOf(v)] = columnOf(runVariant(c, v, amount), amount);
    }
    data.columns[0] = data.variants[slotOf(Variant::Reference)];
    return data;
}

BeforeAfterData compareBeforeAfter(const engine::Case& c, Money amount) {
    // before holds the unchanged case's slot amounts, and each after slot holds a run of the
    // variant that kBeforeAfterVariants names for that slot.
    BeforeAfterData data{c, slotAmounts(c), {}, amount, c.result().Payout};
    // The program's order: DV, U-Kasse, LAZ-Konto, Pensionskasse, Pensionsfonds.
    for (const std::size_t slot : {0U, 1U, 4U, 2U, 3U}) {
        data.after[slot] = runVariant(c, kBeforeAfterVariants[slot], amount);
    }
    return data;
}

ComparisonData compareLaz(const engine::Case& c, Money amount) {
    ComparisonData data{ComparisonMode::Laz, c, {}, {}, amount, c.result().Payout};
    // Fixed column order: reference, direct insurance, LAZ-Konto, U-Kasse. runLazTotalComparison
    // relies on column 2 being the LAZ-Konto.
    data.columns[0] = columnOf(runVariant(c, Variant::Reference, amount), amount);
    data.columns[1] = columnOf(runVariant(c, Variant::DirectInsurance, amount), amount);
    data.columns[2] = columnOf(runVariant(c, Variant::LazKonto, amount), amount);
    data.columns[3] = columnOf(runVariant(c, Variant::UKasse, amount), amount);
    return data;
}

ComparisonData compareWageIncreases(const engine::Case& c, Money step) {
    ComparisonData data{ComparisonMode::WageIncrease, c, {}, {}, step, c.result().Payout};
    const Money gross = c.profile().GrossMonthly;
    // Column 0 is the unchanged case with a rise of 0; every other column copies the case and
    // changes only its gross.
    data.columns[0] = Column{slotAmounts(c), Money(), Money()};
    // Columns 1, 2, 3 are raised by x, 3x and 2x; shown as 0, 1, 3, 2 they read +x, +2x, +3x.
    const std::array<std::int64_t, kColumnCount> steps = {0, 1, 3, 2};
    // With a step of 200, columns 1, 2 and 3 add 200, 600 and 400 to the gross.
    for (std::size_t column = 1; column < kColumnCount; ++column) {
        engine::Case raised = c;
        const Money rise = step * steps[column];
        raised.setGross(gross + rise);
        data.columns[column] = Column{slotAmounts(raised), rise, rise};
    }
    return data;
}

std::optional<ComparisonData> runGrossComparison(const engine::Case& c, Dialogue& dialogue,
                                                 const TextStyle& style) {
    if (!passes(c, {EntryCheck::NoGross, EntryCheck::OneOff, EntryCheck::Deduction}, dialogue,
                style)) {
        return std::nullopt;
    }
    const std::string currency = style.currency();
    const std::optional<Money> amount = dialogue.askAmount(
        request("Geben Sie bitte den monatlichen Vorsorgebeitrag in " + currency +
                    " ein, für den Sie die Varianten gegenübergestellt haben möchten.",
                "Zusätzliche Altersvorsorge in " + currency + " (U-Kasse)", style.defaultAmount()));
    // A cancel or a negative amount ends silently, while 0 passes and yields a comparison at a
    // zero contribution.
    if (!amount || *amount < Money()) {
        return std::nullopt;
    }
    if (grossBelowAmount(c, *amount)) {
        tell(dialogue, MessageId::NoSensibleResultNotice);
        return std::nullopt;
    }
    // Warnings come only after the amount has passed every refusal, so a refused amount never also
    // triggers a KV or ten-percent notice.
    warnAfterEntry(c, *amount, dialogue, MessageId::KvCeilingNotice, MessageId::TenPercentNotice);
    return compareVariants(c, *amount);
}

std::optional<ComparisonData> runNetComparison(const engine::Case& c, Dialogue& dialogue,
                                               const TextStyle& style) {
    if (!passes(c,
                {EntryCheck::NoGross, EntryCheck::GrossLimit, EntryCheck::OneOff,
                 EntryCheck::DeductionProjection},
                dialogue, style)) {
        return std::nullopt;
    }
    const std::string currency = style.currency();
    const Money gross = c.profile().GrossMonthly;
    const Money p0 = c.result().Payout;
    // Only a target above the gross limit asks again; every other refusal, and success, leaves the
    // loop through a return.
    for (;;) {
        const std::optional<Money> waiver = dialogue.askAmount(request(
            "Geben Sie bitte den monatlichen Nettobetrag (Nettoverzicht) in " + currency +
                " ein, von dem aus die Einzahlung in die U-Kasse (<4% BBG ident. Pensionskasse, "
                "-fonds) hochgerechnet werden soll. Der Vergleich wird dann für den ermittelten "
                "U-Kassenbeitrag dargestellt.",
            "Hochrechnung von Nettoverzicht auf erf. Beitrag in " + currency,
            style.defaultAmount()));
        // Unlike the gross entry, a waiver of 0 is refused here, as are a cancel and a negative
        // waiver.
        if (!waiver || *waiver <= Money()) {
            return std::nullopt;
        }
        if (grossNotAboveAmount(c, *waiver)) {
            tell(dialogue, MessageId::NoSensibleResult);
            return std::nullopt;
        }
        // The search aims for the payout lowered by the waiver; for example, a payout of 2000 and
        // a waiver of 100 give a target of 1900.
        const Money target = p0 - *waiver;
        if (targetAboveLimit(target)) {
            dialogue.say(grossAboveLimitMessage(style, true));
            continue;
        }
        const SearchResult found =
            searchContribution(c, Deduction2Type::UKasse, *waiver, target, true);
        const Money amount = found.contribution;
        // A contribution equal to or above the gross leaves nothing to compare, so it is refused.
        if (gross <= amount) {
            tell(dialogue, MessageId::NoSensibleResultPlain);
            return std::nullopt;
        }
        ComparisonData data = compareVariants(c, amount);
        warnAfterEntry(c, amount, dialogue, MessageId::KvCeilingOneLine,
                       MessageId::TenPercentWarning);
        return data;
    }
}

std::optional<ComparisonData> runLazGrossComparison(const engine::Case& c, Dialogue& dialogue,
                                                    const TextStyle& style) {
    if (!passes(c, {EntryCheck::NoGross, EntryCheck::OneOff, EntryCheck::Deduction}, dialogue,
                style)) {
        return std::nullopt;
    }
    const std::string currency = style.currency();
    // The default entry is a fixed 200 in the shown currency, not style.defaultAmount.
    const std::optional<Money> amount = dialogue.askAmount(
        request("Geben Sie bitte den monatlichen Betrag in " + currency +
                    " ein, für den Sie die Varianten gegenübergestellt haben möchten.",
                "Einzahlung auf das Lebensarbeitszeit-Konto in " + currency,
                style.fixed(Money::whole(200))));
    if (!amount || *amount < Money()) {
        return std::nullopt;
    }
    if (grossBelowAmount(c, *amount)) {
        tell(dialogue, MessageId::NoSensibleResult);
        return std::nullopt;
    }
    // Only the KV-ceiling notice applies here; no ten-percent check is made.
    warnAfterEntry(c, *amount, dialogue, MessageId::KvCeilingOneLine, std::nullopt);
    return compareLaz(c, *amount);
}

std::optional<ComparisonData> runLazTotalComparison(const engine::Case& c, Dialogue& dialogue,
                                                    const TextStyle& style) {
    if (!passes(c, {EntryCheck::Deduction}, dialogue, style)) {
        return std::nullopt;
    }
    // The one-off check calls entryRefusal directly, so its own refusal text is replaced by
    // LazTotalOneOff. It comes after the deduction check and before the zero-payout and
    // gross-limit checks.
    if (entryRefusal(c, EntryCheck::OneOff, style)) {
        tell(dialogue, MessageId::LazTotalOneOff);
        return std::nullopt;
    }
    if (c.result().Payout == Money()) {
        tell(dialogue, MessageId::NoPayout);
        return std::nullopt;
    }
    if (!passes(c, {EntryCheck::GrossLimit}, dialogue, style, true)) {
        return std::nullopt;
    }
    const std::string currency = style.currency();
    const std::optional<Money> deposit = dialogue.askAmount(request(
        "Geben Sie bitte den Gesamtbetrag in " + currency +
            " ein, der für die Einzahlung in das LAZ-Konto berücksichtigt werden soll (incl. "
            "AG-Leistungen!). Der Vergleich wird dann für den ermittelten AN-Einzahlbeitrag "
            "dargestellt.",
        "Vergleich für effektiven Zahlbetrag in LAZ-Konto in " + currency, style.defaultAmount()));
    const Money gross = c.profile().GrossMonthly;
    if (!deposit || *deposit <= Money()) {
        return std::nullopt;
    }
    if (grossNotAboveAmount(c, *deposit)) {
        tell(dialogue, MessageId::NoSensibleResult);
        return std::nullopt;
    }
    const SearchResult found = searchLazDeposit(c, *deposit);
    if (gross <= found.contribution) {
        tell(dialogue, MessageId::NoSensibleResultLaz);
        return std::nullopt;
    }
    const SlotAmounts laz = slotAmounts(found.reached);
    // The compared amount adds the LAZ SV saving of the case found to its contribution. For
    // example, a contribution of 400 with a saving of 80 compares the other variants at 480.
    const Money amount = found.contribution + laz.lazSvSaving;
    if (grossNotAboveAmount(c, amount)) {
        tell(dialogue, MessageId::NoSensibleResult);
        return std::nullopt;
    }
    ComparisonData data = compareLaz(c, amount);
    // Column 2 is replaced by the searched LAZ case at its own contribution. Its third field is
    // again contribution plus saving, so it equals the amount used for the other columns.
    data.columns[2] = columnOf(laz, found.contribution);
    warnAfterEntry(c, amount, dialogue, MessageId::KvCeilingOneLine, std::nullopt);
    return data;
}

std::optional<BeforeAfterData> runBeforeAfterComparison(const engine::Case& c, Dialogue& dialogue,
                                                        const TextStyle& style) {
    // Here the deduction check comes first, and the gross-limit refusal uses limitExclamation.
    if (!passes(c,
                {EntryCheck::Deduction, EntryCheck::NoGross, EntryCheck::GrossLimit,
                 EntryCheck::OneOff},
                dialogue, style, true)) {
        return std::nullopt;
    }
    const std::string currency = style.currency();
    const std::optional<Money> amount = dialogue.askAmount(
        request("Geben Sie bitte den monatlichen Anlagebetrag in " + currency +
                    " ein, für den Sie den Vergleich wünschen.",
                "Vorher/Nachher-Vergleich für Anlage von " + currency, style.defaultAmount()));
    if (!amount || *amount < Money()) {
        return std::nullopt;
    }
    if (grossBelowAmount(c, *amount)) {
        tell(dialogue, MessageId::NoSensibleResult);
        return std::nullopt;
    }
    warnAfterEntry(c, *amount, dialogue, MessageId::KvCeilingWarning, MessageId::TenPercentPlain);
    return compareBeforeAfter(c, *amount);
}

std::optional<ComparisonData> runWageIncreaseComparison(const engine::Case& c, Dialogue& dialogue,
                                                        const TextStyle& style) {
    if (!passes(c, {EntryCheck::NoGross, EntryCheck::OneOff}, dialogue, style)) {
        return std::nullopt;
    }
    const std::optional<Money> step =
        dialogue.askAmount(request("Geben Sie bitte die Stufen in " + style.currency() +
                                       " ein, um die das Monatsbrutto dreimal erhöht wird.",
                                   "Lohnerhöhungen", style.fixed(Money::whole(200))));
    if (!step || *step < Money()) {
        return std::nullopt;
    }
    // The highest raise is three steps, so only gross plus three times the step is checked; for
    // example, a gross of 5000 and a step of 200 test 5600 against kGrossLimit.
    if (c.profile().GrossMonthly + *step * 3 > kGrossLimit) {
        dialogue.say(wageIncreaseLimitMessage(style));
        return std::nullopt;
    }
    return compareWageIncreases(c, *step);
}

std::optional<engine::Case> runProjection(const engine::Case& c, Deduction2Type kind,
                                          Dialogue& dialogue, const TextStyle& style) {
    if (!passes(c, {EntryCheck::Deduction}, dialogue, style)) {
        return std::nullopt;
    }
    const bool laz = kind == Deduction2Type::LazKonto;
    const std::string currency = style.currency();
    std::optional<engine::Case> accepted;
    for (;;) {
        // Each round restarts from the last accepted projection, or from the original case, with
        // any contribution removed and recalculated. A new projection therefore replaces the
        // earlier one rather than adding to it.
        const engine::Case start = withoutDeduction(accepted.value_or(c));
        if (entryRefusal(start, EntryCheck::OneOff, style)) {
            tell(dialogue, MessageId::ProjectionOneOff);
            // Every early exit returns accepted, so a projection accepted in an earlier round
            // survives a later refusal or cancel.
            return accepted;
        }
        if (start.result().Payout == Money()) {
            tell(dialogue, MessageId::NoPayout);
            return accepted;
        }
        if (!passes(start, {EntryCheck::GrossLimit}, dialogue, style, true)) {
            return accepted;
        }
        std::optional<SearchResult> found;
        Money waiver;
        // The loop asks again only after a target above the gross limit; an empty, zero or
        // negative entry ends the projection.
        while (!found) {
            const std::string prompt =
                laz ? "Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in " + currency +
                          " ein, zu dem Sie die\nZahlung auf das LAZ-Konto berechnen möchten!"
                    : "Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in " + currency +
                          " ein,\nzu dem Sie die Zahlung in die U-Kasse berechnen möchten!";
            const std::optional<Money> entered = dialogue.askAmount(
                request(prompt, "Nettolohnverzicht in " + currency, style.defaultAmount()));
            if (!entered || *entered <= Money()) {
                return accepted;
            }
            waiver = *entered;
            const Money target = start.result().Payout - waiver;
            if (targetAboveLimit(target)) {
                dialogue.say(grossAboveLimitMessage(style, true));
                continue;
            }
            // The labels are set on a copy before the search, so the case the search finds carries
            // them.
            engine::Case labelled = start;
            labelled.profile().TaxFreeLabel =
                laz ? "davon steuerfrei für LAZ-Konto:" : "davon steuerfrei für U-Kasse:";
            labelled.profile().NetAdjustmentLabel2 =
                laz ? "Zahlung auf LAZ-Konto:" : "Zahlung in U-Kasse:";
            found = searchContribution(labelled, kind, waiver, target, false);
        }
        const Money x = found->contribution;
        // The headline always shows the contribution plus lazShares, while the U-Kasse lines below
        // show the contribution alone.
        const Money lazShares = found->reached.result().LazSvSaving;
        common::Message result{MessageIcon::Exclamation,
                               "Nettolohnverzicht von " + style.amount(waiver) +
                                   " im Monat ergibt Einzahlung von " + style.amount(x + lazShares),
                               {}};
        if (laz) {
            result.lines = {"Bei einem Verzicht auf " + style.amount(waiver) +
                                " Netto im Monat können wegen der Steuer- und SV-Freiheit ",
                            style.amount(x + lazShares) + " auf ein LAZ-Konto eingezahlt werden!"};
            if (lazShares > Money()) {
                result.lines.push_back("Darin sind " + style.amount(lazShares) +
                                       " anteilige AG-SV-Beiträge enthalten!");
            }
        } else {
            result.lines = {"Bei einem Verzicht auf " + style.amount(waiver) +
                                " Netto im Monat können wegen der Steuerfreiheit ",
                            style.amount(x) + " in die U-Kasse eingezahlt werden!"};
            // The comparison uses svFreeLimit of the start case, and the extra line appears only
            // when the contribution exceeds that limit.
            const Money limit = svFreeLimit(start);
            // The SV freedom up to the 4 % room exists from 2002 only.
            if (start.profile().Year.year() >= 2002 && x > limit) {
                result.lines.push_back(
                    "Davon sind " + style.amount(limit) + " im Berechnungsjahr " +
                    std::to_string(start.profile().Year.year()) + " auch SV-frei.");
            }
        }
        dialogue.say(result);
        // The case found becomes the result, and also the start of the next round if another
        // projection is confirmed.
        accepted = found->reached;
        if (!dialogue.confirm(provisionMessage(MessageId::AnotherProjection))) {
            return accepted;
        }
    }
}

std::optional<engine::Case> runVwlConversion(const engine::Case& c, Deduction2Type kind,
                                             Dialogue& dialogue, const TextStyle& style) {
    if (!passes(c, {EntryCheck::NoGross, EntryCheck::Deduction, EntryCheck::OneOff}, dialogue,
                style)) {
        return std::nullopt;
    }
    const std::string name(kindName(kind));
    engine::Case work = c;
    // With no VWL entered, the user may enter it now. The returned case replaces the working copy
    // only if it has VWL and passes the checks again.
    if (work.profile().VwlTransfer == 0) {
        if (!dialogue.confirm({MessageIcon::Question,
                               "Keine VWL zum Umwandeln in " + name + " eingetragen!",
                               {"Möchten Sie jetzt die VWL angeben, die in " + name +
                                " umgewandelt werden sollen?"}})) {
            return std::nullopt;
        }
        const std::optional<engine::Case> entered = dialogue.enterVwl();
        if (!entered || entered->profile().VwlTransfer == 0) {
            tell(dialogue, MessageId::NoVwlEntered);
            return std::nullopt;
        }
        // The settings dialog may have changed anything: the checks hold for what it left.
        if (!passes(*entered, {EntryCheck::NoGross, EntryCheck::Deduction, EntryCheck::OneOff},
                    dialogue, style)) {
            return std::nullopt;
        }
        work = *entered;
        work.recalculate();
    }
    engine::IncomeProfile& p = work.profile();
    // Any kind other than U-Kasse and Pensionskasse, LazKonto included, gets the Pensionsfonds
    // labels.
    p.TaxFreeLabel = kind == Deduction2Type::UKasse          ? "davon steuerfrei für U-Kasse:"
                     : kind == Deduction2Type::Pensionskasse ? "davon steuerfrei, Pensionskasse:"
                                                             : "davon steuerfrei, Pensionsfonds:";
    p.NetAdjustmentLabel2 = kind == Deduction2Type::UKasse          ? "Beitrag in U-Kasse:"
                            : kind == Deduction2Type::Pensionskasse ? "Beitrag Pensionskasse:"
                                                                    : "Beitrag Pensionsfonds:";
    // VWL and the employer share are rounded to four decimals before becoming Money.
    const Money v = Money::fromDouble(engine::fourDecimals(p.VwlTransfer));
    const Money s = Money::fromDouble(engine::fourDecimals(p.VlEmployerShare));
    // p0 is the payout while VWL is still paid, and it later serves as the search target.
    const Money p0 = work.result().Payout;

    common::Message info{
        MessageIcon::Information,
        "Umwandlung von VWL bei Netto von " + style.amount(p0),
        {"Folgende vermögensbildenden Leistungen werden in " + name + " umgewandelt:",
         "VWL: " + style.amount(v)}};
    if (s > Money()) {
        info.lines.push_back("davon AG-Anteil: " + style.amount(s));
    }
    dialogue.say(info);

    dialogue.say({MessageIcon::Exclamation,
                  "1. Schritt der Umwandlung von VWL in " + name,
                  {"Im ersten Schritt werden die vermögenswirksamen Leistungen auf Null "
                   "zurückgesetzt."}});
    p.VwlTransfer = 0;
    p.VlEmployerShare = 0;
    // Only when VlAddedToGross is false is the gross lowered by the employer share s.
    if (!p.VlAddedToGross) {
        work.setGross(p.GrossMonthly - s);
    }
    work.recalculate();

    // The waiver is the payout gained by dropping VWL. For example, p0 1500 and a new payout of
    // 1540 give 40, which is then searched with p0 as the target.
    const Money waiver = work.result().Payout - p0;
    dialogue.say({MessageIcon::Exclamation,
                  "2. Schritt der Umwandlung von VWL in " + name,
                  {"Die Nettoanlage von " + style.amount(waiver) + " wird auf eine Anlage als " +
                   name + " hochgerechnet."}});
    // The step-2 message is shown before this check, so a zero or negative waiver is reported only
    // after it.
    if (waiver <= Money()) {
        tell(dialogue, MessageId::NoSensibleResult);
        return std::nullopt;
    }
    const SearchResult found = searchContribution(work, kind, waiver, p0, true);
    work = found.reached;

    if (s > Money()) {
        dialogue.say(
            {MessageIcon::Exclamation,
             "3. Schritt der Umwandlung von VWL in " + name,
             {"Der Anteil des Arbeitgebers an den VWL wird nun noch dem Beitrag (" + name + ")",
              "sowie dem Bruttolohn hinzugerechnet."}});
        // The employer share is added both to the contribution, rounded to cents, and to the
        // gross. For example, a share of 20 on a found contribution of 55 sets 75.
        setContribution(work, kind, (found.contribution + s).roundedToCents());
        work.setGross(work.profile().GrossMonthly + s);
    }

    // The result shows net deduction 2 of the final case, negated and rounded to four decimals.
    const Money converted = Money::fromDouble(engine::fourDecimals(-work.profile().NetAdjustment2));
    common::Message result{
        MessageIcon::Information,
        "Ergebnis der Umwandlung von VWL in " + name,
        {"Die VWL von " + style.amount(v) +
             (s > Money() ? " (davon AG-Anteil " + style.amount(s) + ")" : ""),
         "können in " + name + " von " + style.amount(converted) + " umgewandelt werden."}};
    if (s > Money()) {
        result.lines.push_back("Davon sind " + style.amount(s) +
                               " AG-finanziert (ehem. AG-Anteil an VWL als Bruttolohnerhöhung).");
    }
    dialogue.say(result);
    return work;
}

} // namespace provision
