/*
 * Builds the start-settings window around the tab page, loads the settings form from the INI file
 * into its widgets and writes it back on saving. Widgets are reached by object name through
 * findChild, so the names used here must match the names the tab page gives its children; a
 * missing one yields a null pointer that the code dereferences. fill copies m_form into the
 * widgets once. collect copies texts, check boxes and the state back just before each save, while
 * the rounding and font-size button groups write m_form directly when clicked. The window filters
 * events of its line edits and of the first tab's controls.
 */
#include "editor/start_settings_window.h"

#include "editor/editor_tabs_page.h"
#include "editor/number_text.h"
#include "editor/settings_save.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace editor {

namespace {

// Passes the length explicitly, so the view need not end in a null character.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string stdText(const QString& text) {
    return text.toStdString();
}

// Positions matter: fill and collect pair each name with the form member at the same index
// (special, churchLiable, knappschaft, explanationLine, toolbar, tooltips).
constexpr const char* kCheckBoxes[] = {"Sonder",       "Kirchensteuerpflicht",
                                       "Knappschaft",  "Erläuterungszeile",
                                       "Symbolleiste", "Tooltips"};

} // namespace

StartSettingsWindow::StartSettingsWindow(common::IniFile file, std::string decimal,
                                         Prompts& prompts, common::PasswordHashCost cost,
                                         QWidget* parent)
    : QWidget(parent), m_file(std::move(file)), m_decimal(std::move(decimal)), m_prompts(prompts),
      m_cost(cost) {
    setObjectName(QStringLiteral("Starteinstellungen"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QLabel(QStringLiteral("Anpassung der Einstellungen des Programms"), this);
    top->setObjectName(QStringLiteral("Kopfzeile"));
    QFont font = top->font();
    font.setPointSize(12);
    font.setBold(true);
    top->setFont(font);
    top->setAlignment(Qt::AlignCenter);
    top->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(top);
    auto* second = new QLabel(
        QStringLiteral("Änderungen werden erst nach Neustart des Hauptprogramms wirksam!"), this);
    second->setObjectName(QStringLiteral("Hinweiszeile"));
    second->setAlignment(Qt::AlignCenter);
    second->setStyleSheet(QStringLiteral("color: blue;"));
    layout->addWidget(second);

    // As a child of this window, every widget of the tabs is found by the findChild calls below.
    m_tabs = new EditorTabsPage(this);
    layout->addWidget(m_tabs, 1);
    // Stays null when no such label exists; eventFilter checks it before writing pointer texts.
    m_pointer = findChild<QLabel*>(QStringLiteral("Zeigertext"));
    findChild<QLabel*>(QStringLiteral("Vorschautext2"))
        ->setText(findChild<QLabel*>(QStringLiteral("Vorschautext"))->text());

    auto* buttons = new QHBoxLayout;
    const struct {
        const char* caption;
        const char* name;
    } kButtons[] = {{"&Abbrechen", "Abbrechen"},
                    {"&Speichern", "Speichern"},
                    {"S&peichern und Schließen", "SpeichernUndSchliessen"}};
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromUtf8(b.name));
        button->setAutoDefault(false);
        buttons->addWidget(button, 1);
    }
    layout->addLayout(buttons);
    // Closing without saving drops whatever was typed; the file is only written by save.
    connect(findChild<QPushButton*>(QStringLiteral("Abbrechen")), &QPushButton::clicked, this,
            &QWidget::close);
    connect(findChild<QPushButton*>(QStringLiteral("Speichern")), &QPushButton::clicked, this,
            [this] { save(); });
    connect(findChild<QPushButton*>(QStringLiteral("SpeichernUndSchliessen")),
            &QPushButton::clicked, this, &StartSettingsWindow::saveAndClose);

    // A file that could not be read still gives a form of defaults; the problem is kept for
    // openingProblem rather than shown before the window is visible.
    OpenedForm opened = openSettingsForm(m_file, m_decimal);
    m_form = std::move(opened.form);
    m_openingProblem = std::move(opened.problem);
    // fill runs before wireFields so the loaded texts do not pass through the textChanged rules,
    // which would rewrite a tax class text and select it.
    fill();
    wireFields();
    wirePointerTexts();
    setWindowTitle(qt(editor::windowTitle(m_form.shortTitle)));
}

// Returns null for an unknown name; callers use the result directly.
QLineEdit* StartSettingsWindow::edit(std::string_view name) const {
    return findChild<QLineEdit*>(qt(name));
}

