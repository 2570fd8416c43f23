#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"
#include "platform/engine/SystemShell.h"

namespace platform::engine {

class PersistentFolder;

// What the game knows of the device it runs on. Its unique id is a random
// 128-bit number in 32 lower-case hex digits, made at the first run and kept
// in the data folder, readable only by the user; it is not a hardware id,
// and it is never logged.
class Device {
public:
    static constexpr std::string_view kIdFileName = "device_id";
    // The mark of a stored id kept aside (see PersistentFolder::MoveAside).
    static constexpr std::string_view kInvalidMark = "invalid";

    // Reads the id kept in `folder`, or makes and keeps a new one when there
    // is none, or when what is there is not an id: that file is kept aside
    // first (the log names it) and the open fails when it cannot be.
    static Result<std::unique_ptr<Device>> Open(PersistentFolder& folder);

    // The screen's sleep time-out in seconds, or one of these.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    const std::string& UniqueId() const { return uniqueId_; }
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

    // The clipboard of the desktop (a headless run keeps its own).
    void SetClipboardText(std::string_view text) { shell_->SetClipboardText(text); }
    std::string ClipboardText() const { return shell_->ClipboardText(); }
    // The desktop around the game; headless until a window's is given.
    SystemShell& Shell() { return *shell_; }
    void UseShell(std::unique_ptr<SystemShell> shell) { shell_ = std::move(shell); }

private:
    explicit Device(std::string uniqueId) : uniqueId_(std::move(uniqueId)) {}

    std::string uniqueId_;
    int sleepTimeout_ = kSystemSleepSetting;
    std::unique_ptr<SystemShell> shell_ = std::make_unique<HeadlessSystemShell>();
};

}  // namespace platform::engine
