/*
 * Builds the fixed-size main form and ties its controls to the case model, the command board and
 * the view options. The constructor's order matters: buildWindow creates the panels, command
 * board, context and file session that wireInputs and wireCommands both use, layoutHeights then
 * places the bars, and refresh fills the panels last. User input goes from the controls into
 * CaseModel, and the model's recalculated and windowStateChanged signals bring each change back
 * through refresh into MainDisplayPanels. While the euro display mode is on, refresh does nothing
 * and the panels keep the converted texts built in setEuroDisplay. A ViewOptions change re-runs
 * the layout, the redraw and the tooltips through applyView.
 */
#include "app/main_window.h"

#include "app/calculation_commands.h"
#include "app/file_commands.h"
#include "app/file_session.h"
#include "app/help_commands.h"
#include "app/help_window.h"
#include "app/info_dialog.h"
#include "app/main_click_panels.h"
#include "app/toolbar_panels.h"
#include "app/view_commands.h"
#include "app_shared/amount_input.h"
#include "app_shared/command_board.h"
#include "app_shared/external_programs.h"
#include "app_shared/main_menus.h"
#include "app_shared/program_icon.h"
#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "breakdown/breakdown_commands.h"
#include "calculators/calculators_commands.h"
#include "couples/couples_commands.h"
#include "insight/curve_commands.h"
#include "insight/trace_commands.h"
#include "links/links_commands.h"
#include "output/output_commands.h"
#include "presentation/amount_text.h"
#include "presentation/case_notices.h"
#include "presentation/panel_messages.h"
#include "presentation/panel_texts.h"
#include "presentation/product_info.h"
#include "presentation/year_captions.h"
#include "provision/provision_commands.h"
#include "provision/provision_messages.h"
#include "reverse/reverse_commands.h"
#include "settings_dialog/settings_commands.h"
#include "tables/tables_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusTipEvent>

#include <cmath>

namespace app {

namespace {

// The client area of the old form: 9570 × 6630 twips at 15 twips per pixel, with the toolbar
// strip (390 twips) on top and the explanation line (405 twips) at the bottom.
constexpr int kWidth = 638;
// 6630 / 15 = 442 pixels, just as 9570 / 15 = 638 gives the width; the two bars follow the same
// scale, 390 / 15 = 26 and 405 / 15 = 27.
constexpr int kHeight = 442;
constexpr int kToolbarHeight = 26;
constexpr int kStatusHeight = 27;
// Top and base height of the comment box; layoutHeights adds to the base height whatever height
// the hidden bars free.
constexpr int kCommentTop = 342;
constexpr int kCommentHeight = 47;

} // namespace

// m_view is built from m_settings after the move into it, so m_settings must be declared before
// m_view for the members to start in this order.
MainWindow::MainWindow(CaseModel& model, Prompts& prompts, AppSettings settings, QWidget* parent)
    : QMainWindow(parent), m_model(model), m_prompts(prompts), m_settings(std::move(settings)),
      m_view(m_settings.start, m_settings.switches) {
    // Passed on before any step below can raise a prompt.
    m_prompts.setWarningsOff(m_settings.switches.warningsOff);
    buildWindow();
    wireInputs();
    wireCommands();
    layoutHeights();
    refresh();
}

// Destroying MainPanels only drops its raw pointers; the widgets belong to the work area and are
// deleted through the Qt parent chain.
MainWindow::~MainWindow() = default;

void MainWindow::buildWindow() {
    setObjectName(QStringLiteral("Lohn"));
    setWindowIcon(programIcon());
    // A fixed border without the maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The first installed family in the list is used; the 7.5-point bold font is inherited by
    // every child widget that sets no font of its own.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    font.setBold(true);
    setFont(font);

    // No layout manager is used: the toolbar, work area and explanation line get absolute geometry
    // inside this fixed 638 × 442 widget in layoutHeights.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Hauptfeld"));
    central->setFixedSize(kWidth, kHeight);
    setCentralWidget(central);
    m_toolbar = new ToolbarPanels(central);
    m_workArea = new QWidget(central);
    m_workArea->setObjectName(QStringLiteral("Bild1"));
    m_panels = std::make_unique<MainPanels>(m_workArea, m_settings.startDate);
    // MainDisplayPanels keeps a reference to the panel struct, so the panels have to be created
    // first.
    m_display = std::make_unique<MainDisplayPanels>(*m_panels);
    m_panels->icon->setPixmap(programIcon().pixmap(32, 32));
    // The explanation line; its place and visibility are set in layoutHeights.
    m_status = new QLabel(central);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_status->setWordWrap(true);
    // Shown through event() when the mouse is over the line itself.
    m_status->setStatusTip(QStringLiteral("Doppelklicken zum Abschalten der Erläuterungszeile"));
    setTag(m_status, QStringLiteral("DBTTip:Bitte auch diese Hinweise beachten, die bei Bewegung "
                                    "der Maus über einzelnen Bereichen erscheinen!"));

    // Menus are added in the order declareMainCommands returns them; the actions exist from here
    // on, but their handlers are only connected in wireCommands.
    m_commands = new CommandBoard(this);
    for (QMenu* menu : declareMainCommands(*m_commands)) {
        menuBar()->addMenu(menu);
    }
    // Gives the feature folders the model, prompts, view options, command board and settings, so
    // it needs m_commands to exist first.
    m_context =
        std::make_unique<WindowContext>(m_model, m_prompts, m_view, *m_commands, m_settings, this);
    // These callbacks let features write the explanation line and switch the foreground state
    // without knowing MainWindow.
    m_context->setExplanationLine([this](const QString& text) { showExplanation(text); });
    m_context->setTopmostSwitch([this](bool on) { setTopmost(on); });
    m_fileSession = new FileSession(m_model, m_prompts, m_settings, this);
    m_clicks = new MainClickPanels(*this, *m_panels, m_status);
    // The window takes these keys before its controls; the menu items only show them.
    const std::pair<const char*, const char*> vwlKeys[] = {{"Ctrl+Shift+U", "actVwlUKasse"},
                                                           {"Ctrl+Shift+K", "actVwlPensionskasse"},
                                                           {"Ctrl+Shift+F", "actVwlPensionsfonds"}};
    // Each shortcut runs its command by id through the board; the QString is made once in the
    // capture rather than on every activation.
    for (const auto& [keys, id] : vwlKeys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, id = QString::fromLatin1(id)] { m_commands->run(id); });
    }
}

