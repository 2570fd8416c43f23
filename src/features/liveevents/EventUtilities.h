#pragma once

#include <string>

#include "features/liveevents/EventSources.h"
#include "helpers/DateTime.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The live events' remote windows: a remote value "start|end" (blanks
// removed) that reads as exactly two dates, compared with the game clock,
// both ends included. A key without such a value gives no window.
class EventUtilities {
public:
    // Inside the key's window now; false without a window. No feature gate.
    static bool IsEventAvailable(const EventSources& sources, const std::string& key);
    // The window's bounds; the largest date without a window, so a countdown
    // to it never ends.
    static helpers::DateTime GetRemoteStartTime(const EventSources& sources, const std::string& key);
    static helpers::DateTime GetRemoteEndTime(const EventSources& sources, const std::string& key);

    // The per-event switchboard: whether each event runs now, by the rules
    // and switchboards the binder holds.
    // The hub shows its event button: the anniversary login or quests, or
    // the shop's double-value event, in that order.
    static bool IsUnlocked(const platform::inject::InjectionBinder& binder);
    static bool AnniversaryLogin(const platform::inject::InjectionBinder& binder);
    static bool AnniversaryQuest(const platform::inject::InjectionBinder& binder);
    // The Christmas login and war parts are retired: never.
    static bool XmasLogin() { return false; }
    static bool XmasWar() { return false; }
    static bool DoublePackageValueEvent(const platform::inject::InjectionBinder& binder);
    // The flash sale's own rule for the current hero.
    static bool FlashSaleEvent(const platform::inject::InjectionBinder& binder);
    // The seven-day campaign's feature is unlocked and its end not passed.
    static bool CampaignEvent();
    static bool EventWar(const platform::inject::InjectionBinder& binder);
    static bool EventLogin(const platform::inject::InjectionBinder& binder);
    static bool DemonInvasion(const platform::inject::InjectionBinder& binder);
};

}  // namespace features
