/*
 * Builds the read-only grid of monthly taxes for the couples window and fills it from a
 * CouplesResult. The constructor always builds two blocks, each with a wife row and a husband row
 * of three class-digit/amount pairs, a sum row, and in the second block an extra child-benefit
 * row. It stores the labels in fixed arrays: cells at 6*block+i and sums at 3*block+c. showResult
 * writes the result's values into those arrays in that order and frames only the sum whose index
 * equals result.marked. Before 1996 the second block's labels exist but are hidden, so showResult
 * writes to them without checks.
 */
#include "couples/couples_results_page.h"

#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "presentation/amount_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace couples {

namespace {

using engine::Money;

// The class digit's colour is blue for 3, red for 5 and green for anything else, which here is
// only 4.
QLabel* classDigit(int taxClass, QWidget* parent) {
    auto* digit = new QLabel(QString::number(taxClass), parent);
    const char* colour = taxClass == 3 ? "#0000c0" : (taxClass == 5 ? "#c00000" : "#008000");
    digit->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: %1;")
                             .arg(QLatin1String(colour)));
    return digit;
}

} // namespace

// Every amount label (cells, child benefit, sums) comes from here, right-aligned and at least 110
// wide so the three columns line up; the object name gives each a fixed name such as "Zelle7" or
// "Summe4".
QLabel* CouplesResultsPage::resultLabel(const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(110);
    // The same inset as the framed sums, so that the amounts of a column stand aligned.
    label->setStyleSheet(QStringLiteral("border: 2px solid transparent;"));
    return label;
}

CouplesResultsPage::CouplesResultsPage(engine::CalcYear year, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = this;
    const bool from1996 = hasChildBenefitBlock(year);
    // Classes of the cells: wife 3, 5, 4; husband 5, 3, 4.
    const int classes[] = {3, 5, 4, 5, 3, 4};
    for (int block = 0; block < 2; ++block) {
        auto* frame = new QWidget(box);
        auto* grid = new QGridLayout(frame);
        auto* head = new QLabel(
            QStringLiteral("Monatliche Steuern in der Steuerklasse") +
                (block == 1 ? QStringLiteral("  (Kindergeld statt Kinderfreibeträge)")
                            : (from1996 ? QStringLiteral("  (Kinderfreibeträge statt Kindergeld)")
                                        : QString())),
            frame);
        head->setStatusTip(block == 0
                               ? QStringLiteral("Dies geht ab 1996 nur im Rahmen der "
                                                "Einkommensteuerveranlagung im Folgejahr!")
                               : QStringLiteral("Dies ist ab 1996 grundsätzlich die "
                                                "Verfahrensweise der Lohnsteuererhebung!!!"));
        grid->addWidget(head, 0, 0, 1, 7);
        for (int i = 0; i < 6; ++i) {
            // Entries 0–2 form the wife's row 1 and entries 3–5 the husband's row 2; digits go to
            // columns 1, 3, 5 and amounts to 2, 4, 6. For example, i=4 gives row 2, with digit
            // classes[4]=3 in column 3 and its amount in column 4.
            const int row = 1 + i / 3;
            const int column = 1 + 2 * (i % 3);
            if (i % 3 == 0) {
                grid->addWidget(
                    new QLabel(row == 1 ? QStringLiteral("Ehefrau") : QStringLiteral("Ehemann"),
                               frame),
                    row, 0);
            }
            grid->addWidget(classDigit(classes[i], frame), row, column, Qt::AlignRight);
            // The index 6*block+i makes block 1's first cell "Zelle6", which showResult fills with
            // the wife's threeWithout.
            QLabel* cell = resultLabel(QStringLiteral("Zelle%1").arg(6 * block + i));
            m_cells[static_cast<std::size_t>(6 * block + i)] = cell;
            grid->addWidget(cell, row, column + 1);
        }
        // The sum row is normally row 3; in block 1 the child-benefit row takes row 3, so the sums
        // move to row 4, under the same amount columns 2, 4, 6.
        int sumRow = 3;
        if (block == 1) {
            grid->addWidget(new QLabel(QStringLiteral("Kindergeld"), frame), 3, 0);
            for (int c = 0; c < 3; ++c) {
                m_benefitCells[static_cast<std::size_t>(c)] =
                    resultLabel(QStringLiteral("Kindergeld%1").arg(c));
                grid->addWidget(m_benefitCells[static_cast<std::size_t>(c)], 3, 2 + 2 * c);
            }
            sumRow = 4;
        }
        grid->addWidget(new QLabel(QStringLiteral("Summe:"), frame), sumRow, 0);
        for (int c = 0; c < 3; ++c) {
            // Sums are numbered 3*block+c, so block 1's sums are 3–5, the same indices as
            // CouplesResult::sums and marked.
            QLabel* sum = resultLabel(QStringLiteral("Summe%1").arg(3 * block + c));
            m_sums[static_cast<std::size_t>(3 * block + c)] = sum;
            grid->addWidget(sum, sumRow, 2 + 2 * c);
        }
        layout->addWidget(frame);
        frame->setVisible(block == 0 || from1996);
    }
}

void CouplesResultsPage::showResult(const CouplesResult& result, Money childBenefit,
                                    std::string_view currencySuffix,
                                    const common::NumberFormat& format) {
    const auto text = [&](Money m) {
        return app::qtText(presentation::AmountText(m, currencySuffix, format));
    };
    const SpouseCells& w = result.wife;
    const SpouseCells& h = result.husband;
    // This order must match the classes array: the husband's columns are V, III, IV, so column 1
    // pairs wife III with husband V.
    const Money cells[] = {w.three,       w.five,        w.four,         h.five,
                           h.three,       h.four,        w.threeWithout, w.fiveWithout,
                           w.fourWithout, h.fiveWithout, h.threeWithout, h.fourWithout};
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setText(text(cells[i]));
    }
    for (QLabel* cell : m_benefitCells) {
        // The same child benefit appears in all three columns, shown with a leading minus sign.
        cell->setText(QStringLiteral("-") + text(childBenefit));
    }
    for (std::size_t i = 0; i < m_sums.size(); ++i) {
        QLabel* sum = m_sums[i];
        // Each call restyles every sum, so an earlier marking is cleared; with marked in 0–5,
        // exactly one sum gets the red frame, the tag and the advice.
        const bool marked = static_cast<int>(i) == result.marked;
        sum->setText(text(result.sums[i]));
        sum->setStyleSheet(marked ? QStringLiteral("color: red; border: 2px solid red;")
                                  : QStringLiteral("color: black; border: 2px solid transparent;"));
        app::setTag(sum, marked ? QStringLiteral("DBTTip:Die günstigste Kombination mit der "
                                                 "geringsten Belastung durch Steuern!")
                                : QString());
        sum->setStatusTip(marked ? QStringLiteral("Geringste Steuersumme; Sie sollten diese "
                                                  "Steuerklassenkombination wählen!")
                                 : QStringLiteral(" "));
    }
}

} // namespace couples