// Every command has to be registered before setChecked below looks its action up by id.
void MainWindow::wireCommands() {
    // The window's own commands, then each feature folder's.
    FileCommands::connect(*this);
    CalculationCommands::connect(*this);
    ViewCommands::connect(*this);
    HelpCommands::connect(*this);
    m_clicks->registerCommands(*m_commands);
    settings_dialog::registerCommands(*m_commands, *m_context);
    calculators::registerCommands(*m_commands, *m_context);
    links::registerCommands(*m_commands, *m_context);
    output::registerCommands(*m_commands, *m_context);
    provision::registerCommands(*m_commands, *m_context);
    reverse::registerCommands(*m_commands, *m_context);
    breakdown::registerCommands(*m_commands, *m_context);
    tables::registerCommands(*m_commands, *m_context);
    couples::registerCommands(*m_commands, *m_context);
    insight::registerCurveCommands(*m_commands, *m_context);
    insight::registerCommands(*m_commands, *m_context);

    const auto setChecked = [this](const char* id, bool on) {
        m_commands->action(QString::fromLatin1(id))->setChecked(on);
    };
    setChecked("actErlaeuterungszeile", m_view.explanationLineShown());
    setChecked("actSymbolleiste", m_view.toolbarShown());
    setChecked("actToolTips", m_view.tooltipsOn());
    setChecked("actEurStattSymbol", m_view.eurInsteadOfSymbol());
    setChecked("actAnpassenWechsel", m_view.adjustOnCurrencyChange());
    setChecked("actOhneWarnungen", m_prompts.warningsOff());
    setChecked("actAgEffekt", m_view.hideEmployerEffect());
    setChecked("actLazAusblenden", m_view.hideLazComparison());
    // Kept in step again in applyView whenever the view options change.
    m_commands->setLazHidden(m_view.hideLazComparison());
    // Connected only after the check marks above mirror the stored view options.
    connect(&m_view, &ViewOptions::changed, this, &MainWindow::applyView);

    // Toolbar buttons follow the enabled state of their actions whenever the board reports a
    // change.
    connect(m_commands, &CommandBoard::statesChanged, this, &MainWindow::updateToolbar);
    connect(m_toolbar, &ToolbarPanels::buttonPressed, this, &MainWindow::toolbarPressed);
    // The direct call with an empty text is what empties the line, since event() ignores empty
    // status tips.
    connect(m_toolbar, &ToolbarPanels::doubleClicked, this, [this] {
        m_commands->run(QStringLiteral("actSymbolleiste"));
        showExplanation({});
    });
    // Sets the buttons once for the starting state, before any statesChanged arrives.
    updateToolbar();
}

