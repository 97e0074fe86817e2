#pragma once
// The comparison window vergl: the reference and three variants (mode 0), the wage increases
// (mode 1) or the LAZ-Konto comparison (mode 2) side by side, with the EUR view of the DM
// years, the text and picture exports and the printed page. It closes only through
// "&Schließen", which in mode 0 stores the three list choices.

#include "app_shared/side_window.h"
#include "provision/comparison_table.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace provision {

class ComparisonWindow : public app::SideWindow {
    Q_OBJECT
public:
    ComparisonWindow(app::WindowContext& context, ComparisonData data, QWidget* parent);

    const Choice& choice() const { return m_choice; }
    // The view as shown now, and the exports built from it.
    ComparisonView view() const;
    std::string exportText() const;
    output::Document printDocument() const;

    void copyText();
    void print();
    void savePicture();
    void copyPicture();
    void closeWindow();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader(QWidget* area);
    void buildGrid(QWidget* area);
    void buildButtons();
    void chooseVariant(std::size_t list, int position);
    void fill();
    TextStyle style() const;

    ComparisonData m_data;
    Choice m_choice = kDefaultChoice;
    bool m_euroView = false;
    bool m_closing = false;
    std::array<QComboBox*, 3> m_lists{};
    std::array<QLabel*, 3> m_subHeadings{};
    std::array<std::array<QLabel*, kColumnCount>, kRowCount> m_cells{};
    QLabel* m_gross = nullptr;
    QLabel* m_netWithout = nullptr;
    QPushButton* m_euroButton = nullptr;
    QLabel* m_svFreeInHeading = nullptr;
};

} // namespace provision
