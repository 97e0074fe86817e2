#pragma once
// HourlyWageWindow: "Stundenlohnrechner", a monthly gross built from seven lines of hours with
// five surcharge columns and constant parts; "Ü&bernehmen" puts the gross and its tax-free part
// into the case, the layout of a month is saved and loaded as a "*.stt" file.

#include "app_shared/side_window.h"
#include "calculators/hourly_wage/hourly_wage.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace calculators {

class HourlyWageWindow : public app::SideWindow {
    Q_OBJECT
public:
    HourlyWageWindow(app::WindowContext& context, const HourlyWageTable& opening, QWidget* parent);

    // The entries as they stand, kept for the next opening in this run.
    HourlyWageTable table() const;

private:
    using Table = HourlyWageTable;

    void buildLayout();
    void show(const Table& table);
    void recompute();
    void checkHours();
    void transfer();
    void load();
    void save();
    void copyToClipboard();
    QString currencySuffix() const;

    std::array<QLineEdit*, Table::kLines> m_hours{};
    std::array<QLineEdit*, Table::kLines> m_wages{};
    std::array<QLabel*, Table::kLines> m_amounts{};
    std::array<std::array<QLineEdit*, Table::kLines>, Table::kColumns> m_surchargeHours{};
    std::array<QLineEdit*, Table::kColumns> m_percents{};
    std::array<QCheckBox*, Table::kTaxFreeColumns> m_columnFree{};
    std::array<QLineEdit*, Table::kConstantParts> m_constantNames{};
    std::array<QLineEdit*, Table::kConstantParts> m_constantAmounts{};
    std::array<QCheckBox*, Table::kConstantParts> m_constantFree{};
    QLineEdit* m_title = nullptr;
    QLabel* m_gross = nullptr;
    QLabel* m_taxFree = nullptr;
    HourlyWageTotals m_totals;
    bool m_hoursEdited = false;
};

} // namespace calculators
