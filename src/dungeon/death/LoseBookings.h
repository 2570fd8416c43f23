#pragma once

#include <memory>

#include "battle/DungeonLoseReason.h"
#include "dungeon/win/WinBookings.h"

namespace platform::engine {
class TimeSource;
}

namespace dungeon {

struct ShowDungeonLosePopupSignal;

// What every mode's loss books through and ends with, from the battle's
// binder: the bookings a win makes too (quests, rewards, the save), the
// engine's clock and the lose popup.
struct LoseBookings {
    // A missing part throws core::NullReferenceError "{0} is null".
    static LoseBookings Of(const platform::inject::InjectionBinder& binder);

    // Seconds of the engine's clock.
    double Now() const;
    void ShowLosePopup(battle::DungeonLoseReason reason, bool enableVideo) const;

    WinBookings wins;
    std::shared_ptr<platform::engine::TimeSource> time;
    std::shared_ptr<ShowDungeonLosePopupSignal> showDungeonLosePopupSignal;
};

}  // namespace dungeon