void MainWindow::wireInputs() {
    MainPanels& p = *m_panels;
    // Both bars feed one call with both values, so moving either one recomputes the gross from
    // whole amount and cents together.
    const auto grossMoved = [this] {
        m_model.moveGrossBars(m_panels->grossBar->value(), m_panels->centsBar->value());
    };
    connect(p.grossBar, &QScrollBar::valueChanged, this, grossMoved);
    connect(p.centsBar, &QScrollBar::valueChanged, this, grossMoved);
    connect(p.monthBar, &QScrollBar::valueChanged, &m_model, &CaseModel::moveMonthBar);
    connect(p.healthSlider, &QScrollBar::valueChanged, &m_model, &CaseModel::moveHealthSlider);
    // In an exclusive group idToggled fires for the button that goes off as well as the one that
    // comes on; only the latter is acted upon, so each choice is made once.
    connect(p.taxClasses, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            m_model.chooseTaxClass(id);
        }
    });
    connect(p.children, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            chooseChildren(id);
        }
    });
    // editingFinished fires on Return and on loss of focus.
    connect(p.moreChildren, &QLineEdit::editingFinished, this, &MainWindow::enterMoreChildren);
    // Lets eventFilter catch Escape in the box before the line edit sees it.
    p.moreChildren->installEventFilter(this);
    // A left click keeps or restores social insurance, a right click (event filter) ends it.
    connect(p.tables, &QButtonGroup::idClicked, this,
            [this](int id) { m_model.chooseTable(id == 1, false); });
    connect(p.years, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            selectYear(id);
        }
    });
    connect(p.euroButton, &QPushButton::toggled, this, &MainWindow::setEuroDisplay);
    // In euro display mode the panels are frozen, so the view switch is ignored.
    connect(p.viewButton, &QPushButton::clicked, this, [this] {
        if (!m_model.euroDisplayMode()) {
            m_model.setEmployerView(!m_model.employerView());
        }
    });
    connect(p.caseId, &QLineEdit::textEdited, &m_model, &CaseModel::editCaseId);
    connect(p.monthCaption, &QLineEdit::textEdited, &m_model, &CaseModel::editMonthCaption);
    connect(p.comment, &QPlainTextEdit::textChanged, this, &MainWindow::editComment);
    connect(p.noSoli, &QCheckBox::toggled, this, [this](bool ticked) {
        m_model.edit([ticked](engine::Case& c) { c.setNoSoli(ticked); });
    });
    connect(p.reliefBox, &QCheckBox::toggled, this, [this](bool ticked) {
        m_model.edit([ticked](engine::Case& c) { c.setLowIncomeRelief(ticked); });
    });
    // The edit lambda writes the returned notice into the local through its reference capture; the
    // warning only follows a ChildAllowanceTaxNote.
    connect(p.childBenefitBox, &QCheckBox::toggled, this, [this](bool ticked) {
        engine::Notice notice = engine::Notice::None;
        m_model.edit([&](engine::Case& c) { notice = c.setChildAllowanceBox(ticked); });
        if (notice == engine::Notice::ChildAllowanceTaxNote) {
            m_prompts.warning(presentation::childAllowanceTaxMessage());
        }
    });
    // Both signals redraw the window; refresh itself returns at once in euro display mode.
    connect(&m_model, &CaseModel::recalculated, this, &MainWindow::refresh);
    connect(&m_model, &CaseModel::windowStateChanged, this, &MainWindow::refresh);

    // Both boxes start ticked, as the case does; setting them is no input of the user.
    const QSignalBlocker childBlocker(p.childBenefitBox);
    const QSignalBlocker reliefBlocker(p.reliefBox);
    p.childBenefitBox->setChecked(true);
    p.reliefBox->setChecked(true);
}

