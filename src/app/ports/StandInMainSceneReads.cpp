/*
 * Computes the hub's figures from the hero's own records and the clock, and passes unlock
 * questions to FeatureUtils with the context held by the object. Missing skill or login records
 * count as nothing earned and nothing to claim.
 */
#include "app/ports/StandInMainSceneReads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "helpers/FeatureUtils.h"
#include "helpers/TimeUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace app {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

}  // namespace

bool StandInMainSceneReads::IsUnlockFeature(helpers::FeatureName feature) {
    return helpers::FeatureUtils::IsUnlockFeature(feature, unlocks);
}

int32_t StandInMainSceneReads::GetLevelUnlock(helpers::FeatureName feature) {
    return helpers::FeatureUtils::GetLevelUnlock(feature, unlocks);
}

std::string StandInMainSceneReads::GetMapUnlockName(helpers::FeatureName feature) {
    return helpers::FeatureUtils::GetMapUnlockName(feature, unlocks);
}

int32_t StandInMainSceneReads::GetSkillPointTotal(userdata::MainCharacterData& hero) {
    const userdata::CharacterSkillData* skills = hero.GetCharacterSkillData();
    // Level and bonus points need the skill record, but purchased ones do not: 10 by level, 2
    // bonus and 3 bought make 15, or 3 without the record.
    const int32_t earned = skills != nullptr ? skills->pointBylevel + skills->pointBonus : 0;
    return earned + hero.GetSkillPointPurchased();
}

int32_t StandInMainSceneReads::GetSkillPointRemaining(userdata::MainCharacterData& hero, int32_t) {
    return GetSkillPointTotal(hero);
}

ArenaEntries StandInMainSceneReads::GetArenaEntries(userdata::MainCharacterData& hero) {
    userdata::BaseKeyData& entries = hero.GetDuelArenaData().entryData;
    // The counter can hold part of an entry, so 3.7 shows as 3 usable ones.
    return {static_cast<int32_t>(std::floor(entries.CurrentKeyNow())), entries.maxKey, entries.GetTimeToRecoveryNewKey()};
}

int64_t StandInMainSceneReads::GetDoubleExpBuffTimeRemaining(userdata::MainCharacterData& hero) {
    const userdata::DoubleExpBoughtData& bought = hero.GetDoubleExpBoughtData();
    if (bought.timePurchased <= 0) return 0;
    // The duration is in days and is widened before multiplying, since 24856 days in seconds
    // already exceed int32. Bought at 1000 for 2 days, the buff ends at 173800; at 173000 it has
    // 800 seconds left.
    const int64_t end = static_cast<int64_t>(bought.timePurchased) + static_cast<int64_t>(bought.duration) * kSecondsPerDay;
    return std::max<int64_t>(0, end - helpers::TimeUtils::CurrentTimeInSecond());
}

bool StandInMainSceneReads::TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) {
    const userdata::DailyLoginData* login = hero.GetDailyLoginData();
    return login != nullptr && helpers::TimeUtils::IsThroughNewDay(login->lastTimeClaim);
}

bool StandInMainSceneReads::IsCharacterAvailable(std::string_view code) {
    constexpr std::array<std::string_view, 4> kAvailable{"Daz", "Ruzoz", "Dorav", "Mount"};
    // The match is exact, including case: "daz" is not available.
    return std::find(kAvailable.begin(), kAvailable.end(), code) != kAvailable.end();
}

bool StandInMainSceneReads::AccountHasHeroOfGroup(int32_t groupId) {
    // Only the current hero is compared, and without one the answer is false.
    const userdata::MainCharacterData* current = GetMainCharacterData();
    return current != nullptr && current->groupId == groupId;
}

}  // namespace app
