#pragma once

#include <functional>

#include "core/signals/Signal.h"

namespace dungeon {

// What the live events answer about themselves.
class LiveEventAvailability {
public:
    virtual ~LiveEventAvailability() = default;
    // The war event: its feature unlocked and now inside its window.
    virtual bool IsWarEventAvailable() = 0;
    virtual bool IsDemonInvasionAvailable() = 0;
};

// What a popup calls when the player goes on or breaks off.
struct ShowPopupNotifyParameter {
    std::function<void()> onContinue;
    std::function<void()> onBreak;
};

// The daily challenge's own popup.
struct ShowDailyChallengePopupSignal : core::Signal<> {};
// The demon invasion's main popup.
struct ShowMainDemonPopupSignal : core::Signal<ShowPopupNotifyParameter> {};

}  // namespace dungeon
