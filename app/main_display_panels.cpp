/*
 * Copies texts and settings computed elsewhere into the widgets that MainPanels built; nothing
 * here reads a value back from them. showResult fills the amount and allowance panels and ends
 * with showViewButton; showYear sets the year's captions, tips and which check boxes appear;
 * showInputs moves bars, options and edits to the case's values; showConstantRateMode swaps the
 * class options for the rate field. The helpers block the signals of a control while they set it,
 * so handlers connected to these controls do not run for values that came from the case.
 */
#include "app/main_display_panels.h"

#include "presentation/main_labels.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"

#include <QSignalBlocker>

namespace app {

namespace {

// A highlight changes the colour of a caption and nothing else: through the palette, because a
// style sheet set at run time resolves the widget's font anew and the caption would keep
// another font after the highlight.
void setHighlighted(QWidget* widget, bool on) {
    // Skips the work when the property already holds this value. The isValid test makes the first
    // call on a widget always apply: an unset property reads as false, so without it a first call
    // with false would never reach setRed.
    if (widget->property("highlighted").toBool() == on &&
        widget->property("highlighted").isValid()) {
        return;
    }
    widget->setProperty("highlighted", on);
    setRed(widget, on);
}

// Above the ceiling the caption turns red and carries the warning as status tip; otherwise its tip
// becomes a single space.
void markAboveCeiling(QLabel* label, bool above, const QString& status) {
    setHighlighted(label, above);
    label->setStatusTip(above ? status : QStringLiteral(" "));
}

// Both the group and the button are blocked while the option is checked. An id without a button,
// such as a year outside the options, leaves the group as it is.
void check(QButtonGroup* group, int id) {
    const QSignalBlocker blocker(group);
    if (QAbstractButton* button = group->button(id)) {
        const QSignalBlocker buttonBlocker(button);
        button->setChecked(true);
    }
}

void setBar(QScrollBar* bar, int value) {
    // The blocker keeps valueChanged from reporting the case's own value as an input.
    const QSignalBlocker blocker(bar);
    // A value outside the range leaves the bar as it is.
    if (value >= bar->minimum() && value <= bar->maximum()) {
        bar->setValue(value);
    }
}

} // namespace

void MainDisplayPanels::showResult(const presentation::MainPanelTexts& t, bool employerView) {
    MainPanels& p = m_panels;
    // Texts first, then visibility. The eight one-off panels follow Einmal0 in the AmountPanel
    // order, so Einmal0 + i reaches each of them for i from 0 to 7.
    setAmountTexts(t.amounts);
    for (int i = 0; i < 8; ++i) {
        p.amount(static_cast<presentation::AmountPanel>(
                     static_cast<int>(presentation::AmountPanel::Einmal0) + i))
            ->setVisible(t.oneOffShown);
    }
    p.amount(presentation::AmountPanel::VL)->setVisible(t.vlShown);
    p.childAllowances->setText(qtText(t.childAllowances));
    p.vorsorgepauschale->setText(qtText(t.vorsorgepauschale));
    p.specialExpenses->setText(qtText(t.specialExpenses));
    p.employeeAllowance->setText(qtText(t.employeeAllowance));
    p.householdAllowance->setText(qtText(t.householdAllowance));
    p.pensionRelief->setText(qtText(t.pensionRelief));
    p.personalAllowance->setText(qtText(t.personalAllowance));
    p.cardAllowance->setText(qtText(t.cardAllowance));
    p.allowanceSum->setText(qtText(t.allowanceSum));
    p.taxRatio->setText(qtText(t.taxRatio));
    p.marginalRate->setText(qtText(t.marginalRate));
    p.netRatio->setText(qtText(t.netRatio));
    // Each of the four contribution captions is marked on its own; only the pension caption adds a
    // hint to its warning.
    markAboveCeiling(p.kvLabel, t.kvAboveCeiling,
                     QStringLiteral("Beitragsbemessungsgrenze überschritten!"));
    markAboveCeiling(p.avLabel, t.avAboveCeiling,
                     QStringLiteral("Beitragsbemessungsgrenze überschritten!"));
    markAboveCeiling(p.pvLabel, t.pvAboveCeiling,
                     QStringLiteral("Beitragsbemessungsgrenze überschritten!"));
    markAboveCeiling(p.rvLabel, t.rvAboveCeiling,
                     QStringLiteral("Beitragsbemessungsgrenze überschritten. Schon über eine "
                                    "zusätzliche Altersversorgung nachgedacht?"));
    p.slidingZone->setVisible(t.slidingZone);
    p.marginalMarker->setText(qtText(t.marginalMarker));
    // An empty marker text hides the marker instead of showing an empty label.
    p.marginalMarker->setVisible(!t.marginalMarker.empty());
    // Every new result also sets the view-dependent widgets again, so the payout caption and the
    // view button always match employerView.
    showViewButton(employerView);
}

void MainDisplayPanels::showViewButton(bool employerView) {
    MainPanels& p = m_panels;
    // Both payout panels sit in the same place on row 12; exactly one of them is visible at a
    // time.
    p.amount(presentation::AmountPanel::NettoE)->setVisible(!employerView);
    p.amount(presentation::AmountPanel::NettoP)->setVisible(employerView);
    p.payoutLabel->setText(
        qtText(employerView ? presentation::kLabelPersonnelCost : presentation::kLabelPayout));
    p.payoutLabel->setStatusTip(
        employerView
            ? QStringLiteral("incl. Umlagen, Berufsgenossenschaft, Sachbezug (geldwerter Vorteil)")
            : QStringLiteral(" "));
    // The button names the view it switches to: in the employer view it reads "Arbeitnehmer",
    // otherwise "Arbeitgeber". The leading ampersand makes the caption's first letter its
    // shortcut.
    const QString caption =
        employerView ? QStringLiteral("Arbeitnehmer") : QStringLiteral("Arbeitgeber");
    p.viewButton->setText(QLatin1Char('&') + caption);
    // Status tip and tag are derived from the caption without its ampersand, so they always
    // describe the view the button leads to.
    p.viewButton->setStatusTip(qtText(presentation::viewButtonStatus(stdText(caption))));
    setTag(p.viewButton, qtText(presentation::viewButtonTag(stdText(caption))));
}

void MainDisplayPanels::showYear(const engine::IncomeProfile& profile,
                                 const presentation::YearCaptions& c) {
    MainPanels& p = m_panels;
    // Year option ids count from 1992: a profile of 1996 selects id 4. The same id decides which
    // option is highlighted in red and which one is checked.
    const int selected = profile.Year.year() - 1992;
    for (QAbstractButton* option : p.years->buttons()) {
        setHighlighted(option, p.years->id(option) == selected);
    }
    check(p.years, selected);
    p.grossCaption->setText(qtText(c.grossCaption));
    p.centsCaption->setText(qtText(c.centsCaption));
    p.childAllowanceLabel->setText(qtText(c.childAllowanceLabel));
    p.householdLabel->setText(qtText(c.householdLabel));
    p.euroButton->setVisible(c.euroButtonShown);
    // An empty status text becomes a single space rather than an empty tip.
    p.workArea->setStatusTip(c.workAreaStatus.empty() ? QStringLiteral(" ")
                                                      : qtText(c.workAreaStatus));
    p.taxClasses->button(2)->setStatusTip(qtText(c.taxClass2Status));
    p.cardAllowance->setStatusTip(qtText(c.cardAllowanceStatus));
    p.amount(presentation::AmountPanel::BruttoEinkommen)->setStatusTip(qtText(c.grossStatus));
    p.amount(presentation::AmountPanel::SoliBei)->setStatusTip(qtText(c.soliChurchStatus));
    p.amount(presentation::AmountPanel::KirchSteuer)->setStatusTip(qtText(c.soliChurchStatus));
    p.marginalRateLabel->setStatusTip(qtText(c.marginalRateStatus));
    p.marginalRate->setStatusTip(qtText(c.marginalRateStatus));
    setTag(p.amount(presentation::AmountPanel::BruttoEinkommen), qtText(c.grossTag));
    setTag(p.amount(presentation::AmountPanel::SoliBei), qtText(c.soliTag));
    setTag(p.amount(presentation::AmountPanel::KirchSteuer), qtText(c.churchTag));
    setTag(p.amount(presentation::AmountPanel::PauschAnz),
           qtText(presentation::flatTaxTag(profile.FlatTaxRate, profile.SoliRate)));
    p.amount(presentation::AmountPanel::VL)
        ->setStatusTip(qtText(presentation::vlStatus(profile.VlAddedToGross)));

    // The relief box in 1993–1995, the child-benefit box from 1996 with child allowances or
    // in class V, never in class VI.
    const int y = profile.Year.year();
    // Classes 1 to 4 count only outside the constant-rate mode. Examples: 1994 in class 3 shows
    // the relief box; 1997 in class 5 without child allowances shows the child-benefit box; 1997
    // in class 6 shows neither.
    const bool classes1to4 = profile.TaxClass <= 4 && !profile.ConstantRateMode;
    p.reliefBox->setVisible(y >= 1993 && y <= 1995 && classes1to4);
    p.childBenefitBox->setVisible(y >= 1996 && profile.TaxClass != 6 &&
                                  (profile.ChildAllowances > 0 || profile.TaxClass == 5));
}

void MainDisplayPanels::showInputs(const engine::Case& currentCase, const QString& healthRate) {
    MainPanels& p = m_panels;
    const engine::IncomeProfile& profile = currentCase.profile();
    setBar(p.grossBar, currentCase.grossBarWhole());
    setBar(p.centsBar, currentCase.grossBarCents());
    setBar(p.monthBar, profile.Month);
    // The slider counts tenths of a percent, rounded by adding 0.5 before the cut: a rate of 13.46
    // gives 134.6 + 0.5 = 135.1, so 135. Its range of 0 to 300 covers 0 to 30 %.
    setBar(p.healthSlider, static_cast<int>(profile.KvRate * 10.0f + 0.5f));
    p.healthRate->setText(healthRate);
    check(p.taxClasses, profile.TaxClass);
    // Child allowances come in halves: 1.5 gives 3 and checks option 3 ("1,5"). A count above 4,
    // or one that is not a multiple of 0.5, checks option 9 ("mehr") and shows the edit for the
    // exact number; 2.3 gives 4.6 halves and so counts as not listed.
    const float halves = profile.ChildAllowances * 2.0f;
    const bool listed = halves <= 8.0f && halves == static_cast<float>(static_cast<int>(halves));
    check(p.children, listed ? static_cast<int>(halves) : 9);
    p.moreChildren->setVisible(!listed);
    // Child options are enabled only in classes 1 to 4; in classes 5 and 6 they stay visible but
    // take no input.
    const bool classWithChildren = profile.TaxClass <= 4;
    for (QAbstractButton* option : p.children->buttons()) {
        option->setEnabled(classWithChildren);
    }
    // Option id 1 is the special table, id 0 the general one.
    check(p.tables, profile.SpecialTable ? 1 : 0);
    // The edits are written only when their text differs, so a field whose text has not changed
    // keeps its cursor position.
    if (p.monthCaption->text() != qtText(profile.MonthCaption)) {
        const QSignalBlocker blocker(p.monthCaption);
        p.monthCaption->setText(qtText(profile.MonthCaption));
    }
    if (p.caseId->text() != qtText(profile.CaseId)) {
        const QSignalBlocker blocker(p.caseId);
        p.caseId->setText(qtText(profile.CaseId));
    }
    if (p.comment->toPlainText() != qtText(profile.Comment)) {
        const QSignalBlocker blocker(p.comment);
        p.comment->setPlainText(qtText(profile.Comment));
    }
}

void MainDisplayPanels::showConstantRateMode(const engine::IncomeProfile& profile,
                                             const QString& rateText) {
    MainPanels& p = m_panels;
    // The rate field and the "ohne Soli" box take the first row of the frame, where the class
    // options are hidden in this mode.
    const bool on = profile.ConstantRateMode;
    p.taxClassFrame->setTitle(on ? QStringLiteral("Steuersatz") : QStringLiteral("Steuerklasse"));
    p.taxClassFrame->setStatusTip(
        on ? QStringLiteral("Doppelklick zum Einschalten der Lohnsteuerklassen")
           : QStringLiteral("Siehe Lohnsteuerkarte - Doppelklick für konstanten Steuersatz, "
                            "auch Null."));
    for (QAbstractButton* option : p.taxClasses->buttons()) {
        option->setVisible(!on);
    }
    p.constantRate->setVisible(on);
    p.constantRate->setText(rateText);
    p.noSoli->setVisible(on);
    {
        // The braces end the blocker right after the check box is set.
        const QSignalBlocker blocker(p.noSoli);
        p.noSoli->setChecked(profile.NoSoliInConstantMode);
    }
    // In the constant-rate mode both table options get the same tip.
    const QString constantTables =
        QStringLiteral("Klick rechts für SV-Werte NULL --- Klick links für Vorgabe-Beitragssätze!");
    p.tables->button(0)->setStatusTip(
        on ? constantTables
           : QStringLiteral("Arbeitnehmer mit gesetzlicher Rentenversicherungspflicht  -  Klick "
                            "rechts für SV-Werte NULL"));
    p.tables->button(1)->setStatusTip(
        on ? constantTables
           : QStringLiteral("Arbeitnehmer ohne Rentenversicherungspflicht: z. B. Beamte  -  Klick "
                            "rechts für SV-Werte NULL"));
}

// Panel i gets text i, so the texts come in the AmountPanel order by which MainPanels fills
// amounts.
void MainDisplayPanels::setAmountTexts(const presentation::AmountPanelTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        m_panels.amounts[i]->setText(qtText(texts[i]));
    }
}

// Disabling a frame disables every option, field and box inside it. The year options sit directly
// on the work area, so they are disabled one by one.
void MainDisplayPanels::setFrozen(bool frozen) {
    MainPanels& p = m_panels;
    for (QWidget* input : std::initializer_list<QWidget*>{
             p.taxClassFrame, p.childFrame, p.tableFrame, p.grossBar, p.centsBar, p.healthSlider,
             p.monthBar, p.reliefBox, p.childBenefitBox}) {
        input->setEnabled(!frozen);
    }
    for (QAbstractButton* option : p.years->buttons()) {
        option->setEnabled(!frozen);
    }
}

} // namespace app
