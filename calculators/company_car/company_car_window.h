#pragma once
// CompanyCarWindow: "Private PKW-Nutzung (ab 1996)", the monthly benefit in kind of a company car
// by the percentage rules; a double-click on a distance with a value marks a driver. The window
// only computes: its caller puts acceptedTotal() into the case.

#include "app_shared/side_window.h"
#include "calculators/company_car/company_car.h"
#include "common/message.h"
#include "engine/calc_year.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace calculators {

class CompanyCarWindow : public app::SideWindow {
    Q_OBJECT
public:
    CompanyCarWindow(app::WindowContext& context, engine::CalcYear year, QWidget* parent);

    // The total benefit when the window was closed with "&Übernehmen".
    std::optional<engine::Money> acceptedTotal() const { return m_accepted; }

    profiles::CompanyCar car() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recompute();
    // The first entry beyond what the window counts with.
    std::optional<common::Message> entriesRefusal() const;
    void takeOver();
    void showCar(const profiles::CompanyCar& car);
    void setDriver(QLineEdit* distance, bool& flag, bool on);
    void load();
    void save();

    engine::CalcYear m_year;
    QLineEdit* m_registration = nullptr;
    QLineEdit* m_listPrice = nullptr;
    QCheckBox* m_privateUse = nullptr;
    QCheckBox* m_tripsToWork = nullptr;
    QLineEdit* m_distanceToWork = nullptr;
    QCheckBox* m_familyTrips = nullptr;
    QLineEdit* m_familyDistance = nullptr;
    QLineEdit* m_tripsPerMonth = nullptr;
    QCheckBox* m_onePointFive = nullptr;
    QLineEdit* m_further = nullptr;
    QLabel* m_carBenefit = nullptr;
    QLabel* m_total = nullptr;
    bool m_driverToWork = false;
    bool m_driverFamilyTrips = false;
    CompanyCarBenefit m_benefit;
    std::optional<engine::Money> m_accepted;
};

} // namespace calculators
