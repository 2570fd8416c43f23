#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/templates/AdventureHeroRunData.h"
#include "battle/templates/HeroRunData.h"

namespace config {
class ArenaConfig;
}

namespace dungeon {

// What a duel's hero templates read: the duel's parameter, the player's
// hero (the left one) and the loadout of the PVP preset for either hero,
// and the arena's stat scaling by the opponent's tier.
class ArenaHeroRunData final : public battle::HeroRunData {
public:
    // The parameter and table are shared with the mode; a missing one
    // throws "{0} is null". clearDuelLogs empties the play state's duel
    // logs (none: nothing to empty).
    ArenaHeroRunData(std::shared_ptr<const battle::ArenaModeParameter> parameter,
                     std::shared_ptr<const config::ArenaConfig> arenaConfig, std::function<void()> clearDuelLogs = {});

    config::BattleMode BattleMode() const override { return config::BattleMode::Arena; }
    std::shared_ptr<userdata::MainCharacterData> MainCharacterData() const override { return parameter->leftData; }
    const battle::ArenaModeParameter* ArenaParameter() const override { return parameter.get(); }
    std::shared_ptr<userdata::MainCharacterData> RaidMainCharacterData() const override { return nullptr; }
    // A duel spends no boost item.
    bool IsUsedBoostItem(userdata::BoostItemType) const override { return false; }
    void ClearDuelLogs() override;
    userdata::SkillEquippedData& GetSkillEquippedData(userdata::MainCharacterData& hero) override;
    std::vector<int32_t> GetListActiveSkillEquipped(userdata::MainCharacterData& hero) override;
    std::vector<config::ChargedAncientSkill> GetListAncientSkillEquipped(userdata::MainCharacterData& hero) override;
    bool IsEnableVisual(userdata::MainCharacterData& hero, config::EquipmentType type) override;
    // Once per fighter, before any modifier: health (the current health
    // too), base defence and base attack times the tier row's multipliers
    // of the fighter's side (20 for a tier the table lacks).
    void ArenaStatModify(core::Entity& entity, bool isEnemy, battle::ArenaTier tier) override;

private:
    std::shared_ptr<const battle::ArenaModeParameter> parameter;
    std::shared_ptr<const config::ArenaConfig> arenaConfig;
    std::function<void()> clearDuelLogs;
    // The loadout queries of the PVP preset.
    battle::AdventureHeroRunData loadout;
};

}  // namespace dungeon
