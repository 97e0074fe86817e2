/*
 * Wires the side calculators into the command board and into the settings dialog's case tools.
 * Each command or tool opens its window modally over `ownerWindow` and, once the window closes,
 * takes its result. A company car total goes into `BenefitInKind` in one of two ways: the panel
 * command writes it through the model, and the settings tool writes it into the case being edited
 * there. The hourly-wage table is kept between openings in a shared holder that the command lambda
 * captures. Every lambda holds `context` by reference, so the context must outlive the board.
 */
#include "calculators/calculators_commands.h"

#include "calculators/company_car/company_car_window.h"
#include "calculators/garnishment/garnishment_window.h"
#include "calculators/hourly_wage/hourly_wage_window.h"
#include "calculators/statistics/statistics_window.h"
#include "common/ini_file.h"
#include "common/program_home.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace calculators {

namespace {

// A tool of the settings dialog opens over the dialog, a command over the main window.
QWidget* ownerWindow(const app::WindowContext& context) {
    // When the settings dialog is open it is the active modal widget, so a tool started from it
    // stacks above it rather than behind it.
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : context.parent();
}

void openHourlyWage(app::WindowContext& context, std::optional<HourlyWageTable>& memory) {
    // The ini file is read again at each opening; `openingTable` receives both the remembered
    // table and the ini wages.
    const common::IniFile ini(common::iniFilePath(context.programHome()));
    const HourlyWageTable opening =
        openingTable(memory, readIniWages(ini, context.format()), context.format());
    HourlyWageWindow window(context, opening, ownerWindow(context));
    context.runModal(window);
    // Closed by any button: the entries stay for the rest of the run, as they were typed.
    memory = window.table();
}

std::optional<engine::Money> companyCarTotal(app::WindowContext& context, engine::CalcYear year) {
    CompanyCarWindow window(context, year, ownerWindow(context));
    context.runModal(window);
    return window.acceptedTotal();
}

} // namespace

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    // A `shared_ptr` gives the captured lambda one table that outlives this function. Each copy
    // the board makes of the lambda still points at that same table.
    auto memory = std::make_shared<std::optional<HourlyWageTable>>();
    board.provide(QStringLiteral("actStundenlohnrechner"),
                  [&context, memory] { openHourlyWage(context, *memory); });
    board.provide(QStringLiteral("actStatistik"), [&context] { runStatisticsCommand(context); });
    // The right button on the benefit-in-kind panel: the car's total becomes BenefitInKind.
    board.provide(QStringLiteral("cmdPkwNutzung"), [&context] {
        app::CaseModel& model = context.model();
        // In euro display mode the right click does nothing, and no window opens.
        if (model.euroDisplayMode()) {
            return;
        }
        // An empty optional leaves `BenefitInKind` unchanged.
        if (const std::optional<engine::Money> total = companyCarTotal(context, model.year())) {
            // `BenefitInKind` is a float, so the Money total passes through double first.
            const float benefit = static_cast<float>(total->toDouble());
            model.edit([benefit](engine::Case& c) { c.profile().BenefitInKind = benefit; });
        }
    });
    // The tool writes into the case the settings dialog is editing, not into the model. It takes
    // the year from that case's own profile.
    context.provideCaseTool(
        QString::fromLatin1(app::kToolCompanyCar), [&context](engine::Case& edited, int) {
            if (const std::optional<engine::Money> total =
                    companyCarTotal(context, edited.profile().Year)) {
                edited.profile().BenefitInKind = static_cast<float>(total->toDouble());
            }
        });
    context.provideCaseTool(
        QString::fromLatin1(app::kToolGarnishment), [&context](engine::Case& edited, int) {
            GarnishmentWindow window(context, edited, ownerWindow(context));
            context.runModal(window);
            // `applyGarnishment` runs after every close of the window and is given the window's
            // decision together with its entries.
            applyGarnishment(window.decision(), window.entered(), edited.profile());
        });
}

} // namespace calculators
