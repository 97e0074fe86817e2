#pragma once
// Saving the editor's fields to GEHALTOR.INI: the password decision, the check that the
// calculator can start with what is saved, and one locked atomic write of every key in order.

#include "common/ini_file.h"
#include "common/message.h"
#include "common/password.h"
#include "editor/settings_form.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The two password fields. A stored password is never shown; untouched fields leave the
// stored value as it is in the file at the moment of saving.
struct PasswordEdit {
    bool touched = false;
    std::string entry;
    std::string confirmation;
};

struct SettingEntry {
    std::string_view section;
    std::string key;
    std::string value;
};

// Every key the editor writes, in its order; Pass (at its place before Sonder) only when pass
// holds a value.
std::vector<SettingEntry> settingEntries(const SettingsForm& form, std::string_view decimal,
                                         const std::optional<std::string>& pass);

// The refusal when the calculator's start-settings reader would stop at one of these values
// (the keys the editor does not write count with their defaults); empty when it starts.
std::optional<common::Message> calculatorRefusal(const std::vector<SettingEntry>& entries,
                                                 std::string_view decimal);

struct SaveResult {
    bool saved = false;
    std::optional<common::Message> message; // what to say when not saved
};

SaveResult
saveSettingsForm(const common::IniFile& file, const SettingsForm& form,
                 const PasswordEdit& password, std::string_view decimal,
                 common::PasswordHashCost cost = common::PasswordHashCost::interactive());

} // namespace editor
