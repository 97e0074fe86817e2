#pragma once
// The before/after window Vornach: the case before and after converting the amount into the
// chosen variant, with the text export and the printed page. It closes only through
// "&Schließen", which stores the choice.

#include "app_shared/side_window.h"
#include "provision/comparison_table.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace provision {

class BeforeAfterWindow : public app::SideWindow {
    Q_OBJECT
public:
    BeforeAfterWindow(app::WindowContext& context, BeforeAfterData data, QWidget* parent);

    std::size_t choice() const { return m_choice; }
    std::string exportText() const;
    output::Document printDocument() const;

    void copyText();
    void print();
    void closeWindow();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void choose(int position);
    void fill();
    TextStyle style() const;
    std::string name() const;

    BeforeAfterData m_data;
    std::size_t m_choice = 0;
    bool m_closing = false;
    QLineEdit* m_name = nullptr;
    QComboBox* m_list = nullptr;
    QLabel* m_amountLabel = nullptr;
    QLabel* m_amount = nullptr;
    QLabel* m_outlayLabel = nullptr;
    QLabel* m_outlay = nullptr;
    QLabel* m_saving = nullptr;
    std::array<QLabel*, kBeforeAfterRowCount> m_before{};
    std::array<QLabel*, kBeforeAfterRowCount> m_after{};
};

} // namespace provision
