/*
 * Checks that a skill with several status effects hands them out by position: its first damage
 * frame applies the first configured effect, its second frame the second. The fixture configures a
 * stun and then a knockback, and the tests cast two hitboxes 0.2 s apart at a monster in front of
 * the caster. The effects are read back from the damage waiting in the monster's health component,
 * so no damage has to be resolved first.
 */
#include "skills/heroes/Character1Skill4.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "support/skills/HitPipelineTestWorld.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// A hit box in front of the caster that lives a tenth of a second, hits
// once and attaches the skill's status effects to its hits.
std::unique_ptr<EventFrame> EffectCarryingHitbox(float at) {
    DamageFields fields;
    fields.projectileType = ProjectileType::Melee;
    fields.timeToLive = 0.05f;
    fields.shouldTriggerOnHitTarget = true;
    fields.hitboxParams = HitboxParams(0, -1, 0, 5, true, false);
    fields.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {-1.0f, 0.5f}, false);
    MeleeDamageFields melee;
    melee.meleeDimension = {2.0f, 1.0f};
    // A single hit for each hitbox lets the tests read one entry in the result as one damage
    // frame.
    melee.meleeNumberOfHit = 1;
    auto frame = EventFrame::OfDamageWithMeleeProjectile(at, std::move(fields), std::move(melee));
    frame->Damage()->SetProjectileCount(1);
    return frame;
}

// The kinds each hit on the monster carries, "stun" and "knockback" with a
// count each, oldest hit first.
std::vector<std::string> KindsOfHits(core::Entity& monster) {
    auto& health = *monster.GetComponent<battle::HealthComponent>();
    // Reading empties the queue, so a second call reports only the hits made since the first. The
    // newest hit is popped first, and inserting each one at the front restores the order in which
    // they landed.
    std::vector<battle::DamageInfo> hits;
    while (health.HasPendingDamage()) hits.insert(hits.begin(), health.PopPendingDamage());
    std::vector<std::string> kinds;
    for (const battle::DamageInfo& hit : hits) {
        kinds.push_back("stun " + std::to_string(hit.stunInfos.size()) + " knockback " +
                        std::to_string(hit.knockbackInfos.size()));
    }
    return kinds;
}

class Character1Skill4Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    Character1Skill4Test() {
        // The order of these two rules is what the tests rely on: the stun at position 0 belongs
        // to the first frame, the knockback at position 1 to the second.
        config->modifierConfigs.push_back(testing::HitRule(TriggerType::OnHitTarget, records::ModifierType::Stun));
        config->modifierConfigs.push_back(testing::HitRule(TriggerType::OnHitTarget, records::ModifierType::Knockback));
    }
};

TEST_F(Character1Skill4Test, EachDamageFrameAppliesTheStatusEffectAtItsOwnPosition) {
    core::Entity& monster = Monster({-1.0f, 0.0f, 0.0f});
    auto& skill4 = Cast<Character1Skill4>(testing::FramesOf(EffectCarryingHitbox(0.0f), EffectCarryingHitbox(0.2f)));
    // Five steps of 20 ms reach 0.1 s, before the second hitbox at 0.2 s; the ten steps further
    // down reach 0.3 s, after it.
    Step(5);
    EXPECT_EQ(KindsOfHits(monster), (std::vector<std::string>{"stun 1 knockback 0"})) << "the first frame stuns";
    Step(10);
    EXPECT_EQ(KindsOfHits(monster), (std::vector<std::string>{"stun 0 knockback 1"}))
        << "the second frame only knocks back";
    EXPECT_EQ(skill4.ProcessedEventFrames().size(), 2u);
}

TEST_F(Character1Skill4Test, AFrameBeyondTheConfiguredEffectsKeepsEveryEffectOfItsHits) {
    // Only the stun is left, so the second frame, at position 1, has no effect of its own. It then
    // filters nothing, and both hits carry the stun. This has to happen before the cast.
    config->modifierConfigs.pop_back();
    core::Entity& monster = Monster({-1.0f, 0.0f, 0.0f});
    Cast<Character1Skill4>(testing::FramesOf(EffectCarryingHitbox(0.0f), EffectCarryingHitbox(0.2f)));
    Step(15);
    EXPECT_EQ(KindsOfHits(monster), (std::vector<std::string>{"stun 1 knockback 0", "stun 1 knockback 0"}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
