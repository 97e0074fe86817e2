/*
 * Keeps the "Versorg." tab's pension amount and age-64 flag in step with the edited case. The age
 * box edits the case on each click. The amount box edits it when editing finishes, and again when
 * the dialog settles its pages before closing. collect adds nothing, since everything is already
 * in the case.
 */
#include "settings_dialog/pension_page.h"

#include "app_shared/amount_input.h"
#include "settings_dialog/settings_panels.h"
#include "ui_pension_page.h"

namespace settings_dialog {

PensionPage::PensionPage(PageContext& context, QWidget* parent)
    : SettingsPage(context, parent), m_ui(std::make_unique<Ui::PensionPage>()) {
    m_ui->setupUi(this);
    makeAmountBox(m_ui->Versorgungsbezuege);
    connect(m_ui->Versorgungsbezuege, &QLineEdit::editingFinished, this,
            &PensionPage::enterPensions);
    connect(m_ui->Alter64, &QCheckBox::clicked, this,
            [this](bool on) { edit([on](engine::Case& c) { c.setAge64(on); }); });
}

PensionPage::~PensionPage() = default;

void PensionPage::load() {
    m_ui->Versorgungsbezuege->setText(boxNumber(profile().PensionIncome));
    m_ui->Alter64->setChecked(profile().Age64);
    refresh(Reload::None);
}

void PensionPage::refresh(Reload) {
    m_ui->WaehrungVersorgung->setText(currency());
}

void PensionPage::enterPensions() {
    // The pensions count from the moment they are entered; anything but a number is 0.
    if (!app::parseAmount(m_ui->Versorgungsbezuege->text(), format())) {
        m_ui->Versorgungsbezuege->setText(QStringLiteral("0"));
    }
    const auto pensions = static_cast<float>(number(m_ui->Versorgungsbezuege));
    // Editing only on a real change means that leaving the box untouched does not change the case.
    if (pensions != profile().PensionIncome) {
        edit([pensions](engine::Case& c) { c.profile().PensionIncome = pensions; });
    }
}

void PensionPage::collect(ClosingValues&) const {}

} // namespace settings_dialog
