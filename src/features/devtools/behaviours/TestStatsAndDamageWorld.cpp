#include "features/devtools/behaviours/TestStatsAndDamageWorld.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "battle/SeededDraws.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/damage/UnshownDamagePresentation.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/EntityWorld.h"
#include "features/devtools/behaviours/TestStatsAndDamage.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/NoSkillTables.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace features {

// The trial's stand-ins for the battle's fighter rows, tables and modifier
// world.
namespace stats_trial {

// The trial fighter's rows: beatable, its stats given as a block.
class TrialFighterRows final : public config::AbsHeroData {
public:
    TrialFighterRows() : AbsHeroData(1, 1, 1), basicStats(std::make_shared<config::HeroBasicStats>()) {
        basicStats->beatable = true;
    }
    // Null is enough here, because Start passes its own stats block to the components.
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basicStats; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }

private:
    // Held as non-const so the constructor can set beatable, but handed out as const.
    std::shared_ptr<config::HeroBasicStats> basicStats;
};

// No fighter of the trial has a battle entity, so no modifier or heal
// reaches one.
class NoModifierWorld final : public skills::ModifierWorld {
public:
    skills::ModifierEntity* GetEntity(int32_t) override { return nullptr; }
    skills::HackToolsForEffector& EffectTable() override { return effects; }
    const skills::SkillTables& SkillTables() const override { return tables; }
    skills::RunRecord* RunRecord() override { return nullptr; }

private:
    skills::HackToolsForEffector effects{{}};
    skills::NoSkillTables tables;
};


}  // namespace stats_trial

// The member order matters. Members are destroyed in reverse, so the world, with its system and
// components, goes before the draws, modifier world, presentation and rows they were built from.
struct TestStatsAndDamageWorld::Trial {
    battle::SeededDraws random{kSeed};
    stats_trial::NoModifierWorld modifierWorld;
    battle::UnshownDamagePresentation presentation;
    stats_trial::TrialFighterRows rows;
    core::EntityWorld world;
    int32_t fighterId = 0;

    // Needs the fighter that Start creates, with its health component still on it.
    battle::HealthComponent& FighterHealth() {
        return *world.GetEntity(fighterId)->GetComponent<battle::HealthComponent>();
    }
};

TestStatsAndDamageWorld::TestStatsAndDamageWorld() = default;
TestStatsAndDamageWorld::~TestStatsAndDamageWorld() = default;

void TestStatsAndDamageWorld::Start() {
    // The trial lives on the heap, so the world's address lent out below stays the same for as
    // long as the trial exists.
    trial = std::make_unique<Trial>();
    trial->world.SystemManager().SetSystem(
        std::make_unique<battle::DamageCalculationSystem>(
            config::BattleMode::Adventure, true,
            battle::DamageCalculationSystem::Services{trial->random, trial->modifierWorld, trial->presentation}),
        core::GameLoopType::Update, 5);
    // Abilities other than health and attack keep the defaults of the block.
    config::EntityAbilities stats;
    stats.HP = kHealth;
    stats.Atk = kAttack;
    core::Entity& fighter = trial->world.CreateEntity();
    fighter.AddComponent(battle::HealthComponent(trial->rows, stats, nullptr));
    fighter.AddComponent(battle::AttackComponent(trial->rows, stats, nullptr));
    trial->fighterId = fighter.Id();
    // The self-hit component is optional. Without it the world exists but nothing in this class
    // steps it. The pointer it gets is borrowed, and the fighter is passed by id.
    if (auto* selfHit = Owner().GetComponent<TestStatsAndDamage>()) {
        selfHit->world = &trial->world;
        selfHit->entityA = fighter.Id();
    }
}

float TestStatsAndDamageWorld::FighterHealth() const {
    // A const unique_ptr still gives non-const access to what it points to, so this const method
    // can call the Trial's non-const one.
    return trial ? trial->FighterHealth().CurHealth() : 0.0f;
}

void TestStatsAndDamageWorld::OnDevGui(platform::ui::DevGui& gui) {
    if (!trial) return;
    const battle::HealthComponent& health = trial->FighterHealth();
    // lround rounds to the nearest whole number, halves away from zero: 949.5 shows as 950 and
    // 949.4 as 949.
    gui.Label({10, 10, 400, 30}, fmt::format("Trial fighter health: {0} / {1}", std::lround(health.CurHealth()),
                                             std::lround(health.MaxHealth())));
}

}  // namespace features
