/*
 * Drives the tab of capital-forming benefits through two radio groups, one for the total
 * transferred and one for the employer's share. A click on a total writes its amount into the case
 * at once and resets the share. The share is only reported through collect and stored on closing.
 * m_shareOption remembers the share option before a click, so that switching to the other amount
 * can prefill its box. showOptions recomputes captions and visibility from the year and the stored
 * total after each change.
 */
#include "settings_dialog/capital_forming_page.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "settings_dialog/settings_panels.h"
#include "settings_dialog/vl_options.h"
#include "ui_capital_forming_page.h"

#include <QButtonGroup>
#include <QEvent>

#include <algorithm>

namespace settings_dialog {

CapitalFormingPage::CapitalFormingPage(PageContext& context, QWidget* parent)
    : SettingsPage(context, parent), m_ui(std::make_unique<Ui::CapitalFormingPage>()) {
    m_ui->setupUi(this);
    m_totals = new QButtonGroup(this);
    m_shares = new QButtonGroup(this);
    const std::array<QRadioButton*, kVlOptionCount> totals = {
        m_ui->VwlOption0, m_ui->VwlOption1, m_ui->VwlOption2, m_ui->VwlOption3,
        m_ui->VwlOption4, m_ui->VwlOption5, m_ui->VwlOption6, m_ui->VwlOption7};
    const std::array<QRadioButton*, kVlOptionCount> shares = {
        m_ui->AgOption0, m_ui->AgOption1, m_ui->AgOption2, m_ui->AgOption3,
        m_ui->AgOption4, m_ui->AgOption5, m_ui->AgOption6, m_ui->AgOption7};
    // Ids follow the array order, so checkedId() gives the option index that vlOptionOf and
    // vlAmountOf use.
    for (int k = 0; k < kVlOptionCount; ++k) {
        m_totals->addButton(totals[static_cast<std::size_t>(k)], k);
        m_shares->addButton(shares[static_cast<std::size_t>(k)], k);
    }
    makeAmountBox(m_ui->VwlWert);
    makeAmountBox(m_ui->AgWert);
    // A click into the share box chooses "anderer Wert".
    m_ui->AgWert->installEventFilter(this);
    connect(m_totals, &QButtonGroup::idClicked, this, &CapitalFormingPage::chooseTotal);
    connect(m_shares, &QButtonGroup::idClicked, this, &CapitalFormingPage::chooseShare);
    connect(m_ui->VwlWert, &QLineEdit::editingFinished, this, &CapitalFormingPage::enterOtherTotal);
    connect(m_ui->AgWert, &QLineEdit::editingFinished, this, &CapitalFormingPage::enterOtherShare);
    // Ticking ImBruttoJa stores VlAddedToGross as false and ImBruttoNein stores it as true. load
    // reads the flag the same way round.
    connect(m_ui->ImBruttoJa, &QRadioButton::clicked, this,
            [this] { edit([](engine::Case& c) { c.profile().VlAddedToGross = false; }); });
    connect(m_ui->ImBruttoNein, &QRadioButton::clicked, this,
            [this] { edit([](engine::Case& c) { c.profile().VlAddedToGross = true; }); });
}

CapitalFormingPage::~CapitalFormingPage() = default;

void CapitalFormingPage::load() {
    const engine::IncomeProfile& p = profile();
    const int total = vlOptionOf(p.VwlTransfer, p.Year);
    const int share = vlOptionOf(p.VlEmployerShare, p.Year);
    m_totals->button(total)->setChecked(true);
    m_shares->button(share)->setChecked(true);
    // Synced with the loaded share, so the first switch to the other option prefills from it.
    m_shareOption = share;
    // A box shows the stored amount only when that amount matched no preset option; otherwise it
    // shows "0".
    m_ui->VwlWert->setText(total == kVlOther ? boxNumber(p.VwlTransfer) : QStringLiteral("0"));
    m_ui->AgWert->setText(share == kVlOther ? boxNumber(p.VlEmployerShare) : QStringLiteral("0"));
    (p.VlAddedToGross ? m_ui->ImBruttoNein : m_ui->ImBruttoJa)->setChecked(true);
    showOptions();
}

void CapitalFormingPage::refresh(Reload) {
    showOptions();
}

void CapitalFormingPage::showOptions() {
    const engine::CalcYear year = profile().Year;
    const VlOptions options = vlOptionsOf(year);
    for (int k = 1; k <= 6; ++k) {
        // Buttons 1 to 6 carry multiples of the year's step, so a step of 10 gives "30" and the
        // currency on button 3. Buttons 0 and 7 keep their designed text.
        const QString caption = boxNumber(k * options.step) + QLatin1Char(' ') + currency();
        m_totals->button(k)->setText(caption);
        m_shares->button(k)->setText(caption);
        m_totals->button(k)->setVisible(k <= options.amountOptions);
    }
    const int total = m_totals->checkedId();
    m_ui->VwlOption7->setVisible(otherTotalShown(year, total));
    m_ui->VwlWert->setVisible(otherTotalShown(year, total));
    const std::array<bool, kVlOptionCount> shown =
        shareOptionsShown(total, profile().VwlTransfer, year);
    for (int k = 0; k < kVlOptionCount; ++k) {
        m_shares->button(k)->setVisible(shown[static_cast<std::size_t>(k)]);
    }
    m_ui->AgWert->setVisible(shown[kVlOther]);
    // The question about the gross appears only once a share other than option 0 is chosen.
    m_ui->ImBrutto->setVisible(m_shares->checkedId() != 0);
}

void CapitalFormingPage::chooseTotal(int option) {
    const double amount = vlAmountOf(option, number(m_ui->VwlWert), profile().Year);
    // vlAmountOf turns the option, with the number typed in the other box, into the total. That
    // total goes to the case at once.
    edit([amount](engine::Case& c) { c.profile().VwlTransfer = static_cast<float>(amount); });
    // A new total starts without an employer share.
    m_shares->button(0)->setChecked(true);
    m_shareOption = 0;
    m_ui->AgWert->setText(QStringLiteral("0"));
    showOptions();
}

void CapitalFormingPage::enterOtherTotal() {
    // The comparison is made at float precision, as the case holds it. Leaving an unchanged box
    // therefore does not rerun chooseTotal and reset the chosen share.
    if (m_totals->checkedId() == kVlOther &&
        static_cast<float>(number(m_ui->VwlWert)) != profile().VwlTransfer) {
        chooseTotal(kVlOther);
    }
}

void CapitalFormingPage::chooseShare(int option) {
    if (option == kVlOther && m_shareOption != kVlOther) {
        // Switching from a preset to the other option prefills the box with the preset's amount,
        // capped by the total. With a preset amount of 26 and a total of 13, the box shows 13.
        const double current = vlAmountOf(m_shareOption, 0, profile().Year);
        m_ui->AgWert->setText(boxNumber(std::min<double>(current, profile().VwlTransfer)));
    }
    m_shareOption = option;
    showOptions();
}

void CapitalFormingPage::enterOtherShare() {
    if (m_shares->checkedId() != kVlOther) {
        return;
    }
    if (!app::parseAmount(m_ui->AgWert->text(), format())) {
        m_ui->AgWert->setText(QStringLiteral("0"));
    }
    const double total = profile().VwlTransfer;
    // A share above the total is refused with a message, and the box falls back to the total
    // itself.
    if (const std::optional<common::Message> refusal =
            shareAboveTotal(number(m_ui->AgWert), total)) {
        prompts().message(*refusal);
        m_ui->AgWert->setText(boxNumber(total));
    }
}

bool CapitalFormingPage::eventFilter(QObject* watched, QEvent* event) {
    // setChecked does not emit idClicked, so chooseShare is called by hand to act like a click.
    // Returning false lets the box still take the press and the focus.
    if (watched == m_ui->AgWert && event->type() == QEvent::MouseButtonPress &&
        m_shareOption != kVlOther) {
        m_ui->AgOption7->setChecked(true);
        chooseShare(kVlOther);
    }
    return false;
}

void CapitalFormingPage::settle() {
    // The total goes first, because the share check compares against the total stored in the case.
    enterOtherTotal();
    enterOtherShare();
}

void CapitalFormingPage::collect(ClosingValues& values) const {
    // The share reaches the case only through these two values, which storeClosingValues turns
    // into an amount.
    values.vlShareOption = m_shares->checkedId();
    values.vlShareTyped = number(m_ui->AgWert);
}

} // namespace settings_dialog
