// Monster 4200 (the warlord) and its summoned bomber, monster 4201.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/camera/DebugShapes.h"
#include "battle/damage/FighterConfigData.h"
#include "battle/damage/HealthComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster4200/Monster4200PassiveSkill.h"
#include "skills/monsters/Monster4200/Monster4200Skill2.h"
#include "skills/monsters/Monster4200/Monster4200Skill3.h"
#include "skills/monsters/Monster4200/Monster4200Skill4.h"
#include "skills/monsters/Monster4201/Monster4201Skill1.h"
#include "support/core/LogCapture.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"
#include "support/skills/SpawnerBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Rage = Monster4200::Monster4200PassiveSkill;
using Strikes = Monster4200::Monster4200Skill2;
using Summons = Monster4200::Monster4200Skill3;
using Waves = Monster4200::Monster4200Skill4;
using Bomber = Monster4201::Monster4201Skill1;
using testing::FramesOf;
using testing::KindTestBattle;

// An effect template of that name, marked not to spawn by itself or not.
TemplateRef Effect(const std::string& name, bool marked = false) {
    // The marker starts with a comma because it is pasted after the name inside the same JSON
    // object; unmarked, the object is just the name. It goes in as a format argument, so its
    // braces are not doubled.
    const std::string marker = marked ? R"(, "components": [{"type": "VfxNotAutoSpawn", "vfxType": "Normal"}])" : "";
    auto parsed = platform::engine::SceneTemplate::Parse("Effect/Test/" + name,
                                                         fmt::format(R"({{"name": "{0}"{1}}})", name, marker));
    return std::make_shared<SceneObjectTemplate>("Effect/Test/" + name, std::move(parsed).Value());
}

// The frame keeps the given template reference, which is how RageBattle::Shown later tells which
// effect a pending frame carries.
std::unique_ptr<EventFrame> BoneFrame(const TemplateRef& effect) {
    return EventFrame::OfVfxFollowBone(0.0f, effect, 1.0f, {});
}

// --- The rage passive ---

// A warlord at the origin with three stack effects, a full-stack effect
// and a hitbox frame as its rage hit, against a monster in front of it.
class RageBattle : public KindTestBattle {
public:
    // The extras go into the config before the skill is made. The frame order matters: the stack
    // effects are matched to levels in the order they are listed, so stacks[0] belongs to stack 1.
    // The base Cast is named in full because this overload hides it.
    Rage& Cast(const std::string& extras) {
        config->extras = extras;
        return KindTestBattle::Cast<Rage>(FramesOf(HitboxFrame(0.0f), BoneFrame(stacks[0]), BoneFrame(stacks[1]),
                                                   BoneFrame(stacks[2]), BoneFrame(full)));
    }
    // The effects the last changes put on the timeline, by template name.
    std::vector<std::string> Shown(const Rage& rage) const {
        // Templates are compared by reference, not by name, so a frame counts only if it shares
        // the very object made by this battle. An effect that was queued twice is listed twice,
        // which the full stack relies on.
        std::vector<std::string> names;
        for (const auto& frame : rage.PendingEventFrames()) {
            if (frame->VfxFollowBone() == nullptr) continue;
            for (std::size_t i = 0; i < stacks.size(); ++i) {
                if (frame->VfxFollowBone()->Template() == stacks[i]) names.push_back("stack " + std::to_string(i + 1));
            }
            if (frame->VfxFollowBone()->Template() == full) names.push_back("full");
        }
        return names;
    }

    std::vector<TemplateRef> stacks = {Effect("Stack1"), Effect("Stack2"), Effect("Stack3")};
    TemplateRef full = Effect("FullStack", true);
    core::Entity& target = Monster({-1.0f, 0.0f, 0.0f});
};

