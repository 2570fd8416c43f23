#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "helpers/FeatureName.h"

namespace userdata {
class MainCharacterData;
}

namespace app {

// The arena entries a hero has: left, the most, and the seconds until the
// next one comes back (0 when full).
struct ArenaEntries {
    int32_t remaining = 0;
    int32_t max = 0;
    int32_t secondsToNext = 0;
};

// What the hub's resource bar and button badges read of the skill, arena,
// shop, live-event and hero-roster features.
class MainSceneReadsPort {
public:
    virtual ~MainSceneReadsPort() = default;
    // The account's current hero; null without one.
    virtual userdata::MainCharacterData* GetMainCharacterData() = 0;
    // The feature-unlock rules: unlocked, the level that unlocks it and the
    // name of the world-map node still to clear (empty when none).
    virtual bool IsUnlockFeature(helpers::FeatureName feature) = 0;
    virtual int32_t GetLevelUnlock(helpers::FeatureName feature) = 0;
    virtual std::string GetMapUnlockName(helpers::FeatureName feature) = 0;
    // Unspent skill points of the preset (0 PVE), and bought plus earned ones.
    virtual int32_t GetSkillPointRemaining(userdata::MainCharacterData& hero, int32_t preset) = 0;
    virtual int32_t GetSkillPointTotal(userdata::MainCharacterData& hero) = 0;
    virtual ArenaEntries GetArenaEntries(userdata::MainCharacterData& hero) = 0;
    // Today's daily-login reward can be claimed.
    virtual bool TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) = 0;
    // Some achievement can be claimed.
    virtual bool IsAchievementClaimable(userdata::MainCharacterData& hero) = 0;
    // Skills of the kind (0 active, 1 signature, 2 passive) newly unlocked
    // and not yet seen.
    virtual bool HasNewUnlockedSkills(int32_t kind) = 0;
    // Whether a hero code (Daz, Ruzoz, Dorav, Mount, Char5) can be chosen.
    virtual bool IsCharacterAvailable(std::string_view code) = 0;
    // Some hero record of the account belongs to the hero group.
    virtual bool AccountHasHeroOfGroup(int32_t groupId) = 0;
};

}  // namespace app
