// Monster 3100 (the gatekeeper): gates, piercing shots, the vortex and the
// teleport's turn.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster3100/GateOfBabylon.h"
#include "skills/monsters/Monster3100/Monster3100Skill1.h"
#include "skills/monsters/Monster3100/Monster3100Skill2.h"
#include "skills/monsters/Monster3100/Monster3100SkillTeleport.h"
#include "skills/monsters/Monster3100/Monster3100SkillVortex.h"
#include "skills/kinds/trajectories/SpiralTrajectory.h"
#include "support/core/LogCapture.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Gate = Monster3100::GateOfBabylon;
using GateConfig = Monster3100::GateOfBabylonConfig;
using Gates = Monster3100::Monster3100Skill1;
using Piercing = Monster3100::Monster3100Skill2;
using Vortex = Monster3100::Monster3100SkillVortex;
using Teleport = Monster3100::Monster3100SkillTeleport;

// A template with time 0 and a zero offset, so a time or offset other than zero on a pending
// effect was put there by the skill.
std::unique_ptr<EventFrame> EffectFrame() {
    return EventFrame::OfVfx(0.0f, {}, false, false, false, CoordinateOrigin::CasterPosition, {0.0f, 0.0f});
}

// Slots are spread evenly over the size, centred on the centre's y: centre y 1 and size 2 with
// three slots give 0, 1 and 2, and centre y 3 and size 1 with two slots give 2.5 and 3.5. A single
// slot has no gap to divide and sits at the centre. The side sets the sign of the slots' x, and
// the effect's x has the opposite sign: slots at -2 go with an effect at 2.
TEST(GateOfBabylonTest, SlotsStackUpTheGateOnItsSideAndItsEffectSitsAtTheMirroredCentre) {
    struct Case {
        const char* name;
        int32_t spawnerCount;
        Vector2 center;
        float size;
        GateConfig::Side side;
        std::vector<Vector2> slots;
        Vector2 effectOffset;
    };
    const std::vector<Case> cases = {
        {"three slots behind", 3, {2.0f, 1.0f}, 2.0f, GateConfig::Side::Behind,
         {{-2.0f, 0.0f}, {-2.0f, 1.0f}, {-2.0f, 2.0f}}, {2.0f, 1.0f}},
        {"one slot in front sits at the centre", 1, {2.0f, 1.0f}, 2.0f, GateConfig::Side::Front, {{2.0f, 1.0f}},
         {-2.0f, 1.0f}},
        {"two slots in front", 2, {1.0f, 3.0f}, 1.0f, GateConfig::Side::Front, {{1.0f, 2.5f}, {1.0f, 3.5f}},
         {-1.0f, 3.0f}},
        {"no slots", 0, {1.0f, 3.0f}, 1.0f, GateConfig::Side::Front, {}, {-1.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GateConfig config;
        config.spawnerCount = c.spawnerCount;
        config.center = c.center;
        config.size = c.size;
        config.gateSide = c.side;
        const Gate gate(config, {});
        ASSERT_EQ(gate.SpawnerPositions().size(), c.slots.size());
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            EXPECT_FLOAT_EQ(gate.SpawnerPositions()[i].x, c.slots[i].x) << i;
            EXPECT_FLOAT_EQ(gate.SpawnerPositions()[i].y, c.slots[i].y) << i;
        }
        EXPECT_EQ(gate.FreeSpawnerPositions().size(), c.slots.size()) << "the first cycle holds every slot";
        EXPECT_FLOAT_EQ(gate.GetGateVfxOffset().x, c.effectOffset.x);
        EXPECT_FLOAT_EQ(gate.GetGateVfxOffset().y, c.effectOffset.y);
    }
}

// A gatekeeper at x 2 facing left casting one gate: its shot, gate effect
// and start-up effect templates in configuration order.
class GateBattle : public testing::RangedSkillBattle {
public:
    // Takes the JSON object of one gate and wraps it in the list the skill expects. The frames are
    // added before OnCast, which already turns them into timed shots and effects, so a test can
    // read the whole schedule without stepping. The battle's skill pointer keeps the returned
    // reference alive, and Pending reads through it.
    Gates& Cast(const std::string& gate) {
        config->extras = R"({"gates": [)" + gate + "]}";
        config->duration = 10.0f;
        auto made = std::make_shared<Gates>(MakeDependencies());
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        made->AddEventFrame(EffectFrame());
        made->AddEventFrame(EffectFrame());
        skill = made;
        made->OnCast(Caster());
        return *made;
    }
    // Keeps the order of the skill's own list. The pointers are borrowed from frames the skill
    // owns, so they should be used before the battle steps again and frames leave that list.
    std::vector<const EventFrame*> Pending(EventType type) const {
        std::vector<const EventFrame*> found;
        for (const auto& frame : skill->PendingEventFrames()) {
            if (frame->Type() == type) found.push_back(frame.get());
        }
        return found;
    }
};

TEST(Monster3100Skill1Test, FiveShotsFromThreeSlotsUseEverySlotOnceThenTwoOfARefilledCycle) {
    GateBattle battle;
    Gates& gates = battle.Cast(R"({"activateTime": 0.5, "delayActivateGateTime": 0.2, "delayProjectileTime": 0.1,
        "gateSide": 1, "gateDirection": -1, "center": {"x": 2, "y": 1}, "spawnerCount": 3, "size": 2,
        "projectileCount": 5, "spawnInterval": 0.25, "speed": 8})");
    EXPECT_EQ(battle.environment.Draws().Draws(), 5) << "one draw a shot";
    const std::vector<const EventFrame*> shots = battle.Pending(EventType::Damage);
    ASSERT_EQ(shots.size(), 5u);
    std::vector<float> ys;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE("shot " + std::to_string(i));
        // Casting to a reference makes a frame with another kind of damage throw and fail the
        // test, where a pointer would need its own check.
        const auto& damage = dynamic_cast<const RangerDamage&>(*shots[i]->Damage());
        EXPECT_FLOAT_EQ(shots[i]->Frame(), 0.8f + 0.25f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(damage.GetSpawnPosition().x, 2.0f);
        // The speed of 8 times the gate direction of -1 gives -8.
        EXPECT_FLOAT_EQ(damage.RangerProjectileVelocity().x, -8.0f) << "backward";
        EXPECT_FLOAT_EQ(damage.RangerProjectileVelocity().y, 0.0f);
        ys.push_back(damage.GetSpawnPosition().y);
    }
    // The order within a cycle is drawn, so the first three heights are sorted before they are
    // compared with the full set of slots.
    std::vector<float> firstCycle(ys.begin(), ys.begin() + 3);
    std::sort(firstCycle.begin(), firstCycle.end());
    EXPECT_EQ(firstCycle, (std::vector<float>{0.0f, 1.0f, 2.0f}));
    EXPECT_NE(ys[3], ys[4]) << "the second cycle draws without repeats too";
    ASSERT_EQ(gates.Gates().size(), 1u);
    // Three shots empty the first cycle, the refill brings back three slots and two more shots
    // take two of them, which leaves one.
    EXPECT_EQ(gates.Gates()[0].FreeSpawnerPositions().size(), 1u);

    const std::vector<const EventFrame*> effects = battle.Pending(EventType::Vfx);
    ASSERT_EQ(effects.size(), 6u) << "five start-up effects and the gate's";
    // The start-up effects come first in the list, in shot order, so effect i must stand at the
    // height of shot i.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(effects[i]->Frame(), 0.7f + 0.25f * static_cast<float>(i)) << i;
        // The caster faces left: slot x 2 becomes -2.
        EXPECT_FLOAT_EQ(effects[i]->Vfx()->Offset().x, -2.0f) << i;
        EXPECT_FLOAT_EQ(effects[i]->Vfx()->Offset().y, ys[i]) << i;
    }
    // The gate's own effect is listed last although it is due first: the list is in the order of
    // adding, not of time.
    EXPECT_FLOAT_EQ(effects[5]->Frame(), 0.5f);
    EXPECT_FLOAT_EQ(effects[5]->Vfx()->Offset().x, -2.0f);
}