TEST(Monster4200PassiveSkillTest, StacksShowTheirLevelUpToTheEffectsThereAreAndTheFullStackItsOwn) {
    // What one hit should leave behind: the stack count, the effects queued by that hit and the
    // state.
    struct Case {
        int32_t stack;
        std::vector<std::string> shown;
        Rage::State state;
    };
    // stack 5, three stack effects; a hit every 0.2 s, past the stack cooldown.
    const std::vector<Case> hits = {
        {1, {"stack 1"}, Rage::State::BuildUp},
        {2, {"stack 2"}, Rage::State::BuildUp},
        {3, {"stack 3"}, Rage::State::BuildUp},
        {4, {}, Rage::State::BuildUp},
        // Shown for the stack, and again as the rage starts.
        {5, {"full", "full"}, Rage::State::Rage},
    };
    // Level 4 shows nothing because there are three stack effects and 4 is not yet the full 5.
    // Level 5 is full, so it uses the marked effect and starts the rage in the same hit.
    RageBattle battle;
    Rage& rage = battle.Cast(R"({"stack": 5, "duration": 10, "cooldown": 1, "stackCooldown": 0.1})");
    EXPECT_TRUE(battle.Shown(rage).empty()) << "the effect frames are kept, not played";
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE("hit " + std::to_string(i + 1));
        // Ten updates are 0.2 s, longer than the 0.1 s stack cooldown, so no hit is dropped. They
        // also let the frames of the previous hit leave the pending list, so Shown reports just
        // the newest hit.
        battle.Step(10);
        rage.OnHitTargetEvent(battle.CharacterOf(battle.target), DamageSource::BasicAttack);
        EXPECT_EQ(rage.CurrentStack(), hits[i].stack);
        EXPECT_EQ(battle.Shown(rage), hits[i].shown);
        EXPECT_EQ(rage.CurrentState(), hits[i].state);
    }
}

