/*
 * Shows the garnishable amount for the case's net income and lets the user pick the number of
 * dependants and enter a garnishment. Each click on a dependant button recomputes
 * garnishableAmount. "Wert eintragen" copies that amount into the entry box. "Schließen"
 * classifies the entry with closeGarnishment and, unless it is refused, keeps the decision and
 * amount and accepts the dialog. This file never calls applyGarnishment, so the profile is not
 * changed here.
 */
#include "calculators/garnishment/garnishment_window.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "presentation/amount_text.h"
#include "presentation/panel_messages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace calculators {

namespace {

using app::qtText;
using app::setTag;
using app::stdText;

constexpr char kExplanation[] =
    "Bei einem Pfändungsbeschluß muß der Arbeitgeber als Drittschuldner den pfändbaren Teil des "
    "Netto-Arbeitseinnkommens ermitteln. Dabei darf dem Schuldner die Lebensgrundlage nicht "
    "entzogen werden. Zu berücksichtigen sind die Unterhaltsleistungen des Schuldners gegenüber "
    "seinem Ehegatten, einem früheren Ehegatten, einem Verwandten oder der Mutter eines "
    "unehelichen Kindes.";

// Same read-only sunken panel as the other windows' result labels, but with an initial text.
QLabel* valueLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(110);
    return label;
}

} // namespace

