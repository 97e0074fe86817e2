/*
 * Builds the print dialog from the case's income profile and the run's PrintSettings, on the tabs
 * "Texte" and "Gestaltung". The text and option widgets start from printFieldsOf the profile, and
 * an empty title shows the chosen kind's default instead. The font size is written into the
 * settings on each click. The margins and the euro flag are written only when finish gets a choice
 * other than Nothing. After the dialog closes, the caller reads choice() and fields(); fields()
 * turns an unchanged default title of an untitled case back into an empty one.
 */
#include "output/print_dialog.h"

#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace output {

namespace {

// For example, 15 becomes "15 mm", the text of the panels beside the margin bars.
QString mmText(int value) {
    return QString::number(value) + QStringLiteral(" mm");
}

// The value is set after the range, so a stored margin above kMaxMargin shows as kMaxMargin. A
// click in the trough moves the bar by 10 mm.
QScrollBar* marginBar(Qt::Orientation orientation, const QString& name, int value) {
    auto* bar = new QScrollBar(orientation);
    bar->setObjectName(name);
    bar->setRange(0, kMaxMargin);
    bar->setPageStep(10);
    bar->setValue(value);
    return bar;
}

} // namespace

// The kind becomes the radio id 1 to 3. The style becomes 0 for bold and 1 for light, the ids
// given to m_styles below.
PrintFields printFieldsOf(const engine::IncomeProfile& p) {
    return {p.PrintText1, p.PrintText2, p.PrintLastLine,
            static_cast<int>(reportKindOf(p.PrintOption)), boldBody(p.PrintStyle) ? 0 : 1};
}

