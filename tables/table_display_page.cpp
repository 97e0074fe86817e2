/*
 * Builds the "Darstellung" tab from three button groups, period, view and class, and forwards
 * their idClicked signals as the page's own signals. The page keeps no selection: the ids are the
 * values sent, periods 0–3 in the order of names, views 0 and 1, and classes 1–4. The class row
 * stays hidden until showClasses is called by whoever receives childrenViewChosen.
 */
#include "tables/table_display_page.h"

#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "engine/calc_year.h"
#include "tables/wage_tax_table.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tables {

namespace {

// The object name lets a button be found by name; for periods it equals the caption.
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TableDisplayPage::TableDisplayPage(engine::CalcYear year, QWidget* parent) : QWidget(parent) {
    auto* frame = new QGroupBox(QStringLiteral("Darstellung"), this);
    m_frame = frame;
    auto* layout = new QVBoxLayout(frame);
    auto* periods = new QGroupBox(QStringLiteral("tabelle"), frame);
    auto* periodRow = new QHBoxLayout(periods);
    // The groups are owned by the page, not by a widget inside it.
    auto* periodGroup = new QButtonGroup(this);
    const char* names[] = {"Monats", "Jahres", "Tages", "Wochen"};
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        QRadioButton* b = option(periods, name, name);
        // "Monats" starts checked, matching id 0.
        b->setChecked(i == 0);
        periodGroup->addButton(b, i);
        periodRow->addWidget(b);
    }
    layout->addWidget(periods);
    auto* viewGroup = new QButtonGroup(this);
    QRadioButton* general =
        option(frame, QStringLiteral("Allgemein"), app::qtText(firstViewCaption()));
    general->setChecked(true);
    QRadioButton* children =
        option(frame, QStringLiteral("Kinder"), app::qtText(secondViewCaption(year)));
    app::setTag(children,
                QStringLiteral("DBTTip:Angezeigt wird Soli oder Kirchensteuer, oder Lohnsteuer "
                               "(bis 1995) bzw. Maßstabsteuer für Soli+ Kirchensteuer (ab 1996)!"));
    viewGroup->addButton(general, 0);
    viewGroup->addButton(children, 1);
    layout->addWidget(general);
    layout->addWidget(children);
    m_classBox = new QWidget(frame);
    auto* classRow = new QHBoxLayout(m_classBox);
    // The left margin of 20 indents the class options beneath the children option.
    classRow->setContentsMargins(20, 0, 0, 0);
    auto* classGroup = new QButtonGroup(this);
    for (int k = 1; k <= 4; ++k) {
        QRadioButton* b = option(m_classBox, QStringLiteral("Klasse%1").arg(k), QString::number(k));
        // Class 3 starts checked.
        b->setChecked(k == 3);
        classGroup->addButton(b, k);
        classRow->addWidget(b);
    }
    classRow->addStretch();
    // Hidden at first because the general view starts checked.
    m_classBox->hide();
    layout->addWidget(m_classBox);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->addWidget(frame);
    connect(periodGroup, &QButtonGroup::idClicked, this, &TableDisplayPage::periodChosen);
    connect(viewGroup, &QButtonGroup::idClicked, this,
            [this](int id) { emit childrenViewChosen(id == 1); });
    connect(classGroup, &QButtonGroup::idClicked, this, &TableDisplayPage::classChosen);
}

void TableDisplayPage::showClasses(bool shown) {
    // Only visibility changes; the checked class is kept for the next time the row shows.
    m_classBox->setVisible(shown);
}

} // namespace tables
