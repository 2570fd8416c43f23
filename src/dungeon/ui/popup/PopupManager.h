#pragma once

#include <vector>

#include "core/ListenerList.h"

namespace core {
class ApplicationHandler;
}

namespace dungeon {

class BasePopup;

// The popups on screen, in the order they were shown. A press of the device's
// back key goes to the latest shown popup alone, so one press closes at most
// one popup. Popups register while they are enabled.
class PopupManager {
public:
    // Without an application handler no back key reaches the popups.
    explicit PopupManager(core::ApplicationHandler* application);
    ~PopupManager();
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;

    // Makes the popup the latest shown (again, when it was registered).
    void Register(BasePopup& popup);
    void Unregister(const BasePopup& popup);
    // Null when no popup is shown.
    BasePopup* Latest() const { return shown_.empty() ? nullptr : shown_.back(); }

    // What the back key does: the latest shown popup handles it.
    void OnBackKey();

private:
    core::ApplicationHandler* application_;
    core::ListenerHandle backHandle_{};
    std::vector<BasePopup*> shown_;
};

}  // namespace dungeon
