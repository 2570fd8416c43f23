#pragma once

#include <functional>

#include "app/ports/GameFeatureUnlockContext.h"
#include "app/ports/MainSceneReadsPort.h"

namespace app {

// The hub's reads until their features land: the unlock rules of
// helpers::FeatureUtils over the game's unlock context; from the hero's records, the
// skill points earned by level, bonus and purchase (none spent yet), the
// arena entries on the hero's entry counter, the double-experience buff from
// its purchase time and length in days, and the daily login claimable once a
// new day began since the last claim. No achievement can be claimed and no
// skill is newly unlocked; the first four hero codes can be chosen, and the
// account's heroes are the current one.
class StandInMainSceneReads final : public MainSceneReadsPort {
public:
    StandInMainSceneReads(std::function<userdata::MainCharacterData*()> hero, GameFeatureUnlockContext::Sources unlocks)
        : hero(std::move(hero)), unlocks(std::move(unlocks)) {}

    userdata::MainCharacterData* GetMainCharacterData() override { return hero ? hero() : nullptr; }
    bool IsUnlockFeature(helpers::FeatureName feature) override;
    int32_t GetLevelUnlock(helpers::FeatureName feature) override;
    std::string GetMapUnlockName(helpers::FeatureName feature) override;
    int32_t GetSkillPointRemaining(userdata::MainCharacterData& hero, int32_t preset) override;
    int32_t GetSkillPointTotal(userdata::MainCharacterData& hero) override;
    ArenaEntries GetArenaEntries(userdata::MainCharacterData& hero) override;
    int64_t GetDoubleExpBuffTimeRemaining(userdata::MainCharacterData& hero) override;
    bool TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) override;
    bool IsAchievementClaimable(userdata::MainCharacterData&) override { return false; }
    bool HasNewUnlockedSkills(int32_t) override { return false; }
    bool IsCharacterAvailable(std::string_view code) override;
    bool AccountHasHeroOfGroup(int32_t groupId) override;

private:
    std::function<userdata::MainCharacterData*()> hero;
    GameFeatureUnlockContext unlocks;
};

}  // namespace app