void StartSettingsWindow::fillStates(bool eastStates) {
    auto* states = findChild<QComboBox*>(QStringLiteral("Land"));
    // Clearing and refilling switches between the west list and the east list, whose lengths
    // differ.
    states->clear();
    for (std::string_view state : stateList(eastStates)) {
        states->addItem(qt(state));
    }
    // A click on the other part of the country starts at its first state; fill sets the stored
    // index afterwards.
    states->setCurrentIndex(0);
}

void StartSettingsWindow::fill() {
    for (const TextField& field : textFields()) {
        edit(field.name)->setText(qt(m_form.text(field.name)));
    }
    const bool checks[] = {m_form.special,         m_form.churchLiable, m_form.knappschaft,
                           m_form.explanationLine, m_form.toolbar,      m_form.tooltips};
    for (std::size_t i = 0; i < std::size(kCheckBoxes); ++i) {
        findChild<QCheckBox*>(QString::fromUtf8(kCheckBoxes[i]))->setChecked(checks[i]);
    }
    findChild<QRadioButton*>(m_form.eastStates ? QStringLiteral("Neuland1")
                                               : QStringLiteral("Neuland0"))
        ->setChecked(true);
    // The list must match eastStates before the stored index is applied; an index beyond the list
    // leaves no current item, which collect turns into 0.
    fillStates(m_form.eastStates);
    findChild<QComboBox*>(QStringLiteral("Land"))->setCurrentIndex(m_form.stateIndex);
    // An empty rounding or font size, as for a stored value outside the buttons' range, checks no
    // button, and the saver keeps the stored text. Rounding 3 checks "SVAutomatik3".
    if (m_form.rounding) {
        findChild<QRadioButton*>(QStringLiteral("SVAutomatik%1").arg(*m_form.rounding))
            ->setChecked(true);
    }
    if (m_form.fontSize) {
        findChild<QRadioButton*>(QStringLiteral("Fontsize%1").arg(*m_form.fontSize))
            ->setChecked(true);
    }
    showPasswordState();
}

// A stored password is never shown: both fields stay empty and say that one is stored.
void StartSettingsWindow::showPasswordState() {
    const QString placeholder = m_form.storedPassword.empty()
                                    ? QString()
                                    : QStringLiteral("(gespeichert, bleibt unverändert)");
    for (const char* name : {"Pass", "Kontrolle"}) {
        QLineEdit* field = edit(name);
        // clear emits no textEdited, so emptying here does not count as a password change.
        field->clear();
        field->setPlaceholderText(placeholder);
    }
    m_passwordTouched = false;
}

// Rounding and font size are not read here, because their button groups have already written them.
void StartSettingsWindow::collect() {
    for (const TextField& field : textFields()) {
        m_form.setText(field.name, stdText(edit(field.name)->text()));
    }
    bool* checks[] = {&m_form.special,         &m_form.churchLiable, &m_form.knappschaft,
                      &m_form.explanationLine, &m_form.toolbar,      &m_form.tooltips};
    for (std::size_t i = 0; i < std::size(kCheckBoxes); ++i) {
        *checks[i] = findChild<QCheckBox*>(QString::fromUtf8(kCheckBoxes[i]))->isChecked();
    }
    m_form.eastStates = findChild<QRadioButton*>(QStringLiteral("Neuland1"))->isChecked();
    // currentIndex is -1 when the box has no current item; that becomes the first state.
    m_form.stateIndex = std::max(0, findChild<QComboBox*>(QStringLiteral("Land"))->currentIndex());
}

