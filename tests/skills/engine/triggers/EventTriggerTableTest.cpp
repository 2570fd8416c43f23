/*
 * Asks MakeEventTrigger for a trigger once per table row and checks which class comes back. Each
 * row couples a trigger type and a modifier kind with a predicate on the result, so the one
 * parameterised test body serves both the pairs that have a trigger and the pairs that must yield
 * null. No skill is cast and no event is sent: only the choice of class is under test, not the
 * trigger's behaviour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "skills/engine/triggers/ActionTriggers.h"
#include "skills/engine/triggers/BeHitTriggers.h"
#include "skills/engine/triggers/EventTriggerTable.h"
#include "skills/engine/triggers/HitTriggers.h"
#include "skills/engine/triggers/HpDropTriggers.h"
#include "support/skills/TriggerTestFixture.h"

namespace skills {
namespace GAME_FILE_LOCAL {

struct TableCase {
    const char* name;
    TriggerType triggerType;
    ModifierConfigType kind;
    // Type-erased so that rows for different trigger classes fit in one struct. It receives a
    // borrowed pointer, which may be null.
    std::function<bool(const PassiveEventTrigger*)> isExpected;
};

// Compares the runtime type through dynamic_cast. A null pointer casts to null, so a pair that
// makes nothing fails this predicate instead of crashing; a class derived from Trigger would pass.
template <class Trigger>
std::function<bool(const PassiveEventTrigger*)> Is() {
    return [](const PassiveEventTrigger* made) { return dynamic_cast<const Trigger*>(made) != nullptr; };
}

bool IsNone(const PassiveEventTrigger* made) { return made == nullptr; }

class EventTriggerTableTest : public testing::TriggerTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(EventTriggerTableTest, MakesTheTriggerOfTheEventAndKind) {
    TriggerConfig config;
    config.triggerType = GetParam().triggerType;
    // Only the two enums are filled in; the value blocks keep their defaults, so a row can pass
    // only if the choice of class does not need them.
    config.modifierType = GetParam().kind;
    // Must be set before the call below, which dereferences it.
    skill = world.MakeSkill(1.0f);

    const auto made = MakeEventTrigger(config, *skill, Dependencies(triggerWorld, {config}));

    EXPECT_TRUE(GetParam().isExpected(made.get()));
}

using T = TriggerType;
using K = ModifierConfigType;

// The row name becomes the test name suffix, so it must be unique and hold only letters, digits or
// underscores. The last three rows expect null: a kind paired with the wrong event, such as
// HpDropAllIn under OnBeHit, must not fall back to the trigger it has under OnHpDrop.
INSTANTIATE_TEST_SUITE_P(
    Table, EventTriggerTableTest,
    ::testing::Values(
        TableCase{"HitTargetAttackBuff", T::OnHitTarget, K::HitTargetAttackBuff, Is<HitTargetAttackBuffEventTrigger>()},
        TableCase{"HitTargetDealDamage", T::OnHitTarget, K::HitTargetDealDamage, Is<HitTargetDealDamageEventTrigger>()},
        TableCase{"CastBlastWave", T::OnBeHit, K::CastBlastWave, Is<BeHitBlastWaveEventTrigger>()},
        TableCase{"BeCritDmgReductionBuff", T::OnBeHit, K::BeCritDmgReductionBuff,
                  Is<BeCritDmgReductionBuffEventTrigger>()},
        TableCase{"BeHitDefBuff", T::OnBeHit, K::BeHitDefBuff, Is<BeHitDefBuffEventTrigger>()},
        TableCase{"CastReflectAttack", T::OnBeHit, K::CastReflectAttack, Is<TakenDamageReflectEventTrigger>()},
        TableCase{"CastMagicDamageBlockBuff", T::OnBeHit, K::CastMagicDamageBlockBuff,
                  Is<BeMagicHitMagicDamageBlockBuffEventTrigger>()},
        TableCase{"HpDropAttackBuff", T::OnHpDrop, K::HpDropAttackBuff, Is<HpDropAttackBuffEventTrigger>()},
        TableCase{"HpDropUsePotion", T::OnHpDrop, K::HpDropUsePotion, Is<HpDropUsePotionEventTrigger>()},
        TableCase{"HpDropMultipleAttackBuff", T::OnHpDrop, K::HpDropMultipleAttackBuff,
                  Is<HpDropMultipleAttackBuffEventTrigger>()},
        TableCase{"HpDropImmuneBuff", T::OnHpDrop, K::HpDropImmuneBuff, Is<HpDropImmuneBuffEventTrigger>()},
        TableCase{"HpDropHpBuff", T::OnHpDrop, K::HpDropHpBuff, Is<HpDropHpBuffEventTrigger>()},
        TableCase{"HpDropAllIn", T::OnHpDrop, K::HpDropAllIn, Is<HpDropAllInEventTrigger>()},
        TableCase{"BuffByPetStats", T::OnHpDrop, K::BuffByPetStats, Is<HpDropBuffByPetStatsEventTrigger>()},
        TableCase{"DashSpeedBuff", T::OnDashEnd, K::DashSpeedBuff, Is<DashSpeedBuffEventTrigger>()},
        TableCase{"CaskSkillDamageBuff", T::OnCastSkil, K::CaskSkillDamageBuff, Is<CastSkillDamageBuffEventTrigger>()},
        TableCase{"EnterRaidBuff", T::OnEnterRaid, K::EnterRaidBuff, Is<EnterRaidBuffEventTrigger>()},
        TableCase{"KindOfAnotherEvent", T::OnBeHit, K::HpDropAllIn, IsNone},
        TableCase{"PerFrameKind", T::OnHitTarget, K::HitTargetInstantKill, IsNone},
        TableCase{"EventWithoutSkillWideTriggers", T::OnHitWall, K::CastShockwave, IsNone}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skills
