/*
 * Builds the company-car benefit dialog and keeps its result current while the user edits. Every
 * amount box and check box is wired to recompute(). recompute() turns car(), the 1,5% box and the
 * further benefit into CompanyCarInputs, calls companyCarBenefit and shows the car and total
 * amounts, unless some entry goes past the entry limit. A double-click on a distance that holds a
 * positive value toggles that distance's driver flag, colours the box red and recomputes. Load and
 * save exchange a profiles::CompanyCar with .ato files, and "Übernehmen" keeps the total for
 * acceptedTotal() only after both refusal checks pass.
 */
#include "calculators/company_car/company_car_window.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "calculators/entry_number.h"
#include "common/program_home.h"
#include "presentation/amount_text.h"
#include "presentation/panel_messages.h"
#include "settings_dialog/benefit_hints_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace calculators {

namespace {

using app::qtText;
using app::setTag;
using app::stdText;

// Every amount box starts at "0" and holds at most 12 characters; the tip is UTF-8 because the
// callers pass German text with umlauts.
QLineEdit* numberBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(12);
    box->setFixedWidth(110);
    box->setStatusTip(QString::fromUtf8(tip));
    app::makeAmountBox(box);
    return box;
}

// Result fields are plain labels in a sunken panel, so the user can read the computed amounts but
// never type into them.
QLabel* resultLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(110);
    return label;
}

} // namespace

