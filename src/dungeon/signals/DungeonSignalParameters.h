#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/DungeonLoseReason.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace userdata {
struct ItemInfo;
}

namespace dungeon {

// What a mode's loss logic asks of the lose popup.
struct ShowDungeonLosePopupParameters {
    battle::DungeonLoseReason Reason = battle::DungeonLoseReason::MainCharacterDeath;
    // The popup offers the rewarded video.
    bool enableVideo = false;
};

// A picked-up item for the pickup popup, and what runs when the popup hides.
struct DungeonPickupParameters {
    std::shared_ptr<const userdata::ItemInfo> itemInfo;
    std::function<void()> onHide;
};

struct OnUsedAncientSkillParams {
    std::string skillId;
};

// The win popup's rewarded-video bonuses.
enum class BonusItemType : int32_t { Exp = 0, Soul = 1, Item = 2 };

constexpr auto EnumNames(BonusItemType) {
    using E = BonusItemType;
    return helpers::MakeEnumNames<E>("BonusItemType", {{E::Exp, "Exp"}, {E::Soul, "Soul"}, {E::Item, "Item"}});
}

// The skill buttons of the battle controls.
enum class ButtonSkillType : int32_t { Skill1 = 0, Skill2 = 1, Skill3 = 2, Ultimate = 3, Ancient1 = 4, Ancient2 = 5 };

constexpr auto EnumNames(ButtonSkillType) {
    using E = ButtonSkillType;
    return helpers::MakeEnumNames<E>("ButtonSkillType", {
        {E::Skill1, "Skill1"},
        {E::Skill2, "Skill2"},
        {E::Skill3, "Skill3"},
        {E::Ultimate, "Ultimate"},
        {E::Ancient1, "Ancient1"},
        {E::Ancient2, "Ancient2"},
    });
}

// An arena duel's standing before and after, for the win and lose popups.
struct ArenaResultData {
    userdata::ArenaTier TierBefore = userdata::ArenaTier::UNDIFINED;
    userdata::ArenaDivision DivisionBefore = userdata::ArenaDivision::ONE;
    int32_t starBefore = 0;
    int32_t starChanged = 0;
    userdata::ArenaTier TierAfter = userdata::ArenaTier::UNDIFINED;
    userdata::ArenaDivision DivisionAfter = userdata::ArenaDivision::ONE;
    int32_t rankAfter = 0;
    int32_t battleTime = 0;

    // The win popup shows a win streak: more than one star won, below the
    // champion tier.
    bool ShowsWinStreak() const { return TierBefore != userdata::ArenaTier::CHAMPION && starChanged > 1; }
};

}  // namespace dungeon