TEST(Monster4200PassiveSkillTest, HitsBuildStacksOnlyOutsideTheStackCooldownAndOneStackMayStartTheRage) {
    struct Case {
        const char* name;
        const char* extras;
        // Steps before each of three hits.
        std::vector<int> waits;
        int32_t stacks;
        Rage::State state;
    };
    // In the first case the hits fall at 0.02, 0.12 and 1.12 s. The second comes 0.1 s after the
    // first and is ignored; the third comes 1.1 s after it, past the 1 s cooldown, so two stacks
    // remain. Without a stackCooldown key, hits one update apart all count.
    const std::vector<Case> cases = {
        {"the second hit falls in the cooldown", R"({"stack": 5, "stackCooldown": 1})", {1, 5, 50}, 2,
         Rage::State::BuildUp},
        {"no cooldown", R"({"stack": 5})", {1, 1, 1}, 3, Rage::State::BuildUp},
        {"one stack rages", R"({"stack": 1, "duration": 10})", {1}, 1, Rage::State::Rage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RageBattle battle;
        Rage& rage = battle.Cast(c.extras);
        // The number of waits is also the number of hits: the last case has a single entry, since
        // one hit is enough to fill a stack of 1.
        for (int wait : c.waits) {
            battle.Step(wait);
            rage.OnHitTargetEvent(battle.CharacterOf(battle.target), DamageSource::Skill);
        }
        EXPECT_EQ(rage.CurrentStack(), c.stacks);
        EXPECT_EQ(rage.CurrentState(), c.state);
    }
}

TEST(Monster4200PassiveSkillTest, TheRageHitsWhileItLastsThenRecoversWithoutStacksAndBuildsAgain) {
    RageBattle battle;
    // A stack of 1 lets one hit start the rage, so the test can walk the whole cycle from BuildUp
    // to Rage to Recovery and back to BuildUp with few hits.
    Rage& rage = battle.Cast(R"({"stack": 1, "duration": 0.5, "cooldown": 0.4})");
    auto& health = *battle.target.GetComponent<battle::HealthComponent>();
    skills::Character& target = battle.CharacterOf(battle.target);
    rage.OnHitTargetEvent(target, DamageSource::BasicAttack);
    ASSERT_EQ(rage.CurrentState(), Rage::State::Rage);
    EXPECT_FALSE(health.HasPendingDamage()) << "the hit that started it is no rage hit";
    rage.OnHitTargetEvent(target, DamageSource::BasicAttack);
    EXPECT_TRUE(health.HasPendingDamage()) << "a hit in rage adds the rage hit";
    // Taking the pending damage out here is needed for the check during recovery: left in place,
    // it would look like a new rage hit.
    health.PopPendingDamage();

    // 26 updates are 0.52 s, just past the 0.5 s rage. The stacks are cleared on entering
    // recovery, and the timer has been reloaded with the 0.4 s cooldown, give or take an update.
    battle.Step(26);
    EXPECT_EQ(rage.CurrentState(), Rage::State::Recovery);
    EXPECT_EQ(rage.CurrentStack(), 0);
    EXPECT_NEAR(rage.Remaining(), 0.4f, 0.03f);
    rage.OnHitTargetEvent(target, DamageSource::BasicAttack);
    EXPECT_FALSE(health.HasPendingDamage()) << "nothing while recovering";
    EXPECT_EQ(rage.CurrentStack(), 0);

    // 21 updates are 0.42 s, just past the 0.4 s recovery. A Remaining of -1 means that no timer
    // runs: BuildUp ends by hits, not by time.
    battle.Step(21);
    EXPECT_EQ(rage.CurrentState(), Rage::State::BuildUp);
    EXPECT_FLOAT_EQ(rage.Remaining(), -1.0f);
    rage.OnHitTargetEvent(target, DamageSource::BasicAttack);
    EXPECT_EQ(rage.CurrentState(), Rage::State::Rage) << "and the next hit stacks again";
}

// --- The teleport strikes ---

std::unique_ptr<EventFrame> TeleportFrame(TeleportMode mode) {
    // Only the mode differs between the frames made here, so a test can tell the teleport out from
    // the teleport in by its mode.
    return EventFrame::OfTeleport(0.0f, mode, TeleportSide::Front, 0.0f, nullptr, Vector2{1.0f, 0.0f}, 0.0f, 0.0f,
                                  false, 0.0f, 0.0f, 0.0f, false, 0.0f);
}

// The effect sits at 0 s, so any later time found on a copy of it must come from the skill's own
// delays.
std::unique_ptr<EventFrame> EffectOf(const TemplateRef& effect) {
    return EventFrame::OfVfx(0.0f, {effect}, false, false, false, CoordinateOrigin::CasterPosition, {0.0f, 0.0f});
}

// Being both a gtest fixture and a battle, it lets the TEST_F bodies call Cast, Step and config
// directly, with a fresh battle for each test.
class Monster4200Skill2Test : public ::testing::Test, public KindTestBattle {
public:
    // Counts log lines by prefix, so a clip whose name begins with another clip's name would be
    // counted under both.
    int Played(const std::string& clip) const {
        return static_cast<int>(
            world.log->Starting(fmt::format("fighter {0} PlayAnimation {1}", caster_id(), clip)).size());
    }
    // Caster() is not const, so the cast is needed to call it from the const Played. Nothing is
    // changed; just the id is read.
    int32_t caster_id() const { return const_cast<Monster4200Skill2Test*>(this)->Caster().Id(); }
};

TEST_F(Monster4200Skill2Test, EveryAttackPutsItsCopiesOnTheTimelineAtItsOwnDelays) {
    config->extras = R"({"attackDatas": [{"activationTime": 1, "delayOut": 0.1, "delayIn": 0.2, "delayDamage": 0.3,
                         "delayFx": 0.4, "delayTrackTarget": 0.15}]})";
    // The frames act as templates, in the order out, in, damage, effect. The first teleport uses
    // RelativePosition and the second TargetPosition, which the check on the mode below depends
    // on.
    auto& strikes = Cast<Strikes>(FramesOf(TeleportFrame(TeleportMode::RelativePosition),
                                           TeleportFrame(TeleportMode::TargetPosition), HitboxFrame(0.0f),
                                           EffectOf(Effect("Strike"))));
    struct Copy {
        EventType type;
        float at;
    };
    // Each time is the activation time of 1 plus that copy's delay, for example 1 + 0.3 = 1.3 for
    // the damage. The expected order is also the order in the pending list, since the copies are
    // compared index by index.
    const std::vector<Copy> expected = {
        {EventType::Teleport, 1.1f}, {EventType::Teleport, 1.2f}, {EventType::Damage, 1.3f}, {EventType::Vfx, 1.4f}};
    ASSERT_EQ(strikes.PendingEventFrames().size(), expected.size()) << "the templates themselves never fire";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const EventFrame& copy = *strikes.PendingEventFrames()[i];
        EXPECT_EQ(copy.Type(), expected[i].type) << i;
        EXPECT_FLOAT_EQ(copy.Frame(), expected[i].at) << i;
    }
    // Index 1 is the teleport in. Its delayTrackTarget of 0.15 counts from the activation, not
    // from the teleport itself: 1 + 0.15 = 1.15, which is 0.05 s before it fires at 1.2.
    const skills::Teleport& in = *strikes.PendingEventFrames()[1]->Teleport();
    EXPECT_EQ(in.Mode(), TeleportMode::TargetPosition);
    EXPECT_FLOAT_EQ(in.NotificationFrame(), 1.15f);
    EXPECT_FLOAT_EQ(in.FrameToTrackTargetPosition(), 1.15f);
}

