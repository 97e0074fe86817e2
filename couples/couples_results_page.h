#pragma once
// CouplesResultsPage: the two blocks of monthly taxes of the couples window — each cell beside
// its class in a large coloured digit, the child benefit, the sums — with the cheapest sum
// marked in red, framed and explained.

#include "common/number_format.h"
#include "couples/couples_comparison.h"

#include <QWidget>

#include <array>
#include <string_view>

class QLabel;

namespace couples {

class CouplesResultsPage : public QWidget {
    Q_OBJECT
public:
    // The child-benefit block is shown from 1996.
    CouplesResultsPage(engine::CalcYear year, QWidget* parent);

    void showResult(const CouplesResult& result, engine::Money childBenefit,
                    std::string_view currencySuffix, const common::NumberFormat& format);

private:
    QLabel* resultLabel(const QString& name);

    std::array<QLabel*, 12> m_cells{}; // wife III, V, IV, husband V, III, IV; then the same without
    std::array<QLabel*, 3> m_benefitCells{};
    std::array<QLabel*, 6> m_sums{};
};

} // namespace couples
