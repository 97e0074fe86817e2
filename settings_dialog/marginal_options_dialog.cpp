/*
 * Edits the marginal-employment options of the settings dialog's case copy. The constructor groups
 * the six variant and three tax radio buttons with ids equal to the option numbers. showChoices
 * then fills captions, enabled states and the opening choice from marginalOptionsTexts and
 * marginalOptionsOpening. Choosing a variant without top-up can clear the top-up in the case at
 * once. store hands all five choices to the case and closes only if the case accepts them.
 * m_changed records whether either path altered the case.
 */
#include "settings_dialog/marginal_options_dialog.h"

#include "app_shared/qt_text.h"
#include "presentation/case_notices.h"
#include "settings_dialog/marginal_options_view.h"
#include "settings_dialog/settings_panels.h"
#include "ui_marginal_options_dialog.h"

#include <QButtonGroup>

namespace settings_dialog {

using app::qtText;

MarginalOptionsDialog::MarginalOptionsDialog(engine::Case& edited, app::Prompts& prompts,
                                             const SettingsContext& settings, QWidget* parent)
    : QDialog(parent), m_edited(edited), m_prompts(prompts), m_settings(settings),
      m_ui(std::make_unique<Ui::MarginalOptionsDialog>()) {
    m_ui->setupUi(this);
    m_variants = new QButtonGroup(this);
    const std::array<QRadioButton*, kSvVariantCount> variants = {m_ui->Variante0, m_ui->Variante1,
                                                                 m_ui->Variante2, m_ui->Variante3,
                                                                 m_ui->Variante4, m_ui->Variante5};
    for (int k = 0; k < kSvVariantCount; ++k) {
        // The id equals the variant number, so checkedId and button(k) translate directly between
        // widgets and engine::MarginalOptions.
        m_variants->addButton(variants[static_cast<std::size_t>(k)], k);
    }
    m_taxes = new QButtonGroup(this);
    m_taxes->addButton(m_ui->Steuer0, 0);
    m_taxes->addButton(m_ui->Steuer1, 1);
    m_taxes->addButton(m_ui->Steuer2, 2);

    // idClicked fires on user clicks only, not on setChecked, which is why showChoices calls
    // chooseVariant itself.
    connect(m_variants, &QButtonGroup::idClicked, this, &MarginalOptionsDialog::chooseVariant);
    for (QCheckBox* check : {m_ui->Anwenden, m_ui->Gleitzone, m_ui->Aufstockung}) {
        // toggled, unlike clicked, also fires on setChecked, so the red marking follows
        // programmatic changes too.
        connect(check, &QCheckBox::toggled, this, &MarginalOptionsDialog::showChecks);
    }
    connect(m_ui->Uebernehmen, &QPushButton::clicked, this, &MarginalOptionsDialog::store);
    connect(m_ui->Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    showChoices();
    applyTags(this, m_settings.tooltipsOn);
}

MarginalOptionsDialog::~MarginalOptionsDialog() = default;

void MarginalOptionsDialog::showChoices() {
    const MarginalOptionsTexts texts =
        marginalOptionsTexts(m_edited, m_settings.eurInsteadOfSymbol, m_settings.format);
    const MarginalOptionsOpening opening = marginalOptionsOpening(m_edited.profile());
    // Both flags are kept for the later chooseVariant and store calls, which no longer see the
    // opening.
    m_miniJobPeriod = opening.miniJobPeriod;
    m_topUpAllowed = opening.topUpAllowed;
    setWindowTitle(qtText(texts.windowCaption));
    m_ui->Gleitzone->setText(qtText(texts.slidingZoneCaption));
    // The sliding-zone checkbox is hidden before April 2003.
    m_ui->Gleitzone->setVisible(m_miniJobPeriod);
    const std::array<QLabel*, kSvVariantCount> variantExplanations = {
        m_ui->ErklVariante0, m_ui->ErklVariante1, m_ui->ErklVariante2,
        m_ui->ErklVariante3, m_ui->ErklVariante4, m_ui->ErklVariante5};
    for (int k = 0; k < kSvVariantCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        m_variants->button(k)->setText(qtText(texts.variantCaptions[i]));
        m_variants->button(k)->setEnabled(opening.variantEnabled[i]);
        variantExplanations[i]->setText(qtText(texts.variantExplanations[i]));
    }
    const std::array<QLabel*, kTaxOptionCount> taxExplanations = {
        m_ui->ErklSteuer0, m_ui->ErklSteuer1, m_ui->ErklSteuer2};
    for (int k = 0; k < kTaxOptionCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        m_taxes->button(k)->setText(qtText(texts.taxCaptions[i]));
        m_taxes->button(k)->setEnabled(opening.taxEnabled[i]);
        taxExplanations[i]->setText(qtText(texts.taxExplanations[i]));
    }
    // marginalOptionsOpening has already moved the choice off disabled variants and tax options,
    // so the button checked here is an enabled one.
    m_variants->button(opening.choice.svVariant)->setChecked(true);
    m_taxes->button(opening.choice.taxOption)->setChecked(true);
    m_ui->Anwenden->setChecked(opening.choice.rulesApply);
    m_ui->Gleitzone->setChecked(opening.choice.slidingZoneOn);
    m_ui->Aufstockung->setChecked(opening.choice.rvTopUp);
    // This call is explicit because setChecked emits no idClicked; it sets the top-up box and its
    // caption for the opening variant.
    chooseVariant(opening.choice.svVariant);
    showChecks();
}

void MarginalOptionsDialog::chooseVariant(int variant) {
    // The top-up is offered only for variants 0, 1 and 5, and only when the period allows it; for
    // example, variant 2 hides it.
    const bool offered = topUpOffered(variant) && m_topUpAllowed;
    m_ui->Aufstockung->setVisible(offered);
    m_ui->WirktGleitzone->setVisible(offered && m_miniJobPeriod);
    if (offered) {
        m_ui->Aufstockung->setText(
            qtText(topUpCaption(m_edited.profile().RvRate, variant, m_settings.format)));
        return;
    }
    m_ui->Aufstockung->setChecked(false);
    // The top-up ends the moment a variant without it is chosen, whatever the window does next.
    if (m_edited.profile().MarginalRvTopUp) {
        m_edited.profile().MarginalRvTopUp = false;
        m_edited.recalculate();
        m_changed = true;
    }
}

void MarginalOptionsDialog::showChecks() {
    for (QCheckBox* check : {m_ui->Anwenden, m_ui->Gleitzone, m_ui->Aufstockung}) {
        setRed(check, check->isChecked());
    }
    // The "wirkt auch in der Gleitzone" note turns red together with the sliding-zone checkbox.
    setRed(m_ui->WirktGleitzone, m_ui->Gleitzone->isChecked());
}

void MarginalOptionsDialog::store() {
    engine::MarginalOptions options;
    options.rulesApply = m_ui->Anwenden->isChecked();
    // Before April 2003 the hidden sliding-zone box counts as off, whatever its checked state.
    options.slidingZoneOn = m_miniJobPeriod && m_ui->Gleitzone->isChecked();
    options.rvTopUp = m_ui->Aufstockung->isChecked();
    options.svVariant = m_variants->checkedId();
    options.taxOption = m_taxes->checkedId();
    // setMarginalOptions checks the combination. A message from marginalOptionsMessage means a
    // refusal: it is shown and the window stays open for another choice.
    const engine::MarginalOptionsError error = m_edited.setMarginalOptions(options);
    if (const std::optional<common::Message> refusal =
            presentation::marginalOptionsMessage(error, m_edited)) {
        m_prompts.message(*refusal);
        return;
    }
    m_changed = true;
    accept();
}

} // namespace settings_dialog