PrintDialog::PrintDialog(app::WindowContext& ctx, PrintSettings& settings, QWidget* parent)
    : app::SideWindow(ctx, parent), m_settings(settings) {
    setObjectName(QStringLiteral("Druck"));
    setWindowTitle(QStringLiteral("Drucken"));
    const engine::IncomeProfile& p = ctx.model().profile();
    const PrintFields start = printFieldsOf(p);
    // Only profiles of 2001 or earlier show the "mit Euro" box and store its state.
    m_dmYear = p.Year.year() <= 2001;
    // Remembers that the case had no title of its own; fields() needs this to tell the shown
    // default from a typed title.
    m_untitled = start.text1.empty();

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Register"));

    // "Texte"
    auto* texts = new QWidget;
    auto* textsLayout = new QVBoxLayout(texts);
    auto* titleFrame = new QGroupBox(QStringLiteral("Titel"));
    titleFrame->setObjectName(QStringLiteral("Titel"));
    titleFrame->setStatusTip(QStringLiteral(
        "Die beiden Titelzeilen werden größer gedruckt. Schriftart: Arial TrueType"));
    auto* titleGrid = new QGridLayout(titleFrame);
    // An empty stored title shows the kind's default with the month caption, so the box never
    // starts empty.
    m_title1 = new QLineEdit(
        app::qtText(start.text1.empty() ? defaultTitle(reportKindOf(start.option), p.MonthCaption)
                                        : start.text1));
    m_title1->setObjectName(QStringLiteral("Zeile1"));
    m_title2 = new QLineEdit(app::qtText(start.text2));
    m_title2->setObjectName(QStringLiteral("Zeile2"));
    titleGrid->addWidget(new QLabel(QStringLiteral("1. Zeile")), 0, 0);
    titleGrid->addWidget(m_title1, 0, 1);
    titleGrid->addWidget(new QLabel(QStringLiteral("2. Zeile")), 1, 0);
    titleGrid->addWidget(m_title2, 1, 1);
    auto* lastFrame = new QGroupBox(QStringLiteral("letzte Zeile"));
    auto* lastLayout = new QVBoxLayout(lastFrame);
    m_lastLine = new QLineEdit(app::qtText(start.lastLine));
    m_lastLine->setObjectName(QStringLiteral("LetzteZeile"));
    lastLayout->addWidget(m_lastLine);
    auto* note = new QLabel(QStringLiteral("Bitte überschreiben Sie diese Texte, falls "
                                           "erforderlich. Die Texte werden in der "
                                           "Einkommensprofildatei gespeichert."));
    note->setWordWrap(true);
    textsLayout->addWidget(titleFrame);
    textsLayout->addWidget(lastFrame);
    textsLayout->addWidget(note);
    textsLayout->addStretch();
    tabs->addTab(texts, QStringLiteral("Texte"));

    // "Gestaltung"
    auto* design = new QWidget;
    auto* designLayout = new QGridLayout(design);
    auto* layoutFrame = new QGroupBox(QStringLiteral("Layout"));
    layoutFrame->setObjectName(QStringLiteral("Layout"));
    layoutFrame->setStatusTip(
        QStringLiteral("Schriftart: Courier New TrueType muß installiert sein!"));
    auto* layoutBox = new QVBoxLayout(layoutFrame);
    m_kinds = new QButtonGroup(this);
    const QString letterTip = QStringLiteral(
        "DBTTip:Im Kommentarfenster eingetragene Adresse wird etwa an der Stelle eines "
        "Adressfeldes von Fensterbriefumschlägen gedruckt.");
    // The button ids are index + 1, so the three kinds get ids 1, 2 and 3, the range of
    // PrintFields::option.
    const struct {
        const char* name;
        const char* caption;
        const char* status;
    } kinds[] = {
        {"Art1", "Report aller Ein- und Ausgabedaten",
         "Druck einer Übersicht einschl. Ein- und Ausgabedaten und Kommentar"},
        {"Art2", "Einkommensnachweis",
         "Druck von Brutto/Netto sowie aller Abgaben, kein Kommentar"},
        {"Art3", "Personalkostenübersicht", ""},
    };
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(kinds[i].caption));
        option->setObjectName(QString::fromUtf8(kinds[i].name));
        option->setStatusTip(QString::fromUtf8(kinds[i].status));
        // Only the first kind gets the documentation tip; the other two share the letter tip.
        app::setTag(option,
                    i == 0 ? QStringLiteral("DBTTip:Zur Dokumentation eines Falles.") : letterTip);
        m_kinds->addButton(option, i + 1);
        layoutBox->addWidget(option);
    }
    // start.option must be one of the ids 1 to 3 added above.
    m_kinds->button(start.option)->setChecked(true);
    m_euro = new QCheckBox(QStringLiteral("mit Euro"));
    m_euro->setObjectName(QStringLiteral("MitEuro"));
    // The box is checked only in a DM year when the settings ask for it, and it is hidden
    // otherwise.
    m_euro->setChecked(m_dmYear && settings.withEuro);
    m_euro->setVisible(m_dmYear);
    layoutBox->addWidget(m_euro);

    auto* marginFrame = new QGroupBox(QStringLiteral("Abstand vom Rand"));
    auto* marginGrid = new QGridLayout(marginFrame);
    m_left = marginBar(Qt::Horizontal, QStringLiteral("RandLinks"), settings.leftMargin);
    m_top = marginBar(Qt::Vertical, QStringLiteral("RandOben"), settings.topMargin);
    m_top->setMinimumHeight(80);
    auto* leftText = new QLabel(mmText(settings.leftMargin));
    leftText->setObjectName(QStringLiteral("RandLinksText"));
    auto* topText = new QLabel(mmText(settings.topMargin));
    topText->setObjectName(QStringLiteral("RandObenText"));
    for (QLabel* panel : {leftText, topText}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(60);
        panel->setAlignment(Qt::AlignCenter);
    }
    // Each label follows its bar as the bar moves; the settings change only in finish.
    connect(m_left, &QScrollBar::valueChanged, leftText,
            [leftText](int v) { leftText->setText(mmText(v)); });
    connect(m_top, &QScrollBar::valueChanged, topText,
            [topText](int v) { topText->setText(mmText(v)); });
    marginGrid->addWidget(new QLabel(QStringLiteral("links")), 0, 0);
    marginGrid->addWidget(leftText, 0, 1);
    marginGrid->addWidget(m_left, 1, 0, 1, 2);
    marginGrid->addWidget(new QLabel(QStringLiteral("oben")), 0, 2);
    marginGrid->addWidget(topText, 0, 3);
    // The vertical top bar spans three rows of column 4, beside both labels and the note.
    marginGrid->addWidget(m_top, 0, 4, 3, 1);
    auto* marginNote = new QLabel(QStringLiteral(
        "Bei je 0 mm liegt die linke obere Ecke am äußersten von Ihrem Drucker bedruckbaren "
        "Punkt. Dieser liegt immer in der A4-Fläche und ist nicht die linke obere Ecke des "
        "Papiers!"));
    marginNote->setWordWrap(true);
    marginGrid->addWidget(marginNote, 2, 0, 1, 4);

    auto* styleFrame = new QGroupBox(QStringLiteral("Schriftstil"));
    auto* styleBox = new QVBoxLayout(styleFrame);
    m_styles = new QButtonGroup(this);
    auto* bold = new QRadioButton(QStringLiteral("fett"));
    bold->setObjectName(QStringLiteral("Fett"));
    auto* light = new QRadioButton(QStringLiteral("mager"));
    light->setObjectName(QStringLiteral("Mager"));
    light->setStatusTip(QStringLiteral("Sie sparen Tinte oder Toner!"));
    m_styles->addButton(bold, 0);
    m_styles->addButton(light, 1);
    // start.style picks one of the ids 0 (bold) or 1 (light) given just above.
    m_styles->button(start.style)->setChecked(true);
    styleBox->addWidget(bold);
    styleBox->addWidget(light);

    auto* sizeFrame = new QGroupBox(QStringLiteral("Schriftgröße"));
    auto* sizeBox = new QHBoxLayout(sizeFrame);
    m_sizes = new QButtonGroup(this);
    // There is one radio button per size, and its id is the size itself, so idClicked delivers the
    // size directly.
    for (int size = kMinFontSize; size <= kMaxFontSize; ++size) {
        auto* option = new QRadioButton(QString::number(size));
        option->setObjectName(QStringLiteral("Groesse%1").arg(size));
        m_sizes->addButton(option, size);
        sizeBox->addWidget(option);
    }
    // Clamping makes a stored size outside the offered range check the nearest existing button.
    m_sizes->button(clampFontSize(settings.fontSize))->setChecked(true);
    // The size is a setting of the run, not of the case: it counts at once and stays.
    connect(m_sizes, &QButtonGroup::idClicked, this,
            [this](int size) { m_settings.fontSize = clampFontSize(size); });

    designLayout->addWidget(layoutFrame, 0, 0);
    designLayout->addWidget(marginFrame, 0, 1, 2, 1);
    designLayout->addWidget(styleFrame, 1, 0);
    designLayout->addWidget(sizeFrame, 2, 0, 1, 2);
    tabs->addTab(design, QStringLiteral("Gestaltung"));

    // idClicked fires only on a user's click. Picking a kind therefore replaces title 1, even a
    // typed one, with that kind's default, while the initial setChecked leaves the title alone.
    connect(m_kinds, &QButtonGroup::idClicked, this, &PrintDialog::chooseKind);

    auto* save = new QPushButton(QStringLiteral("Einstlg. &sichern"));
    save->setObjectName(QStringLiteral("Sichern"));
    save->setStatusTip(
        QStringLiteral("Titel, Layout und Schriftstil werden gesichert und mit gespeichert"));
    auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"));
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    cancel->setStatusTip(QStringLiteral("Druck wird nicht durchgeführt!"));
    auto* preview = new QPushButton(QStringLiteral("&Vorschau"));
    preview->setObjectName(QStringLiteral("Vorschau"));
    auto* print = new QPushButton(QStringLiteral("&Drucken"));
    print->setObjectName(QStringLiteral("Drucken"));
    print->setDefault(true);
    // All four buttons end through finish. Only "Abbrechen" leaves the margins and the euro flag
    // untouched.
    connect(save, &QPushButton::clicked, this, [this] { finish(PrintChoice::Saved); });
    connect(cancel, &QPushButton::clicked, this, [this] { finish(PrintChoice::Nothing); });
    connect(preview, &QPushButton::clicked, this, [this] { finish(PrintChoice::Preview); });
    connect(print, &QPushButton::clicked, this, [this] { finish(PrintChoice::Print); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {save, cancel, preview, print}) {
        buttons->addWidget(b);
    }
    auto* main = new QVBoxLayout(this);
    main->addWidget(tabs);
    main->addLayout(buttons);
    clearExplanationOver(this);
    applyTooltipSwitch();
}

