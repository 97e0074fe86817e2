/*
 * Builds the settings editor's tabbed page: eight tabs, each a framed box with an explaining text
 * above labels and input fields. Small helpers create the labels, headings, rules, radio buttons
 * and fields, and every field takes its object name from its settings key. findTextField and
 * maxLength then give each field its length, and number fields get a right-aligned fixed width.
 * Widgets hold no values here; object names are what other code finds them by, as the empty
 * Vorschautext2 label shows. The constructor's addTab calls fix the order of the tabs.
 */
#include "editor/editor_tabs_page.h"

#include "editor/settings_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace editor {

namespace {

// Only the ceilings tab gets this text at build time; the rates tab's twin label starts empty.
constexpr const char* kPreviewText =
    "Das Programm startet mit den Einstellungen für 2004. Für eine Vorschau lassen sich die "
    "Werte für 2005 schätzen und hier vorgeben oder ändern.";

// Captions contain umlauts, so literals are read as UTF-8; a Latin-1 reading would garble them.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Only labels given a name can be found by object name later; all others stay unnamed.
QLabel* label(const char* caption, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(text(caption), parent);
    if (name != nullptr) {
        l->setObjectName(text(name));
    }
    return l;
}

QLabel* wrapped(const char* caption, QWidget* parent) {
    QLabel* l = label(caption, parent);
    l->setWordWrap(true);
    return l;
}

QLabel* heading(const char* caption, QWidget* parent) {
    QLabel* l = label(caption, parent);
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QFrame* rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A text field named after its key, no longer than the calculator reads; number fields are
// as wide as their longest value.
QLineEdit* field(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(text(name));
    const TextField* known = findTextField(name);
    const int length = known != nullptr ? static_cast<int>(maxLength(*known))
                                        : static_cast<int>(kPasswordMaxLength);
    edit->setMaxLength(length);
    if (known != nullptr && known->kind != FieldKind::Text) {
        const int digit = edit->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        // Worked width: a key of length 12 is clamped to 9 digit widths plus 16 pixels, and one of
        // length 2 still gets 4 digits. A key that findTextField does not know gets
        // kPasswordMaxLength as its limit, left alignment and the default width, as do text
        // fields.
        edit->setFixedWidth(digit * std::clamp(length, 4, 9) + 16);
        edit->setAlignment(Qt::AlignRight);
    }
    return edit;
}

// Each tab holds one framed panel with an explaining text on top.
struct Panel {
    QWidget* tab;
    QGroupBox* box;
    QVBoxLayout* layout;
};

// The tab's outer layout holds only the group box, which takes the object name.
Panel panel(const char* title, const char* name, QWidget* parent) {
    auto* tab = new QWidget(parent);
    auto* outer = new QVBoxLayout(tab);
    auto* box = new QGroupBox(text(title), tab);
    box->setObjectName(text(name));
    outer->addWidget(box);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(10);
    return Panel{tab, box, layout};
}

// The id is what the group reports for the checked button. The callers pass the number shown on
// the button or the name's suffix, such as 1 to 3, 8 to 12, or 0 and 1.
QRadioButton* radio(const char* caption, const QString& name, QWidget* parent, QButtonGroup* group,
                    int id) {
    auto* button = new QRadioButton(text(caption), parent);
    button->setObjectName(name);
    group->addButton(button, id);
    return button;
}

} // namespace

EditorTabsPage::EditorTabsPage(QWidget* parent) : QTabWidget(parent) {
    // The tab widget itself gets an object name, so other code can look it up.
    setObjectName(QStringLiteral("Register"));
    // The order of these calls is the order of the tabs.
    addTab(startTab(), text("Anfang"));
    addTab(ceilingsTab(), text("Bem.-Grenzen"));
    addTab(ratesTab(), text("Beiträge"));
    addTab(childrenTab(), text("Kinder, Soli"));
    addTab(privateInsuranceTab(), text("PKV"));
    addTab(fundsTab(), text("GKV"));
    addTab(employerTab(), text("AG-Daten"));
    addTab(printTab(), text("Drucken"));
}

QWidget* EditorTabsPage::startTab() {
    Panel p = panel("Anfangswerte", "PanelAnfang", this);
    p.layout->addWidget(wrapped(
        "Das Programm startet mit bestimmten Anfangswerten, die Sie hier einstellen können.",
        p.box));
    auto* columns = new QHBoxLayout;
    p.layout->addLayout(columns);

    auto* left = new QGridLayout;
    left->addWidget(label("Krankenversicherung (Beitragssatz)", p.box), 0, 0);
    left->addWidget(field("KVB", p.box), 0, 1);
    left->addWidget(label("Steuerklasse", p.box, "LabelSteuerklasse"), 1, 0);
    left->addWidget(field("Steuerklasse", p.box), 1, 1);
    left->addWidget(label("Kinderfreibeträge", p.box, "LabelKinderfreibetraege"), 2, 0);
    left->addWidget(field("Kinderfreibeträge", p.box), 2, 1);
    // Rows 0 to 2 hold the three fields, so the check boxes start at row 3 and span both columns.
    int row = 3;
    for (const auto& [caption, name] :
         {std::pair{"besondere Lohnsteuertabelle", "Sonder"},
          std::pair{"Kirchensteuerpflicht", "Kirchensteuerpflicht"},
          std::pair{"Knappschaftliche Versicherung", "Knappschaft"},
          std::pair{"Erläuterungszeile", "Erläuterungszeile"},
          std::pair{"Symbolleiste", "Symbolleiste"}, std::pair{"Tooltips", "Tooltips"}}) {
        auto* box = new QCheckBox(text(caption), p.box);
        box->setObjectName(text(name));
        left->addWidget(box, row++, 0, 1, 2);
    }
    // The stretch in the row after the last box keeps all rows packed at the top.
    left->setRowStretch(row, 1);
    columns->addLayout(left);
    columns->addSpacing(24);

    auto* right = new QVBoxLayout;
    // Group ids 0 and 1 match the suffixes of Neuland0 and Neuland1.
    auto* part = new QButtonGroup(p.box);
    part->setObjectName(QStringLiteral("Landesteil"));
    auto* parts = new QHBoxLayout;
    parts->addWidget(radio("alte Länder", QStringLiteral("Neuland0"), p.box, part, 0));
    parts->addWidget(radio("neue Länder", QStringLiteral("Neuland1"), p.box, part, 1));
    parts->addStretch();
    right->addLayout(parts);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(label("Bundesland:", p.box, "LabelBundesland"));
    // The list of states is left empty here; only its width of about 22 characters is set.
    auto* states = new QComboBox(p.box);
    states->setObjectName(QStringLiteral("Land"));
    states->setMinimumContentsLength(22);
    stateRow->addWidget(states, 1);
    right->addLayout(stateRow);

    auto* rounding = new QGroupBox(text("Rundungsvorschrift freiwillige Krankenvers."), p.box);
    rounding->setObjectName(QStringLiteral("PanelRundung"));
    auto* roundingRow = new QHBoxLayout(rounding);
    auto* roundingGroup = new QButtonGroup(rounding);
    roundingGroup->setObjectName(QStringLiteral("SVAutomatik"));
    // Three buttons SVAutomatik1 to SVAutomatik3, with ids 1 to 3.
    for (int n = 1; n <= 3; ++n) {
        const QByteArray caption = QByteArray::number(n);
        roundingRow->addWidget(radio(caption.constData(), QStringLiteral("SVAutomatik%1").arg(n),
                                     rounding, roundingGroup, n));
    }
    roundingRow->addStretch();
    right->addWidget(rounding);

    // The parent is the panel's box, the same as rounding's. The label starts empty, sunken,
    // wrapping and at least three text lines tall.
    auto* pointer = new QLabel(rounding->parentWidget());
    pointer->setObjectName(QStringLiteral("Zeigertext"));
    pointer->setFrameShape(QFrame::Panel);
    pointer->setFrameShadow(QFrame::Sunken);
    pointer->setWordWrap(true);
    pointer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pointer->setMinimumHeight(3 * pointer->fontMetrics().height() + 8);
    right->addWidget(pointer);
    right->addStretch();
    // Stretch factor 1 gives the right column all spare width, while the left column keeps its
    // natural width.
    columns->addLayout(right, 1);
    return p.tab;
}

QWidget* EditorTabsPage::ceilingsTab() {
    Panel p = panel("Beitragsbemessungsgrenzen", "PanelGrenzen", this);
    QLabel* preview = wrapped(kPreviewText, p.box);
    preview->setObjectName(QStringLiteral("Vorschautext"));
    p.layout->addWidget(preview);
    auto* grid = new QGridLayout;
    // The headings span columns 1 and 2 over rows 0 to 2, so the field rows begin at row 3.
    grid->addWidget(heading("?? 2005 ??", p.box), 0, 1, 1, 2);
    grid->addWidget(heading("Bundesländer", p.box), 1, 1, 1, 2);
    grid->addWidget(heading("alte", p.box), 2, 1);
    grid->addWidget(heading("neue", p.box), 2, 2);
    // Each row pairs a caption with the key for the old states, then the key for the new states.
    const struct {
        const char* caption;
        const char* west;
        const char* east;
    } rows[] = {
        {"Kranken- und Pflegeversicherung", "KVA", "KVN"},
        {"Renten- und Arbeitslosenversicherung", "RVA", "RVN"},
        {"Knappschaftliche Rentenversicherung", "KNAPA", "KNAPN"},
        {"Geringverdienerentgeldgrenze", "GVA", "GVN"},
        {"Geringverdienerentgeldgrenze in der Knappschaft", "KNAZUA", "KNAZUN"},
    };
    int row = 3;
    for (const auto& r : rows) {
        grid->addWidget(label(r.caption, p.box), row, 0);
        grid->addWidget(field(r.west, p.box), row, 1);
        grid->addWidget(field(r.east, p.box), row, 2);
        ++row;
    }
    // The empty stretching column 3 takes spare width, so the fixed-width fields stay next to
    // their captions.
    grid->setColumnStretch(3, 1);
    p.layout->addLayout(grid);
    p.layout->addStretch();
    return p.tab;
}

QWidget* EditorTabsPage::ratesTab() {
    Panel p = panel("Beitragssätze", "PanelBeitraege", this);
    // The same text as on the ceilings tab; the window copies it over when it opens.
    QLabel* preview = wrapped("", p.box);
    preview->setObjectName(QStringLiteral("Vorschautext2"));
    p.layout->addWidget(preview);
    auto* grid = new QGridLayout;
    grid->addWidget(heading("?? 2005 ??", p.box), 0, 1);
    grid->addWidget(heading("Knappschaft +", p.box), 0, 2);
    grid->addWidget(label("Rentenversicherung", p.box), 1, 0);
    grid->addWidget(field("RVB", p.box), 1, 1);
    // Only the pension row has a second field, under the Knappschaft heading.
    grid->addWidget(field("KNAZUP", p.box), 1, 2);
    grid->addWidget(label("Arbeitslosenversicherung", p.box), 2, 0);
    grid->addWidget(field("AVB", p.box), 2, 1);
    grid->addWidget(label("Pflegeversicherung", p.box), 3, 0);
    grid->addWidget(field("PVB", p.box), 3, 1);
    grid->setColumnStretch(3, 1);
    p.layout->addLayout(grid);
    p.layout->addWidget(rule(p.box));
    p.layout->addWidget(wrapped(
        "Kammerbeitrag wird automatisch nur für Bremen und Saarland berücksichtigt!", p.box));
    // The chamber row lays out the rate, threshold and maximum fields next to their unit labels.
    auto* chamber = new QHBoxLayout;
    chamber->addWidget(label("Kammerbeitrag", p.box));
    chamber->addWidget(field("Prozent", p.box));
    chamber->addWidget(label("%", p.box));
    chamber->addSpacing(12);
    chamber->addWidget(label("ab", p.box));
    chamber->addWidget(field("ab", p.box));
    chamber->addWidget(label("EUR", p.box));
    chamber->addSpacing(12);
    chamber->addWidget(label("max.", p.box));
    chamber->addWidget(field("maximal", p.box));
    chamber->addWidget(label("EUR", p.box));
    chamber->addStretch();
    p.layout->addLayout(chamber);
    p.layout->addStretch();
    return p.tab;
}

QWidget* EditorTabsPage::childrenTab() {
    Panel p = panel("Kinderfreibetrag / Solidaritätszuschlag", "PanelKinder", this);
    p.layout->addWidget(wrapped(
        "Der Solidariätszuschlag wurde ab 1998 von 7,5% auf 5,5% gesenkt. Sollte es zu einer "
        "weiteren Senkung kommen, bitte hier eingeben. Mögliche veränderte Berechnungsregeln "
        "können jedoch nicht im Programm implementiert werden!",
        p.box));
    auto* grid = new QGridLayout;
    grid->addWidget(heading("?? 2005 ??", p.box), 0, 1);
    grid->addWidget(label("Höhe eines ganzen Kinderfreibetrages in EUR:", p.box), 1, 0);
    grid->addWidget(field("HKFB", p.box), 1, 1);
    grid->addWidget(label("Höhe des Solidaritätszuschlags in %:", p.box), 2, 0);
    grid->addWidget(field("SOL", p.box), 2, 1);
    // Column 2 stretches so the two fields keep their width.
    grid->setColumnStretch(2, 1);
    p.layout->addLayout(grid);
    p.layout->addStretch();
    return p.tab;
}

QWidget* EditorTabsPage::privateInsuranceTab() {
    Panel p = panel("private/freiwillige Kranken- und Pflegeversicherung", "PanelPKV", this);
    p.layout->addWidget(wrapped(
        "Die Beiträge zu einer freiwilligen oder privaten Kranken- und Pflegeversicherung lassen "
        "sich vom Programm nicht automatisch berechnen, da die verschiedenen Versicherungen "
        "unterschiedliche Tarife anwenden. Hier können Sie die für Sie korrekten Werte vorgeben.",
        p.box));
    auto* grid = new QGridLayout;
    grid->addWidget(heading("Beitrag", p.box), 0, 1);
    grid->addWidget(heading("Erstattung", p.box), 0, 2);
    grid->addWidget(label("Krankenversicherung", p.box), 1, 0);
    grid->addWidget(field("FB", p.box), 1, 1);
    grid->addWidget(field("AGE", p.box), 1, 2);
    grid->addWidget(label("Pflegeversicherung", p.box), 2, 0);
    grid->addWidget(field("FBP", p.box), 2, 1);
    grid->addWidget(field("AGEP", p.box), 2, 2);
    // Columns 1 and 2 hold the contribution and refund fields for each insurance, and column 3
    // takes spare width.
    grid->setColumnStretch(3, 1);
    p.layout->addLayout(grid);
    p.layout->addStretch();
    return p.tab;
}

QWidget* EditorTabsPage::fundsTab() {
    Panel p = panel("Beitragssätze von Krankenversicherungen", "PanelGKV", this);
    p.layout->addWidget(wrapped(
        "Sie können hier acht verschiedene Beitragssätze von Krankenversicherungen speichern, auf "
        "die Sie dann im Programm Zugriff haben. Für die Richtigkeit der hier angegebenen "
        "Beitragssätze wird keine Gewähr übernommen!",
        p.box));
    auto* grid = new QGridLayout;
    // Eight rows, 0 to 7, hold fields Kasse1 to Kasse8 and Beitrag1 to Beitrag8; column 0
    // stretches so the name fields take spare width.
    for (int n = 1; n <= 8; ++n) {
        const QByteArray name = "Kasse" + QByteArray::number(n);
        const QByteArray rate = "Beitrag" + QByteArray::number(n);
        grid->addWidget(field(name.constData(), p.box), n - 1, 0);
        grid->addWidget(field(rate.constData(), p.box), n - 1, 1);
        grid->addWidget(label("%", p.box), n - 1, 2);
    }
    grid->setColumnStretch(0, 1);
    p.layout->addLayout(grid);
    p.layout->addStretch();
    return p.tab;
}

QWidget* EditorTabsPage::employerTab() {
    Panel p =
        panel("Arbeitgeberdaten: Stundenlöhne, Umlage, Berufsgenossenschaft", "PanelAG", this);
    p.layout->addWidget(label("Stundenlöhne für den Stundenlohnrechner:", p.box));
    auto* wages = new QGridLayout;
    // Captions count from 1 but keys from 0, so the column headed 1 edits Stundenlohn0 and the one
    // headed 7 edits Stundenlohn6.
    for (int n = 0; n < 7; ++n) {
        const QByteArray caption = QByteArray::number(n + 1);
        const QByteArray name = "Stundenlohn" + QByteArray::number(n);
        QLabel* number = label(caption.constData(), p.box);
        number->setAlignment(Qt::AlignCenter);
        wages->addWidget(number, 0, n);
        wages->addWidget(field(name.constData(), p.box), 1, n);
    }
    // The stretch after the seventh column keeps the seven fields together at the left.
    wages->setColumnStretch(7, 1);
    p.layout->addLayout(wages);
    p.layout->addWidget(label("Diese Werte werden als Vorgabe angezeigt (änderbar).", p.box));
    p.layout->addWidget(rule(p.box));
    p.layout->addWidget(wrapped(
        "Diese Angaben dienen der Berechnung der Personalkosten. Da es je nach Krankenkasse und "
        "Berufsgenossenschaft unterschiedliche Bemessungsgrundlagen bzw. Höchstsätze gibt, sind "
        "die Berechnungsergebnisse nur als Anhaltswerte zu verstehen!",
        p.box));
    auto* grid = new QGridLayout;
    grid->addWidget(label("Umlage 1:", p.box), 0, 0);
    grid->addWidget(field("U1", p.box), 0, 1);
    grid->addWidget(label("Umlage 2:", p.box), 1, 0);
    grid->addWidget(field("U2", p.box), 1, 1);
    grid->addWidget(label("Berufsgenossenschaft:", p.box), 2, 0);
    grid->addWidget(field("BGG", p.box), 2, 1);
    grid->addWidget(label("Alle Beiträge in Prozent!", p.box), 2, 2);
    grid->addWidget(label("Bemessungsgrenze (Jahr) in der BG (in EUR):", p.box), 3, 0);
    grid->addWidget(field("BG-Grenze", p.box), 3, 1);
    grid->setColumnStretch(3, 1);
    p.layout->addLayout(grid);
    p.layout->addWidget(rule(p.box));
    // Both password rows go through field like the rest, so their length comes from the same key
    // lookup.
    auto* password = new QGridLayout;
    password->addWidget(label("Paßwort:", p.box), 0, 0);
    password->addWidget(field("Pass", p.box), 0, 1);
    password->addWidget(label("Kontrolleingabe:", p.box), 1, 0);
    password->addWidget(field("Kontrolle", p.box), 1, 1);
    password->setColumnStretch(2, 1);
    p.layout->addLayout(password);
    p.layout->addStretch();
    return p.tab;
}

QWidget* EditorTabsPage::printTab() {
    Panel p = panel("Einstellungen beim Druck", "PanelDruck", this);
    auto* margins = new QHBoxLayout;
    margins->addWidget(label("Bedruckter Bereich:", p.box));
    margins->addSpacing(12);
    margins->addWidget(label("oben:", p.box));
    margins->addWidget(field("oben", p.box));
    margins->addWidget(label("mm", p.box));
    margins->addSpacing(12);
    margins->addWidget(label("links:", p.box));
    margins->addWidget(field("links", p.box));
    margins->addWidget(label("mm", p.box));
    margins->addStretch();
    p.layout->addLayout(margins);
    p.layout->addWidget(
        label("Der Ausdruck erfolgt in der Schriftart Courier in folgender Größe:", p.box));
    auto* sizes = new QGroupBox(text("Schriftgröße"), p.box);
    sizes->setObjectName(QStringLiteral("PanelSchriftgroesse"));
    auto* sizeRow = new QHBoxLayout(sizes);
    auto* sizeGroup = new QButtonGroup(sizes);
    sizeGroup->setObjectName(QStringLiteral("Fontsize"));
    // Five buttons Fontsize8 to Fontsize12, whose ids equal the point size.
    for (int n = 8; n <= 12; ++n) {
        const QByteArray caption = QByteArray::number(n);
        sizeRow->addWidget(
            radio(caption.constData(), QStringLiteral("Fontsize%1").arg(n), sizes, sizeGroup, n));
    }
    sizeRow->addStretch();
    p.layout->addWidget(sizes);
    p.layout->addWidget(
        label("Fußzeile Anfangstext (65 Zeichen, ersetzt den Programmnamen):", p.box));
    p.layout->addWidget(field("Anfangstext", p.box));
    p.layout->addWidget(label("Text unterhalb der Fußzeile (Haftungsbegrenzung etc.):", p.box));
    // Four footer lines, Zeile1 to Zeile4, each sized by its own key.
    for (const char* name : {"Zeile1", "Zeile2", "Zeile3", "Zeile4"}) {
        p.layout->addWidget(field(name, p.box));
    }
    p.layout->addStretch();
    return p.tab;
}

} // namespace editor
