#pragma once
// Every message box of the editor goes through this interface: the program shows Qt message
// boxes, tests record what would have been shown.

#include "common/message.h"

namespace editor {

class Prompts {
public:
    virtual ~Prompts() = default;
    // A modal box with the OK button; MessageIcon::None shows no icon.
    virtual void message(const common::Message& message) = 0;
};

} // namespace editor