TEST_F(Monster4200Skill2Test, AttackAnimationsDueInOneUpdatePlayInThatUpdateAndTheRecoveryOnce) {
    // The animation times are activationTime plus delayAnim: 0.1 + 0, 0 + 0.1 and 0.3 + 0. The
    // first two meet at 0.1 s by different sums, so a skill that handled one attack per update
    // would play one clip too few.
    config->extras = R"({"atkAnim": "Strike", "recoveryAnim": "Rest", "recoveryTime": 0.5,
                         "attackDatas": [{"activationTime": 0.1}, {"activationTime": 0, "delayAnim": 0.1},
                                         {"activationTime": 0.3}]})";
    auto& strikes = Cast<Strikes>();
    Step(1, 0.1f);
    EXPECT_EQ(Played("Strike"), 2) << "both due at 0.1 s";
    EXPECT_EQ(strikes.ActivationIndex(), 2);
    // The clock now reads 0.35 s: past the third attack at 0.3 but short of the recovery at 0.5.
    // The next step takes it to 0.55 and starts the recovery.
    Step(1, 0.25f);
    EXPECT_EQ(Played("Strike"), 3);
    EXPECT_EQ(Played("Rest"), 0);
    Step(1, 0.2f);
    EXPECT_EQ(Played("Rest"), 1);
    // The index doubles as a state: once the recovery has begun it holds kRecoveryStarted instead
    // of an attack count, and the further updates below must not play the clip again.
    EXPECT_EQ(strikes.ActivationIndex(), Strikes::kRecoveryStarted);
    Step(5);
    EXPECT_EQ(Played("Rest"), 1);
}

TEST_F(Monster4200Skill2Test, AFollowUpSkillNamingTheSkillItselfIsRefused) {
    // This id is the one the skill under test itself has. The error comes out of Cast, before any
    // update has run, so a bad config shows up at once and not when the follow-up is due.
    config->extras = R"({"triggerSubSkill": "4_1_1001"})";
    EXPECT_THROW(Cast<Strikes>(), core::ArgumentError);
}

// --- The preset summons ---

class SummonBattle : public testing::SpawnerBattle {
public:
    SummonBattle() : SpawnerBattle([](const Dependencies& d) { return std::make_shared<Summons>(d); }) {
        // The map must be set before the cast, because the spots are fitted into it then. The
        // spawn frames are due at 0.5 s and these tests never step, so Offsets can still read all
        // five from the pending list.
        skills.environment.SetMap(-10.0f, 10.0f, 6.0f, 0.0f);
        for (int i = 0; i < 5; ++i) frames.push_back(testing::SeriesFrame(0.5f, {}));
    }
    std::vector<Vector2> Offsets() const {
        // Offsets are relative to the summoner and stay in the authored, left-facing direction,
        // whichever way it faces.
        std::vector<Vector2> offsets;
        for (const auto& frame : skill->PendingEventFrames()) {
            if (frame->SpawnMonster() != nullptr) offsets.push_back(frame->SpawnMonster()->OffsetPosition());
        }
        return offsets;
    }
};

