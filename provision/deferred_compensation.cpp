/*
 * Builds the texts of the deferred-compensation dialog, checks its amount box and writes an
 * accepted amount into the working case. deferredCompensationTexts starts from the U-Kasse wording
 * and swaps parts by kind. contributionRefusal reuses the settings dialog's box-range rule.
 * applyDeferredCompensation either resets net deduction 2 or passes the amount to setContribution,
 * using the kind's labels from kKinds.
 */
#include "provision/deferred_compensation.h"

#include "provision/variants.h"
#include "settings_dialog/box_ranges.h"

#include <array>
#include <string>

namespace provision {

using engine::Deduction2Type;
using engine::Money;

namespace {

// Labels written into the profile when a contribution is taken over, together with the
// Deduction2Type that the dialog kind maps to.
struct KindLabels {
    Deduction2Type type;
    std::string_view netLabel;
    std::string_view taxFreeLabel;
};

// Indexed by the numeric value of DialogKind, so the entries must keep the enum's order: UKasse 0,
// LazKonto 1, Pensionskasse 2, Pensionsfonds 3.
constexpr std::array<KindLabels, 4> kKinds = {{
    {Deduction2Type::UKasse, "Beitrag U-Kasse:", "davon steuerfrei für U-Kasse:"},
    {Deduction2Type::LazKonto, "Auf Lebensarbeitszeit-Konto:", "davon steuerfrei für LAZ-Konto:"},
    {Deduction2Type::Pensionskasse, "Beitrag Pensionskasse:", "davon steuerfrei, Pensionskasse:"},
    {Deduction2Type::Pensionsfonds, "Beitrag Pensionsfonds:", "davon steuerfrei, Pensionsfonds:"},
}};

} // namespace

DeferredCompensationTexts deferredCompensationTexts(const engine::Case& c, DialogKind kind,
                                                    const TextStyle& style) {
    // The U-Kasse texts are the defaults and the switch below overrides only what differs.
    // LAZ-Konto therefore keeps the U-Kasse note, and the two pension kinds keep the U-Kasse
    // explanation.
    DeferredCompensationTexts t;
    t.caption = "Arbeitnehmerfinanzierte Unterstützungskasse";
    t.explanation = "Mit dem Gesetz zur Verbesserung der betrieblichen Altersversorgung (BetrAVG) "
                    "ist seit 1.1.1999 eine steuer- und sozialabgabenfreie "
                    "arbeitnehmerfinanzierte betriebliche Altersversorgung ermöglicht worden.";
    t.inputLabel = "Monatliche Zahlung in " + style.currency() + ":";
    t.note = "Das Programm setzt diesen Beitrag als steuerfreien Bestandteil des Bruttolohnes an "
             "und zieht ihn als Nettoabzug 2 ab. Bitte beachten Sie dies und wandeln Sie die "
             "Werte und Texte ggf. entsprechend ab.";
    switch (kind) {
    case DialogKind::LazKonto:
        t.caption = "Zahlung auf ein Lebensarbeitszeit-Konto";
        t.explanation = "Mit dem Altersteilzeitgesetz (AtG) und dem Gesetz zur sozialrechtlichen "
                        "Absicherung flexibler Arbeitszeitregelungen kann seit dem 1.4.1998 auf "
                        "ein Lebensarbeitszeit-Konto eingezahlt werden:";
        break;
    case DialogKind::Pensionskasse:
    case DialogKind::Pensionsfonds:
        t.caption = kind == DialogKind::Pensionskasse ? "Pensionskasse" : "Pensionsfonds";
        t.note = "Das Programm setzt diesen Beitrag bis 4% der BBG als steuerfreien Bestandteil "
                 "des Bruttolohnes an und zieht ihn als Nettoabzug 2 ab. Bitte beachten und Werte "
                 "und Texte ggf. abwandeln.";
        break;
    case DialogKind::UKasse:
        break;
    }
    // The limit lines appear only for non-DM years and never for LAZ-Konto. The amount in them
    // comes from svFreeLimit for this case, so it follows the case's year.
    if (!c.profile().Year.isDm() && kind != DialogKind::LazKonto) {
        t.limitLines = {"Ab 2002 Begrenzung der SV-Freiheit auf 4% der West- "
                        "Beitragsbemessungsgrenze der Rentenversicherung, dies entspricht ",
                        "Im Jahr  " + std::to_string(c.profile().Year.year()) + ":  " +
                            style.wholeAmount(svFreeLimit(c)) + "  pro Monat",
                        "SV-Freiheit gilt nur bis zum Jahr 2008!"};
    }
    return t;
}

std::optional<common::Message> contributionRefusal(std::optional<Money> typed,
                                                   const common::NumberFormat& format) {
    // The allowed range is 0 to kMaxBoxAmount. An entry that did not parse reaches boxRefusal as
    // an empty value.
    const settings_dialog::BoxRange range{"Betrag", "Monatliche Zahlung", 0,
                                          settings_dialog::kMaxBoxAmount};
    return settings_dialog::boxRefusal(
        range, typed ? std::optional<double>(typed->toDouble()) : std::nullopt, std::nullopt,
        format);
}

void applyDeferredCompensation(engine::Case& c, DialogKind kind, Money amount) {
    engine::IncomeProfile& p = c.profile();
    const KindLabels& labels = kKinds[static_cast<std::size_t>(kind)];
    // Zero or a negative amount restores the plain net-deduction-2 labels and the Normal type. It
    // then rederives the direct-insurance extra from the cleared values, and never touches the
    // kind's labels.
    if (amount <= Money()) {
        p.NetAdjustment2 = 0;
        p.NetAdjustmentLabel2 = "Netto-Be-/Abzug 2:";
        p.TaxFreeLabel = "davon steuerfrei im Monat:";
        p.TaxFreeMonthly = 0;
        p.Deduction2 = Deduction2Type::Normal;
        c.deriveDirectInsuranceExtra();
        return;
    }
    p.NetAdjustmentLabel2 = std::string(labels.netLabel);
    p.TaxFreeLabel = std::string(labels.taxFreeLabel);
    setContribution(c, labels.type, amount);
}

} // namespace provision