// Shots pick their slots during the cast, so a gate with two shots and no slots throws from Cast
// itself, before any step. With no shots there is nothing to pick, and the lack of slots does no
// harm: just the gate's effect is queued, at its activation time.
TEST(Monster3100Skill1Test, AGateWithoutSlotsFailsWhenItFiresAndAGateWithoutShotsOnlyShows) {
    {
        GateBattle battle;
        EXPECT_THROW(battle.Cast(R"({"spawnerCount": 0, "projectileCount": 2})"), core::InvalidOperationError);
    }
    GateBattle battle;
    battle.Cast(R"({"spawnerCount": 0, "projectileCount": 0, "activateTime": 0.3})");
    EXPECT_TRUE(battle.Pending(EventType::Damage).empty());
    ASSERT_EQ(battle.Pending(EventType::Vfx).size(), 1u);
    EXPECT_FLOAT_EQ(battle.Pending(EventType::Vfx)[0]->Frame(), 0.3f);
}

// --- Piercing, then breaking shots ---

// Its shots' targets have no bodies to show impacts on.
class PiercingBattle : public testing::RangedSkillBattle {
public:
    // The single damage frame launches at time 0, and a destructibleTime of 1 splits the flight in
    // two: hits before 1 s pass through, later ones break the shot.
    Piercing& Cast() {
        config->extras = R"({"destructibleTime": 1})";
        config->duration = 10.0f;
        auto made = std::make_shared<Piercing>(MakeDependencies());
        skill = made;
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        made->OnCast(Caster());
        return *made;
    }
    // Held as a member so that it lasts through the casts, steps and hits of a test.
    test_support::LogCapture log;
};

