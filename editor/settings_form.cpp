/*
 * Holds the table of the window's text fields, each tied to an INI section and key, a way of
 * taking keys and a display form, and builds a SettingsForm from an IniDocument with it. formFrom
 * reads every field through readKey, which applies the editor's default, the empty-is-zero rule
 * and the decimal repair; it formats the result with shownText and clips it to maxLength. It then
 * reads the switches and option choices of the start, margin, password and warning sections.
 * openSettingsForm loads the file once and adds a problem message when the load fails. stateList,
 * windowTitle and pointerText supply the window's lists and texts.
 */
#include "editor/settings_form.h"

#include "common/setting_key.h"
#include "common/setting_number.h"
#include "common/start_settings.h"
#include "common/text_encoding.h"
#include "editor/number_text.h"
#include "engine/surcharges.h"

#include <array>
#include <cmath>

namespace editor {

namespace {

using common::kSectionArbeitgeber;
using common::kSectionFolgenderZeitraum;
using common::kSectionKammerbeitrag;
using common::kSectionKrankenkassenbeitraege;
using common::kSectionRandeinstellung;
using common::kSectionStarteinstellungen;
using common::kSectionStundenlohn;
using K = FieldKind;
using S = ShownAs;

// A field of the FolgenderZeitraum section whose widget name equals its key; all of them take
// numbers.
constexpr TextField guide(std::string_view key, ShownAs shown = S::AsRead) {
    return TextField{key, kSectionFolgenderZeitraum, key, K::Number, shown};
}

// formFrom fills fields in this order, and findTextField returns the first name that matches, so
// names must be unique. Each section and key pair must be in the setting-key table, because
// readKey and maxLength dereference the lookup. The hourly wages are the one case where name and
// key differ: field "Stundenlohn0" reads key "0".
constexpr std::array kFields = {
    guide("KVA"),
    guide("KVN"),
    guide("RVA"),
    guide("RVN"),
    guide("RVB"),
    guide("AVB"),
    guide("PVB"),
    guide("GVA"),
    guide("GVN"),
    guide("HKFB", S::DoubledHkfb),
    guide("KVB"),
    guide("FB"),
    guide("AGE"),
    guide("FBP"),
    guide("AGEP"),
    guide("SOL"),
    guide("KNAPA"),
    guide("KNAPN"),
    guide("KNAZUA"),
    guide("KNAZUN"),
    guide("KNAZUP"),
    TextField{"Kinderfreibeträge", kSectionStarteinstellungen, "Kinderfreibeträge",
              K::ChildAllowances, S::AsRead},
    TextField{"Steuerklasse", kSectionStarteinstellungen, "Steuerklasse", K::TaxClass, S::AsRead},
    TextField{"Prozent", kSectionKammerbeitrag, "Prozent", K::Number, S::OneOrTwo},
    TextField{"ab", kSectionKammerbeitrag, "ab", K::Number, S::PlainNumber},
    TextField{"maximal", kSectionKammerbeitrag, "maximal", K::Number, S::TwoDecimals},
    TextField{"Kasse1", kSectionKrankenkassenbeitraege, "Kasse1", K::Text, S::AsRead},
    TextField{"Kasse2", kSectionKrankenkassenbeitraege, "Kasse2", K::Text, S::AsRead},
    TextField{"Kasse3", kSectionKrankenkassenbeitraege, "Kasse3", K::Text, S::AsRead},
    TextField{"Kasse4", kSectionKrankenkassenbeitraege, "Kasse4", K::Text, S::AsRead},
    TextField{"Kasse5", kSectionKrankenkassenbeitraege, "Kasse5", K::Text, S::AsRead},
    TextField{"Kasse6", kSectionKrankenkassenbeitraege, "Kasse6", K::Text, S::AsRead},
    TextField{"Kasse7", kSectionKrankenkassenbeitraege, "Kasse7", K::Text, S::AsRead},
    TextField{"Kasse8", kSectionKrankenkassenbeitraege, "Kasse8", K::Text, S::AsRead},
    TextField{"Beitrag1", kSectionKrankenkassenbeitraege, "Beitrag1", K::Number, S::AsRead},
    TextField{"Beitrag2", kSectionKrankenkassenbeitraege, "Beitrag2", K::Number, S::AsRead},
    TextField{"Beitrag3", kSectionKrankenkassenbeitraege, "Beitrag3", K::Number, S::AsRead},
    TextField{"Beitrag4", kSectionKrankenkassenbeitraege, "Beitrag4", K::Number, S::AsRead},
    TextField{"Beitrag5", kSectionKrankenkassenbeitraege, "Beitrag5", K::Number, S::AsRead},
    TextField{"Beitrag6", kSectionKrankenkassenbeitraege, "Beitrag6", K::Number, S::AsRead},
    TextField{"Beitrag7", kSectionKrankenkassenbeitraege, "Beitrag7", K::Number, S::AsRead},
    TextField{"Beitrag8", kSectionKrankenkassenbeitraege, "Beitrag8", K::Number, S::AsRead},
    TextField{"oben", kSectionRandeinstellung, "oben", K::Number, S::WholeNumber},
    TextField{"links", kSectionRandeinstellung, "links", K::Number, S::WholeNumber},
    TextField{"Anfangstext", kSectionRandeinstellung, "Anfangstext", K::Text, S::AsRead},
    TextField{"Zeile1", kSectionRandeinstellung, "Zeile1", K::Text, S::AsRead},
    TextField{"Zeile2", kSectionRandeinstellung, "Zeile2", K::Text, S::AsRead},
    TextField{"Zeile3", kSectionRandeinstellung, "Zeile3", K::Text, S::AsRead},
    TextField{"Zeile4", kSectionRandeinstellung, "Zeile4", K::Text, S::AsRead},
    TextField{"U1", kSectionArbeitgeber, "U1", K::Number, S::TwoDecimals},
    TextField{"U2", kSectionArbeitgeber, "U2", K::Number, S::TwoDecimals},
    TextField{"BGG", kSectionArbeitgeber, "BGG", K::Number, S::TwoDecimals},
    TextField{"BG-Grenze", kSectionArbeitgeber, "BG-Grenze", K::Number, S::WholeNumber},
    TextField{"Stundenlohn0", kSectionStundenlohn, "0", K::Number, S::TwoDecimals},
    TextField{"Stundenlohn1", kSectionStundenlohn, "1", K::Number, S::TwoDecimals},
    TextField{"Stundenlohn2", kSectionStundenlohn, "2", K::Number, S::TwoDecimals},
    TextField{"Stundenlohn3", kSectionStundenlohn, "3", K::Number, S::TwoDecimals},
    TextField{"Stundenlohn4", kSectionStundenlohn, "4", K::Number, S::TwoDecimals},
    TextField{"Stundenlohn5", kSectionStundenlohn, "5", K::Number, S::TwoDecimals},
    TextField{"Stundenlohn6", kSectionStundenlohn, "6", K::Number, S::TwoDecimals},
};

// Precondition: the pair is in the setting-key table; the lookup result is dereferenced without a
// check.
const common::SettingKey& settingKey(std::string_view section, std::string_view key) {
    return *common::findSettingKey(section, key);
}

// The buffer the value is read with: the calculator's where it reads the key, so the field shows
// what the calculator will take; the editor's otherwise.
std::size_t bufferOf(const common::SettingKey& entry) {
    // maxLength takes one less than this, so a buffer of 16 allows 15 characters in the field.
    return entry.calculator.reads ? entry.calculator.bufferSize : entry.editor.bufferSize;
}

// A key as the editor reads it: its default, its empty → "0" and its decimal repair.
std::string readKey(const common::IniDocument& document, std::string_view section,
                    std::string_view key, std::string_view decimal) {
    const common::SettingKey& entry = settingKey(section, key);
    const common::SettingReading& how = entry.editor;
    std::string value =
        document.readString(entry.section, entry.key, how.defaultValue, bufferOf(entry));
    // Empty becomes "0" before the repair, so the repair sees "0" and not an empty text.
    if (value.empty() && how.emptyIsZero) {
        value = "0";
    }
    return common::repairDecimal(value, decimal, how.repair);
}

// Returns nullopt when a formatted form cannot be built, and formFrom then shows the stored text.
// Example with decimal ",": TwoDecimals turns "12,5" into "12,50", OneOrTwo turns "7,50" into
// "7,5", and WholeNumber turns "3,6" into "4".
std::optional<std::string> shownText(const TextField& field, const std::string& stored,
                                     std::string_view decimal) {
    if (field.shown == S::AsRead) {
        return stored;
    }
    if (field.shown == S::DoubledHkfb) {
        return common::hkfbShownText(stored, decimal);
    }
    // The stored text is parsed with the locale's decimal symbol, the same one the formatted text
    // is written with.
    const std::optional<double> value = common::parseSettingNumber(stored, decimal);
    if (!value) {
        return std::nullopt;
    }
    switch (field.shown) {
    case S::OneOrTwo:
        return decimalText(*value, 1, 2, decimal);
    case S::PlainNumber:
        return common::settingNumberText(*value, decimal);
    case S::TwoDecimals:
        return decimalText(*value, 2, 2, decimal);
    case S::WholeNumber:
        return decimalText(*value, 0, 0, decimal);
    // AsRead and DoubledHkfb have already returned above, so this only keeps the switch complete.
    default:
        return stored;
    }
}

// A whole number from first to last, as an option button shows it.
std::optional<int> option(std::string_view text, int first, int last) {
    // Anything that is not a whole number inside first..last gives nullopt. For example, Fontsize
    // "13" gives nullopt with the range 8 to 12, and the save then writes the stored "13" back
    // unchanged.
    const std::optional<long> number = common::parseWholeNumber(text);
    if (!number || *number < first || *number > last) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// An unparsable text counts as off. Any non-zero number counts as on, so "1" and the "-1" that the
// save writes both count.
bool notZeroNumber(std::string_view text, std::string_view decimal) {
    const std::optional<double> number = common::parseSettingNumber(text, decimal);
    return number && *number != 0;
}

} // namespace

// A view over the static table, valid for the whole run.
std::span<const TextField> textFields() {
    return kFields;
}

// Linear search by widget name; nullptr for a name not in the table.
const TextField* findTextField(std::string_view name) {
    for (const TextField& field : kFields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

std::size_t maxLength(const TextField& field) {
    return bufferOf(settingKey(field.section, field.key)) - 1;
}

// An unknown name gets a reference to a static empty string, and nothing is inserted into the map.
const std::string& SettingsForm::text(std::string_view name) const {
    static const std::string kEmpty;
    const auto found = texts.find(name);
    return found == texts.end() ? kEmpty : found->second;
}

// Overwrites any earlier text of the same name.
void SettingsForm::setText(std::string_view name, std::string value) {
    texts.insert_or_assign(std::string(name), std::move(value));
}

SettingsForm formFrom(const common::IniDocument& document, std::string_view decimal) {
    SettingsForm form;
    const auto read = [&](std::string_view section, std::string_view key) {
        return readKey(document, section, key, decimal);
    };
    for (const TextField& field : kFields) {
        const std::string stored = read(field.section, field.key);
        const std::size_t length = maxLength(field);
        std::optional<std::string> shown = shownText(field, stored, decimal);
        // A value that cannot be shown in its form, or whose form would not fit the field,
        // shows as stored: nothing of the file is lost by opening and saving.
        if (!shown || common::utf8Length(*shown) > length) {
            shown = stored;
        }
        // The prefix counts UTF-8 characters, so the cut never splits a multibyte character.
        form.setText(field.name, std::string(common::utf8Prefix(*shown, length)));
    }

    const std::string_view start = kSectionStarteinstellungen;
    // Any value other than exactly "0" turns these switches on.
    form.churchLiable = read(start, "Kirchensteuerpflicht") != "0";
    form.eastStates = notZeroNumber(read(start, "Neuland"), decimal);
    // eastStates must be read first: it chooses the list whose length bounds Land. An index
    // outside that list, or a text that is no number, falls back to 0, the first state.
    const int states = static_cast<int>(stateList(form.eastStates).size());
    form.stateIndex = option(read(start, "Land"), 0, states - 1).value_or(0);
    form.toolbar = read(start, "Symbolleiste") != "0";
    form.explanationLine = read(start, "Erläuterungszeile") != "0";
    form.tooltips = read(start, "Tooltips") != "0";
    // The raw text is kept so that a value matching none of the options 1 to 3 can be written back
    // as read.
    form.roundingStored = read(start, "SV-Automatik");
    form.rounding = option(form.roundingStored, 1, 3);
    form.special = notZeroNumber(read(start, "Sonder"), decimal);
    form.knappschaft = notZeroNumber(read(start, "Knappschaft"), decimal);

    form.fontSizeStored = read(kSectionRandeinstellung, "Fontsize");
    form.fontSize = option(form.fontSizeStored, 8, 12);
    form.footerSwitch = read(kSectionRandeinstellung, "Fusszeile");
    form.storedPassword = read(common::kSectionPasswort, "Pass");
    // Only exactly "1" counts here; "-1" or "0" give the long title.
    form.shortTitle = read(common::kSectionWarnungen, "LAZ") == "1";
    return form;
}

OpenedForm openSettingsForm(const common::IniFile& file, std::string_view decimal) {
    const common::IniSnapshot snapshot = file.load();
    // The form is built before the status is checked, so a failed load still gives a complete
    // form, filled from the document the snapshot carries.
    OpenedForm opened{formFrom(snapshot.document, decimal), std::nullopt};
    if (!snapshot.status) {
        // The second line tells the user that the defaults are shown and that saving is not
        // possible.
        opened.problem = common::Message{common::MessageIcon::Exclamation,
                                         std::string(kEditorTitle),
                                         {snapshot.status.message(),
                                          "Die Einstellungen werden mit ihren Vorgaben angezeigt "
                                          "und können nicht gespeichert werden."}};
    }
    return opened;
}

// formFrom uses the size of this list to bound the stored Land index.
std::span<const std::string_view> stateList(bool eastStates) {
    if (eastStates) {
        return engine::kEastStates;
    }
    return engine::kWestStates;
}

// Chooses between the short and the long title by the LAZ flag that formFrom reads.
std::string windowTitle(bool shortTitle) {
    return shortTitle ? "Starteinstellungen von Gehaltora"
                      : "Starteinstellungen von Silvora Gehaltora";
}

std::string_view pointerText(std::string_view controlName) {
    struct PointerText {
        std::string_view control;
        std::string_view text;
    };
    // The texts are static, so the returned view stays valid after the call.
    static constexpr PointerText kTexts[] = {
        {"SVAutomatik1",
         "Programm rundet auf ganze EUR/DM auf, AG-Beitrag 50% des genauen Wertes."},
        {"SVAutomatik2", "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%."},
        {"SVAutomatik3", "Ohne Aufrundung (genauer Wert), AG-Beitrag davon 50%."},
        {"Knappschaft", "Beschäftigte im Bergbau"},
        {"Symbolleiste", "Buttonleiste im Programm"},
        {"Sonder", "Beamte, Berufssoldaten etc."},
        {"Tooltips", "Sprechblasenhilfe im Programm"},
        {"Erläuterungszeile", "Unterste zeile im Programm mit blau angezeigten Hilfstexten"},
    };
    for (const PointerText& entry : kTexts) {
        if (entry.control == controlName) {
            return entry.text;
        }
    }
    // Any control not listed above, such as a label, field or the panel, gets an empty text.
    return {};
}

} // namespace editor
