#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include "core/ListenerHandle.h"

namespace core {

// The game's logging facade. Every line goes to standard error and, once a
// log file is open, to that file too. Each level has its own switch. No
// operation throws.
class DLog {
public:
    static void Log(std::string_view message);
    // Information line wrapped as "<color={1}>{0}</color>".
    static void Log(std::string_view message, std::string_view colour);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // The error's message, a newline and its stack trace, as an error line;
    // then the exception-logged listeners hear of the error, whether or not
    // error lines are switched on. A listener that fails ends that round and
    // is written as an error line; an exception logged by a listener is
    // written but not passed to the listeners again.
    static void LogException(const std::exception& error);

    // Listens to every exception logged through LogException (crash
    // reporting). The listener runs on the thread that logs, one round at a
    // time; it may stop listening from inside.
    static ListenerHandle ListenExceptionLogged(std::function<void(const std::exception&)> listener);
    static void UnlistenExceptionLogged(ListenerHandle handle);

    static void SetInfoEnabled(bool on);
    static void SetWarningEnabled(bool on);
    static void SetErrorEnabled(bool on);

    // Appends every later line to this file as well (created readable by the
    // user alone, mode 0600); replaces an open one.
    // Returns false (and logs why) when the file cannot be opened.
    static bool OpenLogFile(const std::filesystem::path& path);
    static void CloseLogFile();

private:
    static void RaiseExceptionLogged(const std::exception& error) noexcept;
};

}  // namespace core
