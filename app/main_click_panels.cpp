#include "app/main_click_panels.h"

#include "app/main_commands.h"
#include "app/main_panels.h"
#include "app/main_window.h"
#include "app/panel_messages.h"
#include "app/settings_commands.h"
#include "app/shared/amount_input.h"
#include "app/shared/qt_text.h"
#include "common/amount_text.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

namespace app {

namespace {

// Asks until the answer is a number; empty or cancelled ends without one.
std::optional<double> askNumber(Prompts& prompts, const InputRequest& request,
                                const common::NumberFormat& format) {
    for (;;) {
        const std::optional<QString> answer = prompts.input(
            qtText(request.prompt), qtText(request.title), qtText(request.defaultText));
        if (!answer || answer->trimmed().isEmpty()) {
            return std::nullopt;
        }
        if (const std::optional<engine::Money> number = parseAmount(*answer, format)) {
            return number->toDouble();
        }
    }
}

} // namespace

MainClickPanels::MainClickPanels(MainWindow& window, MainPanels& panels, QLabel* explanationLine)
    : QObject(&window), m_window(window), m_panels(panels), m_explanationLine(explanationLine) {
    for (QLabel* panel : m_panels.amounts) {
        panel->installEventFilter(this);
    }
    for (QWidget* watched : std::initializer_list<QWidget*>{
             m_panels.cardAllowance, m_panels.pensionRelief, m_panels.constantRate,
             m_panels.pensionReliefLabel, m_panels.taxClassFrame, m_explanationLine,
             m_panels.tables->button(0), m_panels.tables->button(1)}) {
        watched->installEventFilter(this);
    }
}

bool MainClickPanels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_panels.taxClassFrame && !m_window.model().euroDisplayMode()) {
            m_window.toggleConstantRateMode();
            return true;
        }
        if (watched == m_explanationLine) {
            m_window.commands().run(QStringLiteral("actErlaeuterungszeile"));
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    for (int id = 0; id < 2; ++id) {
        if (watched == m_panels.tables->button(id) && button == Qt::RightButton) {
            // The right click chooses the table and makes the case free of social insurance.
            m_panels.tables->button(id)->setChecked(true);
            m_window.model().chooseTable(id == 1, true);
            return true;
        }
    }
    if (watched == m_panels.pensionReliefLabel) {
        m_explanationLine->clear();
        return false;
    }
    if (auto* panel = qobject_cast<QLabel*>(watched);
        panel != nullptr && panel != m_explanationLine) {
        panelClicked(panel, button);
        return true;
    }
    return false;
}

void MainClickPanels::panelClicked(QLabel* panel, Qt::MouseButton button) {
    using common::AmountPanel;
    CaseModel& model = m_window.model();
    // The Euro display shows converted texts for information only: the panels take no clicks.
    if (model.euroDisplayMode()) {
        return;
    }
    const bool left = button == Qt::LeftButton;
    const bool right = button == Qt::RightButton;
    const bool eur = m_window.eurInsteadOfSymbol();
    const common::NumberFormat& format = m_window.numberFormat();
    if (panel == m_panels.cardAllowance && left) {
        enterTaxCardAllowance();
    } else if (panel == m_panels.constantRate && left) {
        enterConstantRate();
    } else if (panel == m_panels.amount(AmountPanel::NettoE) && right) {
        const std::string_view suffix = common::CurrencySuffix(model.year(), eur);
        QGuiApplication::clipboard()->setText(
            qtText(common::AmountText(model.result().Payout, suffix, format)));
    } else if (panel == m_panels.amount(AmountPanel::NettoP) && right) {
        m_window.prompts().message(personnelCostMessage(model.currentCase(), eur, format));
    } else if (panel == m_panels.amount(AmountPanel::SonstigZuegli) && right) {
        m_window.prompts().message(otherAdjustmentsMessage(model.currentCase(), eur, format));
    } else if (panel == m_panels.amount(AmountPanel::KrankBei) && left) {
        SettingsCommands::showFundList(m_window);
    } else if (const QString command = settingsCommandOf(panel); left && !command.isEmpty()) {
        // The settings dialog where the value is entered, as the command of that tab opens it.
        m_window.commands().run(command);
    }
    // The other clicks open the overview of deductions and the reverse calculations; until
    // those windows exist they do nothing.
}

QString MainClickPanels::settingsCommandOf(QLabel* panel) const {
    using common::AmountPanel;
    if (panel == m_panels.pensionRelief) {
        return QStringLiteral("actAltersentlastung");
    }
    const std::pair<AmountPanel, const char*> places[] = {
        {AmountPanel::KirchSteuer, "actKirchensteuer"},
        {AmountPanel::RentBei, "actSozialversicherungen"},
        {AmountPanel::ArbeitslosBei, "actSozialversicherungen"},
        {AmountPanel::PflegeBei, "actSozialversicherungen"},
        {AmountPanel::PauschAnz, "actGeldwerterVorteil"},
        {AmountPanel::VorteilsGeld, "actGeldwerterVorteil"},
        {AmountPanel::VermLeistu, "actVermoegensbildung"},
        {AmountPanel::VL, "actVermoegensbildung"},
        {AmountPanel::Einmal0, "actEinmalzahlungen"},
        {AmountPanel::Einmal1, "actEinmalzahlungen"},
        {AmountPanel::Einmal2, "actEinmalzahlungen"},
        {AmountPanel::Einmal3, "actEinmalzahlungen"},
        {AmountPanel::Einmal4, "actEinmalzahlungen"},
        {AmountPanel::Einmal5, "actEinmalzahlungen"},
        {AmountPanel::Einmal6, "actEinmalzahlungen"},
        {AmountPanel::Einmal7, "actEinmalzahlungen"},
    };
    for (const auto& [amount, command] : places) {
        if (panel == m_panels.amount(amount)) {
            return QString::fromLatin1(command);
        }
    }
    return {};
}

void MainClickPanels::enterTaxCardAllowance() {
    CaseModel& model = m_window.model();
    const InputRequest request = taxCardAllowanceRequest(
        model.currentCase(), m_window.eurInsteadOfSymbol(), m_window.numberFormat());
    if (const std::optional<double> monthly =
            askNumber(m_window.prompts(), request, m_window.numberFormat())) {
        model.enterTaxCardAllowance(*monthly);
    }
}

void MainClickPanels::enterConstantRate() {
    CaseModel& model = m_window.model();
    const InputRequest request = constantRateRequest(model.currentCase(), m_window.numberFormat());
    if (const std::optional<double> percent =
            askNumber(m_window.prompts(), request, m_window.numberFormat())) {
        model.edit([&](engine::Case& c) { c.setConstantRatePercent(*percent); });
    }
}

} // namespace app
