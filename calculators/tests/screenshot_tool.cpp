// Saves pictures of the four side calculators over a filled case as PNG files, for people to
// look at: calculators_screenshot <folder>.

#include "app_shared/testing/context_fixture.h"
#include "calculators/company_car/company_car_window.h"
#include "calculators/garnishment/garnishment_window.h"
#include "calculators/hourly_wage/hourly_wage_window.h"
#include "calculators/statistics/statistics_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

// The tool exits with 2 when no folder is given, and with 1 when at least one picture could not be
// saved.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    app::ContextFixture fixture;
    // The gross is set before any window is built, so the garnishment and statistics windows below
    // open over a case that already has a gross.
    fixture.model().moveGrossBars(2500, 0);
    const common::NumberFormat format = common::NumberFormat::german();
    bool saved = true;
    // Each window is shown and the event queue drained before the grab, so it is painted with its
    // layout done. The save runs before "&& saved", so a failed picture still lets every later
    // picture be attempted.
    const auto save = [&](QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        saved = widget.grab().save(folder.filePath(name)) && saved;
    };

    // The texts use the decimal comma of the German format that is passed to openingTable.
    calculators::HourlyWageTable table = calculators::openingTable(std::nullopt, {}, format);
    table.hours[0] = "160";
    table.wages[0] = "12,50";
    table.surchargeHours[2][0] = "20";
    table.columnTaxFree[0] = true;
    table.hours[1] = "7,5";
    table.wages[1] = "12,35";
    table.constantNames[0] = "Fahrtkostenzuschuss";
    table.constantAmounts[0] = "50";
    table.constantTaxFree[0] = true;
    calculators::HourlyWageWindow hourly(fixture.context(), table, nullptr);
    save(hourly, QStringLiteral("hourly_wage.png"));

    // The company car window takes the model's year when it is built, so the year must be chosen
    // first.
    fixture.chooseYear(2003);
    calculators::CompanyCarWindow car(fixture.context(), fixture.model().year(), nullptr);
    car.findChild<QLineEdit*>(QStringLiteral("Listenpreis"))->setText(QStringLiteral("35999"));
    car.findChild<QLineEdit*>(QStringLiteral("KmArbeit"))->setText(QStringLiteral("20"));
    save(car, QStringLiteral("company_car.png"));

    calculators::GarnishmentWindow garnishment(fixture.context(), fixture.model().currentCase(),
                                               nullptr);
    save(garnishment, QStringLiteral("garnishment.png"));

    // std::get throws std::bad_variant_access if the run returns a message instead of a table.
    const auto outcome =
        calculators::runStatistics(fixture.model().currentCase(), engine::Money::whole(2000), true);
    calculators::StatisticsWindow statistics(
        fixture.context(), std::get<calculators::StatisticsTable>(outcome), nullptr);
    save(statistics, QStringLiteral("statistics.png"));
    return saved ? 0 : 1;
}
