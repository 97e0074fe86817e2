/*
 * Shows the church-tax settings of a case as a liability tick, three radio groups and the minimum
 * boxes. load maps the profile to options through churchChoiceOf. Only unticking the liability is
 * written to the case at once. Everything else is handed over by collect on closing.
 */
#include "settings_dialog/church_page.h"

#include "app_shared/qt_text.h"
#include "presentation/amount_text.h"
#include "settings_dialog/church_choice.h"
#include "settings_dialog/settings_panels.h"
#include "ui_church_page.h"

#include <QButtonGroup>

namespace settings_dialog {

namespace {

// Ids run from 0 in the order given, matching the indexes into kChurchRates, kCapRates and
// kFlatRates.
QButtonGroup* groupOf(QWidget* owner, std::initializer_list<QAbstractButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton* button : buttons) {
        group->addButton(button, id++);
    }
    return group;
}

} // namespace

ChurchPage::ChurchPage(PageContext& context, QWidget* parent)
    : SettingsPage(context, parent), m_ui(std::make_unique<Ui::ChurchPage>()) {
    m_ui->setupUi(this);
    m_rates = groupOf(this, {m_ui->Satz8, m_ui->Satz9});
    m_caps = groupOf(this, {m_ui->Kappung0, m_ui->Kappung1, m_ui->Kappung2, m_ui->Kappung3});
    m_flatRates = groupOf(this, {m_ui->Pauschal0, m_ui->Pauschal1, m_ui->Pauschal2, m_ui->Pauschal3,
                                 m_ui->Pauschal4, m_ui->Pauschal5});
    makeAmountBox(m_ui->Mindest);
    makeAmountBox(m_ui->Mindest2);
    // The second minimum plays no part in the calculation; it is kept with the case only.
    m_ui->lblMindest2->hide();
    m_ui->Mindest2->hide();
    connect(m_ui->Kirchensteuerpflichtig, &QCheckBox::clicked, this, [this](bool liable) {
        setRed(m_ui->Kirchensteuerpflichtig, liable);
        // Unticking ends the church tax at once; ticking takes the rate option on closing.
        if (!liable) {
            edit([](engine::Case& c) { c.setChurchLiable(false); });
        }
    });
}

ChurchPage::~ChurchPage() = default;

void ChurchPage::load() {
    const engine::IncomeProfile& p = profile();
    const ChurchChoice choice = churchChoiceOf(p);
    m_ui->Kirchensteuerpflichtig->setChecked(choice.liable);
    setRed(m_ui->Kirchensteuerpflichtig, choice.liable);
    m_rates->button(choice.rateOption)->setChecked(true);
    m_caps->button(choice.capOption)->setChecked(true);
    m_flatRates->button(choice.flatOption)->setChecked(true);
    // The minimum is an amount and shows its cents ("0,30").
    m_ui->Mindest->setText(app::qtText(presentation::standardText(
        engine::roundTwoDecimals(engine::fourDecimals(p.MinChurchTax)), format())));
    // The hidden box still gets its value, so collect hands it back unchanged.
    m_ui->Mindest2->setText(boxNumber(p.MinChurchTax2));
    refresh(Reload::None);
}

void ChurchPage::refresh(Reload reload) {
    if (reload == Reload::StateDefaults) {
        // The state has just set every value of this tab.
        const bool liable = m_ui->Kirchensteuerpflichtig->isChecked();
        load();
        m_ui->Kirchensteuerpflichtig->setChecked(liable);
        setRed(m_ui->Kirchensteuerpflichtig, liable);
        return;
    }
    // Other reloads only renew the currency in the label.
    m_ui->lblMindest->setText(QStringLiteral("Mindestkirchensteuer in ") + currency() +
                              QLatin1Char(':'));
}

// The option ids go to ClosingValues as they are. storeClosingValues maps them back through
// churchRateOf and the rate tables.
void ChurchPage::collect(ClosingValues& values) const {
    values.church.liable = m_ui->Kirchensteuerpflichtig->isChecked();
    values.church.rateOption = m_rates->checkedId();
    values.church.capOption = m_caps->checkedId();
    values.church.flatOption = m_flatRates->checkedId();
    values.minChurchTax = number(m_ui->Mindest);
    values.minChurchTax2 = number(m_ui->Mindest2);
}

} // namespace settings_dialog
