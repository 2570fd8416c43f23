#pragma once

#include <cstdint>
#include <vector>

#include "userdata/records/ItemInfo.h"

namespace config {
class LevelUpRewardConfig;
}
namespace dungeon {
class HeroProgress;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// What the level-up popup shows of a pending level-up: the new level, the
// hero's attack, defence and health with its equipment at both levels, and
// the rewards of the levels gained.
struct CharacterLevelUpSummary {
    struct Stats {
        int64_t attack = 0;
        int64_t defence = 0;
        int64_t hp = 0;
        friend bool operator==(const Stats&, const Stats&) = default;
    };

    int32_t levelAfter = 0;
    Stats before;
    Stats after;
    // Every gained level's crystals, stamina and souls summed by kind, in the
    // order the kinds first come, then one skill point per level.
    std::vector<userdata::ItemInfo> rewards;

    // Without the hero's fighter data the stats stay 0 (logged); without
    // the reward table only the skill points are listed.
    static CharacterLevelUpSummary Of(userdata::MainCharacterData& hero, int32_t levelBefore, int32_t levelAfter,
                                      dungeon::HeroProgress* progress, const config::LevelUpRewardConfig* rewards);
};

}  // namespace app