// The default is built from the current profile's month caption, the same way as in the
// constructor and in fields().
void PrintDialog::chooseKind(int kind) {
    m_title1->setText(
        app::qtText(defaultTitle(reportKindOf(kind), context().model().profile().MonthCaption)));
}

// Reads the widgets as they are now. checkedId gives the kind 1 to 3 and the style 0 or 1.
PrintFields PrintDialog::fields() const {
    PrintFields f{app::stdText(m_title1->text()), app::stdText(m_title2->text()),
                  app::stdText(m_lastLine->text()), m_kinds->checkedId(), m_styles->checkedId()};
    // A case without a title of its own keeps none while the box shows the kind's default.
    if (m_untitled &&
        f.text1 == defaultTitle(reportKindOf(f.option), context().model().profile().MonthCaption)) {
        // For example, an untitled case shows kind 2's default and the user leaves it unchanged:
        // text1 becomes empty, so the case still has no title. A case that had its own title keeps
        // it even when it equals the default.
        f.text1.clear();
    }
    return f;
}

// The choice is stored before accept or reject, so it is set by the time the caller reads
// choice().
void PrintDialog::finish(PrintChoice choice) {
    m_choice = choice;
    if (choice != PrintChoice::Nothing) {
        m_settings.leftMargin = m_left->value();
        m_settings.topMargin = m_top->value();
        // Outside DM years withEuro keeps its earlier value, because the hidden box is never read.
        if (m_dmYear) {
            m_settings.withEuro = m_euro->isChecked();
        }
    }
    if (choice == PrintChoice::Nothing) {
        reject();
    } else {
        accept();
    }
}

} // namespace output
