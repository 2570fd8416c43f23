#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/RewardReason.h"

namespace userdata {
class MainCharacterData;
}

namespace ui {

// What the level-up, the hub's resource bar and badges ask of the skill
// loadouts and the hero roster.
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

    // The account's current hero; null without one.
    virtual userdata::MainCharacterData* GetMainCharacterData() = 0;
    // Unspent skill points of the preset (0 PVE), and bought plus earned ones.
    virtual int32_t GetSkillPointRemaining(userdata::MainCharacterData& hero, int32_t preset) = 0;
    virtual int32_t GetSkillPointTotal(userdata::MainCharacterData& hero) = 0;
    // Skills of the kind (0 active, 1 signature, 2 passive) newly unlocked
    // and not yet seen.
    virtual bool HasNewUnlockedSkills(int32_t kind) = 0;
    // Whether a hero code (Daz, Ruzoz, Dorav, Mount, Char5) can be chosen.
    virtual bool IsCharacterAvailable(std::string_view code) = 0;
    // Some hero record of the account belongs to the hero group.
    virtual bool AccountHasHeroOfGroup(int32_t groupId) = 0;
};

}  // namespace ui
