/*
 * Logs exceptions and lines through core::DLog and core::Dbug, then checks what the registered
 * listeners heard and what reached a log file in a temporary folder. Listeners, switches and the
 * open log file are static state shared by the process, so the tests undo their changes to the
 * listeners and switches, and close the file before reading it. The listener tests also cover
 * failing, logging again, unlistening from inside a call and logging from several threads.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "core/Dbug.h"
#include "core/Errors.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using core::DLog;
using Trace = std::vector<std::string>;

// Returns the whole content; a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Listens to the logged exceptions for the test's duration.
class ExceptionLoggedTest : public ::testing::Test {
protected:
    // The listeners capture the fixture, so they are removed here, before its members are
    // destroyed. Error lines are switched on again because some tests turn them off.
    ~ExceptionLoggedTest() override {
        for (const auto handle : handles) DLog::UnlistenExceptionLogged(handle);
        DLog::SetErrorEnabled(true);
    }

    void Listen(std::function<void(const std::exception&)> listener) {
        handles.push_back(DLog::ListenExceptionLogged(std::move(listener)));
    }

    std::vector<core::ListenerHandle> handles;
    Trace heard;
};

TEST_F(ExceptionLoggedTest, ListenersHearEveryLoggedExceptionEvenWithErrorLinesOff) {
    Listen([this](const std::exception& error) { heard.push_back(error.what()); });
    DLog::LogException(std::runtime_error("first"));
    // Turns off the written error lines only; the second exception must still reach the listener.
    DLog::SetErrorEnabled(false);
    DLog::LogException(core::InvalidOperationError("second"));
    EXPECT_EQ(heard, (Trace{"first", "second"}));
}

TEST_F(ExceptionLoggedTest, AListenerThatFailsOrLogsDoesNotEscapeOrLoop) {
    Listen([this](const std::exception& error) {
        heard.push_back(error.what());
        // Logging from inside a listener must not call the listener again, or it would recurse
        // without end. That is why "logged by a listener" is missing from the trace.
        DLog::LogException(std::runtime_error("logged by a listener"));
        throw std::runtime_error("listener failed");
    });
    EXPECT_NO_THROW(DLog::LogException(std::runtime_error("original")));
    EXPECT_EQ(heard, Trace{"original"});
    // The list still works afterwards.
    DLog::LogException(std::runtime_error("next"));
    EXPECT_EQ(heard, (Trace{"original", "next"}));
}

TEST_F(ExceptionLoggedTest, AListenerMayStopListeningWhileItRuns) {
    // Captured by reference, so the listener sees the handle that is assigned once listening has
    // begun. It removes itself, so the handle is not put in the fixture's list.
    core::ListenerHandle self;
    self = DLog::ListenExceptionLogged([&](const std::exception& error) {
        heard.push_back(error.what());
        DLog::UnlistenExceptionLogged(self);
    });
    DLog::LogException(std::runtime_error("once"));
    DLog::LogException(std::runtime_error("twice"));
    EXPECT_EQ(heard, Trace{"once"});
}

TEST_F(ExceptionLoggedTest, ExceptionsLoggedOnOtherThreadsReachTheListeners) {
    // Atomic because the listener can run on several worker threads at once.
    std::atomic<int> count{0};
    Listen([&](const std::exception&) { ++count; });
    DLog::SetErrorEnabled(false);  // no need for 200 stack traces in the output
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) DLog::LogException(std::runtime_error("worker failed"));
        });
    for (auto& thread : threads) thread.join();
    // 4 threads log 50 exceptions each, so a lost or doubled call changes the total of 200.
    EXPECT_EQ(count, 200);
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
    // More than one character must follow the message line, so a lone extra newline does not count
    // as a stack trace.
    EXPECT_GT(text.size(), expected.size() + 1) << "no stack trace after the message";
}

// Whatever the umask, and also when an earlier run left the file wider open.
TEST(DLogFile, IsReadableByThePlayerAlone) {
    test_support::TempFolder folder;
    const auto created = folder.Path() / "game.log";
    const auto older = folder.Path() / "older.log";
    // Gives the second file some content and mode 0644 before the log opens it, so both narrowing
    // the mode and appending can be seen.
    std::ofstream(older) << "earlier run\n";
    ::chmod(older.c_str(), 0644);
    // With a umask of 0 the system removes no permission bits, so a mode of 0600 can only come
    // from the log itself.
    const mode_t umask = ::umask(0);
    for (const auto& file : {created, older}) {
        ASSERT_TRUE(DLog::OpenLogFile(file)) << file;
        DLog::Log("a line");
        DLog::CloseLogFile();
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        // The mask keeps the permission bits and drops the file type that st_mode also holds.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
    ::umask(umask);
    EXPECT_EQ(ReadFile(older), "earlier run\na line\n") << "the log is appended to";
}

TEST(Dbug, JoinsItsPartsIntoOneInformationLineOnlyWhileOn) {
    test_support::TempFolder folder;
    const auto file = folder.Path() / "game.log";
    // The switch is static; its earlier value is put back at the end for the tests that follow.
    const bool wasOn = core::Dbug::IsEnabled();
    ASSERT_TRUE(DLog::OpenLogFile(file));
    core::Dbug::SetEnabled(true);
    // The parts are joined without separators, so the spaces are passed in. The character must
    // come out as a space and not a number, and the boolean as "true".
    core::Dbug::Log("Destroyed ", std::string("arcane"), " #", 3, " at ", 1.5f, ' ', true);
    core::Dbug::SetEnabled(false);
    core::Dbug::Log("not written");
    DLog::CloseLogFile();
    core::Dbug::SetEnabled(wasOn);
    EXPECT_EQ(ReadFile(file), "Destroyed arcane #3 at 1.5 true\n");
}

}  // namespace
