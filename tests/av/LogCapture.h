#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace av_test {

// Collects the game log while it lives (through a log file of its own),
// so tests can see what was reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines so far of one level, without the level prefix.
    std::vector<std::string> Errors() const { return Lines("[error] "); }
    std::vector<std::string> Warnings() const { return Lines("[warning] "); }
    // Error and warning lines together.
    std::vector<std::string> Problems() const;

    bool HasError(std::string_view text) const { return Contains(Errors(), text); }
    bool HasWarning(std::string_view text) const { return Contains(Warnings(), text); }

private:
    static bool Contains(const std::vector<std::string>& lines, std::string_view text);
    std::vector<std::string> Lines(std::string_view prefix) const;

    std::filesystem::path path_;
};

}  // namespace av_test
