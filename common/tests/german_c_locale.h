#pragma once
// The C locale set to de_DE.UTF-8 for the lifetime of one object, as Qt sets it from the
// environment at start: printf would then write a decimal comma. The locale must be installed
// (tools/build.sh generates it); without it the test fails instead of passing unnoticed.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace common::test {

class GermanCLocale {
public:
    GermanCLocale() {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previous = previous != nullptr ? previous : "C";
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        EXPECT_TRUE(m_active) << "the locale de_DE.UTF-8 is not installed (locale-gen)";
    }
    ~GermanCLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    GermanCLocale(const GermanCLocale&) = delete;
    GermanCLocale& operator=(const GermanCLocale&) = delete;

    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

} // namespace common::test
