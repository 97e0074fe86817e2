/*
 * Binds the "Sonst2" tab to the edited case. The constructor wires the check boxes and the combo
 * box to edit calls that change the case at once. load fills every box from the profile and ends
 * with refresh, which redoes only what follows from the year, the currency and the case's state.
 * Typed names and amounts are not written into the case here: collect copies them into
 * ClosingValues when the dialog closes.
 */
#include "settings_dialog/other_items_page.h"

#include "app_shared/qt_text.h"
#include "settings_dialog/net_adjustments.h"
#include "settings_dialog/settings_panels.h"
#include "ui_other_items_page.h"

namespace settings_dialog {

using app::qtText;

OtherItemsPage::OtherItemsPage(PageContext& context, QWidget* parent)
    : SettingsPage(context, parent), m_ui(std::make_unique<Ui::OtherItemsPage>()) {
    m_ui->setupUi(this);
    // Both arrays keep the three net adjustments in the same order, so index i pairs a name box
    // with its amount box in load and collect.
    m_names = {m_ui->NettoName1, m_ui->NettoName2, m_ui->NettoName3};
    m_amounts = {m_ui->Netto1, m_ui->Netto2, m_ui->Netto3};
    for (QLineEdit* box :
         {m_ui->Umlage1, m_ui->Umlage2, m_ui->Berufsgenossenschaft, m_ui->Steuerfrei}) {
        makeAmountBox(box);
    }
    // Advances and repayments: the net adjustments may be negative.
    for (QLineEdit* box : m_amounts) {
        makeAmountBox(box, true);
    }
    for (const std::string_view kind : kDeduction2Kinds) {
        m_ui->AbzugArt->addItem(qtText(kind));
    }
    // The deferred-compensation kinds 0–3 and the garnishment table.
    QPushButton* const deferred[] = {m_ui->UKasse, m_ui->LazKonto, m_ui->Pensionskasse,
                                     m_ui->Pensionsfonds};
    for (int kind = 0; kind < 4; ++kind) {
        offerTool(deferred[kind], app::kToolDeferredCompensation, kind);
    }
    // The year decides further which of them are offered (refresh).
    m_deferredToolOffered = m_ui->UKasse->isEnabled();
    offerTool(m_ui->Pfaendung, app::kToolGarnishment);
    connect(m_ui->Kurzfristig, &QCheckBox::clicked, this,
            [this](bool on) { edit([on](engine::Case& c) { c.setShortTermEmployment(on); }); });
    connect(m_ui->Kindergeld, &QCheckBox::clicked, this, [this](bool on) {
        edit([on](engine::Case& c) { c.setAutoChildBenefit(on); });
        // Reloads adjustment 3's name and amount from the profile, so the boxes show whatever the
        // case holds after the child-benefit change.
        showAdjustment3();
    });
    connect(m_ui->AbzugArt, &QComboBox::activated, this, [this](int kind) {
        edit([kind](engine::Case& c) {
            // The combo index is cast straight to Deduction2Type, and load sets the index from
            // that value. So the item order of kDeduction2Kinds must match the enum's values.
            c.profile().Deduction2 = static_cast<engine::Deduction2Type>(kind);
        });
    });
}

OtherItemsPage::~OtherItemsPage() = default;

void OtherItemsPage::load() {
    const engine::IncomeProfile& p = profile();
    m_ui->Umlage1->setText(boxNumber(p.Levy1Rate));
    m_ui->Umlage2->setText(boxNumber(p.Levy2Rate));
    m_ui->Berufsgenossenschaft->setText(boxNumber(p.BgRate));
    m_ui->SteuerfreiName->setText(qtText(nameOrDefault(p.TaxFreeLabel, kTaxFreeName)));
    m_ui->Steuerfrei->setText(boxNumber(p.TaxFreeMonthly));
    const std::array<const std::string*, 3> names = {&p.NetAdjustmentLabel1, &p.NetAdjustmentLabel2,
                                                     &p.NetAdjustmentLabel3};
    const std::array<float, 3> amounts = {p.NetAdjustment1, p.NetAdjustment2, p.NetAdjustment3};
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        m_names[i]->setText(qtText(nameOrDefault(*names[i], kNetAdjustmentNames[i])));
        m_amounts[i]->setText(boxNumber(amounts[i]));
    }
    m_ui->Kindergeld->setChecked(p.AutoChildBenefit);
    m_ui->AbzugArt->setCurrentIndex(static_cast<int>(p.Deduction2));
    refresh(Reload::None);
}

void OtherItemsPage::refresh(Reload) {
    const engine::IncomeProfile& p = profile();
    // Short-term employment is shown, not stored as its own flag: the box is ticked exactly when
    // the flat tax rate is 25, so each refresh derives it again.
    m_ui->Kurzfristig->setChecked(p.FlatTaxRate == 25);
    m_ui->Kindergeld->setVisible(childBenefitBoxShown(p));
    m_ui->lblKindergeld->setVisible(childBenefitBoxShown(p));
    m_ui->lblAbzugArt->setVisible(deductionKindShown(p.Year));
    m_ui->AbzugArt->setVisible(deductionKindShown(p.Year));
    for (QLabel* unit : {m_ui->WaehrungSteuerfrei, m_ui->WaehrungNetto1, m_ui->WaehrungNetto2,
                         m_ui->WaehrungNetto3}) {
        unit->setText(currency());
    }
    // The status tips come from the edited case, so each refresh shows the current
    // deferred-compensation state on its button.
    const std::array<std::string, 4> tips =
        deferredCompensationStatusTips(edited(), settings().eurInsteadOfSymbol, format());
    const std::array<QPushButton*, 4> buttons = {m_ui->UKasse, m_ui->LazKonto, m_ui->Pensionskasse,
                                                 m_ui->Pensionsfonds};
    const std::array<bool, 4> offered = deferredCompensationOffered(p.Year);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setStatusTip(qtText(tips[i]));
        buttons[i]->setEnabled(m_deferredToolOffered && offered[i]);
    }
}

void OtherItemsPage::showAdjustment3() {
    m_ui->NettoName3->setText(
        qtText(nameOrDefault(profile().NetAdjustmentLabel3, kNetAdjustmentNames[2])));
    m_ui->Netto3->setText(boxNumber(profile().NetAdjustment3));
}

void OtherItemsPage::collect(ClosingValues& values) const {
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        values.netAdjustmentNames[i] = app::stdText(m_names[i]->text());
        // "-" alone, or anything else that is no number, counts as 0.
        values.netAdjustments[i] = number(m_amounts[i]);
    }
    values.taxFreeName = app::stdText(m_ui->SteuerfreiName->text());
    values.taxFreeMonthly = number(m_ui->Steuerfrei);
    values.levy1Rate = number(m_ui->Umlage1);
    values.levy2Rate = number(m_ui->Umlage2);
    values.bgRate = number(m_ui->Berufsgenossenschaft);
    values.shortTerm = m_ui->Kurzfristig->isChecked();
}

} // namespace settings_dialog