// Widgets are created and connected first and recompute() runs last, because recompute() reads
// every box and both result labels; m_year is set in the initializer, since onePointFiveOffered
// and the currency texts depend on it.
CompanyCarWindow::CompanyCarWindow(app::WindowContext& context, engine::CalcYear year,
                                   QWidget* parent)
    : SideWindow(context, parent), m_year(year) {
    setObjectName(QStringLiteral("PkwNutzung"));
    setWindowTitle(QStringLiteral("Private PKW-Nutzung (ab 1996)"));
    // The currency caption depends on both the calculation year and the view setting that prefers
    // "EUR" over the symbol.
    const QString currency =
        qtText(presentation::inputCurrency(year, context.view().eurInsteadOfSymbol()));

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // Each row's last addWidget call uses row++, so the counter moves on only after the whole grid
    // row is placed.
    int row = 0;
    m_registration = new QLineEdit(this);
    m_registration->setObjectName(QStringLiteral("Kennzeichen"));
    grid->addWidget(new QLabel(QStringLiteral("Auto-Kennzeichen:"), this), row, 0);
    grid->addWidget(m_registration, row++, 1, 1, 2);
    m_listPrice = numberBox(this, "Listenpreis", "Einschließlich Sonderzubehör und incl. MwSt.!");
    grid->addWidget(new QLabel(QStringLiteral("Bruttolistenpreis in %1:").arg(currency), this), row,
                    0);
    grid->addWidget(m_listPrice, row++, 1);

    m_privateUse = new QCheckBox(QStringLiteral("alle privaten Fahrten (1%)"), this);
    m_privateUse->setObjectName(QStringLiteral("Privat"));
    // Private use starts checked, so a new car counts the 1% rule until the user unticks it.
    m_privateUse->setChecked(true);
    m_privateUse->setStatusTip(QStringLiteral(
        "Weitere private Benutzung zugelassen, z. B. auch Benutzung durch Ehepartner."));
    m_onePointFive = new QCheckBox(QStringLiteral("1,5%"), this);
    m_onePointFive->setObjectName(QStringLiteral("Prozent15"));
    // In years where onePointFiveOffered is false, the box is hidden; recompute() also ignores its
    // state then.
    m_onePointFive->setVisible(onePointFiveOffered(year));
    grid->addWidget(m_privateUse, row, 0);
    grid->addWidget(m_onePointFive, row++, 1);

    m_tripsToWork = new QCheckBox(QStringLiteral("täglich zur Arbeitstelle (0,03%)"), this);
    m_tripsToWork->setObjectName(QStringLiteral("Arbeit"));
    m_tripsToWork->setStatusTip(QStringLiteral(" "));
    setTag(m_tripsToWork, QStringLiteral("DBTTip:Dies ist steuerrechtlich KEINE private Nutzung!"));
    m_distanceToWork = numberBox(this, "KmArbeit",
                                 "Einfache Entfernung; bei dopp. Haushaltsführung von "
                                 "Zweitwohnung zum Arbeitsort; mit Fahrer: Doppelklick");
    grid->addWidget(m_tripsToWork, row, 0);
    grid->addWidget(m_distanceToWork, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("km"), this), row++, 2);

    m_familyTrips = new QCheckBox(QStringLiteral("Familienheimfahrten (0,002%)"), this);
    m_familyTrips->setObjectName(QStringLiteral("Heimfahrten"));
    m_familyTrips->setStatusTip(QStringLiteral("Bei doppelter Haushaltsführung"));
    m_familyDistance = numberBox(this, "KmHeim",
                                 "Bei doppelter Haushaltsführung: Einfache Entfernung Arbeitsort "
                                 "zu Erstwohnsitz; mit Fahrer: Doppelklick");
    grid->addWidget(m_familyTrips, row, 0);
    grid->addWidget(m_familyDistance, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("km"), this), row++, 2);
    m_tripsPerMonth = numberBox(this, "AnzahlHeim",
                                "Anzahl der Heimfahrten pro Monat; in ersten zwei Jahren nur "
                                "Heimfahrten über 1 pro Woche");
    grid->addWidget(new QLabel(QStringLiteral("Heimfahrten pro Monat:"), this), row, 0,
                    Qt::AlignRight);
    grid->addWidget(m_tripsPerMonth, row++, 1);

    auto* driver = new QLabel(QStringLiteral("Wird ein Fahrer gestellt, Werte rot (+ 50%)!"), this);
    driver->setObjectName(QStringLiteral("FahrerHinweis"));
    driver->setStatusTip(
        QStringLiteral("Plus 50% durch Doppelklick auf Kilometerfeld! Werte mit Fahrer sind rot!"));
    grid->addWidget(driver, row++, 0, 1, 3);

    m_carBenefit = resultLabel(this, "Vorteil");
    grid->addWidget(new QLabel(QStringLiteral("als geldwerter Vorteil sind anzusetzen:"), this),
                    row, 0);
    grid->addWidget(m_carBenefit, row++, 1);
    m_further = numberBox(this, "Weiterer", "weitere geldwerte Sachbezüge hier eintragen");
    setTag(m_further,
           QStringLiteral("DBTTip:Weiterer geldwerter Vorteil, zusätzlich zur PKW-Nutzung."));
    grid->addWidget(new QLabel(QStringLiteral("weiterer geldwerter Vorteil:"), this), row, 0);
    grid->addWidget(m_further, row++, 1);
    m_total = resultLabel(this, "Gesamt");
    grid->addWidget(new QLabel(QStringLiteral("gesamter geldwerter Vorteil:"), this), row, 0);
    grid->addWidget(m_total, row++, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    outer->addSpacing(6);
    outer->addLayout(buttons);
    // Buttons are not auto-default, so a focused push button never becomes the dialog's default
    // button; a null tag leaves the button without one.
    const auto button = [this, buttons](const char* name, const char* text, const char* tag) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        if (tag != nullptr) {
            setTag(b, QString::fromUtf8(tag));
        }
        buttons->addWidget(b);
        return b;
    };
    // Load and save share this tag text, since neither changes the computed benefit.
    constexpr char kNoChange[] =
        "DBTTip:Kein Wert wird übernommen und die Berechnung nicht verändert.";
    QPushButton* load = button("AutoLaden", "Auto &laden", kNoChange);
    QPushButton* save = button("AutoSpeichern", "Auto &speichern", kNoChange);
    QPushButton* hints = button("Hinweise", "&Hinweise zum geldwerten Vorteil", nullptr);
    QPushButton* cancel =
        button("Abbrechen", "&Abbrechen", "DBTTip:Ohne Änderung das Fenster schließen!");
    QPushButton* take = button("Uebernehmen", "&Übernehmen",
                               "DBTTip:Wert wird als geldwerter Vorteil in die Berechnung "
                               "übernommen!");
    connect(load, &QPushButton::clicked, this, &CompanyCarWindow::load);
    connect(save, &QPushButton::clicked, this, &CompanyCarWindow::save);
    // The hints window lives on the stack and exists only while runModal blocks.
    connect(hints, &QPushButton::clicked, this, [this] {
        settings_dialog::BenefitHintsWindow window(this);
        this->context().runModal(window);
    });
    // Cancel closes without setting m_accepted, so acceptedTotal() stays empty.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(take, &QPushButton::clicked, this, &CompanyCarWindow::takeOver);

    // Any edit in an amount box recomputes at once; the registration box is left out because it
    // carries no amount.
    for (QLineEdit* box :
         {m_listPrice, m_distanceToWork, m_familyDistance, m_tripsPerMonth, m_further}) {
        connect(box, &QLineEdit::textChanged, this, &CompanyCarWindow::recompute);
    }
    // The 1,5% box is wired even when hidden; a hidden box does not change the result, because
    // recompute() gates it by year.
    for (QCheckBox* box : {m_privateUse, m_tripsToWork, m_familyTrips, m_onePointFive}) {
        connect(box, &QCheckBox::toggled, this, &CompanyCarWindow::recompute);
    }
    // The filter catches double-clicks on the two distance boxes, which toggle the driver
    // surcharge.
    m_distanceToWork->installEventFilter(this);
    m_familyDistance->installEventFilter(this);
    recompute();
    applyTooltipSwitch();
}

