#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/input/InputLogDataComponent.h"
#include "battle/templates/ArenaTier.h"
#include "config/enums/BattleMode.h"
#include "config/enums/EquipmentEnums.h"
#include "config/fighters/EquipmentSkills.h"
#include "userdata/records/InventoryData.h"

namespace core {
class BlackBoard;
class Entity;
}  // namespace core

namespace userdata {
class MainCharacterData;
class SkillEquippedData;
}  // namespace userdata

namespace battle {

// What an arena duel hands its fighters: both heroes, the opponent's rank and,
// for a replayed duel, the recorded inputs by frame key ("frame_<n>").
struct ArenaModeParameter {
    struct ReplayData {
        // The recorded input log by frame key.
        InputLogDataComponent::InputLog inputs;
    };

    std::shared_ptr<userdata::MainCharacterData> leftData;
    std::shared_ptr<userdata::MainCharacterData> rightData;
    // The opponent's rank: tier, and division from 1 (highest) to 5.
    battle::ArenaTier ArenaTier = battle::ArenaTier::UNDIFINED;
    int32_t ArenaDivision = 5;
    std::optional<ReplayData> ArenaReplayData;

    bool IsReplay() const { return ArenaReplayData.has_value(); }
};

// What the hero templates read of the running battle, its mode and the
// player's saved heroes: the battle mode logic and play state of the
// application shell, the run's data manager, the loadout and relic queries
// of the hero roster and the arena's stat scaling. The dungeon runtime
// implements it and keeps it in the battle blackboard under BLACKBOARD_NAME
// for the battle's length.
class HeroRunData {
public:
    static constexpr std::string_view BLACKBOARD_NAME = "heroRunData";

    virtual ~HeroRunData() = default;

    // The run's entry; throws core::InvalidOperationError when the battle has
    // none.
    static HeroRunData& From(const core::BlackBoard& dungeonBlackBoard);

    // The battle mode logic: the mode and the hero it plays.
    virtual config::BattleMode BattleMode() const = 0;
    virtual std::shared_ptr<userdata::MainCharacterData> MainCharacterData() const = 0;
    // The arena duel's parameter; none outside an arena duel.
    virtual const ArenaModeParameter* ArenaParameter() const = 0;
    // The raid-boss fight's hero; none outside a raid.
    virtual std::shared_ptr<userdata::MainCharacterData> RaidMainCharacterData() const = 0;

    // The run's data manager: whether a boost item was used in this run.
    virtual bool IsUsedBoostItem(userdata::BoostItemType type) const = 0;
    // Empties the play state's duel action and damage logs.
    virtual void ClearDuelLogs() = 0;

    // The hero's loadout for the battle's mode (adventure or arena).
    virtual userdata::SkillEquippedData& GetSkillEquippedData(userdata::MainCharacterData& hero) = 0;
    // The equipped active skill numbers of the mode's preset whose stat
    // exists and whose unlock level the hero has reached, in loadout order.
    virtual std::vector<int32_t> GetListActiveSkillEquipped(userdata::MainCharacterData& hero) = 0;
    // The relic skills of the hero's equipped relics, each once, in
    // equipment order, with their charge use.
    virtual std::vector<config::ChargedAncientSkill> GetListAncientSkillEquipped(userdata::MainCharacterData& hero) = 0;
    // Whether the hero shows the visual of its equipped piece of that type.
    virtual bool IsEnableVisual(userdata::MainCharacterData& hero, config::EquipmentType type) = 0;

    // The arena's stat scaling: the tier's health, defence and attack
    // multipliers of the own side, or of the opponent's for an enemy.
    virtual void ArenaStatModify(core::Entity& entity, bool isEnemy, ArenaTier tier) = 0;
};

}  // namespace battle
