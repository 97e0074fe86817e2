// Any bytes as GEHALTOR.INI: reading never crashes, ReadStartSettings yields values or an error,
// and writing one key changes that key and nothing else.

#include "common/ini_document.h"
#include "common/setting_key.h"
#include "common/start_settings.h"
#include "common/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const common::IniDocument document = common::IniDocument::fromBytes(bytes);
    require(common::isValidUtf8(document.text()));

    for (const common::SettingKey& key : common::allSettingKeys()) {
        const std::string value = document.readString(key.section, key.key, "d", 8);
        require(common::utf8Length(value) <= 7);
    }
    common::StartSettingsContext context;
    context.mainWindowTitle = "Silvora Gehaltora 2004 [Neue Datei]";
    const common::StartSettingsResult result = common::ReadStartSettings(document, context);
    require(!(result.error && result.kvRateNotice));

    // Write one key taken from the input and check that every other key reads as before.
    const std::string section = size > 0 && data[0] % 2 ? "Warnungen" : "Neu Abschnitt";
    const std::string key = size > 1 && data[1] % 2 ? "Zeichen" : "Wechsel";
    common::IniDocument changed = document;
    require(changed.writeString(section, key, "-1").ok());
    const common::IniDocument reread = common::IniDocument::fromBytes(changed.toBytes());
    require(reread.readString(section, key, "", 100) == "-1");
    for (const common::SettingKey& other : common::allSettingKeys()) {
        if (common::equalsIgnoringCase(other.section, section) &&
            common::equalsIgnoringCase(other.key, key)) {
            continue;
        }
        require(reread.readString(other.section, other.key, "\x01", 300) ==
                document.readString(other.section, other.key, "\x01", 300));
    }
    return 0;
}
