#pragma once
// BenefitHintsWindow: "Hinweise zum geldwerten Vorteil", the four notes on flat-taxing the
// company car, opened from the company-car window.

#include <QDialog>

#include <memory>

namespace Ui {
class BenefitHintsWindow;
}

namespace settings_dialog {

class BenefitHintsWindow : public QDialog {
    Q_OBJECT
public:
    explicit BenefitHintsWindow(QWidget* parent = nullptr);
    ~BenefitHintsWindow() override;

private:
    std::unique_ptr<Ui::BenefitHintsWindow> m_ui;
};

} // namespace settings_dialog
