/*
 * Gathers from the binder the parts a lost battle needs and answers clock and popup requests
 * through them; Now and ShowLosePopup use their pointers unchecked, so they rely on an instance
 * filled by Of.
 */
#include "dungeon/death/LoseBookings.h"

#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/loop/TimeSource.h"

namespace dungeon {

LoseBookings LoseBookings::Of(const platform::inject::InjectionBinder& binder) {
    LoseBookings bookings;
    bookings.wins = WinBookings::Of(binder);
    bookings.time = RequiredPart<platform::engine::TimeSource>(binder, "TimeSource");
    bookings.showDungeonLosePopupSignal = RequiredPart<ShowDungeonLosePopupSignal>(binder, "ShowDungeonLosePopupSignal");
    return bookings;
}

double LoseBookings::Now() const { return time->ScaledSeconds(); }

void LoseBookings::ShowLosePopup(battle::DungeonLoseReason reason, bool enableVideo) const {
    showDungeonLosePopupSignal->Dispatch(ShowDungeonLosePopupParameters{reason, enableVideo});
}

}  // namespace dungeon
