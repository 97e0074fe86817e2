// Any bytes as a command line, a response line, a link reference and input values: a result or
// a refusal, never a crash; what is accepted stays within the protocol's limits.

#include "links/link_inputs.h"
#include "links/link_protocol.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const links::ParsedLine parsed = links::parseCommandLine(text);
    if (parsed.command) {
        if (size > links::kMaxLineBytes + 1 || parsed.command->value.size() > size) {
            std::abort();
        }
        (void)links::dataLine(parsed.command->item, parsed.command->value);
    }
    (void)links::parseResponseLine(text);
    if (const auto reference = links::parseReference(text)) {
        if (!links::isApplicationName(reference->application)) {
            std::abort();
        }
        (void)links::referenceText(*reference);
    }
    if (const auto taxClass = links::taxClassOfText(text);
        taxClass && (*taxClass < 1 || *taxClass > 6)) {
        std::abort();
    }
    if (const auto children = links::childAllowancesOfText(text);
        children && (*children < 0.0f || *children > 99.0f)) {
        std::abort();
    }
    return 0;
}
