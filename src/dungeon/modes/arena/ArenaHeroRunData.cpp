/*
 * Answers hero template queries for a duel by forwarding them to a loadout helper built on the
 * left hero and the PVP preset, and scales a fighter's stats by tier. The loadout takes the hero
 * as an argument, so the same helper serves either side. Construction validates the duel and then
 * the table, which lets the later methods use both unchecked.
 */
#include "dungeon/modes/arena/ArenaHeroRunData.h"

#include <utility>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace dungeon {

namespace {

// Runs from the initializer list, before the constructor body, so the null check has to sit here
// ahead of the first dereference.
std::shared_ptr<userdata::MainCharacterData> LeftOf(const std::shared_ptr<const battle::ArenaModeParameter>& parameter) {
    core::NotNullReference::Check(parameter.get(), "ArenaModeParameter");
    return parameter->leftData;
}

}  // namespace

ArenaHeroRunData::ArenaHeroRunData(std::shared_ptr<const battle::ArenaModeParameter> duel,
                                   std::shared_ptr<const config::ArenaConfig> table, std::function<void()> clearLogs)
    : parameter(std::move(duel)),
      arenaConfig(std::move(table)),
      clearDuelLogs(std::move(clearLogs)),
      loadout(LeftOf(parameter), config::BattleMode::Arena, userdata::Preset::PVP) {
    core::NotNullReference::Check(arenaConfig.get(), "ArenaConfig");
}

void ArenaHeroRunData::ClearDuelLogs() {
    // Calling an empty std::function would throw, so an absent callback makes this a no-op.
    if (clearDuelLogs) clearDuelLogs();
}

userdata::SkillEquippedData& ArenaHeroRunData::GetSkillEquippedData(userdata::MainCharacterData& hero) {
    return loadout.GetSkillEquippedData(hero);
}

std::vector<int32_t> ArenaHeroRunData::GetListActiveSkillEquipped(userdata::MainCharacterData& hero) {
    return loadout.GetListActiveSkillEquipped(hero);
}

std::vector<config::ChargedAncientSkill> ArenaHeroRunData::GetListAncientSkillEquipped(userdata::MainCharacterData& hero) {
    return loadout.GetListAncientSkillEquipped(hero);
}

bool ArenaHeroRunData::IsEnableVisual(userdata::MainCharacterData& hero, config::EquipmentType type) {
    return loadout.IsEnableVisual(hero, type);
}

void ArenaHeroRunData::ArenaStatModify(core::Entity& entity, bool isEnemy, battle::ArenaTier tier) {
    // The tier is cast by number, so both ArenaTier enums must keep matching values.
    const config::ArenaScalePowerByTierInfo row =
        arenaConfig->GetArenaScalePowerByTierInfo(static_cast<userdata::ArenaTier>(tier));
    const auto hp = static_cast<float>(isEnemy ? row.opponentHpMultiplier : row.hpMultiplier);
    const auto def = static_cast<float>(isEnemy ? row.opponentDefMultiplier : row.defMultiplier);
    const auto atk = static_cast<float>(isEnemy ? row.opponentAttackMultiplier : row.attackMultiplier);
    if (auto* health = entity.GetComponent<battle::HealthComponent>()) {
        // The base is rebuilt from the current maximum: 1000 with a multiplier of 20 becomes
        // 20000. A second call would multiply again. The maximum is set before the current health,
        // which is read back from it.
        health->originalMaxHealth = hp * health->MaxHealth();
        health->SetMaxHealth(health->originalMaxHealth);
        health->SetCurHealth(health->MaxHealth());
        health->originalDef = def * health->originalDef;
        health->SetCurDef(health->originalDef);
    }
    if (auto* attack = entity.GetComponent<battle::AttackComponent>()) {
        attack->originalAttackDamage = atk * attack->originalAttackDamage;
        attack->SetCurAttackDamage(attack->originalAttackDamage);
    }
}

}  // namespace dungeon
