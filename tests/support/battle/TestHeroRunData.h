/*
 * Answers the battle's questions about a hero's run from public fields that a test sets directly,
 * and notes two of the calls made on it so the test can check them. The getters read the fields at
 * each call, so a change takes effect from the next question on. The hero arguments are ignored.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "battle/templates/HeroRunData.h"
#include "core/ecs/Entity.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"

namespace battle::testing {

// The run as the dungeon would answer it, with every answer settable; every
// hero shares the loadout (actives 1001 and 1003 unless changed).
class TestHeroRunData final : public HeroRunData {
public:
    config::BattleMode BattleMode() const override { return mode; }
    std::shared_ptr<userdata::MainCharacterData> MainCharacterData() const override { return hero; }
    // Null while arena is empty; otherwise a pointer into this object, which must not be used
    // after arena is reset.
    const ArenaModeParameter* ArenaParameter() const override { return arena ? &*arena : nullptr; }
    std::shared_ptr<userdata::MainCharacterData> RaidMainCharacterData() const override { return raidHero; }
    // Any type other than AutoTicket is answered false, whatever the flag says.
    bool IsUsedBoostItem(userdata::BoostItemType type) const override {
        return autoTicket && type == userdata::BoostItemType::AutoTicket;
    }
    void ClearDuelLogs() override { ++duelLogClears; }
    // Hands out the field itself, so a change made through one hero's reference is seen by all
    // heroes.
    userdata::SkillEquippedData& GetSkillEquippedData(userdata::MainCharacterData&) override { return loadout; }
    std::vector<int32_t> GetListActiveSkillEquipped(userdata::MainCharacterData&) override { return actives; }
    std::vector<config::ChargedAncientSkill> GetListAncientSkillEquipped(userdata::MainCharacterData&) override {
        return ancients;
    }
    bool IsEnableVisual(userdata::MainCharacterData&, config::EquipmentType) override { return false; }
    // Only records the call, in order; the entity's stats stay as they are.
    void ArenaStatModify(core::Entity& entity, bool isEnemy, ArenaTier tier) override {
        statModifies.emplace_back(entity.Id(), isEnemy, tier);
    }

    config::BattleMode mode = config::BattleMode::Adventure;
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    std::optional<ArenaModeParameter> arena;
    // Null until a test sets it, unlike hero, which starts as a default object.
    std::shared_ptr<userdata::MainCharacterData> raidHero;
    bool autoTicket = false;
    int duelLogClears = 0;
    userdata::SkillEquippedData loadout;
    std::vector<int32_t> actives{1001, 1003};
    std::vector<config::ChargedAncientSkill> ancients;
    std::vector<std::tuple<int32_t, bool, ArenaTier>> statModifies;
};

}  // namespace battle::testing
