#pragma once
// The calculator's name, version and addresses: what the window title, the info window and the
// help menu show about the program itself.

#include <string_view>

namespace presentation {

// The window title starts with it and the year follows directly.
inline constexpr std::string_view kProductTitle = "Gehaltora ";
inline constexpr std::string_view kVersion = "11.03";
inline constexpr std::string_view kVersionDate = " vom 30.1.2004";
inline constexpr std::string_view kHomepage = "https://gehaltora.example.org/";
inline constexpr std::string_view kForum = "https://gehaltora.example.org/forum/";
inline constexpr std::string_view kDownloads = "https://gehaltora.example.org/download/";
inline constexpr std::string_view kMakerNotice =
    "Aktualisierungen finden Sie auf der Homepage: gehaltora.example.org";

} // namespace presentation
