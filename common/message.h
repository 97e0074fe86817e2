#pragma once
// A message box as logic decides it: icon, title and lines. The window that owns the Prompts
// shows it; logic never shows anything itself.

#include <string>
#include <vector>

namespace common {

enum class MessageIcon { None, Stop, Exclamation, Information, Question };

struct Message {
    MessageIcon icon = MessageIcon::Information;
    std::string title;
    std::vector<std::string> lines; // shown one below the other; "" is an empty line
};

} // namespace common