// Amounts are passed on as the typed text, not as parsed numbers, and the driver flags come from
// the members; the 1,5% box and the further benefit are left out, matching what showCar resets.
profiles::CompanyCar CompanyCarWindow::car() const {
    profiles::CompanyCar car;
    car.registration = stdText(m_registration->text());
    car.listPrice = stdText(m_listPrice->text());
    car.tripsToWork = m_tripsToWork->isChecked();
    car.familyHomeTrips = m_familyTrips->isChecked();
    car.privateUse = m_privateUse->isChecked();
    car.distanceToWork = stdText(m_distanceToWork->text());
    car.familyTripDistance = stdText(m_familyDistance->text());
    car.familyTripsPerMonth = stdText(m_tripsPerMonth->text());
    car.driverToWork = m_driverToWork;
    car.driverFamilyTrips = m_driverFamilyTrips;
    return car;
}

// The five amount boxes are checked in screen order, and the first refusal from entryRefusal wins;
// an empty result means every entry is within what the window counts with.
std::optional<common::Message> CompanyCarWindow::entriesRefusal() const {
    const std::pair<const char*, const QLineEdit*> entries[] = {
        {"Bruttolistenpreis", m_listPrice},
        {"km zur Arbeitstelle", m_distanceToWork},
        {"km Familienheimfahrten", m_familyDistance},
        {"Heimfahrten pro Monat", m_tripsPerMonth},
        {"weiterer geldwerter Vorteil", m_further}};
    for (const auto& [caption, box] : entries) {
        if (auto refusal = entryRefusal(caption, stdText(box->text()), context().format())) {
            return refusal;
        }
    }
    return std::nullopt;
}

// m_benefit is updated before the refusal check, so it always reflects the current entries, even
// when the labels end up cleared.
void CompanyCarWindow::recompute() {
    const common::NumberFormat& format = context().format();
    CompanyCarInputs in = inputsOf(car(), format);
    in.onePointFive = onePointFiveOffered(m_year) && m_onePointFive->isChecked();
    // A blank or non-numeric further benefit counts as 0, and a value past kEntryLimit counts as
    // the limit.
    in.furtherBenefit = entryOrZero(stdText(m_further->text()), format);
    m_benefit = companyCarBenefit(in);
    if (entriesRefusal()) {
        // An entry beyond what the window counts with: no benefit is shown for it.
        m_carBenefit->clear();
        m_total->clear();
        return;
    }
    // The suffix follows the same year and view setting as the currency captions built in the
    // constructor.
    const std::string_view suffix =
        presentation::CurrencySuffix(m_year, context().view().eurInsteadOfSymbol());
    m_carBenefit->setText(qtText(presentation::AmountText(m_benefit.car, suffix, format)));
    m_total->setText(qtText(presentation::AmountText(m_benefit.total, suffix, format)));
}

// Entries are checked before the total, because an entry past the limit makes a total that was
// computed with clamped values; on either refusal the message is shown and the window stays open.
void CompanyCarWindow::takeOver() {
    std::optional<common::Message> refusal = entriesRefusal();
    if (!refusal) {
        refusal = benefitRefusal(m_benefit.total, context().format());
    }
    if (refusal) {
        context().prompts().message(*refusal);
        return;
    }
    // The total is stored only on this path, which is what acceptedTotal() reports after the
    // dialog closes.
    m_accepted = m_benefit.total;
    accept();
}

