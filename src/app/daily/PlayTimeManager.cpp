/*
 * Gathers simulated milliseconds as seconds until the delay is reached, then credits the current
 * hero with the real time measured on the engine's clock.
 */
#include "app/daily/PlayTimeManager.h"

#include <cmath>
#include <exception>

#include "core/DLog.h"
#include "platform/engine/loop/TimeSource.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace app {

void PlayTimeManager::OnSimTime(uint32_t dt) {
    try {
        t += static_cast<float>(dt) / 1000.0f;
        if (t < delay || !userData) return;
        const double now = clock.RealtimeSinceStartup();
        if (lastRealTime <= 0) lastRealTime = now;
        userdata::MainCharacterData* hero = userData->GetCurrentCharacterData();
        // `t` is not cleared on this return, so later ticks try again at once instead of waiting
        // another 30 s.
        if (hero == nullptr || now - lastRealTime <= 1.0) return;
        hero->AddTimePlayed(static_cast<int32_t>(std::trunc(now - lastRealTime)));
        lastRealTime = now;
        t = 0.0f;
    } catch (const std::exception&) {
        // Play time is never worth stopping the clock for.
    }
}

}  // namespace app