TEST(Monster4200Skill3Test, FiveSpawnFramesTakeThreeSpotsInTurnKeptInsideTheMapByThePadding) {
    // The expected x offsets per frame; the y offsets are the same in each case, since the padding
    // limits x alone.
    struct Case {
        const char* name;
        float padding;
        Direction facing;
        std::vector<float> offsetsX;
    };
    // The summoner stands at x 2 in a map from -10 to 10; spots 1, 2, 3
    // ahead (authored for facing left).
    const std::vector<Case> cases = {
        {"facing left", 0.0f, Direction::Left, {1.0f, 2.0f, 3.0f, 1.0f, 2.0f}},
        {"facing right", 0.0f, Direction::Right, {1.0f, 2.0f, 3.0f, 1.0f, 2.0f}},
        // Room only from -1.5 to 1.5: every spot is pulled in to x 1.5.
        {"wide padding, facing left", 8.5f, Direction::Left, {-0.5f, -0.5f, -0.5f, -0.5f, -0.5f}},
        // Facing right the spots lie at 1, 0, -1: all inside.
        {"wide padding, facing right", 8.5f, Direction::Right, {1.0f, 2.0f, 3.0f, 1.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SummonBattle battle;
        // Facing is set before the cast because it decides on which side of the summoner the spots
        // lie. Facing left, offset 1 means x 2 + 1 = 3; facing right, it means 2 - 1 = 1. With
        // padding 8.5 the first is pulled back to 1.5, so its offset becomes 1.5 - 2 = -0.5.
        battle.caster->Face(c.facing);
        battle.config->extras = fmt::format(
            R"({{"padding": {0}, "presets": [{{"spawnPostions": [{{"x": 1, "y": 0.5}}, {{"x": 2, "y": 1}},
                {{"x": 3, "y": 1.5}}]}}]}})",
            c.padding);
        battle.Cast();
        const std::vector<Vector2> offsets = battle.Offsets();
        ASSERT_EQ(offsets.size(), 5u);
        // There are three spots for five frames, so the fourth and fifth frames start over with
        // spots 1 and 2.
        const std::vector<float> ys = {0.5f, 1.0f, 1.5f, 0.5f, 1.0f};
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_FLOAT_EQ(offsets[i].x, c.offsetsX[i]) << i;
            EXPECT_FLOAT_EQ(offsets[i].y, ys[i]) << i;
        }
    }
}

TEST(Monster4200Skill3Test, ThePresetIsOneDrawAtConstructionAndNoPresetLeavesTheFramesAsConfigured) {
    SummonBattle battle;
    battle.config->extras = "";
    battle.Cast();
    EXPECT_EQ(battle.skills.environment.Draws().Draws(), 1) << "the draw is made without presets too";
    // -2 and 1 are the offsets the frames get from SeriesFrame with default fields, so finding
    // them here shows the skill left the frames alone.
    for (const Vector2& offset : battle.Offsets()) {
        EXPECT_FLOAT_EQ(offset.x, -2.0f);
        EXPECT_FLOAT_EQ(offset.y, 1.0f);
    }
}

// --- The growing waves ---

// The test environment makes no effect objects for the sources.
class WaveBattle : public testing::RangedSkillBattle {
public:
    // Two wave frames released by every source.
    Waves& Cast(const std::string& extras, int waveFrames = 2, ProjectileType type = ProjectileType::Ranger,
                bool debugBoxes = false) {
        // The skill is put together by hand so that the frames are in place before OnCast. The
        // source effect comes first and the release effect second; the wave frames follow.
        config->extras = extras;
        config->duration = 10.0f;
        auto made = std::make_shared<Waves>(MakeDependencies());
        made->AddEventFrame(EffectOf(Effect("Source")));
        made->AddEventFrame(EffectOf(Effect("Release")));
        for (int i = 0; i < waveFrames; ++i) {
            RangerDamageFields ranger = Shot();
            ranger.meleeDimension = {1.0f, 1.0f};
            // Asks for a debug box for each wave, which the debug box test reads through
            // DebugShapes.
            ranger.showTrueGizmo = debugBoxes;
            made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(type), std::move(ranger)));
        }
        // Kept in the battle as well, since stepping and TrajectoryOf work on this member.
        skill = made;
        made->OnCast(Caster());
        return *made;
    }
    const Monster4200::ResizableTrajectory& TrajectoryOf(std::size_t i) const {
        // A cast to a reference throws std::bad_cast on a mismatch, so a wave with another kind of
        // trajectory fails the test.
        return dynamic_cast<const Monster4200::ResizableTrajectory&>(*skill->Projectiles()[i]->GetTrajectory());
    }
    test_support::LogCapture log;
};

