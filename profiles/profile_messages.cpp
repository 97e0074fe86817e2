/*
 * Builds the fixed German messages shown around loading and saving a profile, each with its icon,
 * title and lines. The child-allowance notice is returned only when the profile meets its
 * condition.
 */
#include "profiles/profile_messages.h"

namespace profiles {

common::Message oldFileFormatMessage() {
    return common::Message{
        common::MessageIcon::Information,
        "Dateiformat",
        {"Die Datei, die Sie jetzt laden, ist in einem alten Format. Bitte prüfen Sie die Werte "
         "nach, da die Version 11.03 des Programms Daten ergänzt, die in dem älteren "
         "Dateiformat nicht gespeichert wurden!",
         "", "Wenn Sie die Datei speichern, wird Sie im neuen Dateiformat gespeichert!"}};
}

common::Message cannotOpenFileMessage() {
    return common::Message{common::MessageIcon::Exclamation,
                           "Abbruch",
                           {"Kann Datei nicht öffnen! Datenformat veraltet! Setze Werte zurück!",
                            "Bitte Daten im aktuellen Format neu speichern!"}};
}

// All four must hold: a tax class below 5, a positive number of child allowances, the option set,
// and a year from 1996 on. Example: class 3 in 1998 with allowances yields the notice, while class
// 5 never does.
std::optional<common::Message> childAllowanceNotice(const engine::IncomeProfile& p) {
    if (p.TaxClass < 5 && p.ChildAllowances > 0 && p.ChildAllowanceInWageTax &&
        p.Year.year() >= 1996) {
        return common::Message{
            common::MessageIcon::Exclamation,
            "Bitte beachten!",
            {"Die Lohnsteuer wird gerade unter Berücksichtigung der Kinderfreibeträge berechnet, "
             "dies ist nur bei hohen Einkommen günstiger!"}};
    }
    return std::nullopt;
}

} // namespace profiles
