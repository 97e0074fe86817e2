/*
 * Binds the one-off payment tab to the edited case: the payment, its month, the automatic or exact
 * method with its figures so far, and the March clause. Month and payment are settled on
 * editingFinished and again by settle. The exact method's boxes reach the case only through
 * collect. oneOffView decides which widgets are visible, and showView applies it on load and on
 * every refresh. A double click on the exact button fills the exact boxes with defaults computed
 * by the case.
 */
#include "settings_dialog/one_off_page.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "presentation/case_notices.h"
#include "settings_dialog/one_off_view.h"
#include "settings_dialog/settings_panels.h"
#include "ui_one_off_page.h"

#include <QEvent>

namespace settings_dialog {

using app::qtText;

OneOffPage::OneOffPage(PageContext& context, QWidget* parent)
    : SettingsPage(context, parent), m_ui(std::make_unique<Ui::OneOffPage>()) {
    m_ui->setupUi(this);
    for (QLineEdit* box : {m_ui->Einmalzahlung, m_ui->Monat, m_ui->SteuerBisher, m_ui->EinmalBisher,
                           m_ui->SvKvPv, m_ui->SvAv, m_ui->SvRv, m_ui->SvTage, m_ui->KvDez}) {
        makeAmountBox(box);
    }
    // The filter catches double clicks on Genau, which the clicked signal alone does not report.
    m_ui->Genau->installEventFilter(this);
    connect(m_ui->Einmalzahlung, &QLineEdit::editingFinished, this, &OneOffPage::settleOneOff);
    connect(m_ui->Monat, &QLineEdit::editingFinished, this, &OneOffPage::settleMonth);
    connect(m_ui->Auto, &QRadioButton::clicked, this, [this] { chooseMethod(0); });
    connect(m_ui->Genau, &QRadioButton::clicked, this, [this] { chooseMethod(1); });
    connect(m_ui->Maerzklausel, &QCheckBox::clicked, this,
            [this](bool on) { edit([on](engine::Case& c) { c.setMarchClause(on); }); });
}

OneOffPage::~OneOffPage() = default;

void OneOffPage::load() {
    const engine::IncomeProfile& p = profile();
    m_ui->Einmalzahlung->setText(boxNumber(p.OneOffPayment));
    m_ui->Monat->setText(QString::number(p.Month));
    (p.OneOffMethod == 1 ? m_ui->Genau : m_ui->Auto)->setChecked(true);
    // "auto" opens with 0 in the fields of the exact method.
    showExactValues();
    // The liable-part labels are filled only on load from the opening view; refresh leaves them as
    // they are.
    const OneOffView v = oneOffView(p, edited().result(), true, format());
    m_ui->EzKv->setText(qtText(v.liableParts[0]));
    m_ui->EzAv->setText(qtText(v.liableParts[1]));
    m_ui->EzRv->setText(qtText(v.liableParts[2]));
    // Only load passes opening as true; refresh passes false.
    showView(true);
}

void OneOffPage::refresh(Reload) {
    showView(false);
}

void OneOffPage::showView(bool opening) {
    const engine::IncomeProfile& p = profile();
    const OneOffView v = oneOffView(p, edited().result(), opening, format());
    m_ui->WaehrungEinmal->setText(currency());
    m_ui->Maerzklausel->setChecked(p.MarchClause);
    m_ui->Maerzklausel->setVisible(v.marchClauseShown);
    for (QWidget* exact : std::initializer_list<QWidget*>{
             m_ui->lblSteuerBisher, m_ui->SteuerBisher, m_ui->lblEinmalBisher, m_ui->EinmalBisher,
             m_ui->lblKopfKvPv, m_ui->lblKopfAv, m_ui->lblKopfRv, m_ui->lblSvBisher, m_ui->SvKvPv,
             m_ui->SvAv, m_ui->SvRv, m_ui->lblSvTage, m_ui->SvTage}) {
        exact->setVisible(v.exactFieldsShown);
    }
    m_ui->lblKvDez->setVisible(v.kvDecemberShown);
    m_ui->KvDez->setVisible(v.kvDecemberShown);
    m_ui->lblSvBisher->setText(qtText(v.svSoFarLabel));
    m_ui->lblSvTage->setText(qtText(v.svDaysLabel));
    m_ui->lblKvDez->setText(qtText(v.kvDecemberLabel));
    m_ui->Warnung->setVisible(v.autoWarningShown);
    m_ui->AngabenDm->setVisible(v.dmNoteShown);
}

void OneOffPage::showExactValues() {
    const engine::IncomeProfile& p = profile();
    const bool exact = p.OneOffMethod == 1;
    // Under the automatic method every box shows 0 instead of the stored figure.
    const auto shown = [&](float value) { return exact ? boxNumber(value) : QStringLiteral("0"); };
    m_ui->SteuerBisher->setText(shown(p.TaxableSoFar));
    m_ui->EinmalBisher->setText(shown(p.OneOffSoFar));
    m_ui->SvKvPv->setText(shown(p.SvBaseSoFarKvPv));
    m_ui->SvAv->setText(shown(p.SvBaseSoFarAv));
    m_ui->SvRv->setText(shown(p.SvBaseSoFarRv));
    // The int day count goes through the same float formatter as the amounts.
    m_ui->SvTage->setText(shown(static_cast<float>(p.SvDaysTotal)));
    m_ui->KvDez->setText(shown(p.KvRatePrevDecember));
}

void OneOffPage::chooseMethod(int method) {
    edit([method](engine::Case& c) { c.setOneOffMethod(method); });
    // Switching to auto also zeroes the exact boxes, so collect returns zeros for them.
    if (method == 0) {
        for (QLineEdit* box : {m_ui->SteuerBisher, m_ui->EinmalBisher, m_ui->SvKvPv, m_ui->SvAv,
                               m_ui->SvRv, m_ui->SvTage, m_ui->KvDez}) {
            box->setText(QStringLiteral("0"));
        }
    }
}

void OneOffPage::settleMonth() {
    // Guards against a nested call while the prompt loop below runs, such as one from
    // editingFinished or from the double-click filter.
    if (m_settling) {
        return;
    }
    m_settling = true;
    const int current = profile().Month;
    const QString text = m_ui->Monat->text().trimmed();
    const auto typed = [this](const QString& t) -> std::optional<double> {
        const std::optional<engine::Money> money = app::parseAmount(t, format());
        return money ? std::optional<double>(money->toDouble()) : std::nullopt;
    };
    std::optional<int> month = monthOf(text.isEmpty(), typed(text), current);
    // The prompt repeats until monthOf yields a month; a cancelled prompt is treated as empty
    // text.
    while (!month) {
        const std::optional<QString> answer =
            prompts().input(qtText(kMonthPrompt), qtText(kMonthTitle), QString::number(current));
        const QString given = answer ? answer->trimmed() : QString();
        month = monthOf(given.isEmpty(), typed(given), current);
    }
    // The box is rewritten with the accepted month as a plain number.
    m_ui->Monat->setText(QString::number(*month));
    // Only a different month calls edit, so leaving the month unchanged touches no case.
    if (*month != current) {
        const int chosen = *month;
        edit([chosen](engine::Case& c) {
            c.setMonth(chosen);
            // The March clause exists for payments of January to March only.
            c.setMarchClause(c.profile().MarchClause);
        });
    }
    m_settling = false;
}

void OneOffPage::settleOneOff() {
    const double amount = number(m_ui->Einmalzahlung);
    // The comparison is done as float, the type of OneOffPayment, so an unchanged amount returns
    // without an edit or a notice.
    if (static_cast<float>(amount) == profile().OneOffPayment) {
        return;
    }
    engine::Notice notice = engine::Notice::None;
    // notice is captured by reference so that setOneOffPayment's result leaves the edit lambda.
    edit([&](engine::Case& c) { notice = c.setOneOffPayment(amount); });
    if (const std::optional<common::Message> refusal = presentation::noticeMessage(
            notice, edited(), format(), settings().eurInsteadOfSymbol)) {
        // A refused payment shows 0 in the box before the message appears.
        m_ui->Einmalzahlung->setText(QStringLiteral("0"));
        prompts().message(*refusal);
    }
}

bool OneOffPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Genau && event->type() == QEvent::MouseButtonDblClick) {
        // The exact fields as the automatic method would take them, to look at and correct; for
        // the month just typed.
        settleMonth();
        // The case fills the exact fields itself, and showExactValues below shows them because the
        // method is now 1.
        edit([](engine::Case& c) {
            c.setOneOffMethod(1);
            c.fillExactMethodDefaults();
        });
        m_ui->Genau->setChecked(true);
        showExactValues();
        // Returning true swallows the double click, so the button is checked by hand above; all
        // other events reach the button normally.
        return true;
    }
    return false;
}

void OneOffPage::settle() {
    // The month is settled before the payment, so setOneOffPayment runs on a case that already
    // holds the chosen month.
    settleMonth();
    settleOneOff();
}

void OneOffPage::collect(ClosingValues& values) const {
    // The month is taken from the profile, which settleMonth has already updated, not from the box
    // text.
    values.month = profile().Month;
    values.taxableSoFar = number(m_ui->SteuerBisher);
    values.oneOffSoFar = number(m_ui->EinmalBisher);
    values.svBaseSoFarKvPv = number(m_ui->SvKvPv);
    values.svBaseSoFarAv = number(m_ui->SvAv);
    values.svBaseSoFarRv = number(m_ui->SvRv);
    // Days are typed like amounts and truncated to int here; for example, 30.7 becomes 30.
    values.svDaysTotal = static_cast<int>(number(m_ui->SvTage));
    values.kvRatePrevDecember = number(m_ui->KvDez);
}

} // namespace settings_dialog