// Width runs from 1 to 3, depth from 1 to 2 and height from 0 to 2, so each has its own slope or
// range and a mix-up would show. It is passed as a format argument, hence the single braces.
constexpr const char* kForms = R"("minForm": {"size": {"x": 1, "y": 1}, "height": 0},
                                  "maxForm": {"size": {"x": 3, "y": 2}, "height": 2})";

TEST(Monster4200Skill4Test, WavesComeInPairsThatShareTheirEntryAndTheirDirectionOfChange) {
    WaveBattle battle;
    Waves& waves = battle.Cast(fmt::format(R"({{"transformationTime": 1, {0}, "waveInfos": [
        {{"activationTime": 0.1, "spawnDelay": 0.1, "coordinateOrigin": 0, "startForm": 1, "speed": 1}},
        {{"activationTime": 0.3, "spawnDelay": 0.1, "coordinateOrigin": 0, "startForm": 2, "speed": 2}}]}})",
                                           kForms));
    struct Entry {
        int32_t count;
        Waves::StartForm form;
    };
    // Waves are counted from 1 and each entry serves two in a row: 1 and 2 take the first, 3 and 4
    // the second, and 5 wraps round to the first. In the extras, startForm 1 reads as Min and 2 as
    // Daz.
    for (const Entry& e : std::vector<Entry>{{1, Waves::StartForm::Min},
                                             {2, Waves::StartForm::Min},
                                             {3, Waves::StartForm::Daz},
                                             {4, Waves::StartForm::Daz},
                                             {5, Waves::StartForm::Min}}) {
        EXPECT_EQ(waves.GetWaveInfo(e.count).startForm, e.form) << e.count;
    }
    // Long enough for both sources to release: two sources with two wave frames each give the four
    // waves.
    battle.Step(25);
    ASSERT_EQ(waves.Projectiles().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("wave " + std::to_string(i + 1));
        // Waves 1 and 2 come from the Min entry and grow from width 1 to 3; waves 3 and 4 come
        // from the Daz entry and shrink from 3 to 1. The shot's speed of 5 is multiplied by the
        // entry's, giving 5 and 10.
        const bool forward = i < 2;
        EXPECT_FLOAT_EQ(battle.TrajectoryOf(i).GetParams().waveFrom.size.x, forward ? 1.0f : 3.0f);
        EXPECT_FLOAT_EQ(battle.TrajectoryOf(i).GetParams().waveTo.size.x, forward ? 3.0f : 1.0f);
        EXPECT_FLOAT_EQ(waves.Projectiles()[i]->Velocity().x, forward ? 5.0f : 10.0f) << "times the entry's speed";
    }
    EXPECT_EQ(battle.environment.Draws().Draws(), 4) << "a launch-point draw a wave, no direction draw for Min and Daz";
}

TEST(Monster4200Skill4Test, TwoSourcesRunningOutInOneUpdateLeaveInTwoConsecutiveUpdates) {
    WaveBattle battle;
    // Equal times make both sources run out in the same update, the fifth. With no wave frames
    // there are no projectiles, so just the list of sources is under test.
    Waves& waves = battle.Cast(R"({"waveInfos": [{"activationTime": 0.05, "spawnDelay": 0.04},
                                                 {"activationTime": 0.05, "spawnDelay": 0.04}]})",
                               0);
    ASSERT_EQ(waves.WaveSources().size(), 2u);
    battle.Step(4);
    EXPECT_EQ(waves.WaveSources().size(), 2u);
    // One source is removed per update, so the count goes 2, 1, 0 over the fourth, fifth and sixth
    // updates. Code that expects all spent sources to be gone at once would be wrong.
    battle.Step();
    EXPECT_EQ(waves.WaveSources().size(), 1u) << "the walk stops at the first";
    battle.Step();
    EXPECT_EQ(waves.WaveSources().size(), 0u);
}

