#pragma once
// Conversions between the UTF-8 texts of engine and common and the QStrings of the windows, in
// one place so that every text crosses the edge the same way.

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace app {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string stdText(const QString& text) {
    return text.toStdString();
}

inline QStringList qtLines(const std::vector<std::string>& lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        out << qtText(line);
    }
    return out;
}

} // namespace app
