#pragma once
// What the tab "Sozialvers." shows of a case: rates and ceilings in force, the commuter marker,
// the marginal limit, the compulsory-insurance limit and the texts that follow the state,
// the Knappschaft and the period.

#include "common/number_format.h"
#include "engine/case.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace settings_dialog {

// Rows of the rate and ceiling grid, in the order the tab shows them.
enum class SvRow { Kv = 0, Pv = 1, Rv = 2, Av = 3 };
inline constexpr int kSvRowCount = 4;

inline constexpr std::string_view kRateTag =
    "DBTTip:Doppelklick schaltet Beitragssatz zeitweilig auf NULL! Weiterer Doppelklick wieder "
    "auf Vorgabewert zurück!";
inline constexpr std::string_view kKnappschaftRateTag =
    "DBTTip:Die Differenz zum erhöhten Beitragsstz wird allein vom Arbeitgeber getragen!";
inline constexpr std::string_view kSachsenTag =
    "DBTTip:Im Freistaat Sachsen werden vom Arbeitgeber nur die hälftigen Beiträge des über 1% "
    "liegenden Beitragssatzes erstattet, da der Buß- und Bettag nicht zur Kompensation bei der "
    "Einführung der Pflegeversicherung abgeschafft wurde!";
inline constexpr std::string_view kSubsidyTag =
    "DBTTip:Die gesetzlich vorgeschriebene hälftige Erstattung der Beiträge durch den "
    "Arbeitgeber.";
inline constexpr std::string_view kEastBerlinCeilingTag =
    "DBTTip:Ab 1995 gilt im Ostteil Berlins die gleiche Beitragsbemessungsgrenze, wie für die "
    "alten Bundesländer und den Westteil Berlins!";

struct SocialInsuranceView {
    std::string yearText;
    std::array<std::string, kSvRowCount> ceilings; // "Standard" without unit
    std::array<std::string, kSvRowCount> rates;    // RV with the Knappschaft extra when on
    std::array<std::string, kSvRowCount> rateStatusTips;
    std::array<std::string, kSvRowCount> rateTags;
    std::array<std::string, kSvRowCount> ceilingTags; // empty: no tooltip
    std::string pvSubsidyTag;
    bool pvRowShown = true;
    bool commuter = false; // "Pendler"
    bool holidayCompensation = true;
    std::string marginalLimitCaption; // "Mini-Job bis €:"
    std::string marginalLimit;
    bool compulsoryLimitShown = false; // "Versicherungspflichtgrenze in der GKV:"
    std::string compulsoryLimit;
    std::string optionsButtonCaption;
    std::string optionsButtonStatusTip;
    std::vector<std::string_view> states; // the list of the chosen part of the country
    int stateIndex = 0;
};

SocialInsuranceView socialInsuranceView(const engine::Case& c, bool eurInsteadOfSymbol,
                                        const common::NumberFormat& format);

// The rate a double click acts on.
engine::Branch branchOf(SvRow row);

} // namespace settings_dialog
