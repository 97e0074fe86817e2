#pragma once
// The messages around opening and saving a profile: the notice on an older file format, the
// refusal of a file no layout fits, and the child-allowance notice before saving and printing.

#include "common/message.h"
#include "engine/income_profile.h"

#include <optional>

namespace profiles {

// Information "Dateiformat": the file was read in an older layout.
common::Message oldFileFormatMessage();

// Exclamation "Abbruch": the file fits no layout; the profile is reset to a new one.
common::Message cannotOpenFileMessage();

// "Bitte beachten!" before Save, Save As, printing and export, when the wage tax currently
// takes the child allowances into account although that only pays off on high incomes.
// It is a warning: the window shows it unless warnings are off.
std::optional<common::Message> childAllowanceNotice(const engine::IncomeProfile& profile);

} // namespace profiles
