#pragma once
// The commands of the settings dialog and its neighbours: the tabs of "&Einstellungen", the
// tax-card allowance, the list of health-insurance funds and the start-settings editor.

#include "app_shared/window_context.h"

#include <QString>

namespace settings_dialog {

void registerCommands(app::CommandBoard& board, app::WindowContext& context);

// The settings dialog, modal, on tab with caption; the case takes what it changed.
void openSettingsDialog(app::WindowContext& context, int tab, const QString& caption);

} // namespace settings_dialog
