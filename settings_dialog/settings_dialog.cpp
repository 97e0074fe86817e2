#include "settings_dialog/settings_dialog.h"

#include "app_shared/amount_input.h"
#include "app_shared/program_icon.h"
#include "app_shared/qt_text.h"
#include "settings_dialog/box_ranges.h"
#include "settings_dialog/capital_forming_page.h"
#include "settings_dialog/church_page.h"
#include "settings_dialog/dialog_texts.h"
#include "settings_dialog/direct_insurance_page.h"
#include "settings_dialog/net_adjustments.h"
#include "settings_dialog/one_off_page.h"
#include "settings_dialog/other_items_page.h"
#include "settings_dialog/pension_page.h"
#include "settings_dialog/settings_panels.h"
#include "settings_dialog/social_insurance_page.h"
#include "ui_settings_dialog.h"

#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace settings_dialog {

using app::qtText;

namespace {

SettingsContext settingsOf(const app::WindowContext& context) {
    SettingsContext settings;
    settings.format = context.format();
    settings.eurInsteadOfSymbol = context.view().eurInsteadOfSymbol();
    settings.tooltipsOn = context.view().tooltipsOn();
    settings.window = &context;
    return settings;
}

} // namespace

SettingsDialog::SettingsDialog(app::WindowContext& context, QWidget* parent)
    : SideWindow(context, parent), m_model(context.model()), m_prompts(context.prompts()),
      m_settings(settingsOf(context)),
      m_edited(m_model.currentCase()), m_pageContext{m_edited, m_prompts, m_settings,
                                                     [this](Reload reload) {
                                                         caseChanged(reload);
                                                     }},
      m_ui(std::make_unique<Ui::SettingsDialog>()) {
    m_ui->setupUi(this);
    m_ui->Programmsymbol->setPixmap(app::programIcon().pixmap(32, 32));
    m_ui->Programmsymbol->installEventFilter(this);

    // Rules of the case that the tabs only show: without its box there is no automatic child
    // benefit, and before 1999 adjustment 2 is of the normal kind.
    engine::IncomeProfile& p = m_edited.profile();
    bool settled = settleHiddenChildBenefit(p);
    if (!deductionKindShown(p.Year) && p.Deduction2 != engine::Deduction2Type::Normal) {
        p.Deduction2 = engine::Deduction2Type::Normal;
        settled = true;
    }
    if (settled) {
        m_edited.recalculate();
        m_touched = true;
    }

    m_oneOff = new OneOffPage(m_pageContext, this);
    m_pages = {
        new SocialInsurancePage(m_pageContext, this), m_oneOff,
        new ChurchPage(m_pageContext, this),          new CapitalFormingPage(m_pageContext, this),
        new PensionPage(m_pageContext, this),         new DirectInsurancePage(m_pageContext, this),
        new OtherItemsPage(m_pageContext, this)};
    for (int tab = 0; tab < kTabCount; ++tab) {
        SettingsPage* page = m_pages[static_cast<std::size_t>(tab)];
        m_ui->Register->addTab(page, qtText(tabLabel(tab)));
        page->load();
        // Over the empty area of a tab the explanation line is emptied.
        clearExplanationOver(page);
    }
    applyTooltipSwitch();
    // Return in a box finishes the entry; it never closes the dialog.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(m_ui->Register, &QTabWidget::currentChanged, this,
            [this](int tab) { setWindowTitle(qtText(tabCaption(tab))); });
    connect(m_ui->Schliessen, &QPushButton::clicked, this, [this] { closeRequested(true); });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::openAt(int tab, const QString& caption) {
    m_ui->Register->setCurrentIndex(std::clamp(tab, 0, kTabCount - 1));
    setWindowTitle(caption);
}

void SettingsDialog::caseChanged(Reload reload) {
    m_touched = true;
    for (SettingsPage* page : m_pages) {
        if (reload == Reload::Everything) {
            page->load();
        } else {
            page->refresh(reload);
        }
    }
    applyTooltipSwitch();
}

void SettingsDialog::closeRequested(bool button) {
    // Leaving a box takes effect before the button acts.
    for (SettingsPage* page : m_pages) {
        page->settle();
    }
    if (!boxesHoldTheirRanges()) {
        return;
    }
    ClosingValues values;
    for (const SettingsPage* page : m_pages) {
        page->collect(values);
    }
    if (const std::optional<common::Message> refusal =
            closingRefusal(m_edited, values, m_settings.format, m_settings.eurInsteadOfSymbol)) {
        m_prompts.message(*refusal);
        return;
    }
    storeClosingValues(m_edited, values);
    // "&Schließen" hands the case over; the close box and Esc only when something was changed
    // or typed, so looking at the dialog leaves the case unchanged.
    if (button || m_touched || anyBoxTyped()) {
        commit();
    }
    QDialog::accept();
}

bool SettingsDialog::anyBoxTyped() const {
    const QList<QLineEdit*> boxes = findChildren<QLineEdit*>();
    return std::any_of(boxes.begin(), boxes.end(),
                       [](const QLineEdit* box) { return box->isModified(); });
}

bool SettingsDialog::boxesHoldTheirRanges() {
    for (const BoxRange& range : boxRanges()) {
        auto* box = findChild<QLineEdit*>(app::qtText(range.box));
        const SettingsPage* page = box == nullptr ? nullptr : pageOf(box);
        // A box the tab does not offer now is not the user's to fix.
        if (page == nullptr || !box->isEnabled() || box->isReadOnly() || !box->isVisibleTo(page)) {
            continue;
        }
        std::optional<double> limit;
        if (range.limit == BoxLimit::Contribution) {
            const auto* other = findChild<QLineEdit*>(app::qtText(range.other));
            limit = other == nullptr ? std::nullopt : typedNumber(other);
        } else if (range.limit == BoxLimit::Gross) {
            limit = std::as_const(m_edited).profile().GrossMonthly.toDouble();
        }
        if (const auto refusal = boxRefusal(range, typedNumber(box), limit, m_settings.format)) {
            m_ui->Register->setCurrentWidget(const_cast<SettingsPage*>(page));
            m_prompts.message(*refusal);
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    return true;
}

std::optional<double> SettingsDialog::typedNumber(const QLineEdit* box) const {
    // An emptied box shows "0"; a lone minus of a signed box is 0 as well.
    const QString text = box->text().trimmed();
    if (text.isEmpty() || text == QStringLiteral("-")) {
        return 0.0;
    }
    const std::optional<engine::Money> typed = app::parseAmount(text, m_settings.format);
    if (!typed) {
        return std::nullopt;
    }
    return typed->toDouble();
}

const SettingsPage* SettingsDialog::pageOf(const QWidget* widget) const {
    for (const SettingsPage* page : m_pages) {
        if (page->isAncestorOf(widget)) {
            return page;
        }
    }
    return nullptr;
}

void SettingsDialog::reject() {
    // The close box and Esc close as "&Schließen" does, refusals included: what was typed is
    // never dropped without a word, and the dialog has no Cancel to lose.
    closeRequested(false);
}

void SettingsDialog::commit() {
    m_model.edit([this](engine::Case& c) { c = m_edited; });
    m_touched = false;
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The program icon opens the info window.
    if (watched == m_ui->Programmsymbol && event->type() == QEvent::MouseButtonPress) {
        context().commands().run(QStringLiteral("actInfo"));
        return true;
    }
    return SideWindow::eventFilter(watched, event);
}

} // namespace settings_dialog
