#pragma once
// TableDisplayPage: the tab "Darstellung" of the wage-tax table window — the period ("Monats",
// "Jahres", "Tages", "Wochen"), the view (all classes or children) and, in the children view,
// the class 1–4 (default 3). It reports each click; the window computes.

#include <QWidget>

namespace engine {
struct CalcYear;
}

namespace tables {

class TableDisplayPage : public QWidget {
    Q_OBJECT
public:
    TableDisplayPage(engine::CalcYear year, QWidget* parent = nullptr);

    // The class options are visible only in the children view.
    void showClasses(bool shown);
    // The frame whose bare background empties the explanation line.
    QWidget* frame() const { return m_frame; }

signals:
    void periodChosen(int period); // a tables::Period
    void childrenViewChosen(bool children);
    void classChosen(int childClass);

private:
    QWidget* m_frame = nullptr;
    QWidget* m_classBox = nullptr;
};

} // namespace tables