// The hits are reported by hand, in the order a flight would give them: each target's first
// contact on its own, then both targets together. The same calls are made at 0.5 s and at 1.5 s,
// so the different outcomes come from the time alone.
TEST(Monster3100Skill2Test, ShotsPassThroughTargetsUntilTheTimeThenBreakOnTheFirstAndThawIt) {
    struct Case {
        const char* name;
        int steps;  // before the shot meets the two targets
        bool flies;
        bool thawed;
    };
    const std::vector<Case> cases = {
        {"at 0.5 s", 25, true, false},
        {"at 1.5 s", 75, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PiercingBattle battle;
        Piercing& shots = battle.Cast();
        core::Entity& first = battle.Monster({1.0f, 0.0f, 0.0f});
        core::Entity& second = battle.Monster({0.0f, 0.0f, 0.0f});
        // The early case takes the same hits and keeps this modifier, so its removal in the late
        // case belongs to the breaking shot and not to being hit as such.
        auto freeze = std::make_shared<testing::RecordingModifier>(ModifierType::Freeze, 5.0f, false, "freeze",
                                                                   battle.world.log);
        battle.fighters.CharacterOf(first).AddModifier(freeze);
        battle.Step(c.steps);
        // The shot must still be flying at this point, or the reference taken next would have
        // nothing to refer to.
        ASSERT_EQ(shots.Projectiles().size(), 1u);
        Projectile& shot = *shots.Projectiles().front();
        std::vector<skills::Character*> targets{&battle.fighters.CharacterOf(first),
                                                &battle.fighters.CharacterOf(second)};
        // Both spans look into the targets vector, which therefore has to stay unchanged until the
        // calls are done.
        shots.OnProjectileHitTargetsForFirstTime(shot, std::span(targets).first(1));
        shots.OnProjectileHitTargetsForFirstTime(shot, std::span(targets).last(1));
        shots.OnProjectileHitTargets(shot, targets);
        // The extra step gives a broken shot an update in which to leave the list, so the size
        // read next tells flying from broken.
        battle.Step();
        EXPECT_EQ(shots.Projectiles().size() == 1u, c.flies);
        EXPECT_EQ(shots.IsDestructible(), !c.flies);
        EXPECT_EQ(battle.fighters.CharacterOf(first).GetListModifiers().empty(), c.thawed);
        // First contact was reported twice for the one shot, yet its frame is held a single time.
        EXPECT_EQ(shots.ProcessedEventFrames().size(), 1u) << "the frame is remembered once";
    }
}

// Position means launch order, not the order of adding. The frame for 0.1 s is added first and the
// one for 0 s second, so the shot launched first comes from the second frame and takes
// configuration 0, the knockback, while the later one takes configuration 1, the stun.
TEST(Monster3100Skill2Test, EachDamageFrameInLaunchOrderAppliesTheStatusEffectOfItsPosition) {
    PiercingBattle battle;
    // A knockback, then a stun.
    battle.config->modifierConfigs.resize(2);
    battle.config->modifierConfigs[0].knockbackLevel = 1.0f;
    battle.config->modifierConfigs[1].modifierType = static_cast<int32_t>(records::ModifierType::Stun);
    battle.config->modifierConfigs[1].stunDuration = 0.5f;
    battle.config->extras = R"({"destructibleTime": 1})";
    battle.config->duration = 10.0f;
    // Built by hand because the battle's Cast sets its own extras and adds one frame, while this
    // test needs two frames with changed fields.
    auto shots = std::make_shared<Piercing>(battle.MakeDependencies());
    battle.skill = shots;
    DamageFields fields = battle.Fields();
    fields.shouldTriggerOnHitTarget = true;
    shots->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.1f, fields, battle.Shot()));
    shots->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, fields, battle.Shot()));
    shots->OnCast(battle.Caster());
    // Ten steps are 0.2 s: past the second launch at 0.1 s but short of the destructible time of 1
    // s, so both shots pierce and stay in the list through the loop.
    battle.Step(10);
    ASSERT_EQ(shots->Projectiles().size(), 2u);
    ASSERT_EQ(shots->ProcessedEventFrames().size(), 2u);
    struct Kept {
        std::size_t knockbacks;
        std::size_t stuns;
    };
    const std::vector<Kept> kept = {{1, 0}, {0, 1}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("the shot launched " + std::string(i == 0 ? "first" : "second"));
        // Each shot gets a fresh target, so the damage read from it cannot contain anything from
        // the other shot.
        core::Entity& target = battle.Monster({1.0f, 0.0f, 0.0f});
        std::vector<skills::Character*> hit{&battle.fighters.CharacterOf(target)};
        shots->OnProjectileHitTargetsForFirstTime(*shots->Projectiles()[i], hit);
        shots->OnProjectileHitTargets(*shots->Projectiles()[i], hit);
        auto& health = *target.GetComponent<battle::HealthComponent>();
        // Checked first because the next call takes a pending damage out, and there has to be one.
        ASSERT_TRUE(health.HasPendingDamage());
        const battle::DamageInfo dealt = health.PopPendingDamage();
        EXPECT_EQ(dealt.knockbackInfos.size(), kept[i].knockbacks);
        EXPECT_EQ(dealt.stunInfos.size(), kept[i].stuns);
    }
}

