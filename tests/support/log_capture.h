#pragma once

#include <string>

namespace test {

// Switches the log on, into a new file, for as long as it lives. It needs a TemporaryStorage.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything logged so far, as UTF-8.
    std::string text() const;
    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
};

} // namespace test
