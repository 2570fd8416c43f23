#pragma once

#include <gtest/gtest.h>

#include <string>

namespace helpers_test {

// What the game logs (to standard error) while one exists.
class LogCapture {
public:
    LogCapture() { testing::internal::CaptureStderr(); }
    ~LogCapture() {
        if (!finished_) testing::internal::GetCapturedStderr();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Ends the capture and answers what was written.
    std::string Finish() {
        finished_ = true;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool finished_ = false;
};

// How often `part` occurs in `text`.
inline int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace helpers_test