// --- The vortex ---

TEST(Monster3100SkillVortexTest, ACasterFacingLeftMirrorsTheStartAngleAndTurnsTheOtherWay) {
    struct Case {
        const char* name;
        Direction facing;
        float angle;
        float speed;
        float offsetX;
    };
    const std::vector<Case> cases = {
        {"facing right", Direction::Right, 30.0f, 90.0f, 1.0f},
        {"facing left", Direction::Left, 210.0f, -90.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RangedSkillBattle battle;
        battle.Caster().Face(c.facing);
        battle.config->extras = R"({"projectiles": [{"activateTime": 0.1, "offsetPos": {"x": 1, "y": 2},
            "initialAngle": 30, "initialRadius": 0.5, "circularSpeed": 90, "radiusSpeed": 2}]})";
        auto vortex = std::make_shared<Vortex>(battle.MakeDependencies());
        battle.CastWith(vortex, EventFrame::OfDamageWithRangerProjectile(0.0f, battle.Fields(), battle.Shot()));
        // Right after the cast the projectile is still waiting for its activateTime of 0.1 s, so
        // its configuration counts as pending.
        EXPECT_EQ(vortex->PendingConfigurations(), 1u);
        // Repeats the values of the JSON above, so that the conversion can be called directly and
        // its result compared field by field. The two must be changed together.
        Vortex::ProjectileConfig config;
        config.offsetPos = {1.0f, 2.0f};
        config.initialAngle = 30.0f;
        config.initialRadius = 0.5f;
        config.circularSpeed = 90.0f;
        config.radiusSpeed = 2.0f;
        const SpiralTrajectoryConfig spiral = vortex->GenerateTrajectoryConfig(config);
        EXPECT_FLOAT_EQ(spiral.initialAngle, c.angle);
        EXPECT_FLOAT_EQ(spiral.circularSpeed, c.speed);
        EXPECT_FLOAT_EQ(spiral.radiusSpeed, 2.0f);
        EXPECT_FLOAT_EQ(spiral.offset.x, c.offsetX);
        EXPECT_FLOAT_EQ(spiral.offset.y, 2.0f);
        // Ten steps are 0.2 s, so the projectile has been launched and has spiralled for a while.
        battle.Step(10);
        ASSERT_EQ(vortex->Projectiles().size(), 1u);
        // Around the caster's place at (2, 0), past the offset.
        const Projectile& shot = *vortex->Projectiles().front();
        const auto& path = dynamic_cast<const SpiralTrajectory&>(*shot.GetTrajectory());
        EXPECT_GT(path.Radius(), 0.5f) << "it spirals out";
        // The centre is the caster's place plus the offset: (3, 2) facing right and (1, 2) facing
        // left. The distance from there to the shot must equal the radius the trajectory reports,
        // whatever the angle is by then.
        EXPECT_NEAR(std::hypot(shot.Position().x - (2.0f + c.offsetX), shot.Position().y - 2.0f), path.Radius(), 1e-4f);
    }
}

// --- The teleport's turn ---

TEST(Monster3100SkillTeleportTest, WhenItEndsTheMonsterFacesTheNearestEnemyOrLeftWithoutOne) {
    struct Case {
        const char* name;
        std::vector<Vector3> enemies;
        Direction start;
        Direction facing;
    };
    const std::vector<Case> cases = {
        {"an enemy on the right", {{5.0f, 0.0f, 0.0f}}, Direction::Left, Direction::Right},
        {"the nearer on the left", {{5.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}}, Direction::Right, Direction::Left},
        {"nobody", {}, Direction::Right, Direction::Left},
        {"beyond 99", {{120.0f, 0.0f, 0.0f}}, Direction::Right, Direction::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::KindTestBattle battle;
        for (const Vector3& at : c.enemies) battle.Monster(at);
        battle.Caster().Face(c.start);
        auto& teleport = battle.Cast<Teleport>();
        // The turn is made when the skill ends, so the end is called directly and no step is
        // needed.
        teleport.OnFinish(battle.Caster());
        EXPECT_EQ(battle.Caster().FacingDirection(), static_cast<float>(c.facing));
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
