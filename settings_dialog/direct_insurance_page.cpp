/*
 * Binds the "Sonst1" tab's widgets to the income profile of the edited case. The constructor
 * prepares the amount boxes. It also wires each checkbox and radio button to an edit of one
 * profile flag. load copies the profile into the widgets, and refresh redraws the parts that
 * follow the year, currency and flat-tax rate. collect reads the typed amounts into ClosingValues
 * when the dialog closes. load always fills the chamber boxes through showChamber, while refresh
 * does so only on Reload::StateDefaults.
 */
#include "settings_dialog/direct_insurance_page.h"

#include "app_shared/qt_text.h"
#include "presentation/euro_display.h"
#include "settings_dialog/dialog_texts.h"
#include "settings_dialog/direct_insurance_texts.h"
#include "settings_dialog/settings_panels.h"
#include "ui_direct_insurance_page.h"

namespace settings_dialog {

using app::qtText;

DirectInsurancePage::DirectInsurancePage(PageContext& context, QWidget* parent)
    : SettingsPage(context, parent), m_ui(std::make_unique<Ui::DirectInsurancePage>()) {
    m_ui->setupUi(this);
    for (QLineEdit* box : {m_ui->Vorteil, m_ui->Direktversicherung, m_ui->KammerProzent,
                           m_ui->KammerAb, m_ui->KammerMax, m_ui->SvBrutto}) {
        // The page connects no signal of these six boxes, so their typed values reach the case
        // only through collect.
        makeAmountBox(box);
    }
    // The company-car window, once its folder provides it.
    offerTool(m_ui->PkwNutzung, app::kToolCompanyCar);
    // wire must run after setupUi, because its connect calls need the widgets that m_ui has just
    // created.
    wire();
}

DirectInsurancePage::~DirectInsurancePage() = default;

void DirectInsurancePage::wire() {
    connect(m_ui->DirektMax, &QCheckBox::clicked, this, &DirectInsurancePage::switchCap);
    connect(m_ui->DirektZusatz, &QRadioButton::clicked, this,
            [this] { edit([](engine::Case& c) { c.profile().DirectInsuranceFromWage = false; }); });
    connect(m_ui->Gehaltsverzicht, &QRadioButton::clicked, this,
            [this] { edit([](engine::Case& c) { c.profile().DirectInsuranceFromWage = true; }); });
    connect(m_ui->AgPauschal, &QCheckBox::clicked, this, [this](bool ticked) {
        // The checkbox is stored inverted: ticked means the employee does not bear the flat tax,
        // so FlatTaxEmployeeBorne becomes false, and load reverses the inversion.
        edit([ticked](engine::Case& c) { c.profile().FlatTaxEmployeeBorne = !ticked; });
    });
    connect(m_ui->KirchBefreiung, &QCheckBox::clicked, this, [this](bool ticked) {
        // Also inverted: a ticked exemption box stores FlatChurchTaxApplies as false.
        edit([ticked](engine::Case& c) { c.profile().FlatChurchTaxApplies = !ticked; });
    });
    connect(m_ui->SvBruttoAbweichend, &QCheckBox::clicked, this,
            &DirectInsurancePage::switchSvGross);
}

void DirectInsurancePage::load() {
    const engine::IncomeProfile& p = profile();
    m_ui->Vorteil->setText(boxNumber(p.BenefitInKind));
    m_ui->Direktversicherung->setText(boxNumber(p.DirectInsurance));
    m_ui->DirektMax->setChecked(p.DirectInsuranceCapOn);
    (p.DirectInsuranceFromWage ? m_ui->Gehaltsverzicht : m_ui->DirektZusatz)->setChecked(true);
    m_ui->AgPauschal->setChecked(!p.FlatTaxEmployeeBorne);
    m_ui->KirchBefreiung->setChecked(!p.FlatChurchTaxApplies);
    m_ui->SvBruttoAbweichend->setChecked(p.SvGrossOverrideOn);
    m_ui->SvBrutto->setText(boxNumber(p.SvGrossOverride));
    // The factor comes from the constant presentation::EurFactor, so it is set once here and never
    // in refresh.
    m_ui->EuroFaktor->setText(qtText(euroFactorText(presentation::EurFactor, format())));
    showChamber();
    // Reload::None skips a second showChamber, since the chamber boxes were filled just above.
    refresh(Reload::None);
}

void DirectInsurancePage::showChamber() {
    const engine::IncomeProfile& p = profile();
    m_ui->KammerProzent->setText(qtText(chamberRateText(p.ChamberRate, format())));
    m_ui->KammerAb->setText(boxNumber(p.ChamberFrom));
    m_ui->KammerMax->setText(boxNumber(p.ChamberMax));
}

void DirectInsurancePage::refresh(Reload reload) {
    const engine::IncomeProfile& p = profile();
    // Only a reload of state defaults rewrites the chamber boxes; any other reload keeps what the
    // user typed there.
    if (reload == Reload::StateDefaults) {
        showChamber();
    }
    for (QLabel* unit : {m_ui->WaehrungVorteil, m_ui->WaehrungDirekt, m_ui->WaehrungKammer,
                         m_ui->WaehrungSvBrutto}) {
        unit->setText(currency());
    }
    m_ui->lblDirektMax->setText(
        qtText(directInsuranceCapCaption(edited(), settings().eurInsteadOfSymbol, format())));
    m_ui->lblDirekt->setStatusTip(qtText(directInsuranceStatusTip(p.FlatTaxRate)));
    m_ui->Gehaltsverzicht->setStatusTip(qtText(salaryWaiverStatusTip(p.FlatTaxRate)));
    // companyCarOffered hides the company-car button for years before 1995.
    m_ui->PkwNutzung->setVisible(companyCarOffered(p.Year));
    // The override amount and its currency label are visible only while SvGrossOverrideOn is set
    // in the profile.
    m_ui->SvBrutto->setVisible(p.SvGrossOverrideOn);
    m_ui->WaehrungSvBrutto->setVisible(p.SvGrossOverrideOn);
}

void DirectInsurancePage::switchCap(bool on) {
    edit([on](engine::Case& c) { c.profile().DirectInsuranceCapOn = on; });
    if (!on) {
        // Only lifting the cap raises the warning; switching it back on is silent.
        prompts().warning(capLiftedNotice());
    }
}

void DirectInsurancePage::switchSvGross(bool on) {
    edit([on](engine::Case& c) {
        c.profile().SvGrossOverrideOn = on;
        if (!on) {
            // The stored override is zeroed inside the same edit that turns it off, so the profile
            // never keeps an amount for an inactive override.
            c.profile().SvGrossOverride = 0;
        }
    });
    if (!on) {
        // The box is zeroed as well, because collect would otherwise read the old typed amount
        // back into svGrossOverride.
        m_ui->SvBrutto->setText(QStringLiteral("0"));
    }
}

void DirectInsurancePage::collect(ClosingValues& values) const {
    // Each box's current text is parsed by number; the case itself is not edited here.
    values.benefitInKind = number(m_ui->Vorteil);
    values.directInsurance = number(m_ui->Direktversicherung);
    values.chamberRate = number(m_ui->KammerProzent);
    values.chamberFrom = number(m_ui->KammerAb);
    values.chamberMax = number(m_ui->KammerMax);
    values.svGrossOverride = number(m_ui->SvBrutto);
}

} // namespace settings_dialog
