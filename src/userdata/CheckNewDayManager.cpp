#include "userdata/CheckNewDayManager.h"

#include <exception>

#include "core/DLog.h"
#include "helpers/TimeUtils.h"

namespace userdata {

void CheckNewDayManager::UpdateUserData(std::shared_ptr<UserData> userData) {
    userData_ = std::move(userData);
    t_ = kCheckIntervalSeconds;
}

void CheckNewDayManager::OnSimTime(uint32_t dt) {
    if (!userData_) return;
    t_ += static_cast<float>(dt) / 1000.0f;
    if (t_ < kCheckIntervalSeconds) return;
    Check();
    t_ = 0;
}

void CheckNewDayManager::Check() {
    // The signal's commands may hand over another account meanwhile.
    const std::shared_ptr<UserData> watched = userData_;
    UserData& account = *watched;
    // The first check after an installation or an update compares with the
    // last save.
    if (account.lastTimeCheckNewDay == 0) account.lastTimeCheckNewDay = account.lasTimePlayed;
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    if (helpers::TimeUtils::IsThroughNewDay(account.lastTimeCheckNewDay, now)) {
        try {
            onThroughNewDay_.Dispatch(watched);
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
    }
    account.lastTimeCheckNewDay = now;
}

}  // namespace userdata
