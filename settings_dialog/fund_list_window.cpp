/*
 * Shows the funds in a two-column table of name and rate. A double click on a rate closes the
 * dialog with that rate kept in m_chosen, while Schliessen rejects and leaves m_chosen empty. The
 * funds are copied into m_funds, so a table row indexes m_funds directly.
 */
#include "settings_dialog/fund_list_window.h"

#include "app_shared/qt_text.h"
#include "ui_fund_list_window.h"

#include <QHeaderView>

namespace settings_dialog {

using app::qtText;

namespace {

// Only double clicks in this column adopt a rate; clicks on the name column are ignored.
constexpr int kRateColumn = 1;

} // namespace

FundListWindow::FundListWindow(const std::array<Fund, kFundCount>& funds,
                               std::string systemDecimalSeparator, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::FundListWindow>()), m_funds(funds),
      m_decimal(std::move(systemDecimalSeparator)) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QTableWidget* table = m_ui->Kassen;
    table->setColumnCount(2);
    table->setRowCount(kFundCount);
    table->setHorizontalHeaderLabels({QStringLiteral("Krankenkasse"), QStringLiteral("Beitrag %")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (int row = 0; row < kFundCount; ++row) {
        const Fund& fund = m_funds[static_cast<std::size_t>(row)];
        // QTableWidget takes ownership of items passed to setItem, so these raw allocations are
        // deleted with the table.
        table->setItem(row, 0, new QTableWidgetItem(qtText(fund.name)));
        auto* rate = new QTableWidgetItem(qtText(fund.rateText));
        rate->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, kRateColumn, rate);
    }
    // The minimum height fits the header plus all eight rows with 4 pixels to spare, so the list
    // needs no scrolling.
    table->setMinimumHeight(table->horizontalHeader()->height() +
                            kFundCount * table->verticalHeader()->defaultSectionSize() + 4);
    // The width is fixed at 420, while the height follows sizeHint, which now includes the table's
    // minimum height.
    resize(420, sizeHint().height());
    connect(table, &QTableWidget::cellDoubleClicked, this, &FundListWindow::rateDoubleClicked);
    connect(m_ui->Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

FundListWindow::~FundListWindow() = default;

void FundListWindow::rateDoubleClicked(int row, int column) {
    // Rejects other columns and out-of-range rows before m_funds is indexed.
    if (column != kRateColumn || row < 0 || row >= kFundCount) {
        return;
    }
    // A rate that adoptedRate refuses (empty, unparsable or not above 0) leaves the window open
    // and m_chosen unchanged.
    if (const std::optional<float> rate =
            adoptedRate(m_funds[static_cast<std::size_t>(row)], m_decimal)) {
        m_chosen = rate;
        accept();
    }
}

} // namespace settings_dialog