// Builds the panel texts from the current case, overlays the one-off differences when netOneOff
// holds a value, and then shows result, inputs, constant-rate mode and the year-dependent parts.
void MainWindow::refresh() {
    if (m_model.euroDisplayMode()) {
        return;
    }
    const engine::Case& c = m_model.currentCase();
    presentation::MainPanelTexts texts =
        presentation::mainPanelTexts(c, m_view.eurInsteadOfSymbol(), m_settings.format);
    if (const auto& shown = m_model.netOneOff()) {
        presentation::showNetOneOffDifferences(texts, shown->panelDifferences(), m_settings.format);
    }
    m_display->showResult(texts, m_model.employerView());
    m_display->showInputs(
        c, qtText(presentation::healthRateText(c.profile().KvRate, m_settings.format)));
    m_display->showConstantRateMode(c.profile(), qtText(presentation::constantRateText(
                                                     c.profile().ConstantRate, m_settings.format)));
    showYearDependent();
}

// The year-dependent parts are rebuilt only when one of the values they read has changed, so an
// ordinary recalculation leaves captions, window title and tooltips untouched.
void MainWindow::showYearDependent() {
    const engine::IncomeProfile& profile = m_model.profile();
    const YearShown shown{
        profile.Year,           m_view.eurInsteadOfSymbol(), m_view.tooltipsOn(),
        m_model.employerView(), profile.VlAddedToGross,      profile.ConstantRateMode,
        profile.TaxClass,       profile.FlatTaxRate,         profile.ChildAllowances,
        profile.SoliRate,       m_model.filePath(),          m_model.fileName()};
    if (shown == m_yearShown) {
        return;
    }
    m_yearShown = shown;
    const presentation::YearCaptions captions =
        presentation::yearCaptions(profile.Year, m_view.eurInsteadOfSymbol());
    m_display->showYear(profile, captions);
    // The board gets the year and the caption for the net-entry command.
    m_commands->setYear(profile.Year, qtText(captions.netEntryCaption));
    m_commands->setHasFile(!m_model.filePath().isEmpty());
    setWindowTitle(qtText(presentation::windowTitle(profile.Year, stdText(m_model.fileName()))));
    applyTooltips();
}

void MainWindow::applyTooltips() {
    app::applyTooltips(this, m_view.tooltipsOn());
}

// Option index 0 gives 1992 and index 13 gives 1992 + 13 = 2005; only the two notices below lead
// to a prompt.
void MainWindow::selectYear(int index) {
    const engine::Notice notice = m_model.selectYear(engine::CalcYear::fromYear(1992 + index),
                                                     m_view.adjustOnCurrencyChange());
    if (notice == engine::Notice::Preview2005) {
        m_prompts.warning(presentation::preview2005Message());
    } else if (notice == engine::Notice::ConversionRefused) {
        m_prompts.message(common::Message{common::MessageIcon::Stop,
                                          std::string(presentation::kCurrencyChangeRefusalTitle),
                                          {std::string(presentation::kCurrencyChangeRefusalText)}});
    }
}

// Options 0–8 stand for halves: index 3 gives 3 / 2 = 1.5 allowances and hides the box.
void MainWindow::chooseChildren(int index) {
    MainPanels& p = *m_panels;
    if (index < 9) {
        p.moreChildren->hide();
        m_model.chooseChildAllowances(static_cast<float>(index) / 2.0f);
        return;
    }
    // "mehr": the count is typed into MehrKind.
    const float current = std::max(m_model.profile().ChildAllowances, 4.5f);
    p.moreChildren->setText(QString::number(static_cast<double>(current), 'f', 1)
                                .replace(QLatin1Char('.'), qtText(m_settings.format.decimal)));
    p.moreChildren->show();
    p.moreChildren->setFocus();
    p.moreChildren->selectAll();
}