// recompute() runs after all six dependant buttons exist and one of them is checked, since it
// scans every button.
GarnishmentWindow::GarnishmentWindow(app::WindowContext& context, const engine::Case& edited,
                                     QWidget* parent)
    : SideWindow(context, parent), m_case(edited) {
    setObjectName(QStringLiteral("Pfaendungstabelle"));
    setWindowTitle(QStringLiteral("Pfändungstabelle nach §850 ZPO"));
    const common::NumberFormat& format = context.format();
    const QString currency = qtText(
        presentation::inputCurrency(edited.profile().Year, context.view().eurInsteadOfSymbol()));

    auto* outer = new QVBoxLayout(this);
    auto* text = new QLabel(QString::fromUtf8(kExplanation), this);
    text->setObjectName(QStringLiteral("Erklaerung"));
    text->setWordWrap(true);
    text->setStatusTip(QStringLiteral("§§ 1615l, 1615n BGB; BGBl. I 1992 S. 745; § 850 ZPO"));
    text->setMinimumWidth(460);
    outer->addWidget(text);
    outer->addSpacing(6);

    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // The net income is shown rounded to cents; it is display only and cannot be edited.
    auto* net = valueLabel(this, "Nettoeinkommen",
                           qtText(presentation::fixedText(
                               edited.result().NetForGarnishment.roundedToCents(), format)));
    setTag(net, QStringLiteral(
                    "DBTTip:Dieses Nettoeinkommen wurde aus der aktuellen Berechnung übernommen!"));
    grid->addWidget(new QLabel(QStringLiteral("Nettoeinkommen:"), this), 0, 0);
    grid->addWidget(net, 0, 1);
    grid->addWidget(new QLabel(currency, this), 0, 2);

    grid->addWidget(new QLabel(QStringLiteral("Unterhaltspflicht für Personen:"), this), 1, 0);
    auto* persons = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    // Six buttons, 0 to 4 and "5 oder mehr", whose group ids and array indexes both equal n, so
    // the checked index is the dependant count.
    for (int n = 0; n <= kMaxDependants; ++n) {
        auto* option = new QRadioButton(
            n == kMaxDependants ? QStringLiteral("5 oder mehr") : QString::number(n), this);
        option->setObjectName(QStringLiteral("Personen%1").arg(n));
        group->addButton(option, n);
        persons->addWidget(option);
        m_dependants[static_cast<std::size_t>(n)] = option;
    }
    m_dependants[0]->setChecked(true);
    grid->addLayout(persons, 1, 1, 1, 3);
    // The clicked id is not used: recompute() finds the checked button on its own.
    connect(group, &QButtonGroup::idClicked, this, &GarnishmentWindow::recompute);

    m_garnishable = valueLabel(this, "PfaendbarerBetrag", QString());
    grid->addWidget(new QLabel(QStringLiteral("pfändbarer Betrag:"), this), 2, 0);
    grid->addWidget(m_garnishable, 2, 1);
    grid->addWidget(new QLabel(currency, this), 2, 2);

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("Pfaendung"));
    m_entry->setAlignment(Qt::AlignRight);
    m_entry->setMaxLength(12);
    app::makeAmountBox(m_entry);
    // A garnishment already entered comes back for correction.
    const engine::Money current = engine::Money::fromDouble(
        std::abs(static_cast<double>(engine::fourDecimals(edited.profile().NetAdjustment1))));
    m_entry->setText(qtText(presentation::fixedText(
        holdsGarnishment(edited.profile()) ? current : engine::Money(), format)));
    grid->addWidget(new QLabel(QStringLiteral("Pfändung:"), this), 3, 0);
    grid->addWidget(m_entry, 3, 1);
    grid->addWidget(new QLabel(currency, this), 3, 2);
    grid->setColumnStretch(3, 1);

    auto* note = new QLabel(QStringLiteral("Benutzen Sie bitte externe Programme, falls die "
                                           "automatische Übernahme des Nettoeinkommens hier zu "
                                           "unflexibel ist!"),
                            this);
    note->setWordWrap(true);
    outer->addSpacing(6);
    outer->addWidget(note);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    const auto button = [this, buttons](const char* name, const char* label, const char* tag) {
        auto* b = new QPushButton(QString::fromUtf8(label), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        setTag(b, QString::fromUtf8(tag));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* enter = button("WertEintragen", "&Wert eintragen",
                                "DBTTip:Der pfändbare Betrag wird als Pfändung eingetragen!");
    QPushButton* close = button("Schliessen", "&Schließen",
                                "DBTTip:Der Pfändungsbetrag wird in die Berechnung übernommen!");
    QPushButton* cancel = button("Abbrechen", "&Abbrechen",
                                 "DBTTip:Das Fenster wird ohne Änderung wieder geschlossen!");
    // This copies the computed amount into the entry box; the dialog stays open until "Schließen".
    connect(enter, &QPushButton::clicked, this, [this] {
        m_entry->setText(qtText(presentation::fixedText(m_amount, this->context().format())));
    });
    connect(close, &QPushButton::clicked, this, &GarnishmentWindow::close);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    recompute();
    applyTooltipSwitch();
}

// If no button were checked, the count would stay 0, the same as the default selection.
void GarnishmentWindow::recompute() {
    int dependants = 0;
    for (std::size_t n = 0; n < m_dependants.size(); ++n) {
        if (m_dependants[n]->isChecked()) {
            dependants = static_cast<int>(n);
        }
    }
    m_amount =
        garnishableAmount(m_case.result().NetForGarnishment, dependants, m_case.profile().Year);
    m_garnishable->setText(qtText(presentation::fixedText(m_amount, context().format())));
}

// A blank box counts as 0 and so leads to Reset or Keep, while unparsable text comes as empty and
// leads to NotAnAmount; for example, with 49.00 garnishable, "-50" has magnitude 50 and gives
// TooHigh.
void GarnishmentWindow::close() {
    const QString text = m_entry->text().trimmed();
    const std::optional<engine::Money> entered = text.isEmpty()
                                                     ? std::optional<engine::Money>(engine::Money())
                                                     : app::parseAmount(text, context().format());
    const GarnishmentClose decision = closeGarnishment(entered, m_amount, m_case.profile());
    if (decision == GarnishmentClose::TooHigh) {
        context().prompts().message(common::Message{common::MessageIcon::Exclamation,
                                                    std::string(kTooHighTitle),
                                                    {std::string(kTooHighText)}});
        return;
    }
    if (decision == GarnishmentClose::NotAnAmount) {
        context().prompts().message(common::Message{common::MessageIcon::Exclamation,
                                                    std::string(app::kTitleInputRequired),
                                                    {std::string(kNotAnAmountText)}});
        return;
    }
    // Keep also accepts the dialog, with an entry of 0.
    m_decision = decision;
    // entered holds a value here, because the NotAnAmount case returned above.
    m_entered = *entered;
    accept();
}

} // namespace calculators
