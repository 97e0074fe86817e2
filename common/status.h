#pragma once
// The outcome of a file operation: success, or a German message that says what failed. No
// exceptions cross the module boundary; the caller decides whether and how to show the message.

#include <string>
#include <utility>

namespace common {

class Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& message() const { return m_message; }

private:
    Status() = default;
    explicit Status(std::string message) : m_ok(false), m_message(std::move(message)) {}
    bool m_ok = true;
    std::string m_message;
};

} // namespace common
