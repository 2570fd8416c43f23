#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "userdata/RewardReason.h"

namespace userdata {
class MainCharacterData;
}

namespace app {

// What the level-up asks of the skill loadouts and the hero roster.
class HeroRosterPort {
public:
    virtual ~HeroRosterPort() = default;
    // Skill points earned by the current hero.
    virtual void AddCharacterSkillPoint(int32_t value, userdata::RewardReason reason) = 0;
    // Fills the empty active-skill slots of the PVE, then the PVP preset with
    // the skills the hero's level unlocks.
    virtual void AutoGenerateActiveSkillEquipped(userdata::MainCharacterData& hero) = 0;
    // The active, signature and passive skills unlocked by the levels after
    // levelBefore up to levelAfter, joined in that order.
    virtual std::vector<std::string> GetNewSkillUnlocked(userdata::MainCharacterData& hero, int32_t levelBefore,
                                                         int32_t levelAfter) = 0;
    // Queues the new-skill notice.
    virtual void AddNewSkillNotice(std::vector<std::string> skills) = 0;
    // Marks the level range for the level-up notice and the skill screens.
    virtual void RecordLevelUp(int32_t levelBefore, int32_t levelAfter) = 0;
};

}  // namespace app
