/*
 * Checks two relics that act on hits: one answers a basic attack with an extra skill hit and a
 * mark over the target, the other sends homing shots that can carry an instant death. The first
 * relic's hook is called by hand, and its result is read from the monster's pending damage and
 * from the effects placed in the scene. Shots are cast through a ranged battle and stepped, while
 * the steering maths is tested on a Seeker built directly, without a skill. In the latter tests a
 * new rig is used wherever left-over monsters would change the choice of target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/heroes/Ancient/Ancient7002Skill.h"
#include "skills/heroes/Ancient/Ancient7012Skill.h"
#include "support/core/LogCapture.h"
#include "support/platform/GameLayers.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"
#include "support/skills/RecordingEffectPool.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using config::SkillExtraStatType;
using Executioner = Ancient::Ancient7012Skill;

// An effect table whose every entry is empty but the weakness mark, over
// the head.
HackToolsForEffector WeaknessTable(const std::string& path) {
    // One slot per path index keeps every lookup in range. An empty `path` stands for a table
    // without a mark, which one test below relies on.
    std::vector<EffectEditorInfo> entries(kEffectPathIndexCount);
    entries[static_cast<std::size_t>(EffectPathIndex::WeaknessFx)].path = path;
    entries[static_cast<std::size_t>(EffectPathIndex::WeaknessFx)].effectPos = StatusEffectLayer::Head;
    return HackToolsForEffector(std::move(entries));
}

// The weakness relic of a hero with attack 100 and additional damage 0.5,
// against a monster 1 ahead whose head pivot is 2 above its feet; effects
// come from the test scene.
class WeaknessRelicTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    WeaknessRelicTest() {
        core::KRELCoroutiner::UseTime(time);
        extraStats = {{SkillExtraStatType::additionalDmg, 0.5}};
        world.environment.SetEffectScene(&scene, [this](platform::engine::SceneObject& effect) {
            testing::RecordingEffectPool::Prepare(pool, effect);
        });
        world.environment.MakeEffectsByPath();
        // The environment keeps looking at this member, so a test can swap the table by assigning
        // to it before the cast.
        world.environment.SetEffectPaths(&table);
        GiveView(monster);
        // The name has to match in AllowCasting, Define, CastSkill and InterruptSkill, or the
        // target's own skill would not run and could not report the hit.
        testing::SkillTestWorld::AllowCasting(CharacterOf(monster), "monster_1");
        world.factory->Define("monster_1", [this] { return world.MakeSkill(5.0f, 0.0f, "guard"); });
    }
    ~WeaknessRelicTest() override { core::KRELCoroutiner::DestroyHost(); }

    battle::HealthComponent& MonsterHealth() { return *monster.GetComponent<battle::HealthComponent>(); }
    // The names of the effects placed, by where they were placed.
    std::vector<Vector3> PlacedMarks() {
        std::vector<Vector3> at;
        // Walks "vfx 1", "vfx 2" and so on up to the first number not found, so marks come back in
        // the order they were made. Effects from earlier cases are still in the scene and are
        // counted too.
        for (int i = 1; platform::engine::SceneObject* effect = scene.FindRoot("vfx " + std::to_string(i)); ++i) {
            at.push_back(effect->GetTransform().Position());
        }
        return at;
    }

    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::shared_ptr<testing::RecordingEffectPool> pool = std::make_shared<testing::RecordingEffectPool>();
    HackToolsForEffector table = WeaknessTable("Effect/Fx/WeaknessFx");
    core::Entity& monster = Monster({-1.0f, 0.0f, 0.0f});
};

// Being told and being hurt are separate: an immune target's running skill still hears of the
// basic attack, but no damage or mark follows. A hit from a skill does neither.
TEST_F(WeaknessRelicTest, BasicAttackHitsAddASkillHitAndTheMarkUnlessTheTargetIsImmune) {
    struct Case {
        const char* name;
        DamageSource source;
        bool immune;
        bool told;
        std::optional<float> extraHit;
    };
    const std::vector<Case> cases = {
        {"a basic attack", DamageSource::BasicAttack, false, true, 50.0f},
        {"a skill's hit", DamageSource::Skill, false, false, std::nullopt},
        {"a damage-immune target", DamageSource::BasicAttack, true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingFighter& target = CharacterOf(monster);
        // The immunity, once given, stays: its case comes last.
        if (c.immune) {
            ASSERT_TRUE(target.AddModifier(std::make_shared<testing::RecordingModifier>(
                ModifierType::DamageImmune, 5.0f, true, "immune", world.log)));
        }
        // The target runs a skill of its own, which is told of the hit.
        target.CastSkill("monster_1");
        // Cleared after the target's cast, so just what the relic causes is counted.
        world.log->Clear();
        // Marks of earlier cases remain, so the check is for one more than before.
        const std::size_t marksBefore = PlacedMarks().size();

        auto& weakness = Cast<Ancient::Ancient7002Skill>();
        weakness.OnHitTargetEvent(target, c.source);

        EXPECT_EQ(Logged("guard OnBeHitEvent"), c.told ? 1 : 0);
        if (c.extraHit) {
            ASSERT_TRUE(MonsterHealth().HasPendingDamage());
            const battle::DamageInfo hit = MonsterHealth().PopPendingDamage();
            // The extra hit counts as a skill's, and the second case shows that such hits don't
            // trigger the relic, so it can't set itself off again.
            EXPECT_EQ(hit.damageSource, DamageSource::Skill);
            // 100 x 0.5 = 50.
            EXPECT_FLOAT_EQ(hit.damage, *c.extraHit) << "the hero's attack x the additional damage";
            EXPECT_EQ(hit.casterId, CasterEntity().Id());
            EXPECT_FALSE(hit.playBeHitVfx);
            EXPECT_FALSE(hit.IsHealer);
            const std::vector<Vector3> marks = PlacedMarks();
            ASSERT_EQ(marks.size(), marksBefore + 1);
            // The monster's feet at (-1, 0) plus its head pivot of 2.
            EXPECT_EQ(marks.back(), (Vector3{-1.0f, 2.0f, 0.0f})) << "over the target's head";
        } else {
            EXPECT_FALSE(MonsterHealth().HasPendingDamage());
            EXPECT_EQ(PlacedMarks().size(), marksBefore);
        }
        while (MonsterHealth().HasPendingDamage()) MonsterHealth().PopPendingDamage();
        // Ends the guard skill so that the next case can cast it afresh.
        target.InterruptSkill("monster_1");
    }
}

TEST_F(WeaknessRelicTest, WithoutAMarkInTheTableTheHitStillLands) {
    // Assigned into the member the environment already points to, so no new SetEffectPaths is
    // needed.
    table = WeaknessTable("");
    auto& weakness = Cast<Ancient::Ancient7002Skill>();
    weakness.OnHitTargetEvent(CharacterOf(monster), DamageSource::BasicAttack);
    EXPECT_TRUE(MonsterHealth().HasPendingDamage());
    EXPECT_TRUE(PlacedMarks().empty());
}

TEST_F(WeaknessRelicTest, AMarkThatCannotBeMadeIsLoggedAndTheHitStillLands) {
    // With no scene to make effects in, the path is found but the effect can't be created. That is
    // a separate failure from an empty path, and this one is logged.
    world.environment.SetEffectScene(nullptr);
    // Has to exist before the hit, or the message would go by uncaptured.
    test_support::LogCapture capture;
    auto& weakness = Cast<Ancient::Ancient7002Skill>();
    weakness.OnHitTargetEvent(CharacterOf(monster), DamageSource::BasicAttack);
    EXPECT_TRUE(MonsterHealth().HasPendingDamage());
    EXPECT_EQ(capture.Count("No effect could be made from 'Effect/Fx/WeaknessFx'"), 1);
}

// The executioner's shots from a hero at (2, 0) facing left, with speed 5
// and a steering of 1000 over a mass of 1, turning 10 degrees at most.
class ExecutionerRig : public testing::RangedSkillBattle {
public:
    ExecutionerRig() {
        test_support::LoadGameLayers();
        config->extras = R"({"speed": 5, "maxSteeringForce": 1000, "mass": 1, "angleThreshold": 10})";
        config->duration = 3.0f;
        extraStats = {{SkillExtraStatType::hpThreshold, 0.3}};
    }
    // The cast returns the skill it was given, so the static_cast back to Executioner holds.
    Executioner& CastShot() {
        auto frame = EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot());
        return static_cast<Executioner&>(CastWith(std::make_shared<Executioner>(MakeDependencies()), std::move(frame)));
    }
    // A monster whose body is its mediator's position.
    core::Entity& BodiedMonster(Vector3 at) {
        core::Entity& monster = Monster(at);
        monster.AddComponent(battle::CharacterMediatorComponent(at, scene.CreateObject("monster body"), "NormalEntity"));
        monster.GetComponent<battle::CharacterMediatorComponent>()->SetPosition(at);
        return monster;
    }
    // Null means either that there is no shot yet or that the shot flies without a target. Callers
    // check the number of projectiles first where the difference matters.
    const Executioner::Seeker* SeekerOfFirstShot() const {
        if (skill->Projectiles().empty()) return nullptr;
        return dynamic_cast<const Executioner::Seeker*>(skill->Projectiles().front()->GetTrajectory().get());
    }

    // Each of these is built from the one above, so the order matters both here and, in reverse,
    // on destruction.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
};

TEST(ExecutionerRelicTest, AShotHomesOnTheNearestEnemyWithin99OfItOrFliesOn) {
    struct Case {
        const char* name;
        std::vector<Vector3> monsters;
        std::optional<std::size_t> target;
    };
    // From the hero at (2, 0), the monster at 150 is 148 away and beyond 99. Of the pair, the
    // first is 22 away and the second about 7.1, so index 1 is chosen although it is listed last.
    const std::vector<Case> cases = {
        {"no enemy", {}, std::nullopt},
        {"the only enemy is too far", {{150.0f, 0.0f, 0.0f}}, std::nullopt},
        {"the nearer of two", {{-20.0f, 0.0f, 0.0f}, {-5.0f, 1.0f, 0.0f}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExecutionerRig rig;
        std::vector<int32_t> ids;
        // Kept in the order of the case's list, so that `target` can index both.
        for (Vector3 at : c.monsters) ids.push_back(rig.BodiedMonster(at).Id());
        rig.CastShot();
        // The shot appears, and its flight is settled, in this update.
        rig.Step();
        ASSERT_EQ(rig.skill->Projectiles().size(), 1u);
        const Executioner::Seeker* seeker = rig.SeekerOfFirstShot();
        if (c.target) {
            ASSERT_NE(seeker, nullptr);
            EXPECT_EQ(seeker->TargetId(), ids[*c.target]);
        } else {
            EXPECT_EQ(seeker, nullptr) << "its own flight";
        }
    }
}

TEST(ExecutionerRelicTest, AHomingShotBendsTowardItsTargetOnTopOfItsOwnFlight) {
    ExecutionerRig rig;
    const Vector3 target{-6.0f, 4.0f, 0.0f};
    rig.BodiedMonster(target);
    rig.CastShot();
    rig.Step();
    ASSERT_NE(rig.SeekerOfFirstShot(), nullptr);
    const Projectile& shot = *rig.skill->Projectiles().front();
    // Measured after the first update, when the shot exists and already has its seeker.
    const float startDistance = Vector3::Distance(shot.Position(), target);
    rig.Step(20);
    EXPECT_LT(Vector3::Distance(shot.Position(), target), startDistance);
    // The target is at y = 4 while the hero shoots from y = 0, so homing has to add an upward part
    // that the shot's own flight to the left lacks.
    EXPECT_GT(rig.SeekerOfFirstShot()->CurVelocity().y, 0.0f) << "steering up toward the target";
}

// The wanted direction is clamped around the present one: 0.1 rad is about 5.7 degrees and passes
// unchanged, while straight up (90 degrees) comes out as 10. The side is kept, so slightly below
// gives -10, and exactly behind, where both sides are equal, goes to +10.
TEST(ExecutionerRelicTest, EachStepTurnsTheWantedDirectionToAtMostTheThresholdFromTheFlight) {
    ExecutionerRig rig;
    core::Entity& monster = rig.BodiedMonster({10.0f, 0.0f, 0.0f});
    struct Case {
        const char* name;
        Vector3 desired;
        float expectedDegrees;
    };
    // The current velocity points along +x; the steering is unlimited, so
    // the new velocity is the (turned) wanted one at full speed.
    const std::vector<Case> cases = {
        {"within the threshold", {5.0f * std::cos(0.1f), 5.0f * std::sin(0.1f), 0.0f}, 0.1f / 3.14159265f * 180.0f},
        {"directly behind turns counter-clockwise", {-5.0f, 0.0f, 0.0f}, 10.0f},
        {"behind, a little above", {-5.0f, 0.5f, 0.0f}, 10.0f},
        {"behind, a little below", {-5.0f, -0.5f, 0.0f}, -10.0f},
        {"straight up", {0.0f, 5.0f, 0.0f}, 10.0f},
    };
    // Speed, greatest steering force, mass and angle threshold, in that order.
    const Executioner::SkillInfo info{5.0f, 1000.0f, 1.0f, 10.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target only gives the seeker something to refer to; the directions are passed in by
        // hand.
        Executioner::Seeker seeker(rig.fighters.entities, monster.Id(), info, {});
        // A new seeker starts at rest, so this first call brings it to 5 along +x. Without it
        // there would be no flight direction to measure the threshold from.
        seeker.UpdateVelocity(0.02f, {5.0f, 0.0f, 0.0f});
        seeker.UpdateVelocity(0.02f, c.desired);
        const Vector3 v = seeker.CurVelocity();
        EXPECT_NEAR(std::atan2(v.y, v.x) / 3.14159265f * 180.0f, c.expectedDegrees, 1e-3f);
        // Turning must not change the length: (-5, 0.5) is about 5.02 long, yet the result flies
        // at 5.
        EXPECT_NEAR(v.Magnitude(), 5.0f, 1e-4f);
    }
}

// From rest, the wanted change is 5. A force of 2 cuts it to 2, and a mass of 4 divides that to
// 0.5. A force of 100 cuts nothing, so the speed comes out at its limit of 5. A mass of 0 is
// replaced by 1, which avoids the division and gives 2.
TEST(ExecutionerRelicTest, SteeringIsLimitedByTheForceOverTheMassAndByTheSpeed) {
    ExecutionerRig rig;
    core::Entity& monster = rig.BodiedMonster({10.0f, 0.0f, 0.0f});
    struct Case {
        const char* name;
        Executioner::SkillInfo info;
        float speedAfterOneStep;
    };
    const std::vector<Case> cases = {
        {"force 2, mass 4", {5.0f, 2.0f, 4.0f, 90.0f}, 0.5f},
        {"a force beyond the speed", {5.0f, 100.0f, 1.0f, 90.0f}, 5.0f},
        {"a mass of 0 counts as 1", {5.0f, 2.0f, 0.0f, 90.0f}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Executioner::Seeker seeker(rig.fighters.entities, monster.Id(), c.info, {});
        // The 0.02 doesn't scale the result: the force over the mass is applied in full on each
        // call.
        seeker.UpdateVelocity(0.02f, {5.0f, 0.0f, 0.0f});
        EXPECT_NEAR(seeker.CurVelocity().Magnitude(), c.speedAfterOneStep, 1e-5f);
    }
}

TEST(ExecutionerRelicTest, ATargetThatLeftIsFlownAtWhereItWasLastSeen) {
    ExecutionerRig rig;
    core::Entity& monster = rig.BodiedMonster({-6.0f, 4.0f, 0.0f});
    Executioner::Seeker seeker(rig.fighters.entities, monster.Id(), Executioner::SkillInfo{5.0f, 10.0f, 1.0f, 10.0f},
                               {});
    // Filled in by the constructor, before any update, so even a target lost straight away leaves
    // a place to fly to.
    EXPECT_EQ(seeker.LastTargetPosition(), (Vector3{-6.0f, 4.0f, 0.0f}));
    monster.Delete();
    // With the entity gone there is no body to ask, so the remembered position is returned.
    EXPECT_EQ(seeker.TargetBodyPosition(), (Vector3{-6.0f, 4.0f, 0.0f}));
}

TEST(ExecutionerRelicTest, OnlyArenaHitsCarryTheInstantDeath) {
    struct Case {
        const char* name;
        std::optional<config::BattleMode> mode;
        bool death;
    };
    const std::vector<Case> cases = {
        {"no mode", std::nullopt, false},
        {"adventure", config::BattleMode::Adventure, false},
        {"raid", config::BattleMode::RaidBoss, false},
        {"arena", config::BattleMode::Arena, true},
    };
    // One rig serves all the modes; the relic is cast again after each change of mode.
    ExecutionerRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.environment.SetBattleMode(c.mode);
        Executioner& executioner = rig.CastShot();
        auto frame = EventFrame::OfDamageWithRangerProjectile(0.0f, rig.Fields(), rig.Shot());
        battle::DamageInfo hit(DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, false, false);
        executioner.PostModifierInfoAddition(*frame, hit);
        // Stops the test on a wrong count, so deathInfos[0] below is there to be read.
        ASSERT_EQ(hit.deathInfos.size(), c.death ? 1u : 0u);
        if (c.death) {
            // A rate of 1 is certain, and the threshold of 0.3 comes from the hpThreshold extra
            // stat.
            EXPECT_FLOAT_EQ(hit.deathInfos[0]->SuccessRate(), 1.0f);
            EXPECT_FLOAT_EQ(hit.deathInfos[0]->HpPercentThreshold(), 0.3f);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