void MainWindow::enterMoreChildren() {
    QLineEdit* box = m_panels->moreChildren;
    // Skips a hidden box, and a second editingFinished, such as one from losing focus while the
    // message is up, so the same input is not refused twice.
    if (!box->isVisible() || m_askingForChildren) {
        return;
    }
    const std::optional<engine::Money> typed = parseAmount(box->text(), m_settings.format);
    // Refuses both text that parseAmount cannot read and negative counts.
    if (!typed || typed->toDouble() < 0) {
        // Asked again, as every input box asks until it gets a number; Esc gives up.
        m_askingForChildren = true;
        m_prompts.message(common::Message{
            common::MessageIcon::Exclamation,
            std::string(kTitleInputRequired),
            {"Bitte geben Sie die Anzahl der Kinderfreibeträge als Zahl ein, z. B. 5,5!",
             "(Esc stellt die bisherige Auswahl wieder her.)"}});
        m_askingForChildren = false;
        box->setFocus();
        box->selectAll();
        return;
    }
    // Child allowances count in halves.
    const float halves = static_cast<float>(std::round(typed->toDouble() * 2.0));
    m_model.chooseChildAllowances(halves / 2.0f);
}

// Reached through eventFilter when Escape is pressed in the box; the typed text is dropped and
// nothing reaches the model.
void MainWindow::restoreChildren() {
    // The options show the count in effect again; above four the box shows it.
    const float current = m_model.profile().ChildAllowances;
    m_panels->moreChildren->setText(
        QString::number(static_cast<double>(current), 'f', 1)
            .replace(QLatin1Char('.'), qtText(m_settings.format.decimal)));
    refresh();
}

void MainWindow::editComment() {
    QPlainTextEdit* comment = m_panels->comment;
    QString text = comment->toPlainText();
    // Each double quote becomes a single quote; the blocker stops setPlainText from calling this
    // method again, and the cursor goes back to where it was, at most to the end of the text, so
    // "a"b" becomes "a'b" with the cursor unmoved.
    if (text.contains(QLatin1Char('"'))) {
        const int position = comment->textCursor().position();
        text.replace(QLatin1Char('"'), QLatin1Char('\''));
        const QSignalBlocker blocker(comment);
        comment->setPlainText(text);
        QTextCursor cursor = comment->textCursor();
        cursor.setPosition(std::min(position, static_cast<int>(text.size())));
        comment->setTextCursor(cursor);
    }
    m_model.editComment(text);
}

// On, the amounts are built as in refresh and kept in m_snapshot while the panels show their euro
// conversion; off, exactly the snapshot texts come back. The display, the toolbar and the board
// stay frozen for the whole mode.
void MainWindow::setEuroDisplay(bool on) {
    const engine::Case& c = m_model.currentCase();
    if (on) {
        const bool eur = m_view.eurInsteadOfSymbol();
        presentation::MainPanelTexts texts =
            presentation::mainPanelTexts(c, eur, m_settings.format);
        if (const auto& shown = m_model.netOneOff()) {
            presentation::showNetOneOffDifferences(texts, shown->panelDifferences(),
                                                   m_settings.format);
        }
        m_snapshot = texts.amounts;
        m_display->setAmountTexts(presentation::euroDisplayTexts(
            m_snapshot, c.result().VlEmployerShareShown, eur, m_settings.format));
        m_model.setEuroDisplayMode(true);
    } else {
        m_model.setEuroDisplayMode(false);
        m_display->setAmountTexts(m_snapshot);
    }
    m_display->setFrozen(on);
    m_toolbar->setEnabled(!on);
    m_commands->setFrozen(on);
}

// Button 2 is swapped for the save-as command without a file, just as in updateToolbar, so the two
// must stay in step.
void MainWindow::toolbarPressed(int index) {
    QString id = ToolbarPanels::actionOf(index);
    // A case without a file is saved under a new name.
    if (index == 2 && m_model.filePath().isEmpty()) {
        id = QStringLiteral("actSpeichernUnter");
    }
    // The comparison buttons refuse a gross beyond what their projections reach.
    if ((index == 22 || index == 23 || index == 25) &&
        m_model.profile().GrossMonthly > provision::kGrossLimit) {
        m_prompts.message(provision::provisionMessage(provision::MessageId::ToolbarLimit));
        return;
    }
    m_commands->run(id);
}

