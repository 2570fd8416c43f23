#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/effects/EffectPool.h"
#include "battle/fighter/FighterModifierEntity.h"
#include "battle/fighter/FighterWorld.h"
#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "support/battle/MovementTestWorld.h"

namespace battle::testing {

// Skill ids classified by listing them.
class ListedSkillTables final : public skills::SkillTables {
public:
    bool IsSignatureSkill(const std::string& id) const override { return signature.contains(id); }
    bool IsPassiveSkill(const std::string& id) const override { return passive.contains(id); }
    bool IsActiveSkill(const std::string& id) const override { return active.contains(id); }
    bool IsMonsterSkill(const std::string& id) const override { return monster.contains(id); }

    std::set<std::string> signature;
    std::set<std::string> passive;
    std::set<std::string> active;
    std::set<std::string> monster;
};

// A fighter's rows: only its basic stats are read, for `beatable`.
class PortFighterRows final : public config::AbsHeroData {
public:
    // Group 1, sub-id 1 unless told.
    explicit PortFighterRows(int32_t groupId = 1, int32_t subId = 1);
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basicStats; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }

private:
    std::shared_ptr<config::HeroBasicStats> basicStats;
};

// A battle world of fighters built by hand as the battle builds them, seen
// through the battle's fighter world: each stands on the test map's ground
// (movement, mediator over a model, events, status) with health and attack
// from a stat block (by default: health 1000, attack 100, defence 50, magic
// resistance 20, damage reduction 0.1, magic barrier 4, dodge 0.05, critical
// chance 0.1, critical damage 1.5, skill critical chance 0.2, skill critical
// damage 2, skill damage 0.3, knockback weight 2, knockdown weight 3), no
// stats cap and a maximum run speed of 20. The effect pool pools "Fx/Spark".
class FighterPortWorld {
public:
    using Fill = std::function<void(config::EntityAbilities&)>;

    FighterPortWorld();

    // The stat block is the default one, then changed by fill.
    core::Entity& AddFighter(platform::engine::Vector3 position, const Fill& fill = {});
    FighterModifierEntity& Port(const core::Entity& fighter);
    HealthComponent& Health(core::Entity& fighter);

    MovementTestWorld battle;
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::vector<skills::EffectEditorInfo> effectEntries;
    skills::HackToolsForEffector effectTable{effectEntries};
    ListedSkillTables tables;
    std::shared_ptr<EffectPool> effects;
    FighterWorld fighters;

private:
    PortFighterRows rows;
};

}  // namespace battle::testing
