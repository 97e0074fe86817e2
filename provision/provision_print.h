#pragma once
// Putting a comparison's page out and taking window pictures, for both comparison windows:
// the current printer (with no printer installed, a PDF file the user names), the printer
// problem message of the print core, and pictures saved as bitmap files or put on the
// clipboard.

#include "app_shared/window_context.h"
#include "output/page_model.h"
#include "output/print_settings.h"

#include <string>

class QWidget;

namespace provision {

// The footer settings of GEHALTOR.INI and the date the main window shows.
output::PrintSettings printSettings(const app::WindowContext& context);
std::string printDate(const app::WindowContext& context);

void putOut(const app::WindowContext& context, const output::Document& document);

// "Als &Grafik speichern": the window as a bitmap file; a failure says so.
void saveWindowPicture(const app::WindowContext& context, QWidget& window);
void copyWindowPicture(QWidget& window);

} // namespace provision
