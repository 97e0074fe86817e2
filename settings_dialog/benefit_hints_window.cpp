#include "settings_dialog/benefit_hints_window.h"

#include "ui_benefit_hints_window.h"

#include <QLayout>

namespace settings_dialog {

BenefitHintsWindow::BenefitHintsWindow(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::BenefitHintsWindow>()) {
    m_ui->setupUi(this);
    // A small window of fixed size, as wide as the notes were laid out for.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    constexpr int kWidth = 420;
    setFixedSize(kWidth, layout()->totalHeightForWidth(kWidth));
    connect(m_ui->Schliessen, &QPushButton::clicked, this, &QDialog::accept);
}

BenefitHintsWindow::~BenefitHintsWindow() = default;

} // namespace settings_dialog
