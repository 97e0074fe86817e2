#pragma once
// StatisticsWindow: "Statistische Betrachtungen zur Lohnentwicklung 1992 bis 2002", the table
// of one statistics run with the net index nominal or deflated, its red explanation line, the
// table as text and the window as a picture.

#include "app_shared/side_window.h"
#include "calculators/statistics/statistics.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace calculators {

class StatisticsWindow : public app::SideWindow {
    Q_OBJECT
public:
    StatisticsWindow(app::WindowContext& context, StatisticsTable table, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void explainCell(int row, int column);
    void copyText();
    void savePicture();
    void pictureToClipboard();

    StatisticsTable m_table;
    QTableWidget* m_grid = nullptr;
    QCheckBox* m_inflation = nullptr;
    QLabel* m_line = nullptr;
};

// The whole command: the refusal, the prompts, the run on a copy of the case and the window.
void runStatisticsCommand(app::WindowContext& context);

} // namespace calculators
