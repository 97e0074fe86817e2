#pragma once
// What the start-settings editor shows of GEHALTOR.INI: every field as text, the switches and
// choices, read with the editor's defaults and put into the forms the window displays.

#include "common/ini_file.h"
#include "common/message.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace editor {

inline constexpr std::string_view kEditorTitle = "Gehaltor: Starteinstellungen";

// How a text field takes keys: numbers only ("0"–"9", ",", "."), any text, or the rules of the
// two start values that may never be empty.
enum class FieldKind { Number, Text, TaxClass, ChildAllowances };

// How the stored text is shown when the window opens.
enum class ShownAs {
    AsRead,
    DoubledHkfb, // a whole child allowance: twice the stored half
    OneOrTwo,    // "0.0#"
    PlainNumber, // the number without trailing zeros
    TwoDecimals, // "0.00", also the "Fixed" form of the hourly wages
    WholeNumber, // rounded to a whole number
};

struct TextField {
    std::string_view name; // the widget's objectName
    std::string_view section;
    std::string_view key;
    FieldKind kind = FieldKind::Number;
    ShownAs shown = ShownAs::AsRead;
};

// Every text field of the window except the two password fields.
std::span<const TextField> textFields();
const TextField* findTextField(std::string_view name);

// At most this many characters: what the calculator's read buffer holds, so that a value the
// editor saves is read whole. Keys the calculator does not read keep the editor's buffer.
std::size_t maxLength(const TextField& field);
inline constexpr std::size_t kPasswordMaxLength = 128;

struct SettingsForm {
    std::map<std::string, std::string, std::less<>> texts; // by field name

    bool churchLiable = true;    // Kirchensteuerpflicht
    bool eastStates = false;     // Neuland
    int stateIndex = 6;          // Land: position in the list of the chosen part of the country
    bool toolbar = true;         // Symbolleiste
    bool explanationLine = true; // Erläuterungszeile
    bool tooltips = false;       // Tooltips
    bool special = false;        // Sonder, "besondere Lohnsteuertabelle"
    bool knappschaft = false;    // Knappschaft

    // The option chosen (1–3, 8–12) or, when the stored value matches no option, nothing; the
    // stored text is then written back unchanged.
    std::optional<int> rounding = 3; // SV-Automatik
    std::string roundingStored = "3";
    std::optional<int> fontSize = 11; // Fontsize
    std::string fontSizeStored = "11";

    std::string footerSwitch = "1"; // Fusszeile: no control, written back as read
    std::string storedPassword;     // never shown
    bool shortTitle = false;        // Warnungen/LAZ is "1"

    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string value);
};

struct OpenedForm {
    SettingsForm form;
    // An existing file that cannot be read: the window opens with the defaults and says so.
    std::optional<common::Message> problem;
};

// Reads the file once; a missing file gives the editor's defaults. decimal is the locale's
// decimal symbol, used for the repair and for the shown formats.
OpenedForm openSettingsForm(const common::IniFile& file, std::string_view decimal);
SettingsForm formFrom(const common::IniDocument& document, std::string_view decimal);

// The state list of one part of the country, in list order ("Thüringen" in the East).
std::span<const std::string_view> stateList(bool eastStates);

std::string windowTitle(bool shortTitle);

// The text in the status area of the first tab while the pointer is over the named control;
// empty for the labels, fields and the panel.
std::string_view pointerText(std::string_view controlName);

} // namespace editor
