/*
 * Counts the current hero's wait down in seconds: a step of 50 ms takes off 0.05. With 0.02 left
 * it ends at -0.03, so a finished wait is 0 or less, not exactly 0.
 */
#include "features/liveevents/XmasOnlineTimer.h"

#include "core/Service.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

void XmasOnlineTimer::OnSimTime(uint32_t dt) {
    if (!activated) return;
    const auto account = core::Service::Get<userdata::UserData>();
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    if (!hero) return;
    userdata::XmasOnlineData& record = hero->GetXmasOnlineData();
    if (record.timeToClaim > 0.0f) record.timeToClaim -= static_cast<float>(dt) / 1000.0f;
}

}  // namespace features
