/*
 * Looks up and fills the run's map of other heroes.
 */
#include "features/raidboss/RaidDataManager.h"

namespace features {

const RaidUserInfo* RaidDataManager::GetCharacterData(const std::string& userId) const {
    const auto found = userInfos.find(userId);
    return found != userInfos.end() ? &found->second : nullptr;
}

void RaidDataManager::CacheCharacterData(const std::string& userId, RaidUserInfo userInfo) {
    // Existing entries stay untouched, so pointers from GetCharacterData remain valid.
    userInfos.emplace(userId, std::move(userInfo));
}

}  // namespace features