TEST(Monster4200Skill4Test, AWaveBlendsItsColliderAndHeightAlongTheCycleAndAZeroTimeKeepsItsStartForm) {
    struct Case {
        const char* name;
        float transformationTime;
    };
    for (const Case& c : std::vector<Case>{{"a 0.2 s cycle", 0.2f}, {"no cycle", 0.0f}}) {
        SCOPED_TRACE(c.name);
        WaveBattle battle;
        battle.Cast(fmt::format(R"({{"transformationTime": {0}, {1}, "affectFx": false, "waveInfos": [
            {{"activationTime": 0, "coordinateOrigin": 0, "startForm": 1, "speed": 0}}]}})",
                                c.transformationTime, kForms),
                    1, ProjectileType::Falling);
        // The entry activates at 0 s without a delay, so this first update already releases the
        // one wave. Its speed of 0 leaves the blend as the cause of any change in height.
        battle.Step();
        ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
        for (int step = 0; step < 14; ++step) {
            battle.Step();
            const auto& wave = battle.TrajectoryOf(0);
            // The blend is checked against the trajectory's own Interval, so the test fixes how
            // size follows time, not how the interval advances. A zero transformationTime must not
            // be divided by; the blend then stays 0, the start form.
            const float b = c.transformationTime > 0.0f ? wave.Interval() / c.transformationTime : 0.0f;
            EXPECT_FLOAT_EQ(wave.Blend(), b) << step;
            // At a blend of 0.5 the box is 2 wide and 1.5 plus one kRangedStep high, and the wave
            // is at height 1.
            const Vector2 box = battle.skill->Projectiles()[0]->GetCollider()->Dimension();
            EXPECT_NEAR(box.x, 1.0f + 2.0f * b, 1e-4f) << step;
            EXPECT_NEAR(box.y, 1.0f + b + testing::kRangedStep, 1e-4f) << step;
            EXPECT_NEAR(battle.skill->Projectiles()[0]->Position().y, 2.0f * b, 1e-4f) << "the caster stands at 0";
        }
    }
}

TEST(Monster4200Skill4Test, AWavesDebugBoxTakesTheSizeItsColliderHasAfterEachUpdate) {
    WaveBattle battle;
    Waves& waves = battle.Cast(fmt::format(R"({{"transformationTime": 0.2, {0}, "affectFx": false, "waveInfos": [
        {{"activationTime": 0, "coordinateOrigin": 0, "startForm": 1, "speed": 0}}]}})",
                                           kForms),
                               1, ProjectileType::Falling, true);
    battle.Step();
    ASSERT_EQ(waves.DebugShapes().Count(), 1u);
    // The wave changes size as it goes, so comparing after each update would catch a box drawn
    // from the previous update's collider.
    for (int step = 0; step < 8; ++step) {
        battle.Step();
        // The count proves that the callback ran. Without it the checks inside would pass unseen
        // if no wave were live.
        int boxes = 0;
        waves.DebugShapes().ForEachLive([&](Projectile& wave, battle::CubeShape& box) {
            const Vector2 collider = wave.GetCollider()->Dimension();
            EXPECT_FLOAT_EQ(box.size.x, collider.x) << step;
            EXPECT_FLOAT_EQ(box.size.y, collider.y) << step;
            ++boxes;
        });
        EXPECT_EQ(boxes, 1);
    }
}

