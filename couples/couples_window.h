#pragma once
// CouplesWindow: "Steuerklassenwahl bei Eheleuten + Familienleistungsausgleich" — both spouses'
// wages, VL and extra allowances, special tables, child allowances, Z-Tabelle, Soli and church
// tax, the child benefit, the two blocks of monthly taxes with the cheapest sum marked, and the
// print. Every change recomputes the whole window; the case is never changed.

#include "app_shared/side_window.h"
#include "couples/couples_comparison.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QGridLayout;

namespace couples {

class CouplesResultsPage;

class CouplesWindow : public app::SideWindow {
    Q_OBJECT
public:
    CouplesWindow(app::WindowContext& context, const engine::Case& current, QWidget* parent);

    const CouplesInput& input() const { return m_input; }
    const CouplesResult& result() const { return m_result; }

    void recompute();

private:
    struct SpouseBoxes {
        QLineEdit* wage = nullptr;
        QLineEdit* vl = nullptr;
        QLineEdit* extra = nullptr;
        QCheckBox* special = nullptr;
        QCheckBox* church = nullptr;
        QButtonGroup* children = nullptr;
    };

    void buildInputs(QGridLayout* grid);
    QWidget* buildChildren(const char* prefix, const QString& caption, SpouseBoxes& boxes);
    QWidget* buildOptions();
    QWidget* buildResults();
    void readInputs();
    void checkVl(QLineEdit* box);
    void chooseWifeChildren(int option);
    void showResults();
    void print();

    CouplesYear m_year;
    CouplesInput m_input;
    CouplesResult m_result;
    std::string m_suffix;
    SpouseBoxes m_wife;
    SpouseBoxes m_husband;
    QCheckBox* m_zTable = nullptr;
    QCheckBox* m_soli = nullptr;
    QCheckBox* m_churchTax = nullptr;
    QRadioButton* m_rate8 = nullptr;
    QRadioButton* m_rate9 = nullptr;
    QWidget* m_churchHead = nullptr;
    QLineEdit* m_benefit = nullptr;
    CouplesResultsPage* m_results = nullptr;
};

} // namespace couples
