#pragma once
// WageTaxTableWindow: the modeless "Lohnsteuertabelle" window — period, view, value, special
// table, official steps, start and step with their snapping, paging, title lines, the copy of
// the selection and the one-page print. It computes from the year values taken when it opened
// and never changes the case.

#include "app_shared/side_window.h"
#include "tables/wage_tax_table.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace tables {

class TableDisplayPage;
class WageTaxTableModel;

class WageTaxTableWindow : public app::SideWindow {
    Q_OBJECT
public:
    WageTaxTableWindow(app::WindowContext& context, const engine::Case& current, QWidget* parent);

    const YearSnapshot& year() const { return m_year; }
    const TableRequest& request() const { return m_request; }
    WageTaxTableModel& model() const { return *m_model; }
    QTableView& grid() const { return *m_grid; }
    // The copy text of the grid's selection, as "&Ablage" puts it on the clipboard.
    std::string selectionText() const;

    // Fills all 51 rows from the fields and options.
    void compute();

private:
    QWidget* buildDisplayTab();
    QWidget* buildValuesTab();
    QWidget* buildPrintTab();
    void connectControls();

    void choosePeriod(Period period);
    void chooseView(TableView view);
    void chooseClass(int childClass);
    void updateSecondTitle();
    void updateFirstTitle();
    void switchOfficialSteps(bool on);
    void snapStartField();
    void updateEndValue();
    void pageOn();
    void pageBack();
    void copySelection();
    void print();

    engine::Money startValue() const;
    engine::Money stepValue() const;
    void setStartText(engine::Money start);

    YearSnapshot m_year;
    PeriodValues m_period;
    TableRequest m_request;
    bool m_classChosen = false; // the top-left cell names the class

    QTabWidget* m_tabs = nullptr;
    TableDisplayPage* m_display = nullptr;
    QCheckBox* m_special = nullptr;
    std::array<QRadioButton*, 4> m_values{};
    QCheckBox* m_official = nullptr;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_step = nullptr;
    QLineEdit* m_end = nullptr;
    QLineEdit* m_title1 = nullptr;
    QLineEdit* m_title2 = nullptr;
    QTableView* m_grid = nullptr;
    WageTaxTableModel* m_model = nullptr;
};

} // namespace tables
