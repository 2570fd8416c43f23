/*
 * Times the cost of one hit by casting a skill over and over in a single prepared world and
 * dividing by the number of hits. HitBenchWorld builds the fighters, the skill config and the
 * dependencies once, and its Cast then makes a fresh skill, launches the hitboxes and runs every
 * step. HitsOfOneCast makes one uncounted cast first, so whatever the world sets up on first use
 * stays out of the figures. The three benchmarks differ only in the two flags they hand down to
 * Cast.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "platform/json/Mapper.h"
#include "core_AllocationCounter.h"
#include "skills_QuietEnvironment.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/HitPipelineDoubles.h"

// The hit pipeline of a skill whose 50 hitboxes stay on 20 enemies for 500
// battle steps, each hitbox hitting every enemy every step: a frame whose
// status effects ride on the first hit only, beside one that attaches a
// stun, a knockback and a burn anew at every hit, and the same frame of a
// skill that keeps on each hit only the status effect at its frame's
// position.
namespace GAME_FILE_LOCAL {

using namespace skills;
using skills::testing::HitTestSkill;
using skills::testing::PlacedProjectile;

constexpr int kHitboxes = 50;
constexpr int kTargets = 20;
constexpr int kSteps = 500;

// Plays two parts: it owns all that the skill works with, and it is itself the environment handed
// to Dependencies, so character lookups by id come back to FindCharacter. It must therefore
// outlive every skill made from its dependencies.
class HitBenchWorld : public bench::QuietEnvironment {
public:
    HitBenchWorld() : QuietEnvironment(draws) {
        RegisterBuffConfigTypes();
        config->skillStatsId = "1_1_1001";
        ModifierConfig stun;
        stun.modifierType = static_cast<int32_t>(records::ModifierType::Stun);
        config->modifierConfigs.push_back(std::move(stun));
        ModifierConfig burn;
        burn.modifierType = static_cast<int32_t>(records::ModifierType::Burn);
        // The burn's settings travel as JSON text inside the modifier, here those of a default
        // BurnBuffConfig. The stun above carries no such text.
        burn.configString = platform::json::Write(BuffConfigJsonWrapper(std::make_unique<BurnBuffConfig>()));
        config->modifierConfigs.push_back(std::move(burn));
        caster = &fighters.CharacterOf(fighters.Fighter("hero", {0.0f, 0.0f, 0.0f}));
        // Puts the enemies at x = 1.0, 1.1 and so on up to 2.9. The entity list and the character
        // list are filled in the same order, one for draining damage and the other for passing
        // targets to the skill.
        for (int i = 0; i < kTargets; ++i) {
            core::Entity& enemy = fighters.Fighter("monster", {1.0f + static_cast<float>(i) * 0.1f, 0.0f, 0.0f});
            targetEntities.push_back(&enemy);
            targets.push_back(&fighters.CharacterOf(enemy));
        }
        // Built last, once the config holds both modifiers, since it takes that config along with
        // pointers to the members and to this object.
        dependencies = std::make_unique<Dependencies>(
            SkillData(1.0f, 0.0f, config::DamageType::Physical, true, config,
                                              SkillData::ExtraStats{}),
            nullptr, nullptr, &fighters.entities, &monsters, this, &buffs, nullptr, adjustment, nullptr, nullptr,
            nullptr, nullptr, nullptr);
    }

    // Searches the enemies only, so the caster's id gives null just as an unknown id does.
    Character* FindCharacter(int32_t id) override {
        for (Character* target : targets) {
            if (target->Id() == id) return target;
        }
        return nullptr;
    }

    // One cast: every hitbox touches every enemy, then hits them all each
    // step; the damage system's share is taking the requests off. With
    // frameOrdered, each hit keeps the second status effect only.
    void Cast(bool firstHitOnly, bool frameOrdered = false) {
        // A new skill for each cast, so hit records from the last one can't turn first hits into
        // repeated ones. The dependencies are reused.
        HitTestSkill skill(*dependencies);
        FrameOrderedModifierSelection selection("1_1_1004");
        const EventFrame firstFrame(EventType::Damage, 0.0f);
        skill.OnCast(*caster);
        DamageFields fields;
        fields.projectileType = ProjectileType::Melee;
        fields.shouldTriggerOnHitTarget = true;
        fields.shouldTriggerOnHitTargetWithFirstHitOnly = firstHitOnly;
        // The knockback comes from the frame's hitbox, while the stun and the burn come from the
        // skill config.
        std::vector<ModifierConfig> hitboxRules(1);
        hitboxRules[0].modifierType = static_cast<int32_t>(records::ModifierType::Knockback);
        fields.hitboxModifiers = HitboxModifiers(std::make_shared<const ModifierConfigList>(std::move(hitboxRules)), nullptr);
        auto made = EventFrame::OfDamageWithMeleeProjectile(0.0f, std::move(fields), MeleeDamageFields{});
        // Taken before the frame is moved into the skill. Moving the unique_ptr leaves the frame
        // where it is, so this reference stays good while the skill keeps the frame.
        EventFrame& ef = *made;
        skill.AddEventFrame(std::move(made));
        if (frameOrdered) {
            // The order matters: firstFrame takes the first position and ef the second, which is
            // what makes hits of ef keep the second effect.
            selection.Remember(firstFrame);
            selection.Remember(ef);
            skill.postModifierInfoAddition = [&selection](EventFrame& frame, battle::DamageInfo& hit) {
                selection.KeepModifierOfFrame(frame, hit);
            };
        }
        std::vector<std::shared_ptr<PlacedProjectile>> hitboxes;
        for (int i = 0; i < kHitboxes; ++i) {
            hitboxes.push_back(std::make_shared<PlacedProjectile>(skill, collision, ef, true, false));
            for (Character* target : targets) {
                // Passes the targets one at a time, giving 50 x 20 = 1,000 first-touch calls
                // before the first step.
                Character* const touched[] = {target};
                skill.OnProjectileHitTargetsForFirstTime(*hitboxes.back(), touched);
            }
        }
        for (int step = 0; step < kSteps; ++step) {
            // One call covers all 20 enemies, so a step makes 50 x 20 = 1,000 hits and a cast
            // 500,000.
            for (const auto& hitbox : hitboxes) skill.OnProjectileHitTargets(*hitbox, targets);
            for (core::Entity* enemy : targetEntities) {
                // Every enemy must have a HealthComponent, as the pointer is used unchecked.
                // Draining at each step keeps requests from piling up across the 500 steps.
                auto& health = *enemy->GetComponent<battle::HealthComponent>();
                while (health.HasPendingDamage()) benchmark::DoNotOptimize(health.PopPendingDamage());
            }
        }
    }

private:
    battle::SeededDraws draws{7};
    skills::testing::FighterEntityWorld fighters;
    skills::testing::NoBuffs buffs;
    skills::testing::NoMonsters monsters;
    skills::testing::NoCollision collision;
    std::shared_ptr<skills::testing::MarkingAdjustment> adjustment = std::make_shared<skills::testing::MarkingAdjustment>();
    std::shared_ptr<SkillConfig> config = std::make_shared<SkillConfig>();
    Character* caster = nullptr;
    std::vector<core::Entity*> targetEntities;
    std::vector<Character*> targets;
    // Declared last so that it is destroyed first, while the members it points to still exist.
    std::unique_ptr<Dependencies> dependencies;
};

void HitsOfOneCast(benchmark::State& state, bool firstHitOnly, bool frameOrdered = false) {
    HitBenchWorld world;
    world.Cast(firstHitOnly, frameOrdered);
    // Read after the warm-up cast, so only allocations of the measured casts count.
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) world.Cast(firstHitOnly, frameOrdered);
    // Converting to double first keeps the product out of integer range limits.
    const double hits = static_cast<double>(state.iterations()) * kHitboxes * kTargets * kSteps;
    // The inverted rate is time per hit: a cast of 100 ms would show as 100 ms / 500,000 = 200 ns.
    state.counters["hit"] = benchmark::Counter(hits, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/hit"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) / hits;
}

void BM_HitPipelineFirstHitOnly(benchmark::State& state) { HitsOfOneCast(state, true); }
void BM_HitPipelineEveryHitWithStatusRecords(benchmark::State& state) { HitsOfOneCast(state, false); }
void BM_HitPipelineEveryHitFrameOrdered(benchmark::State& state) { HitsOfOneCast(state, false, true); }

BENCHMARK(BM_HitPipelineFirstHitOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitPipelineEveryHitWithStatusRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitPipelineEveryHitFrameOrdered)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
