#pragma once
// The breakdown of deductions ("Aufteilung der Abgaben"): every deduction of the case split into
// the month's part, the part of the one-off payment (or, after a small net one-off payment, the
// monthly difference) and their sum; its clipboard text and its printed page.

#include "common/number_format.h"
#include "engine/case.h"
#include "output/page_model.h"
#include "output/print_settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace breakdown {

struct Cells {
    engine::Money month;
    engine::Money middle;
    engine::Money sum;
};

inline constexpr std::size_t kEmployeeRows = 11;
inline constexpr std::size_t kEmployerRows = 10;

// Rows in the order of the window and the clipboard.
inline constexpr std::array<std::string_view, kEmployeeRows> kEmployeeCaptions = {
    "Lohnsteuer", "Soli", "Kirchen-St.", "Pauschal-St.", "Steuersumme",  "KV",
    "RV",         "AV",   "PV",          "SV-AN",        "Kammerbeitrag"};
inline constexpr std::array<std::string_view, kEmployerRows> kEmployerCaptions = {
    "Pauschal-St. etc.", "KV", "RV", "AV", "PV", "SV-AG", "U1", "U2", "BG", "Lohnnebenkosten"};

enum EmployeeRow : std::size_t {
    WageTax,
    Soli,
    Church,
    FlatTax,
    TaxSum,
    Kv,
    Rv,
    Av,
    Pv,
    SvEmployee,
    Chamber
};
enum EmployerRow : std::size_t {
    EmployerFlatTax,
    EmployerKv,
    EmployerRv,
    EmployerAv,
    EmployerPv,
    SvEmployer,
    Levy1,
    Levy2,
    Bg,
    NonWageCost
};

// The case before a small net one-off payment raised the gross; the current case is after it.
struct NetOneOffBefore {
    engine::CalcResult result;
};

struct Breakdown {
    bool hasOneOff = false; // the middle and sum columns show
    bool netOneOff = false; // the middle column is headed "plus Monat"
    std::array<Cells, kEmployeeRows> employee{};
    std::array<Cells, kEmployerRows> employer{};
    // The employer block with the employee contributions of the one-off part added (the
    // correction for a one-off paid net).
    std::array<Cells, kEmployerRows> employerCorrected{};
    Cells employeeTotal;          // "AN-Abgaben:"
    Cells employeeTotalCorrected; // without the employee contributions of the one-off part
    // Employee plus employer per branch (KV, RV, AV, PV) and of both social-insurance sums.
    std::array<engine::Money, 4> branchTotals{};
    engine::Money svTotal;

    std::string_view middleHeader() const { return netOneOff ? "plus Monat" : "plus Jahr"; }
    const std::array<Cells, kEmployerRows>& employerBlock(bool corrected) const {
        return corrected ? employerCorrected : employer;
    }
    const Cells& employeeTotalOf(bool corrected) const {
        return corrected ? employeeTotalCorrected : employeeTotal;
    }
};

Breakdown computeBreakdown(const engine::Case& current,
                           const std::optional<NetOneOffBefore>& netOneOff);

struct TextOptions {
    std::string_view suffix; // the currency suffix of the amounts
    common::NumberFormat format;
};

// The table as text: lines separated by CR LF, cells by TAB.
std::string clipboardText(const Breakdown& b, bool corrected, const TextOptions& o);
// The five lines of a branch total ("KV", "RV", "AV", "PV", "ges.") and the fifth label's value,
// in the "Fixed" format.
std::string branchTotalsText(const Breakdown& b, const common::NumberFormat& format);
std::string fixedTotal(engine::Money total, const common::NumberFormat& format);

struct PrintRequest {
    TextOptions text;
    output::PrintSettings settings;
    bool corrected = false;
    std::string comment; // empty: without the comment
    std::string printDate;
    std::string benefitInKindText; // the benefit-in-kind panel's text
};

// The nine head lines and the table lines as printed (without the title and footer).
std::vector<std::string> printLines(const engine::Case& current, const Breakdown& b,
                                    const PrintRequest& request);
// The whole page: the title, the lines from 40 mm and the footer; a body that would reach the
// footer goes on on a new page.
output::Document printDocument(const engine::Case& current, const Breakdown& b,
                               const PrintRequest& request, const output::PageFrame& frame);

} // namespace breakdown
