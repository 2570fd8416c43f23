#include "core/DLog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "core/Errors.h"
#include "core/ListenerList.h"
#include "platform/LogSink.h"

namespace core {
namespace {

using Level = platform::LogSink::Level;

std::atomic<bool> infoEnabled{true};
std::atomic<bool> warningEnabled{true};
std::atomic<bool> errorEnabled{true};

// Shared by the game and, through platform::SetLog, by the platform layer.
class GameLogSink final : public platform::LogSink {
public:
    GameLogSink() { platform::SetLog(this); }
    ~GameLogSink() override {
        platform::SetLog(nullptr);
        Close();
    }

    void Write(Level level, std::string_view line) override {
        const char* prefix = level == Level::Error ? "[error] " : level == Level::Warning ? "[warning] " : "";
        std::lock_guard lock(mutex_);
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        if (file_) {
            std::fprintf(file_, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
            std::fflush(file_);
        }
    }

    // The log may quote what the player did, so it is the player's alone
    // (0600), like the other player files; an older, wider one is narrowed.
    bool Open(const std::filesystem::path& path) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        std::FILE* opened = ::fchmod(fd, 0600) == 0 ? ::fdopen(fd, "a") : nullptr;
        if (!opened) {
            ::close(fd);
            return false;
        }
        std::lock_guard lock(mutex_);
        if (file_) std::fclose(file_);
        file_ = opened;
        return true;
    }

    void Close() {
        std::lock_guard lock(mutex_);
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

GameLogSink& Sink() {
    static GameLogSink sink;
    return sink;
}

// Every line goes through the platform's log, where the game's sink is
// installed (and a test may put its own in front).
void Write(Level level, std::string_view line) noexcept {
    try {
        Sink();
        platform::Log().Write(level, line);
    } catch (...) {
        // Logging never throws into its caller.
    }
}

// Set while the exception-logged listeners run, so an exception they log is
// not passed to them again.
thread_local bool raisingExceptionLogged = false;

// The listeners and the lock that lets any thread log an exception. The lock
// is recursive so a listener may stop listening while it runs.
struct ExceptionListeners {
    std::recursive_mutex mutex;
    ListenerList<void(const std::exception&)> list;
};

ExceptionListeners& ExceptionLogged() {
    static ExceptionListeners listeners;
    return listeners;
}

}  // namespace

void DLog::RaiseExceptionLogged(const std::exception& error) noexcept {
    if (raisingExceptionLogged) return;
    raisingExceptionLogged = true;
    auto& listeners = ExceptionLogged();
    try {
        std::lock_guard lock(listeners.mutex);
        listeners.list.Raise(error);
    } catch (const std::exception& failure) {
        Write(Level::Error, std::string("An exception-logged listener failed: ") + failure.what());
    } catch (...) {
        Write(Level::Error, "An exception-logged listener failed");
    }
    raisingExceptionLogged = false;
}

void DLog::Log(std::string_view message) {
    if (infoEnabled) Write(Level::Info, message);
}

void DLog::Log(std::string_view message, std::string_view colour) {
    if (!infoEnabled) return;
    try {
        Write(Level::Info, fmt::format("<color={1}>{0}</color>", message, colour));
    } catch (...) {
    }
}

void DLog::LogWarning(std::string_view message) {
    if (warningEnabled) Write(Level::Warning, message);
}

void DLog::LogError(std::string_view message) {
    if (errorEnabled) Write(Level::Error, message);
}

void DLog::LogException(const std::exception& error) {
    if (errorEnabled) {
        try {
            Write(Level::Error, DescribeException(error));
        } catch (...) {
        }
    }
    RaiseExceptionLogged(error);
}

ListenerHandle DLog::ListenExceptionLogged(std::function<void(const std::exception&)> listener) {
    auto& listeners = ExceptionLogged();
    std::lock_guard lock(listeners.mutex);
    return listeners.list.Add(std::move(listener));
}

void DLog::UnlistenExceptionLogged(ListenerHandle handle) {
    auto& listeners = ExceptionLogged();
    std::lock_guard lock(listeners.mutex);
    listeners.list.Remove(handle);
}

void DLog::SetInfoEnabled(bool on) { infoEnabled = on; }
void DLog::SetWarningEnabled(bool on) { warningEnabled = on; }
void DLog::SetErrorEnabled(bool on) { errorEnabled = on; }

bool DLog::OpenLogFile(const std::filesystem::path& path) {
    if (Sink().Open(path)) return true;
    LogWarning(fmt::format("Cannot open the log file {}", path.string()));
    return false;
}

void DLog::CloseLogFile() { Sink().Close(); }

}  // namespace core
