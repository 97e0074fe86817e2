#pragma once
// Printing of the side windows' own documents (tables, comparisons, the breakdown): a
// document laid out for the frame of the program's printer is put on it, or, where the printer
// is "PDF-Datei", into a PDF file the user names. The printer is the one chosen in
// "Drucker &wählen", else the system's default.

#include "app_shared/window_context.h"
#include "output/page_model.h"

#include <functional>

namespace output {

// The printer chosen in the printer choice, for the rest of the run.
void setChosenPrinter(const QString& printer);
QString chosenPrinter();

// Lays out and prints with the hourglass; a failure shows the printer-problem message once.
void printLaidOut(const app::WindowContext& context,
                  const std::function<Document(const PageFrame&)>& layout);

// The date the main window shows (the program's start date), for "gedruckt am".
std::string startDateText(const app::WindowContext& context);

} // namespace output
