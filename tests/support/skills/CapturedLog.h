#pragma once

#include <gtest/gtest.h>

#include <string>

namespace skills::testing {

// What the game log writes to standard error while it exists.
class CapturedLog {
public:
    CapturedLog() { ::testing::internal::CaptureStderr(); }
    ~CapturedLog() {
        if (!taken) ::testing::internal::GetCapturedStderr();
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Ends the capture and answers what was written.
    std::string Text() {
        if (!taken) {
            text = ::testing::internal::GetCapturedStderr();
            taken = true;
        }
        return text;
    }

private:
    bool taken = false;
    std::string text;
};

}  // namespace skills::testing
