/*
 * Turns the text of /proc/meminfo into the German lines of the memory tab: bytesOf pulls out one
 * kB value by key, and the string_view overload combines four of them into a load percentage and
 * virtual totals.
 */
#include "app/memory_status.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// A value of meminfo in bytes (the file gives kB).
std::uint64_t bytesOf(std::string_view meminfo, std::string_view key) {
    // A hit counts only at the start of a line and directly before a colon; any other hit is
    // skipped and the search goes on after it.
    std::size_t at = 0;
    while ((at = meminfo.find(key, at)) != std::string_view::npos) {
        const bool lineStart = at == 0 || meminfo[at - 1] == '\n';
        const std::size_t colon = at + key.size();
        if (lineStart && colon < meminfo.size() && meminfo[colon] == ':') {
            std::uint64_t kb = 0;
            // Every digit up to the line end is taken and everything else is skipped: "MemTotal:
            // 16 kB" gives 16, which is returned as 16384 bytes.
            for (std::size_t i = colon + 1; i < meminfo.size() && meminfo[i] != '\n'; ++i) {
                if (meminfo[i] >= '0' && meminfo[i] <= '9') {
                    kb = kb * 10 + static_cast<std::uint64_t>(meminfo[i] - '0');
                }
            }
            return kb * 1024;
        }
        at = colon;
    }
    return 0;
}

} // namespace

std::vector<std::string> memoryStatusLines(std::string_view meminfo) {
    const std::uint64_t total = bytesOf(meminfo, "MemTotal");
    const std::uint64_t available = bytesOf(meminfo, "MemAvailable");
    const std::uint64_t swapTotal = bytesOf(meminfo, "SwapTotal");
    const std::uint64_t swapFree = bytesOf(meminfo, "SwapFree");
    // The percentage is rounded half up by adding total / 2: total 1000 and available 333 give
    // (66700 + 500) / 1000 = 67; a missing total gives 0 instead of dividing by zero.
    const std::uint64_t load = total == 0 ? 0 : (100 * (total - available) + total / 2) / total;
    // The virtual memory of a process is the physical memory and the swap together.
    const std::uint64_t virtualTotal = total + swapTotal;
    const std::uint64_t virtualFree = available + swapFree;
    return {"Speicherinformationen:    ",
            "Physischer Speicher:      " + std::to_string(total) + " Bytes",
            "Freier phys. Speicher:    " + std::to_string(available) + " Bytes",
            "Belegter Hauptspeicher:   " + std::to_string(load) + " % ",
            "Gesamte Speicherseite:    " + std::to_string(swapTotal),
            "Verfügbare Speicherseite: " + std::to_string(swapFree),
            "Virtueller Speicher:      " + std::to_string(virtualTotal) + " Bytes",
            "Freier virt. Speicher:    " + std::to_string(virtualFree) + " Bytes"};
}

std::vector<std::string> memoryStatusLines() {
    std::ifstream file("/proc/meminfo");
    std::ostringstream text;
    text << file.rdbuf();
    return memoryStatusLines(text.str());
}

} // namespace app