// The flag is written through a reference, so the same method serves both distance boxes;
// recompute() runs last because car() reads the flag.
void CompanyCarWindow::setDriver(QLineEdit* distance, bool& flag, bool on) {
    flag = on;
    // A line edit draws its text in the Text colour, which setRed leaves alone.
    app::setRed(distance, on);
    if (on) {
        QPalette palette = distance->palette();
        palette.setColor(QPalette::Text, Qt::red);
        distance->setPalette(palette);
    }
    // The tag holds the driver tip only while the flag is on, and applyTooltipSwitch is re-run so
    // the changed tag takes effect.
    setTag(distance, on ? qtText(kDriverTip) : QString());
    applyTooltipSwitch();
    recompute();
}

// Every double-click on a distance box is consumed, even when nothing toggles, so the line edit
// never handles it itself.
bool CompanyCarWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == m_distanceToWork || watched == m_familyDistance)) {
        auto* box = static_cast<QLineEdit*>(watched);
        bool& flag = box == m_distanceToWork ? m_driverToWork : m_driverFamilyTrips;
        // Only a positive distance toggles; for example, "0" or a blank box gives entryOrZero 0,
        // and the flag stays as it was.
        if (entryOrZero(stdText(box->text()), context().format()) > engine::Money()) {
            setDriver(box, flag, !flag);
        }
        return true;
    }
    // All other events go to the base class's filter unchanged.
    return SideWindow::eventFilter(watched, event);
}

// Each setText and setChecked may trigger recompute() through the connections; the setDriver calls
// come last, so their recompute() sees every loaded field.
void CompanyCarWindow::showCar(const profiles::CompanyCar& car) {
    m_registration->setText(qtText(car.registration));
    m_listPrice->setText(qtText(car.listPrice));
    m_tripsToWork->setChecked(car.tripsToWork);
    m_familyTrips->setChecked(car.familyHomeTrips);
    m_privateUse->setChecked(car.privateUse);
    m_distanceToWork->setText(qtText(car.distanceToWork));
    m_familyDistance->setText(qtText(car.familyTripDistance));
    m_tripsPerMonth->setText(qtText(car.familyTripsPerMonth));
    // Neither the "1,5%" box nor the further benefit belongs to a car.
    m_onePointFive->setChecked(false);
    m_further->setText(QStringLiteral("0"));
    setDriver(m_distanceToWork, m_driverToWork, car.driverToWork);
    setDriver(m_familyDistance, m_driverFamilyTrips, car.driverFamilyTrips);
}

namespace {

app::FileDialogRequest carDialog(const app::WindowContext& context, const char* title) {
    const std::string& folder =
        context.settings().start.folders[static_cast<std::size_t>(common::StorageFolder::Autos)];
    return app::FileDialogRequest{QString::fromUtf8(title), qtText(folder),
                                  QStringLiteral("Auto-Dateien (*.ato)"), QStringLiteral("ato"),
                                  true};
}

} // namespace

// An empty path means the user cancelled; on a read failure the message names the path and the
// status text, and the fields stay unchanged.
void CompanyCarWindow::load() {
    const QString path = context().prompts().openFileName(carDialog(context(), "Auto laden"));
    if (path.isEmpty()) {
        return;
    }
    const profiles::CompanyCarRead read =
        profiles::readCompanyCarFile(std::filesystem::path(path.toStdString()));
    if (!read.status) {
        context().prompts().message(common::Message{common::MessageIcon::Exclamation,
                                                    std::string(app::kTitleFailure),
                                                    {stdText(path), read.status.message()}});
        return;
    }
    // A loaded car goes through showCar, which also resets the 1,5% box and the further benefit.
    showCar(read.car);
}

// The file gets a snapshot taken by car() at this moment; an empty path means the user cancelled,
// and a successful write shows no message.
void CompanyCarWindow::save() {
    const QString path = context().prompts().saveFileName(carDialog(context(), "Auto speichern"));
    if (path.isEmpty()) {
        return;
    }
    const common::Status saved =
        profiles::writeCompanyCarFile(std::filesystem::path(path.toStdString()), car());
    if (!saved) {
        context().prompts().message(common::Message{common::MessageIcon::Stop,
                                                    std::string(app::kTitleFailure),
                                                    {stdText(path), saved.message()}});
    }
}

} // namespace calculators
