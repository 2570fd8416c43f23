/*
 * Checks triggers that answer something the holder does or meets: casting a skill, ending a dash,
 * entering a raid fight, reaching a wall or launching a combo's projectiles. Most tests host a
 * trigger built from a config on a skill, add the event frame it works with, cast that skill and
 * then cause the event. Results are read from the frames still pending, from the holder's stats or
 * from the shared log. Frames at 90 are there to be copied or launched again and are not waited
 * for, as the tests run only a few updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/triggers/ActionTriggers.h"
#include "support/skills/TriggerTestFixture.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::TriggerTest;

// Sound frames refer to their paths, so the paths outlive the frames.
const std::string kSwingSound = "swing";

// What a value means depends on the trigger that reads it: scalePower is a skill damage bonus in
// one test, a speed bonus in another and the attack share in the raid, where scalePower2 is the
// defence share. All are plain floats, so a wrong order compiles without complaint.
WeaponPassiveSkillConfig Values(float successRate, float scalePower, float duration, float cooldown,
                                float scalePower2 = 0.0f) {
    WeaponPassiveSkillConfig values;
    values.successRate = successRate;
    values.scalePower = scalePower;
    values.duration = duration;
    values.cooldown = cooldown;
    values.scalePower2 = scalePower2;
    return values;
}

// A skill that tells the log of wall reports.
class WallSkill : public testing::TestSkill {
public:
    explicit WallSkill(testing::SkillTestWorld& world) : TestSkill(world, 100.0f, 0.0f, "passive") {}
    // The number is written with six decimals, which is why the expected reports read 0.750000.
    void OnHitWall(EventFrame& eventFrame) override { Log().Add("passive OnHitWall " + std::to_string(eventFrame.Frame())); }
};

class ActionTriggersTest : public TriggerTest {
protected:
    // Casts a skill of the holder under the id; it runs for 5 s.
    std::shared_ptr<testing::TestSkill> CastOther(const std::string& id) {
        // The factory hands out this same instance, so the pointer returned to the test is the
        // very skill that was cast. Defining it and allowing it must come before the cast.
        auto other = world.MakeSkill(5.0f, 0.0f, id);
        world.factory->Define(id, [other] { return other; });
        world.AllowCasting(*holder, id);
        holder->CastSkill(id);
        return other;
    }
    // Lists the buff frames still waiting in the skill as type and time, in their order. Frames of
    // other types are skipped before their buff is asked for.
    static std::vector<std::string> BuffFrames(const Skill& owner) {
        std::vector<std::string> found;
        for (const auto& frame : owner.PendingEventFrames()) {
            if (frame->Type() == EventType::Buff) {
                found.push_back(helpers::EnumToString(frame->Buff()->Type()) + " at " + std::to_string(frame->Frame()));
            }
        }
        return found;
    }
};

// The trigger takes the buff frame waiting in its own skill and puts one at time 0 into the skill
// being cast, with the config's values in place of the buff's own.
TEST_F(ActionTriggersTest, CastingASkillRelaysTheLastBuffFrameIntoIt) {
    Host<CastSkillDamageBuffEventTrigger>(
        {Weapon(TriggerType::OnCastSkil, ModifierConfigType::CaskSkillDamageBuff, Values(0.75f, 0.4f, 6.0f, 0))});
    auto buff = std::make_shared<SkillDamageBuff>(BuffCommon{std::make_shared<SelfBuffTargetModeInfo>(), 1.0f, 1.0f},
                                                  BonusValue{.bonus = 0.1f});
    // The test keeps a pointer to the same buff, so it can see the trigger write the new values
    // into it.
    skill->AddEventFrame(EventFrame::OfBuff(90.0f, buff));
    CastHost();
    Step();

    auto spell = CastOther("spell");
    auto punch = world.MakeSkill(5.0f, 0.0f, "punch");
    // Has to be set before the cast, which is why this skill is not made with CastOther: that
    // would cast it at once.
    triggerWorld.SetDamageSource(*punch, DamageSource::BasicAttack);
    world.factory->Define("punch", [punch] { return punch; });
    world.AllowCasting(*holder, "punch");
    holder->CastSkill("punch");

    EXPECT_EQ(BuffFrames(*spell), std::vector<std::string>{"SkillDamage at 0.000000"});
    EXPECT_TRUE(BuffFrames(*punch).empty()) << "a basic attack gets nothing";
    // The buff began with a bonus of 0.1, a duration of 1 and a rate of 1; all three now come from
    // the config. The 0.75 travels with the buff, and the trigger draws no number itself.
    EXPECT_FLOAT_EQ(buff->Values().bonus, 0.4f);
    EXPECT_FLOAT_EQ(buff->Duration(), 6.0f);
    EXPECT_FLOAT_EQ(buff->SuccessRate(), 0.75f);
    EXPECT_EQ(world.environment.Draws().Draws(), 0) << "no chance test of its own";
}

// Here the relayed frame goes back into the trigger's own skill, next to the original.
TEST_F(ActionTriggersTest, DashEndRelaysASpeedBonusOutsideTheCooldown) {
    Host<DashSpeedBuffEventTrigger>(
        {Weapon(TriggerType::OnDashEnd, ModifierConfigType::DashSpeedBuff, Values(1, 2.5f, 1.5f, 5.0f))});
    auto buff = std::make_shared<MovementSpeedBuff>(BuffCommon{std::make_shared<SelfBuffTargetModeInfo>(), 1.0f, 1.0f},
                                                    MovementSpeedValues{.bonus = 0.0f, .playVfx = true});
    skill->AddEventFrame(EventFrame::OfBuff(90.0f, buff));
    CastHost();
    Step();
    // Without a listener the dashes below would reach nobody, and the rest would fail for the
    // wrong reason.
    ASSERT_EQ(triggerWorld.DashEndListenerCount(), 1);

    triggerWorld.EndDash(*holder);
    triggerWorld.EndDash(*holder);
    // Two dashes ended but only one frame was added at 0; the other at 90 is the original. The
    // second dash fell within the cooldown of 5.
    EXPECT_EQ(BuffFrames(*skill), (std::vector<std::string>{"MovementSpeed at 90.000000", "MovementSpeed at 0.000000"}));
    EXPECT_FLOAT_EQ(buff->Values().bonus, 2.5f);
    EXPECT_FLOAT_EQ(buff->Duration(), 1.5f);

    // Late enough for the cooldown to have passed, so the next dash adds a third frame.
    triggerWorld.SetGameTime(105.0f);
    triggerWorld.EndDash(*holder);
    EXPECT_EQ(BuffFrames(*skill).size(), 3u);

    // Once its skill is interrupted, the trigger must stop listening for dashes.
    holder->InterruptSkill("cast");
    EXPECT_EQ(triggerWorld.DashEndListenerCount(), 0);
}

// The two lists hold one reading after each of three updates.
struct RaidCase {
    const char* name;
    bool raid;
    std::vector<float> attacks;
    std::vector<float> defs;
};

class EnterRaidTest : public ActionTriggersTest, public ::testing::WithParamInterface<RaidCase> {};

// Attack by 0.3 and defence by 0.5 for 0.25 s; the first update already counts.
TEST_P(EnterRaidTest, RaisesAttackAndDefenceOnceInARaidFight) {
    // Set before the cast, so the mode is already known when the trigger starts.
    triggerWorld.SetRaidBossBattle(GetParam().raid);
    Host<EnterRaidBuffEventTrigger>(
        {Weapon(TriggerType::OnEnterRaid, ModifierConfigType::EnterRaidBuff, Values(1, 0.3f, 0.25f, 0, 0.5f))});
    CastHost();

    std::vector<float> attacks;
    std::vector<float> defs;
    for (int update = 0; update < 3; ++update) {
        Step();
        attacks.push_back(holderStats().Current(FighterStat::Attack));
        defs.push_back(holderStats().Current(FighterStat::Def));
    }

    // Whole sequences are compared, so a raise that came late, lasted too long or happened twice
    // would show in the second or third reading.
    EXPECT_EQ(attacks, GetParam().attacks);
    EXPECT_EQ(defs, GetParam().defs);
}

// Both stats start at 100 here, so shares of 0.3 and 0.5 give 130 and 150 for one update.
INSTANTIATE_TEST_SUITE_P(Modes, EnterRaidTest,
                         ::testing::Values(RaidCase{"RaidBoss", true, {130, 100, 100}, {150, 100, 100}},
                                           RaidCase{"AnyOtherMode", false, {100, 100, 100}, {100, 100, 100}}),
                         [](const auto& info) { return info.param.name; });

struct WallCase {
    const char* name;
    float casterX;
    Vector2 dimension;
    std::vector<std::string> reports;
};

class HitWallTest : public ActionTriggersTest, public ::testing::WithParamInterface<WallCase> {};

// The map runs from -10 to 10; the box's far edge lies half its width minus
// its (negative, in front) offset from the caster.
TEST_P(HitWallTest, ReportsOnceWhenTheReachCrossesAnEdge) {
    holder->Place({GetParam().casterX, 0, 0});
    auto wallSkill = std::make_shared<WallSkill>(world);
    // Takes the place of the fixture's skill, because only this one writes wall reports to the
    // log.
    skill = wallSkill;
    skill->AddEventFrame(EventFrame::OfSfx(0.75f, kSwingSound, 1.0f));
    // The trigger is given this very frame, so the frame must be in the skill before the trigger
    // is made.
    EventFrame& frame = *skill->PendingEventFrames().back();
    skill->AddEventTrigger(std::make_unique<HitWallEventTrigger>(*skill, Dependencies(triggerWorld, {}), frame,
                                                                 GetParam().dimension, Vector2{-1, 0}));
    CastHost();

    // A single update is enough for a report; the others show that it is not repeated.
    Step(3);

    EXPECT_EQ(world.log->Starting("passive OnHitWall"), GetParam().reports);
}

// With a width of 2 and an offset of -1 the reach is 1 + 1 = 2. From -8.5 it gets to -10.5 and
// from 8.5 to 10.5, each past one edge, while from 0 it stays inside. A width of 20 reaches 11 to
// both sides and crosses both edges, hence two reports.
INSTANTIATE_TEST_SUITE_P(
    Walls, HitWallTest,
    ::testing::Values(WallCase{"LeftEdge", -8.5f, {2, 1}, {"passive OnHitWall 0.750000"}},
                      WallCase{"RightEdge", 8.5f, {2, 1}, {"passive OnHitWall 0.750000"}},
                      WallCase{"InsideTheMap", 0.0f, {2, 1}, {}},
                      WallCase{"ReachWiderThanTheMapReportsTwice", 0.0f, {20, 1},
                               {"passive OnHitWall 0.750000", "passive OnHitWall 0.750000"}}),
    [](const auto& info) { return info.param.name; });

// From 9 the reach of 2 passes the edge at 10. Another skill of the same holder is running at that
// moment and must not get the report.
TEST_F(ActionTriggersTest, HitWallBindsOnlyToItsOwnSkill) {
    holder->Place({9, 0, 0});
    auto wallSkill = std::make_shared<WallSkill>(world);
    skill = wallSkill;
    skill->AddEventFrame(EventFrame::OfSfx(0.75f, kSwingSound, 1.0f));
    skill->AddEventTrigger(std::make_unique<HitWallEventTrigger>(
        *skill, Dependencies(triggerWorld, {}), *skill->PendingEventFrames().back(), Vector2{2, 1}, Vector2{-1, 0}));
    CastHost();
    CastOther("other");

    Step();

    EXPECT_EQ(world.log->Starting("passive OnHitWall").size(), 1u);
    EXPECT_TRUE(world.log->Starting("other OnHitWall").empty());
}

class ShockwaveTest : public ActionTriggersTest {
protected:
    // Hosts the trigger on a skill whose last frame is a damage frame of the given type, and names
    // the two skills that count as combos.
    void HostShockwave(ProjectileType lastFrameType, float successRate = 1.0f) {
        TriggerConfig config;
        config.triggerType = TriggerType::OnComboDamageFrame;
        config.modifierType = ModifierConfigType::CastShockwave;
        ComboDamageFrameShockwaveConfig values;
        // Assigns only the base part of the config, so the field that belongs to the shockwave
        // itself is set separately below.
        static_cast<WeaponPassiveSkillConfig&>(values) = Values(successRate, 0, 0, 0);
        values.sfxPath = "quake";
        config.comboDamageFrameShockwaveConfig = values;
        Host<ShockwaveEventTrigger>({config});
        DamageFields fields;
        fields.projectileType = lastFrameType;
        skill->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(90.0f, fields, {}));
        CastHost();
        triggerWorld.SetCombos(1, {"1_1_1", "1_1_2"});
    }
};

// The skill that is not a combo goes first, so the single draw at the end also shows that its
// launch never got as far as the chance test.
TEST_F(ShockwaveTest, ComboLaunchMayLaunchTheRangedFrameAgain) {
    HostShockwave(ProjectileType::Ranger);
    auto combo = CastOther("1_1_2");
    auto other = CastOther("1_1_9");

    holder->OnProjectileLaunched(*other);
    EXPECT_TRUE(world.log->Starting("passive LaunchProjectiles").empty()) << "not a combo";

    holder->OnProjectileLaunched(*combo);
    EXPECT_EQ(world.log->Starting("passive LaunchProjectiles").size(), 1u);
    EXPECT_EQ(world.log->Starting("env PlaySfx quake").size(), 1u);
    EXPECT_EQ(world.environment.Draws().Draws(), 1);
}

// The launching skill is a combo this time, so the frame type alone stops it, and it does so
// before any number is drawn.
TEST_F(ShockwaveTest, LastFrameNotRangedLaunchesNothing) {
    HostShockwave(ProjectileType::Melee);
    auto combo = CastOther("1_1_1");

    holder->OnProjectileLaunched(*combo);

    EXPECT_TRUE(world.log->Starting("passive LaunchProjectiles").empty());
    EXPECT_EQ(world.environment.Draws().Draws(), 0);
}

}  // namespace
}  // namespace skills
