#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/routines/Routines.h"

namespace services {
struct ShowErrorPopupSignal;
}

namespace ui {

class WaitingResponsePopup;
struct ShowWaitingResponsePopupSignal;

// Tracks the server calls a player waits on, by kind: sending one of a known
// kind shows the waiting popup, and the last answer closes it. A kind that is
// awaited longer than the time-out is answered here and the player is told
// with the error "WAIT_RESPONSE_TIMEOUT", so no wait blocks the screens for
// ever.
class WaitResponseManager {
public:
    static constexpr const char* GIFT_CODE = "giftCode";
    static constexpr const char* LOAD_CLOUD_DATA = "loadCLoudData";
    static constexpr const char* ARENA_API = "arenaAPI";
    static constexpr const char* kTimeoutSetting = "ui.waitResponseTimeout";
    static constexpr float kDefaultTimeoutSeconds = 30.0f;
    static constexpr const char* kTimeoutText = "WAIT_RESPONSE_TIMEOUT";

    struct WaitResponseParameter {
        // The spinner shows at once.
        bool instance = false;
        float minTimeToShow = 0.2f;
    };

    struct Services {
        std::shared_ptr<ShowWaitingResponsePopupSignal> showWaiting;
        std::shared_ptr<services::ShowErrorPopupSignal> showError;
        // The waiting popup when it was made and still exists.
        std::function<WaitingResponsePopup*()> findPopup;
        // Seconds a kind may be awaited; at or below 0 waits for ever.
        float timeoutSeconds = kDefaultTimeoutSeconds;
    };

    // Knows the three kinds of the game.
    explicit WaitResponseManager(Services services);
    ~WaitResponseManager();
    WaitResponseManager(const WaitResponseManager&) = delete;
    WaitResponseManager& operator=(const WaitResponseManager&) = delete;

    // No parameter: not at once, 0.2 s. A known kind is replaced.
    void AddCmdID(const std::string& cmdID, std::optional<WaitResponseParameter> parameter);
    // A known kind not awaited yet is awaited and the popup shows; anything
    // else is ignored.
    void OnSendRequest(const std::string& cmdId);
    // A known kind is no longer awaited; once nothing is, the popup closes.
    void OnServerResponse(const std::string& cmdId);

    // Nothing is awaited any more and the popup closes: a scene clear ends
    // the routines that would have answered.
    void ForgetAll();

    bool IsAwaiting(std::string_view cmdId) const;
    const std::vector<std::string>& Awaited() const { return queue; }

    // One awaited call: sends the request now and answers it when it goes,
    // unless Answer ran first, so every way out of the caller (success,
    // failure, cancel, an exception) answers.
    class Request {
    public:
        Request(WaitResponseManager& manager, std::string cmdId);
        ~Request() { Answer(); }
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        void Answer();

    private:
        WaitResponseManager* manager_;
        std::string cmdId_;
    };

private:
    core::Routine TimeOut(std::string cmdId, float seconds);
    void StopTimer(const std::string& cmdId);

    Services services;
    std::map<std::string, WaitResponseParameter, std::less<>> extensionResponseSignals;
    std::vector<std::string> queue;
    std::map<std::string, core::RoutineHandle, std::less<>> timers;
};

}  // namespace ui
