#pragma once
// FundListWindow: "Gesetzliche Krankenversicherungen", the eight funds of the start settings.
// A double click on a rate takes it and closes the window; the caller puts it into the case.

#include "settings_dialog/fund_list.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class FundListWindow;
}

namespace settings_dialog {

class FundListWindow : public QDialog {
    Q_OBJECT
public:
    FundListWindow(const std::array<Fund, kFundCount>& funds, std::string systemDecimalSeparator,
                   QWidget* parent = nullptr);
    ~FundListWindow() override;

    // The rate taken by a double click; nothing when the window was closed otherwise.
    std::optional<float> chosenRate() const { return m_chosen; }

private:
    void rateDoubleClicked(int row, int column);

    std::unique_ptr<Ui::FundListWindow> m_ui;
    std::array<Fund, kFundCount> m_funds;
    std::string m_decimal;
    std::optional<float> m_chosen;
};

} // namespace settings_dialog