TEST(Monster4200Skill4Test, TheClipIsBackAtTheNormalSpeedHoweverTheWavesEnd) {
    for (bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted, as a dying caster's skill is" : "finished");
        KindTestBattle battle;
        // The slowed stretch lasts from 0.01 to 5 s. Three updates reach 0.06 s, so the skill is
        // ended while the clip still runs at 0.5, and the return to 1 must come from the ending
        // itself.
        battle.config->extras = R"({"adjustAnimSpdFrom": 0.01, "adjustAnimSpdTo": 5, "animSpeed": 0.5})";
        auto& waves = battle.Cast<Waves>();
        battle.Step(3);
        const std::string speed = fmt::format("fighter {0} AdjustCurrentAnimationSpeed", battle.Caster().Id());
        // Also keeps back() from being called on an empty list, which would be undefined.
        ASSERT_FALSE(battle.world.log->Starting(speed).empty());
        EXPECT_EQ(battle.world.log->Starting(speed).back(), speed + " 0.5");
        // OnFinish follows in both cases, so the interrupted case also shows that a finish after
        // an interrupt still leaves the speed at 1.
        if (interrupted) waves.Interrupt();
        waves.OnFinish(battle.Caster());
        EXPECT_EQ(battle.world.log->Starting(speed).back(), speed + " 1");
    }
}

// --- The bomber ---

class BomberBattle : public KindTestBattle {
public:
    explicit BomberBattle(const std::string& extras) {
        config->extras = extras;
        config->duration = 1.0f;
        // The death config goes on the scene object, and that object is tied to the caster, before
        // the skill is cast, so that the skill can find and change it. The same holds for the
        // health bar.
        platform::engine::SceneObject& body =
            *CasterEntity().GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
        death = &body.AddComponent<battle::CharacterDeathConfigData>();
        Caster().SetSceneObject(&body);
        hud = &CasterEntity().AddComponent(battle::HUDMediatorComponent(100.0f, 100.0f, nullptr, battle::HpBarType::SMALL,
                                                                       false));
        health = CasterEntity().GetComponent<battle::HealthComponent>();
    }
    // These point to components held by the entity and its scene object; the battle does not own
    // them through these members.
    battle::CharacterDeathConfigData* death = nullptr;
    battle::HUDMediatorComponent* hud = nullptr;
    battle::HealthComponent* health = nullptr;
};

TEST(Monster4201Skill1Test, TheFuseMakesTheBomberUnbeatableAndHidesItsBarAndItDiesWhenTheSkillEnds) {
    struct Case {
        const char* name;
        const char* extras;
        bool fuseBurnt;
    };
    // A suicideTime of 0 means no fuse, not one that burns at once: the bomber stays beatable and
    // its bar visible.
    for (const Case& c : std::vector<Case>{{"no fuse", R"({"suicideTime": 0})", false},
                                           {"a 0.1 s fuse", R"({"suicideTime": 0.1})", true}}) {
        SCOPED_TRACE(c.name);
        BomberBattle battle(c.extras);
        auto& bomber = battle.Cast<Bomber>();
        // Ten updates are 0.2 s: past the 0.1 s fuse but well within the 1 s skill, so the effects
        // of the fuse are seen while the bomber is still alive.
        battle.Step(10);
        EXPECT_EQ(battle.health->IsBeatable(), !c.fuseBurnt);
        EXPECT_EQ(battle.hud->IsHpDisplayed(), !c.fuseBurnt);
        // 3 is the death duration the component starts with; a burnt fuse sets it to 0.
        EXPECT_FLOAT_EQ(battle.death->deathDuration, c.fuseBurnt ? 0.0f : 3.0f);
        EXPECT_EQ(battle.health->deathReason, battle::DeathReason::Undifined) << "alive while the skill runs";
        // The end of the skill kills the bomber in both cases, fuse or not, and also marks the
        // skill as interrupted.
        bomber.OnFinish(battle.Caster());
        EXPECT_EQ(battle.health->deathReason, battle::DeathReason::InstantKill);
        EXPECT_TRUE(bomber.IsInterrupted());
        EXPECT_TRUE(battle.hud->IsHpDisplayed()) << "the bar is put back";
    }
}

TEST(Monster4201Skill1Test, AnInterruptedBomberGetsItsBarBack) {
    BomberBattle battle(R"({"suicideTime": 0.1})");
    auto& bomber = battle.Cast<Bomber>();
    battle.Step(10);
    ASSERT_FALSE(battle.hud->IsHpDisplayed());
    // OnFinish is not called here, so Interrupt alone has to show the bar again.
    bomber.Interrupt();
    EXPECT_TRUE(battle.hud->IsHpDisplayed());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