// A button is enabled only if its action exists and is enabled; button 2 looks at save-as when the
// case has no file.
void MainWindow::updateToolbar() {
    for (int i = 0; i < ToolbarPanels::kButtonCount; ++i) {
        QString id = ToolbarPanels::actionOf(i);
        if (i == 2 && m_model.filePath().isEmpty()) {
            id = QStringLiteral("actSpeichernUnter");
        }
        const QAction* action = m_commands->action(id);
        m_toolbar->button(i)->setEnabled(action != nullptr && action->isEnabled());
    }
    m_toolbar->setLazButtonShown(!m_view.hideLazComparison());
}

void MainWindow::showExplanation(const QString& text) {
    // Outer blanks are cut off before the text is shown.
    m_status->setText(text.trimmed());
}

void MainWindow::toggleConstantRateMode() {
    // Flips the mode through the model, so the usual recalculation and refresh follow.
    m_model.edit([](engine::Case& c) { c.setConstantRateMode(!c.profile().ConstantRateMode); });
}

void MainWindow::showInfo() {
    // Side windows suspend the always-in-foreground state while they are open.
    InfoDialog info(this);
    const QString folder = QCoreApplication::applicationDirPath();
    const QString readme =
        readmePath(folder, QString::fromStdString(m_settings.programHome.string()));
    // The example is opened as a template only after the dialog has closed and only if it was
    // chosen there.
    const QString example = bundledFilePath(folder, QStringLiteral("BEISPIEL.EIN"));
    info.offerFiles(
        readme, [readme] { openDocument(readme); }, example);
    m_context->runModal(info);
    if (info.exampleChosen()) {
        m_fileSession->openAsTemplate(example);
    }
}

void MainWindow::showHelp() {
    // Made once and parented to the window, then shown and raised again on each later call.
    if (m_help == nullptr) {
        m_help = new HelpWindow(this);
    }
    m_help->show();
    m_help->raise();
}

// With both bars the work area starts at 26 and is 442 − 26 − 27 = 389 high and the comment box is
// 47 high; without the toolbar it starts at 0, is 415 high and the box grows to 47 + 26 = 73;
// without both the box is 47 + 26 + 27 = 100.
void MainWindow::layoutHeights() {
    const int toolbar = m_view.toolbarShown() ? kToolbarHeight : 0;
    const int status = m_view.explanationLineShown() ? kStatusHeight : 0;
    // The toolbar and the explanation line keep their fixed places even when hidden, so showing
    // them again needs only the visibility.
    m_toolbar->setGeometry(0, 0, kWidth, kToolbarHeight);
    m_toolbar->setVisible(m_view.toolbarShown());
    m_workArea->setGeometry(0, toolbar, kWidth, kHeight - toolbar - status);
    m_status->setGeometry(0, kHeight - kStatusHeight, kWidth, kStatusHeight);
    m_status->setVisible(m_view.explanationLineShown());
    // Whatever the bars leave free goes to the comment box.
    m_panels->comment->setGeometry(m_panels->comment->x(), kCommentTop, m_panels->comment->width(),
                                   kCommentHeight + (kToolbarHeight - toolbar) +
                                       (kStatusHeight - status));
}

void MainWindow::applyView() {
    // Relayout first, so the comment box fits the bars before the panels are redrawn.
    layoutHeights();
    m_commands->setLazHidden(m_view.hideLazComparison());
    // Amount texts follow the currency sign, the window's tooltips the switch.
    refresh();
    applyTooltips();
}

void MainWindow::setTopmost(bool on) {
    // Nothing is done when the state would not change.
    if (on == m_model.topmost()) {
        return;
    }
    m_model.setTopmost(on);
    // Changing the flag hides the window; it comes back where it was.
    const bool visible = isVisible();
    const QPoint place = pos();
    // setWindowFlag hides a visible window, which is why the position is saved before and the
    // window is moved back and shown afterwards.
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) {
        move(place);
        show();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes Escape, so the line edit never sees it.
    if (watched == m_panels->moreChildren && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        restoreChildren();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
    // Status tips from the controls arrive here; returning true keeps QMainWindow from passing
    // them to a status bar of its own.
    if (event->type() == QEvent::StatusTip) {
        // Areas without a text leave the last one standing; a blank text empties the line.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty()) {
            showExplanation(tip);
        }
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A changed case is offered for saving; Cancel or a cancelled save dialog keeps it open.
    event->setAccepted(m_fileSession->askToSave());
}

} // namespace app
