/*
 * Turns a SettingsForm into an ordered list of section, key and value entries, checks that list,
 * and only then writes it into the file. saveSettingsForm runs the steps in a fixed order: the
 * password comparison, then calculatorRefusal, then hashing, then one locked update of the file.
 * calculatorRefusal writes the entries into a scratch document and runs the calculator's own
 * start-settings reader over it. heldFault then checks the values that reader accepts but the
 * calculator could not hold. Every failure returns a SaveResult with a message whose first line is
 * kSaveRefused.
 */
#include "editor/settings_save.h"

#include "common/setting_key.h"
#include "common/setting_number.h"
#include "common/start_settings.h"
#include "common/text_encoding.h"
#include "engine/start_values.h"

namespace editor {

namespace {

using common::kSectionArbeitgeber;
using common::kSectionFolgenderZeitraum;
using common::kSectionKammerbeitrag;
using common::kSectionKrankenkassenbeitraege;
using common::kSectionRandeinstellung;
using common::kSectionStarteinstellungen;
using common::kSectionStundenlohn;

// The first line of every refusal message in this file.
constexpr std::string_view kSaveRefused = "Speichern abgebrochen!";

common::Message editorMessage(common::MessageIcon icon, std::vector<std::string> lines) {
    return common::Message{icon, std::string(kEditorTitle), std::move(lines)};
}

// Off is always "0"; the text for on differs by key, "1" for some and "-1" for others.
std::string flag(bool on, std::string_view onText) {
    return on ? std::string(onText) : std::string("0");
}

// The first entry that matches wins. A missing key gives a static empty string, so the message
// then quotes "".
const std::string& entryValue(const std::vector<SettingEntry>& entries, std::string_view section,
                              std::string_view key) {
    for (const SettingEntry& entry : entries) {
        if (entry.section == section && entry.key == key) {
            return entry.value;
        }
    }
    static const std::string kNone;
    return kNone;
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The child allowances of a new case (0 to 99,5 in halves) and the preset hourly wages (numbers
// of 0 or more that the calculator reads whole; an empty field counts 0 there).
std::optional<std::string> heldFault(const std::vector<SettingEntry>& entries,
                                     const common::StartSettings& read, std::string_view decimal) {
    // The parsed value of the new case is checked, but the raw text of the entry is quoted, so the
    // user sees what they typed.
    if (!engine::childAllowancesHeld(read.newCase.childAllowances)) {
        return "Kinderfreibeträge " +
               inQuotes(entryValue(entries, kSectionStarteinstellungen, "Kinderfreibeträge")) +
               ": möglich sind 0 bis 99,5 in halben Schritten.";
    }
    // Keys "0" to "6" are named to the user as Stundenlohn 1 to 7; for n = 0 the message starts
    // "Stundenlohn 1".
    for (int n = 0; n <= 6; ++n) {
        const std::string key = std::to_string(n);
        const std::string& wage = entryValue(entries, kSectionStundenlohn, key);
        const std::string field = "Stundenlohn " + std::to_string(n + 1) + " " + inQuotes(wage);
        const common::SettingKey* setting = common::findSettingKey(kSectionStundenlohn, key);
        // Each wage key must be in the setting-key table, since the lookup is dereferenced. A
        // buffer of 11 allows 10 characters.
        const std::size_t readable = setting->calculator.bufferSize - 1;
        // Length is checked before emptiness, and an empty wage then passes, because the
        // calculator counts it as 0.
        if (common::utf8Length(wage) > readable) {
            return field + ": Gehaltora liest nur " + std::to_string(readable) + " Zeichen.";
        }
        if (wage.empty()) {
            continue;
        }
        const std::optional<double> number = common::parseHourlyWageSetting(wage, decimal);
        if (!number) {
            return field + ": keine Zahl.";
        }
        // Zero is allowed; only a negative wage is refused.
        if (*number < 0) {
            return field + ": ein Stundenlohn kann nicht negativ sein.";
        }
    }
    return std::nullopt;
}

} // namespace

// The order of entries is the order in which they are written. With pass as nullopt no password
// entry is produced at all.
std::vector<SettingEntry> settingEntries(const SettingsForm& form, std::string_view decimal,
                                         const std::optional<std::string>& pass) {
    std::vector<SettingEntry> entries;
    const auto add = [&](std::string_view section, std::string key, std::string value) {
        entries.push_back(SettingEntry{section, std::move(key), std::move(value)});
    };
    const auto addField = [&](std::string_view name) {
        const TextField& field = *findTextField(name);
        add(field.section, std::string(field.key), form.text(name));
    };

    // Follows the order of the key table for this section. Every key other than HKFB needs a text
    // field of the same name, because addField dereferences findTextField.
    for (const common::SettingKey& key : common::settingKeysOf(kSectionFolgenderZeitraum)) {
        if (key.key == "HKFB") {
            // The field shows a whole child allowance; the file keeps half of it. A text that is
            // no number is kept as typed, and the check below names it.
            const std::string& shown = form.text("HKFB");
            add(key.section, "HKFB", common::hkfbStoredText(shown, decimal).value_or(shown));
        } else {
            addField(key.key);
        }
    }

    const std::string_view start = kSectionStarteinstellungen;
    addField("Kinderfreibeträge");
    addField("Steuerklasse");
    add(start, "Kirchensteuerpflicht", flag(form.churchLiable, "1"));
    add(start, "Neuland", flag(form.eastStates, "1"));
    // The index is a position in the state list chosen by Neuland, so the two must be written
    // together.
    add(start, "Land", std::to_string(form.stateIndex));
    add(start, "Symbolleiste", flag(form.toolbar, "1"));
    add(start, "Erläuterungszeile", flag(form.explanationLine, "1"));
    // Tooltips, Knappschaft and Sonder are written as "-1" when on, the other switches as "1";
    // formFrom reads both as on.
    add(start, "Tooltips", flag(form.tooltips, "-1"));
    // With no option chosen, the stored text goes back unchanged; Fontsize below works the same
    // way.
    add(start, "SV-Automatik",
        form.rounding ? std::to_string(*form.rounding) : form.roundingStored);
    add(start, "Knappschaft", flag(form.knappschaft, "-1"));

    for (std::string_view name : {"Prozent", "ab", "maximal"}) {
        addField(name);
    }
    for (int n = 1; n <= 8; ++n) {
        addField("Kasse" + std::to_string(n));
        addField("Beitrag" + std::to_string(n));
    }

    addField("links");
    addField("oben");
    add(kSectionRandeinstellung, "Fontsize",
        form.fontSize ? std::to_string(*form.fontSize) : form.fontSizeStored);
    add(kSectionRandeinstellung, "Fusszeile", form.footerSwitch);
    for (std::string_view name : {"Anfangstext", "Zeile1", "Zeile2", "Zeile3", "Zeile4"}) {
        addField(name);
    }

    for (std::string_view name : {"U1", "U2", "BGG", "BG-Grenze"}) {
        addField(name);
    }
    // A present value is written even when it is empty, which clears the stored password.
    if (pass) {
        add(common::kPasswordSection, std::string(common::kPasswordKey), *pass);
    }
    add(start, "Sonder", flag(form.special, "-1"));
    for (int n = 0; n <= 6; ++n) {
        addField("Stundenlohn" + std::to_string(n));
    }
    return entries;
}

// Returns nullopt when the calculator would start with these entries. A write into the scratch
// document can also fail, and that is a refusal as well.
std::optional<common::Message> calculatorRefusal(const std::vector<SettingEntry>& entries,
                                                 std::string_view decimal) {
    common::IniDocument document;
    for (const SettingEntry& entry : entries) {
        if (const common::Status written =
                document.writeString(entry.section, entry.key, entry.value);
            !written) {
            return editorMessage(common::MessageIcon::Exclamation,
                                 {std::string(kSaveRefused), written.message()});
        }
    }
    // Only the decimal separator is set; every other field of the context keeps its default.
    common::StartSettingsContext context;
    context.systemDecimalSeparator = std::string(decimal);
    const common::StartSettingsResult read = common::ReadStartSettings(document, context);
    // The reader's own description of the bad value becomes the third line of the message.
    if (read.error) {
        return editorMessage(common::MessageIcon::Exclamation,
                             {std::string(kSaveRefused),
                              "Mit diesem Wert könnte Gehaltora nicht starten:",
                              read.error->description, "Bitte korrigieren Sie die Eingabe."});
    }
    // Values the calculator starts with but could not hold: it would count them wrongly.
    if (std::optional<std::string> fault = heldFault(entries, read.settings, decimal)) {
        return editorMessage(common::MessageIcon::Exclamation,
                             {std::string(kSaveRefused),
                              "Mit diesem Wert könnte Gehaltora nicht richtig rechnen:", *fault,
                              "Bitte korrigieren Sie die Eingabe."});
    }
    return std::nullopt;
}

SaveResult saveSettingsForm(const common::IniFile& file, const SettingsForm& form,
                            const PasswordEdit& password, std::string_view decimal,
                            common::PasswordHashCost cost) {
    // This check comes first, so a mismatch is reported before any value is checked. A password
    // that was not touched skips it.
    if (password.touched && password.entry != password.confirmation) {
        return SaveResult{false,
                          editorMessage(common::MessageIcon::None,
                                        {std::string(kSaveRefused), "Paßwortvergleich negativ!"})};
    }
    // The check runs without a password entry, so no hash is needed before the values are known to
    // pass.
    if (std::optional<common::Message> refusal =
            calculatorRefusal(settingEntries(form, decimal, std::nullopt), decimal)) {
        return SaveResult{false, std::move(refusal)};
    }

    std::optional<std::string> pass;
    if (password.touched) {
        // An emptied password is stored as an empty value, which removes the password.
        if (password.entry.empty()) {
            pass = std::string();
        } else {
            // Hashed before the file is locked: the hash takes a moment, the other program's
            // writes should not wait for it.
            pass = common::hashPassword(password.entry, cost);
            if (!pass) {
                return SaveResult{
                    false, editorMessage(common::MessageIcon::Stop,
                                         {std::string(kSaveRefused),
                                          "Das Paßwort konnte nicht verschlüsselt werden."})};
            }
        }
    }

    // The callback works on the file's current document. The first failing write stops it and its
    // status is returned.
    const common::Status written = file.update([&](common::IniDocument& document) {
        std::optional<std::string> value = pass;
        // Untouched fields keep whatever the file holds now, a hash the calculator has just
        // written included; only a file without the key gets it, empty, so it is complete.
        if (!value && !document.containsKey(common::kPasswordSection, common::kPasswordKey)) {
            value = std::string();
        }
        // The entries are built again here, this time with the password value decided above.
        for (const SettingEntry& entry : settingEntries(form, decimal, value)) {
            if (common::Status status = document.writeString(entry.section, entry.key, entry.value);
                !status) {
                return status;
            }
        }
        return common::Status::success();
    });
    // A failed write gets the Stop icon, and the file's error message becomes its second line.
    if (!written) {
        return SaveResult{false, editorMessage(common::MessageIcon::Stop,
                                               {std::string(kSaveRefused), written.message()})};
    }
    return SaveResult{true, std::nullopt};
}

} // namespace editor
