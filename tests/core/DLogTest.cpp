#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "core/Dbug.h"
#include "core/Errors.h"
#include "support/platform/TempFolder.h"

namespace {

using core::DLog;
using Trace = std::vector<std::string>;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Subscribes to DLog's exception-logged list for the test's duration.
class ExceptionLoggedTest : public ::testing::Test {
protected:
    ~ExceptionLoggedTest() override {
        for (const auto handle : handles) DLog::ExceptionLogged().Remove(handle);
        DLog::SetErrorEnabled(true);
    }

    template <class F>
    void Listen(F&& listener) {
        handles.push_back(DLog::ExceptionLogged().Add(std::forward<F>(listener)));
    }

    std::vector<core::ListenerHandle> handles;
    Trace heard;
};

TEST_F(ExceptionLoggedTest, ListenersHearEveryLoggedExceptionEvenWithErrorLinesOff) {
    Listen([this](const std::exception& error) { heard.push_back(error.what()); });
    DLog::LogException(std::runtime_error("first"));
    DLog::SetErrorEnabled(false);
    DLog::LogException(core::InvalidOperationError("second"));
    EXPECT_EQ(heard, (Trace{"first", "second"}));
}

TEST_F(ExceptionLoggedTest, AListenerThatFailsOrLogsDoesNotEscapeOrLoop) {
    Listen([this](const std::exception& error) {
        heard.push_back(error.what());
        DLog::LogException(std::runtime_error("logged by a listener"));
        throw std::runtime_error("listener failed");
    });
    EXPECT_NO_THROW(DLog::LogException(std::runtime_error("original")));
    EXPECT_EQ(heard, Trace{"original"});
    // The list still works afterwards.
    DLog::LogException(std::runtime_error("next"));
    EXPECT_EQ(heard, (Trace{"original", "next"}));
}

TEST(DLogFile, ExceptionsAreWrittenWithMessageAndStackTrace) {
    test_support::TempFolder folder;
    const auto file = folder.Path() / "game.log";
    ASSERT_TRUE(DLog::OpenLogFile(file));
    DLog::LogException(core::ArgumentError("Definition of id '3' not existed"));
    DLog::CloseLogFile();
    const std::string text = ReadFile(file);
    const std::string expected = "[error] Definition of id '3' not existed\n";
    ASSERT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_GT(text.size(), expected.size() + 1) << "no stack trace after the message";
}

TEST(Dbug, JoinsItsPartsIntoOneInformationLineOnlyWhileOn) {
    test_support::TempFolder folder;
    const auto file = folder.Path() / "game.log";
    const bool wasOn = core::Dbug::IsEnabled();
    ASSERT_TRUE(DLog::OpenLogFile(file));
    core::Dbug::SetEnabled(true);
    core::Dbug::Log("Destroyed ", std::string("arcane"), " #", 3, " at ", 1.5f, ' ', true);
    core::Dbug::SetEnabled(false);
    core::Dbug::Log("not written");
    DLog::CloseLogFile();
    core::Dbug::SetEnabled(wasOn);
    EXPECT_EQ(ReadFile(file), "Destroyed arcane #3 at 1.5 true\n");
}

}  // namespace
