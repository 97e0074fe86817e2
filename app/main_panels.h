#pragma once
// MainPanels: every control of the main window's work area Bild1 — the panels with their
// labels, the input controls, the year options, the lower strip — created with their object
// names, places, explanation-line texts and tooltip tags. The window fills and wires them.

#include "presentation/euro_display.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <array>

namespace app {

class ClockPanels;

struct MainPanels {
    // today: the date and weekday shown.
    MainPanels(QWidget* workArea, const QDate& today);

    QWidget* workArea;

    // The 23 amount panels in the order of presentation::AmountPanel.
    std::array<QLabel*, presentation::kAmountPanelCount> amounts{};
    QLabel* amount(presentation::AmountPanel panel) const {
        return amounts[static_cast<std::size_t>(panel)];
    }

    // Left column.
    QLabel* childAllowances;
    QLabel* vorsorgepauschale;
    QLabel* specialExpenses;
    QLabel* employeeAllowance;
    QLabel* householdAllowance;
    QLabel* pensionRelief;
    QLabel* personalAllowance;
    QLabel* cardAllowance;
    QLabel* allowanceSum;
    QLabel* taxRatio;
    QLabel* marginalRate;
    QLabel* netRatio;
    QLabel* childAllowanceLabel;
    QLabel* householdLabel;
    QLabel* pensionReliefLabel;
    QLabel* marginalRateLabel;

    // Right column labels that change.
    QLabel* kvLabel;
    QLabel* rvLabel;
    QLabel* avLabel;
    QLabel* pvLabel;
    QLabel* payoutLabel;
    QLabel* healthRate; // SatzKrankK
    QLabel* slidingZone;
    QLabel* marginalMarker;
    QPushButton* viewButton; // Command1
    QPushButton* euroButton; // EURO_Knopf

    // Inputs.
    QScrollBar* grossBar; // GeldEingabe
    QScrollBar* centsBar; // PfgEingabe
    QLabel* grossCaption;
    QLabel* centsCaption;
    QScrollBar* healthSlider; // HBildlauf1
    QScrollBar* monthBar;     // Monatsgeber
    QLineEdit* monthCaption;  // Monat

    QGroupBox* taxClassFrame;
    QButtonGroup* taxClasses; // Steuerklasse 1–6
    QLabel* constantRate;     // Anfangsfeld
    QCheckBox* noSoli;
    QCheckBox* reliefBox;       // "Z-Tabelle"
    QCheckBox* childBenefitBox; // "Kindergeld"
    QGroupBox* childFrame;
    QButtonGroup* children;  // Kinder 0–9
    QLineEdit* moreChildren; // MehrKind
    QGroupBox* tableFrame;
    QButtonGroup* tables; // VorPausch 0–1
    QButtonGroup* years;  // Option3D1 0–13

    QLineEdit* caseId;       // ID
    QPlainTextEdit* comment; // Kommentar

    // Lower strip.
    QLabel* date;
    QLabel* weekday;
    QLabel* icon; // Anzeige1
    QLabel* version;
    ClockPanels* clock;
};

} // namespace app
