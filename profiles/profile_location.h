#pragma once
// Where a profile lies, as the file commands take a path apart: the path that is opened, the
// name the title shows and the folder the data folder follows.

#include <optional>
#include <string>
#include <string_view>

namespace profiles {

struct ProfileLocation {
    std::string path;     // ProfilePath, opened as it stands
    std::string fileName; // ProfileFileName
    std::string folder;   // the text before the name, with its separator
};

// Opening a recent file: the name is the text after the last separator, blanks trimmed.
ProfileLocation locateProfile(std::string_view path);

// Open and Save As: a chosen folder without a separator at its end gets one before the name.
std::string joinProfilePath(std::string_view folder, std::string_view name);

// The profile named on the command line: the first ".ein" (in any case) that begins within the
// first 125 characters ends the path, blanks around it trimmed; what follows is ignored. Empty
// when there is none — the start then keeps its new profile.
std::optional<ProfileLocation> startupProfileLocation(std::string_view commandLine);

} // namespace profiles
