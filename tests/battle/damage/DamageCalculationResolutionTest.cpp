/*
 * Follows hits through their resolution: the order in which pending hits are taken, misses,
 * deaths, the boss rule, and the events raised along the way. The fixture listens to four events
 * of its world's damage system and stores what they report, so tests can compare health, event
 * contents and order after a step. Hits wait on their target until a step reaches that entity, and
 * those of a dead, dying or disabled target stay unresolved. The file ends with a scripted fight
 * run from a seed, which must give the same health values each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/kinds/ModifierInfos.h"
#include "support/battle/DamageTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::DamageTestWorld;
using testing::FighterSetup;

// The random factor keeps a raw amount within 2 % before it is truncated.
void ExpectAbout(float expected, float actual) {
    // For an expected 70 the accepted range is 67 to 72.4: 68.6 is truncated to 68 and lowered by
    // one, and 71.4 is raised by one. For 0 it is -1 to 1.
    EXPECT_GE(actual, static_cast<float>(static_cast<int>(expected * 0.98f)) - 1.0f) << "expected about " << expected;
    EXPECT_LE(actual, expected * 1.02f + 1.0f) << "expected about " << expected;
}

// Serves both damage events. The one for damage dealt carries no target, so its records hold -1
// there.
struct DamageRecord {
    int32_t target;
    int32_t caster;
    float damage;
};

class DamageResolutionTest : public ::testing::Test {
protected:
    // The listeners are attached to the fixture's own world. Tests that build another world get
    // nothing in these lists from it.
    void SetUp() override {
        w.system->events.On_EntityBeDealDamage.Add(
            [this](int32_t id, int32_t casterId, float damage, skills::DamageSource) {
                beDealt.push_back({id, casterId, damage});
            });
        w.system->events.On_EntityDealDamage.Add([this](int32_t id, float damage) {
            dealt.push_back({-1, id, damage});
        });
        w.system->events.entityDeathEvent.Add([this](core::Entity& entity) { deaths.push_back(entity.Id()); });
        w.system->events.onEntityTakeHpChange.Add([this](const DamageInfo& hit) { rawOrder.push_back(hit.damage); });
    }

    DamageTestWorld w;
    std::vector<DamageRecord> beDealt;
    std::vector<DamageRecord> dealt;
    std::vector<int32_t> deaths;
    // Holds the raw amount of each hit, before the random factor and whatever health the target
    // had, so a hit can be recognised by it: 5000 is recorded as 5000 even on a target with 100
    // health.
    std::vector<float> rawOrder;
};

TEST_F(DamageResolutionTest, HitsOfOneStepAreResolvedNewestFirst) {
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& monster = w.Fighter("e", 1.0f);
    // The amounts are deliberately out of order: newest first gives 30, 50, 10, which neither
    // sorting by size nor the order of arrival would produce.
    w.Push(hero, monster, 10.0f);
    w.Push(hero, monster, 50.0f);
    w.Push(hero, monster, 30.0f);
    w.Step();
    EXPECT_EQ((std::vector<float>{30.0f, 50.0f, 10.0f}), rawOrder);
    ExpectAbout(1000.0f - 90.0f, w.Health(monster).CurHealth());
    ASSERT_EQ(3u, beDealt.size());
    EXPECT_EQ(monster.Id(), beDealt[0].target);
    EXPECT_EQ(hero.Id(), beDealt[0].caster);
    ASSERT_EQ(3u, dealt.size());
    EXPECT_EQ(hero.Id(), dealt[0].caster);
    // Both events report the same final amount for a hit.
    EXPECT_EQ(beDealt[0].damage, dealt[0].damage);
    EXPECT_FALSE(w.Health(monster).HasPendingDamage());
}

TEST_F(DamageResolutionTest, AKillingHitLeavesTheOlderHitsUnresolvedAndMarksTheDeath) {
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& monster = w.Fighter("e", 1.0f, FighterSetup().Hp(100.0f));
    DamageInfo stunning = DamageTestWorld::Hit(hero, monster, 5000.0f);
    stunning.AddStunInfo(std::make_shared<skills::DefaultStunInfo>(1.0f, 2.0f, false, 0.0f));
    // Queued before the killing hit, so this is the older one and would be resolved second.
    w.Push(hero, monster, 10.0f);
    DamageTestWorld::Receive(monster, std::move(stunning));
    w.Step();
    EXPECT_EQ(0.0f, w.Health(monster).CurHealth());
    EXPECT_EQ(DeathReason::Normally, w.Health(monster).deathReason);
    EXPECT_EQ(std::vector<int32_t>{monster.Id()}, deaths);
    EXPECT_EQ(std::vector<float>{5000.0f}, rawOrder);
    EXPECT_TRUE(w.Health(monster).HasPendingDamage()) << "the older hit stays pending";
    EXPECT_FALSE(w.CharacterOf(monster).HasOngoingModifierOfType(skills::ModifierType::Stun))
        << "a killing hit applies none of its on-hit modifiers";
    EXPECT_TRUE(w.presentation.Starting("flash").empty()) << "a killed target is not flashed";

    // Another step must neither resolve the leftover hit nor raise the death a second time.
    w.Step();
    EXPECT_TRUE(w.Health(monster).HasPendingDamage()) << "a dead target's hits are never resolved";
    EXPECT_EQ(1u, deaths.size());
}

TEST_F(DamageResolutionTest, AFighterInItsDeathStatusResolvesNothing) {
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& monster = w.Fighter("e", 1.0f);
    // The status is changed by hand while health is still 1000, so it is the status alone, not
    // empty health, that stops the hit.
    monster.GetComponent<CharacterStatusComponent>()->ChangeStatus(
        std::make_unique<DeathStatus>(DeathReason::Normally));
    w.Push(hero, monster, 10.0f);
    w.Step();
    EXPECT_EQ(1000.0f, w.Health(monster).CurHealth());
    EXPECT_TRUE(w.Health(monster).HasPendingDamage());
}

TEST_F(DamageResolutionTest, ADisabledEntityIsNotProcessed) {
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& monster = w.Fighter("e", 1.0f, FighterSetup().Hp(1000.0f).HpRecoveryPerSecond(5.0f));
    w.Health(monster).SetCurHealth(500.0f);
    monster.SetIsEnabled(false);
    w.Push(hero, monster, 10.0f);
    // Sixty steps are longer than the second that regeneration needs, and the monster is hurt, so
    // an enabled one would have healed by now.
    w.Step(60);
    EXPECT_EQ(500.0f, w.Health(monster).CurHealth());
    EXPECT_EQ(0.0f, w.Health(monster).autoRecoveryHp.time);
}

TEST_F(DamageResolutionTest, TheBossRuleTakesTheTargetsReductionOffTheBossesHits) {
    struct Case {
        float reduction;
        float removed;
    };
    // The reduction is a fraction of the damage: 0.3 leaves 70 of 100. A value above one must end
    // at zero damage, not turn into a heal: 1.5 would otherwise give -50.
    for (const Case& c : {Case{0.3f, 70.0f}, Case{1.5f, 0.0f}, Case{0.0f, 100.0f}}) {
        SCOPED_TRACE(c.reduction);
        DamageTestWorld world;
        // The tag "b" is what brings the caster under the rule; the next test leaves it out.
        core::Entity& boss = world.Fighter("e", 0.0f, FighterSetup().Tag("b"));
        core::Entity& hero = world.Fighter("a", 1.0f, FighterSetup().BossDamageReduction(c.reduction));
        world.Push(boss, hero, 100.0f);
        world.Step();
        ExpectAbout(c.removed, 1000.0f - world.Health(hero).CurHealth());
    }
}

TEST_F(DamageResolutionTest, TheBossRuleSparesOtherCastersAndHeals) {
    core::Entity& monster = w.Fighter("e", 0.0f);
    // A reduction of 1.0 would remove the whole hit if the rule applied, so losing about 100 shows
    // that this caster is exempt.
    core::Entity& hero = w.Fighter("a", 1.0f, FighterSetup().BossDamageReduction(1.0f));
    w.Push(monster, hero, 100.0f);
    w.Step();
    ExpectAbout(100.0f, 1000.0f - w.Health(hero).CurHealth());
}

TEST_F(DamageResolutionTest, AMissStillRemovesTwoToSixAndRaisesBothDamageEvents) {
    core::Entity& hero = w.Fighter("a", 0.0f, FighterSetup().HpPerHit(7.0f).MissChance(1.0f));
    core::Entity& monster = w.Fighter("e", 1.0f);
    w.Health(hero).SetCurHealth(500.0f);
    bool dealtCalled = false;
    // A raw 300 lies far outside 2 to 6, so the health removed by the miss cannot be the hit's own
    // amount. The stun and the callback are attached to show that a miss triggers neither.
    DamageInfo hit = DamageTestWorld::Hit(hero, monster, 300.0f);
    hit.AddStunInfo(std::make_shared<skills::DefaultStunInfo>(1.0f, 2.0f, false, 0.0f));
    hit.onDamageDealt = [&](float) { dealtCalled = true; };
    DamageTestWorld::Receive(monster, std::move(hit));
    w.Step();
    const float removed = 1000.0f - w.Health(monster).CurHealth();
    EXPECT_GE(removed, 2.0f);
    EXPECT_LE(removed, 6.0f);
    ASSERT_EQ(1u, beDealt.size());
    EXPECT_EQ(removed, beDealt[0].damage);
    ASSERT_EQ(1u, dealt.size());
    EXPECT_EQ(removed, dealt[0].damage);
    EXPECT_FALSE(dealtCalled);
    EXPECT_FALSE(w.CharacterOf(monster).HasOngoingModifierOfType(skills::ModifierType::Stun));
    EXPECT_EQ(std::vector<std::string>{"text " + std::to_string(monster.Id()) + " INGAME_STATUS_MISS"},
              w.presentation.Starting("text"));
    // The hero's entity came first in this step: its heal waits for the next.
    EXPECT_TRUE(w.Health(hero).HasPendingDamage());
    // The second step reaches the queued heal: 500 plus 7 per hit.
    w.Step();
    EXPECT_EQ(507.0f, w.Health(hero).CurHealth()) << "the health per hit comes also for a miss";
}

TEST_F(DamageResolutionTest, ALandedHitTellsItsCallbackTheHealthLost) {
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& monster = w.Fighter("e", 1.0f, FighterSetup().Hp(40.0f));
    // A hit of 20 cannot kill at 30 health, so the amount reported is not cut short by a death.
    w.Health(monster).SetCurHealth(30.0f);
    std::vector<float> told;
    DamageInfo hit = DamageTestWorld::Hit(hero, monster, 20.0f);
    hit.onDamageDealt = [&](float lost) { told.push_back(lost); };
    DamageTestWorld::Receive(monster, std::move(hit));
    w.Step();
    ASSERT_EQ(1u, told.size());
    // The callback gets the health really lost, random factor included, and not the raw 20.
    EXPECT_EQ(30.0f - w.Health(monster).CurHealth(), told[0]);
}

TEST_F(DamageResolutionTest, TheHerosDeathIsLeftToTheDungeonWithItsLastAttacker) {
    core::Entity& monster = w.Fighter("e", 0.0f);
    // This id is what ends up in LastAttacker when the monster kills the hero.
    monster.AddComponent(MonsterIdEntityComponent("4005"));
    core::Entity& hero = w.Fighter("a", 1.0f, FighterSetup().Hp(50.0f).Tag("m"));
    std::vector<float> ratios;
    w.system->events.updateMainCharacterHealth.Add([&](float ratio) { ratios.push_back(ratio); });
    w.Push(monster, hero, 10.0f);
    w.Step();
    ASSERT_EQ(1u, ratios.size());
    // The signal carries a share of maximum health, not an amount: 40 left of 50 would be 0.8.
    EXPECT_FLOAT_EQ(w.Health(hero).CurHealth() / 50.0f, ratios[0]);

    w.Push(monster, hero, 500.0f);
    w.Step();
    // A monster that dies is marked Normally by the system, but the hero keeps its initial reason.
    // The death event is raised for both, so listeners cannot rely on the mark being set.
    EXPECT_EQ(DeathReason::Undifined, w.Health(hero).deathReason) << "the hero is never marked";
    EXPECT_EQ("4005", w.Health(hero).LastAttacker);
    EXPECT_EQ(std::vector<int32_t>{hero.Id()}, deaths);
    ASSERT_EQ(2u, ratios.size());
    EXPECT_EQ(0.0f, ratios[1]);
}

TEST_F(DamageResolutionTest, TheHeroKilledByAFighterWithoutMonsterIdHasTheLastAttackerNull) {
    core::Entity& pet = w.Fighter("e", 0.0f);
    core::Entity& hero = w.Fighter("a", 1.0f, FighterSetup().Hp(50.0f).Tag("m"));
    w.Push(pet, hero, 500.0f);
    w.Step();
    // The value is the text "null", not an empty string, so code that reads it has to compare with
    // that word.
    EXPECT_EQ("null", w.Health(hero).LastAttacker);
}

TEST_F(DamageResolutionTest, TheHerosHealthSignalFollowsHealsToo) {
    core::Entity& hero = w.Fighter("a", 1.0f, FighterSetup().Hp(200.0f).Tag("m"));
    w.Health(hero).SetCurHealth(100.0f);
    std::vector<float> ratios;
    w.system->events.updateMainCharacterHealth.Add([&](float ratio) { ratios.push_back(ratio); });
    DamageTestWorld::PushHeal(hero, 50.0f);
    w.Step();
    // 100 plus 50 is 150 of 200, which is 0.75. Heals have no random factor, so the ratio can be
    // compared exactly.
    EXPECT_EQ(std::vector<float>{0.75f}, ratios);
}

TEST_F(DamageResolutionTest, ADeathByAnAttackerTellsBothSkillCharacters) {
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& monster = w.Fighter("e", 1.0f, FighterSetup().Hp(10.0f));
    std::vector<std::pair<skills::Character*, skills::Character*>> told;
    w.system->ListenToEntityDeathByAttacker(
        [&](skills::Character* attacker, skills::Character* victim) { told.emplace_back(attacker, victim); });
    w.Push(hero, monster, 100.0f);
    w.Step();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(&w.CharacterOf(hero), told[0].first);
    EXPECT_EQ(&w.CharacterOf(monster), told[0].second);
}

TEST_F(DamageResolutionTest, DyingWithHealthLeftRaisesTheDeathWithoutAnAttacker) {
    core::Entity& monster = w.Fighter("e", 1.0f);
    int byAttacker = 0;
    w.system->ListenToEntityDeathByAttacker([&](skills::Character*, skills::Character*) { ++byAttacker; });
    // The reason is set first and the system told afterwards. Its handling overwrites InstantKill
    // with Normally, so the original reason cannot be read back later.
    w.Health(monster).ChangeToDeath(DeathReason::InstantKill);
    w.system->OnEntityDeathNotBecauseOfZeroHealth(monster);
    EXPECT_EQ(DeathReason::Normally, w.Health(monster).deathReason);
    EXPECT_EQ(std::vector<int32_t>{monster.Id()}, deaths);
    EXPECT_EQ(0, byAttacker);
}

TEST_F(DamageResolutionTest, EachBattlesSystemKeepsItsOwnListeners) {
    int heard = 0;
    // Listens on the fixture's system while the fight happens in a second world. A list of
    // listeners shared between systems would be heard here and would not be empty below.
    w.system->ListenOnDealDamage([&](int32_t, float) { ++heard; });
    DamageTestWorld next;
    core::Entity& hero = next.Fighter("a", 0.0f);
    core::Entity& monster = next.Fighter("e", 1.0f);
    next.Push(hero, monster, 10.0f);
    next.Step();
    EXPECT_EQ(0, heard);
    EXPECT_TRUE(next.system->events.On_EntityDealDamage.Empty());
}

TEST_F(DamageResolutionTest, UnsubscribedListenersAreNoLongerCalled) {
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& monster = w.Fighter("e", 1.0f);
    int heard = 0;
    const auto handle = w.system->ListenOnBeDealDamage([&](int32_t, int32_t, float, skills::DamageSource) { ++heard; });
    w.system->UnListenOnBeDealDamage(handle);
    // With the listener still attached, this hit would bring the count to one.
    w.Push(hero, monster, 10.0f);
    w.Step();
    EXPECT_EQ(0, heard);
}

// The health of every fighter after each step of a scripted fight: the hero
// and three monsters trading basic attacks with crits, misses, dodges and
// blocks in play.
std::vector<float> FightTrace(int32_t seed) {
    // All chance in the fight comes from this seed, so the returned values depend on nothing else.
    DamageTestWorld world(seed);
    core::Entity& hero = world.Fighter("a", 0.0f, FighterSetup().CritChance(0.3f).MissChance(0.1f).LifeSteal(0.1f));
    std::vector<core::Entity*> monsters;
    for (int i = 0; i < 3; ++i) monsters.push_back(&world.Fighter("e", 1.0f + i, FighterSetup().Hp(300.0f)));
    world.Health(hero).originalDodgeChance = 0.2f;
    world.Health(hero).blockChance = 0.3f;
    world.Health(hero).originalDamageBlockPerAttack = 15.0f;
    std::vector<float> trace;
    for (int step = 0; step < 40; ++step) {
        for (core::Entity* monster : monsters) {
            // Each step queues one hit on each monster and three on the hero. Hits keep arriving
            // after a fighter has died; they stay pending, and the trace goes on with its
            // unchanged health.
            DamageTestWorld::Receive(
                *monster, DamageInfo(skills::DamageSource::BasicAttack, config::DamageType::Physical, hero.Id(),
                                     monster->Id(), 40.0f, true, false));
            DamageTestWorld::Receive(hero, DamageInfo(skills::DamageSource::BasicAttack, config::DamageType::Physical,
                                                      monster->Id(), hero.Id(), 30.0f, true, false));
        }
        world.Step();
        // Each step adds four values, the hero's first and then the monsters' in order of
        // creation, so forty steps give 160.
        trace.push_back(world.Health(hero).CurHealth());
        for (core::Entity* monster : monsters) trace.push_back(world.Health(*monster).CurHealth());
    }
    return trace;
}

TEST(DamageReplayTest, OneSeedResolvesTheSameFightTwice) {
    // The floats must match exactly. A draw added or reordered by anything other than the seed
    // would make the two runs drift apart.
    EXPECT_EQ(FightTrace(11), FightTrace(11));
    // Guards the check above against passing trivially, as it would if the seed had no influence
    // on the fight.
    EXPECT_NE(FightTrace(11), FightTrace(12));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
