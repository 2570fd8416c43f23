#pragma once

#include <memory>
#include <vector>

#include "battle/templates/HeroRunData.h"
#include "userdata/SkillEquippedData.h"

namespace battle {

// What an adventure, tower, challenge, raid or trial run's hero templates
// read of the player's hero: the hero itself and the loadout of one preset
// (the adventure's, PVE, unless a trial tries another); in a raid it is also
// the raid's hero. Arena duels have their own run data; here there is no
// duel.
class AdventureHeroRunData final : public HeroRunData {
public:
    // The hero outlives the run data.
    explicit AdventureHeroRunData(std::shared_ptr<userdata::MainCharacterData> hero,
                                  config::BattleMode battleMode = config::BattleMode::Adventure,
                                  userdata::Preset preset = userdata::Preset::PVE);

    config::BattleMode BattleMode() const override;
    std::shared_ptr<userdata::MainCharacterData> MainCharacterData() const override { return hero; }
    const ArenaModeParameter* ArenaParameter() const override { return nullptr; }
    std::shared_ptr<userdata::MainCharacterData> RaidMainCharacterData() const override {
        return battleMode == config::BattleMode::RaidBoss ? hero : nullptr;
    }
    // The game has no boost items to spend before a run yet.
    bool IsUsedBoostItem(userdata::BoostItemType) const override { return false; }
    void ClearDuelLogs() override {}
    userdata::SkillEquippedData& GetSkillEquippedData(userdata::MainCharacterData& mainCharacterData) override;
    // The skills equipped in the run's loadout, in slot order.
    std::vector<int32_t> GetListActiveSkillEquipped(userdata::MainCharacterData& mainCharacterData) override;
    // The charged skills of the worn relics, in slot order, each once.
    std::vector<config::ChargedAncientSkill> GetListAncientSkillEquipped(userdata::MainCharacterData& hero) override;
    bool IsEnableVisual(userdata::MainCharacterData& hero, config::EquipmentType type) override;
    // Adventure fighters keep their table stats: nothing is scaled.
    void ArenaStatModify(core::Entity&, bool, ArenaTier) override {}

private:
    std::shared_ptr<userdata::MainCharacterData> hero;
    config::BattleMode battleMode;
    userdata::Preset preset;
};

}  // namespace battle
