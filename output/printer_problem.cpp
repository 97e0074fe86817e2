/*
 * Builds the printer-problem message with an exclamation icon, its title and its text lines. The
 * empty entry separates the possible causes from the suggested printer setting.
 */
#include "output/printer_problem.h"

namespace output {

common::Message printerProblemMessage() {
    return {common::MessageIcon::Exclamation,
            "Druckerproblem",
            {"Druck kann eventuell nicht korrekt ausgeführt werden,",
             "weil eine Schriftart (Courier New oder Arial) nicht installiert ist",
             ",weil Drucken auf einen Netzwerkdrucker nicht möglich ist,",
             "oder weil Drucken auf einen Drucker am USB-Port nicht möglich ist,",
             "oder wegen anderer Probleme!", "",
             "Eventuell können Sie das Problem dadurch lösen, daß Sie in den",
             "Eigenschaften des Druckers (Startmenü/Einstellungen/Drucker) unter",
             "Schriftarten die Option 'Truetype als Grafik drucken' wählen!"}};
}

} // namespace output