void StartSettingsWindow::wireFields() {
    for (const TextField& field : textFields()) {
        QLineEdit* line = edit(field.name);
        line->installEventFilter(this);
        if (field.kind == FieldKind::TaxClass) {
            // Each change is reduced by taxClassText, e.g. "35" to "3" and "" to "0", then
            // selected so the next key replaces it. The setText inside emits textChanged again,
            // but then rule equals text, so it stops there.
            connect(line, &QLineEdit::textChanged, this, [line](const QString& text) {
                const QString rule = qt(taxClassText(stdText(text)));
                if (rule != text) {
                    line->setText(rule);
                }
                line->selectAll();
            });
        } else if (field.kind == FieldKind::ChildAllowances) {
            // An emptied field gets the form childAllowancesText gives for "", selected for
            // overwriting.
            connect(line, &QLineEdit::textChanged, this, [line](const QString& text) {
                if (text.isEmpty()) {
                    line->setText(qt(childAllowancesText("")));
                    line->selectAll();
                }
            });
        }
    }
    for (const char* name : {"Pass", "Kontrolle"}) {
        QLineEdit* line = edit(name);
        line->setEchoMode(QLineEdit::Password);
        line->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        line->installEventFilter(this);
        // textEdited fires only for user edits, not for clear or setText, so only typing or
        // pasting marks the password as changed.
        connect(line, &QLineEdit::textEdited, this, [this] { m_passwordTouched = true; });
    }
    connect(findChild<QButtonGroup*>(QStringLiteral("Landesteil")), &QButtonGroup::idClicked, this,
            [this](int id) { fillStates(id == 1); });
    connect(findChild<QButtonGroup*>(QStringLiteral("SVAutomatik")), &QButtonGroup::idClicked, this,
            [this](int id) { m_form.rounding = id; });
    connect(findChild<QButtonGroup*>(QStringLiteral("Fontsize")), &QButtonGroup::idClicked, this,
            [this](int id) { m_form.fontSize = id; });
}

// Every control of the first tab reports the pointer; those without a text clear the area.
void StartSettingsWindow::wirePointerTexts() {
    QWidget* panel = findChild<QWidget*>(QStringLiteral("PanelAnfang"));
    // Mouse tracking lets MouseMove reach the filter without a pressed button, so moving over
    // empty panel space updates the text.
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        // The pointer label is left out, so hovering over it keeps the text it shows.
        if (child != m_pointer) {
            child->installEventFilter(this);
        }
    }
}

// Returns true to swallow the key. Number fields take only what takesNumberCharacter allows
// (digits, comma, point). A tax class field gets the mapped character inserted instead, e.g. '7'
// or 'x' becomes '1', and its textChanged rule then keeps one character.
bool StartSettingsWindow::filterKey(QLineEdit* line, const TextField& field, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Control keys (backspace, cursor, Ctrl+V) pass; a pasted text is taken as it is.
    if (typed.isEmpty() || !typed.at(0).isPrint() || field.kind == FieldKind::Text) {
        return false;
    }
    // toUcs4 joins a surrogate pair, so the first character is taken whole.
    const char32_t character = typed.toUcs4().value(0);
    if (field.kind == FieldKind::TaxClass) {
        line->insert(QString(QLatin1Char(taxClassCharacter(character))));
        return true;
    }
    return !takesNumberCharacter(character);
}

bool StartSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (line != nullptr && event->type() == QEvent::KeyPress) {
        // Only watched line edits known to findTextField get key filtering; for any other the key
        // passes.
        if (const TextField* field = findTextField(stdText(line->objectName()))) {
            if (filterKey(line, *field, event)) {
                return true;
            }
        }
    }
    if (line != nullptr && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, line, &QLineEdit::selectAll);
    }
    // Enter counts for every watched control, MouseMove only for the panel itself; pointerText
    // gives "" for controls without a text, which clears the area.
    if (m_pointer != nullptr && (event->type() == QEvent::Enter ||
                                 (event->type() == QEvent::MouseMove &&
                                  watched->objectName() == QStringLiteral("PanelAnfang")))) {
        // Line edits on other tabs are watched as well; this keeps their Enter events from
        // changing the text.
        if (m_tabs->widget(0)->isAncestorOf(qobject_cast<QWidget*>(watched))) {
            m_pointer->setText(qt(pointerText(stdText(watched->objectName()))));
        }
    }
    // Events not swallowed above go on to the widget.
    return QWidget::eventFilter(watched, event);
}

bool StartSettingsWindow::save() {
    // collect must run first so the save sees the current field texts.
    collect();
    const PasswordEdit password{m_passwordTouched, stdText(edit("Pass")->text()),
                                stdText(edit("Kontrolle")->text())};
    const SaveResult result = saveSettingsForm(m_file, m_form, password, m_decimal, m_cost);
    // The fields are not refilled, so what was typed stays there to be corrected.
    if (!result.saved) {
        if (result.message) {
            m_prompts.message(*result.message);
        }
        return false;
    }
    if (m_passwordTouched) {
        // "*" only marks that a password is stored, so the emptied fields show the placeholder; an
        // emptied entry means no password is stored.
        m_form.storedPassword = password.entry.empty() ? std::string() : std::string("*");
        showPasswordState();
    }
    return true;
}

void StartSettingsWindow::saveAndClose() {
    // A refused or failed save keeps the window open, with its message already shown.
    if (save()) {
        close();
    }
}

} // namespace editor
