/*
 * Casts a leap strike in a simulated battle and checks its two halves: a flight shot that carries
 * the hidden hero along an arc, and a melee strike held back until that shot makes contact. The
 * tests queue frames, cast, step until the shot is out and then often call the skip to the damage
 * phase by hand, as a contact would. Results are read from the frames' times, from positions and
 * from the log of animation and visibility calls. Further tests cover which status effects each
 * hit keeps, the shared sound index, and showing the hero again however the cast ends.
 */
#include "skills/heroes/Character2/Character2Skill2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skills/assembly/records/EventFrameConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/ModifierInfos.h"
#include "support/core/LogCapture.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Character2::Character2Skill2;

// About 0.867 s into the strike. On contact, held frames are shifted so that this moment falls on
// the contact time.
constexpr float kStrikeMoment = 26.0f / 30.0f;

// A leap strike by the hero at (2, 0), whose configuration has its move
// frame, and whose flight rises at (4, 3) under a gravity of -10.
class Character2Skill2Test : public ::testing::Test, public testing::RangedSkillBattle {
protected:
    // The move entry in the configuration is what gives the leap its companion, and the test
    // without it gets none. It has to be there before the cast, as do the extras, which hide the
    // hero from 0.05 s for 0.2 s.
    Character2Skill2Test() {
        environment.AddFighter(Caster());
        EventFrameConfig move;
        move.eventType = static_cast<int32_t>(EventType::Move);
        config->eventFrameConfigs.push_back(std::move(move));
        config->duration = 3.0f;
        config->extras = R"({"invisibleStartTime": 0.05, "invisibleDuration": 0.2,
                             "startVelocity": {"x": 4, "y": 3}, "gravity": -10})";
    }

    // The shot of the flight: it leaves from (0, 0.5) off the hero, unmoved
    // by its own velocity, living ttl seconds.
    static std::unique_ptr<EventFrame> Flight(float at, float ttl = 5.0f) {
        DamageFields fields = Fields(ProjectileType::Ranger, 1, {0.0f, 0.5f});
        fields.timeToLive = ttl;
        RangerDamageFields ranger = Shot();
        ranger.rangerProjectileVelocity = {0.0f, 0.0f};
        return EventFrame::OfDamageWithRangerProjectile(at, std::move(fields), std::move(ranger));
    }
    // Carries no templates; the tests use it only for its time on the timeline.
    static std::unique_ptr<EventFrame> Effect(float at) {
        return EventFrame::OfVfx(at, {}, false, false, false, CoordinateOrigin::CasterPosition, {});
    }
    // Only the type and the time matter to the tests, so the remaining arguments are plain
    // fillers.
    static std::unique_ptr<EventFrame> Move(float at) {
        return EventFrame::OfMove(at, 1.0f, 0.3f, 0.0f, false, Vector2{}, Vector2{}, std::string(), false, false, false,
                                  nullptr, 0.0f, false);
    }

    // Frames are added before OnCast, which plans the timeline from them. The fixture's skill
    // pointer owns the leap, so the returned reference holds until that pointer is replaced or
    // reset. Addresses are appended to order, so its indexes count from the first cast of a test.
    Character2Skill2& CastLeap(std::vector<std::unique_ptr<EventFrame>> frames) {
        auto made = std::make_shared<Character2Skill2>(MakeDependencies());
        Character2Skill2& leap = *made;
        skill = std::move(made);
        for (auto& frame : frames) {
            // The address is taken before the move empties the unique_ptr; the frame itself stays
            // where it is on the heap.
            const EventFrame* added = frame.get();
            leap.AddEventFrame(std::move(frame));
            order.push_back(added);
        }
        leap.OnCast(Caster());
        return leap;
    }
    // The flight's shot, stepping until it is out.
    Projectile& FirstShot() {
        // Waits at most 50 steps, so a flight that never launches fails the test instead of
        // hanging it.
        for (int i = 0; i < 50 && skill->Projectiles().empty(); ++i) Step();
        EXPECT_FALSE(skill->Projectiles().empty());
        return *skill->Projectiles().front();
    }
    // Matches by prefix, so "JumpToFrame" also counts lines that go on with a frame number.
    int Logged(const std::string& line) { return static_cast<int>(Caster().Log().Starting(line).size()); }
    // The trailing space keeps fighter 1 from also matching the lines of fighter 10 and up.
    std::string Hero() { return "fighter " + std::to_string(Caster().Id()) + " "; }

    // The frames as added, to find them on the timeline.
    std::vector<const EventFrame*> order;
};

TEST_F(Character2Skill2Test, TheStrikeIsHeldBackAtTheCastAndPlaysFromItsMomentOnContact) {
    auto& leap = CastLeap(testing::FramesOf(Move(0.0f), Flight(0.1f), Effect(0.5f),
                                            testing::KindTestBattle::HitboxFrame(0.9f)));
    ASSERT_TRUE(leap.HasCompanion());
    EXPECT_NEAR(leap.ActiveFrameStartAt(), kStrikeMoment, 1e-6f);
    struct Held {
        const char* name;
        std::size_t position;
        float atCast;
    };
    // Holding a frame back adds 9999 to its time: the effect at 0.5 goes to 9999.5, far past the
    // cast's 3 s. The flight alone keeps its 0.1, since it has to launch first.
    for (const Held h : {Held{"move", 0, 9999.0f}, Held{"flight", 1, 0.1f}, Held{"effect", 2, 9999.5f},
                         Held{"melee strike", 3, 9999.9f}}) {
        SCOPED_TRACE(h.name);
        // Floats near 10000 are about 0.001 apart, so a tighter tolerance could fail on rounding
        // alone.
        EXPECT_NEAR(order[h.position]->Frame(), h.atCast, 1e-3f);
    }
    Projectile& shot = FirstShot();
    // Read before the skip, because the new times are counted from the moment of contact.
    const float contact = leap.Elapsed();
    // Called directly, so no enemy has to be placed in the path. The const_cast is legal since the
    // frame was created non-const and only order views it as const.
    leap.SkipToDamagePhase(shot, const_cast<EventFrame&>(*order[1]));
    EXPECT_TRUE(leap.IsSkippedToDamageFrame());
    struct Moved {
        const char* name;
        std::size_t position;
        float after;
    };
    // The effect ends up at contact + 0.5 - 0.867, which is already past and so due at once. The
    // strike lies 0.033 s after the contact, one thirtieth of a second. The move is not released.
    for (const Moved m : {Moved{"the move stays held", 0, 9999.0f},
                          Moved{"the effect from the strike's moment", 2, contact + 0.5f - kStrikeMoment},
                          Moved{"the strike from its moment", 3, contact + 0.9f - kStrikeMoment}}) {
        SCOPED_TRACE(m.name);
        EXPECT_NEAR(order[m.position]->Frame(), m.after, 2e-3f);
    }
    EXPECT_EQ(Logged(Hero() + "PlayAnimation throw"), 3) << "the cast, its companion's and the strike";
}

TEST_F(Character2Skill2Test, TheHeroReappearsAtTheLandingLoweredByTheSpawnHeightOnTheSecondUpdate) {
    auto& leap = CastLeap(testing::FramesOf(Flight(0.0f), testing::KindTestBattle::HitboxFrame(2.0f)));
    Projectile& shot = FirstShot();
    // Flies on a little, so that the landing differs from the place of the cast.
    Step(3);
    // Copied by value, since the shot is destroyed before the hero gets there.
    const Vector3 landing = shot.Position();
    leap.SkipToDamagePhase(shot, const_cast<EventFrame&>(*order[0]));
    shot.Destroy();
    // The shot left 0.5 above the hero, so that height is taken off again to put the hero itself
    // at the landing.
    const Vector3 expected = landing - Vector3{0.0f, 0.5f, 0.0f};
    // At this point the hero has not moved yet: its position and the pending displacement together
    // must give the landing. Two updates later the position alone does.
    EXPECT_NEAR((Caster().Position() + leap.Displacement() - expected).Magnitude(), 0.0f, 1e-5f);
    // Drops the lines of the cast and the flight, so the counts below start at the contact.
    Caster().Log().Clear();
    Step();
    EXPECT_EQ(Logged(Hero() + "JumpToFrame"), 0) << "not at the first update";
    Step();
    EXPECT_EQ(Logged(Hero() + "JumpToFrame 20"), 1);
    EXPECT_EQ(Logged(Hero() + "TurnVisibility true"), 1);
    EXPECT_NEAR((Caster().Position() - expected).Magnitude(), 0.0f, 1e-5f);
    Step(5);
    EXPECT_EQ(Logged(Hero() + "JumpToFrame 20"), 1) << "once per cast";
}

TEST_F(Character2Skill2Test, TheArcCarriesTheHeroAlongAndATurnMirrorsTheRestOfItAboutTheStart) {
    Caster().Face(Direction::Right);
    // The shot leaves from (2, 0.5); the hero stands at x 2.
    const Vector2 start{2.0f, 0.5f};
    CastLeap(testing::FramesOf(Flight(0.0f)));
    Projectile& shot = FirstShot();
    Step(4);
    // The time flown so far, from the distance covered at 4 a second.
    float t = (shot.Position().x - start.x) / 4.0f;
    // With no time flown, the mirrored and the plain position would coincide and the turn would
    // prove nothing.
    ASSERT_GT(t, 0.0f);
    struct Case {
        const char* name;
        int steps;
        Direction facing;
        float sign;
    };
    // The cases are stages of one flight and not independent: t runs on from one to the next, so
    // their order matters.
    for (const Case c : {Case{"rising to the right", 0, Direction::Right, 1.0f},
                         Case{"turned left: mirrored about the start", 5, Direction::Left, -1.0f},
                         Case{"turned back right", 5, Direction::Right, 1.0f}}) {
        SCOPED_TRACE(c.name);
        Caster().Face(c.facing);
        Step(c.steps);
        t += static_cast<float>(c.steps) * testing::kRangedStep;
        // t is the whole time flown, not the time since the turn. At t = 0.3 the shot is 1.2 from
        // the start, at x 3.2 when facing right and at 0.8 when facing left.
        EXPECT_NEAR(shot.Position().x - start.x, c.sign * 4.0f * t, 1e-4f);
        // Half the gravity of -10 gives the factor 5. At t = 0.3 the height is 0.5 + 0.9 - 0.45 =
        // 0.95, the top of the arc, and from about 0.74 s on the ground holds it at 0.
        EXPECT_NEAR(shot.Position().y, std::max(0.0f, start.y + 3.0f * t - 5.0f * t * t), 1e-4f);
        EXPECT_NEAR(Caster().Position().x, shot.Position().x, 1e-4f) << "the hero travels with the shot";
        EXPECT_FLOAT_EQ(Caster().Position().y, 0.0f) << "only horizontally";
    }
}

TEST_F(Character2Skill2Test, ACastInTheAirFliesUntilItLandsAndOneOnTheGroundKeepsItsTimeToLive) {
    struct Case {
        const char* name;
        bool onGround;
        bool alive;
    };
    for (const Case c : {Case{"in the air: never expires", false, true}, Case{"on the ground: expires", true, false}}) {
        SCOPED_TRACE(c.name);
        // Set before the cast, as the cast's start on the ground or in the air is what decides
        // whether the time to live counts.
        Caster().SetOnGround(c.onGround);
        // A life of 0.1 s runs out well within the steps that follow, so only a flight freed from
        // it is left at the end.
        CastLeap(testing::FramesOf(Flight(0.0f, 0.1f)));
        FirstShot();
        Step(30);
        EXPECT_EQ(!skill->Projectiles().empty(), c.alive);
    }
}

TEST_F(Character2Skill2Test, EachDamageFrameKeepsItsOwnStatusEffectAndDefenceAlways) {
    auto& leap = CastLeap(testing::FramesOf(Flight(0.0f), testing::KindTestBattle::HitboxFrame(2.0f)));
    auto stun = std::make_shared<DefaultStunInfo>(1.0f, 1.0f, false, 0.0f);
    auto silence = std::make_shared<DefaulSilentInfo>(1.0f, 1.0f, false);
    auto def = std::make_shared<DefaultDefInfo>(1.0f, 2.0f, -0.2f);
    // Builds a new info for each case, because the filter removes entries from the one it is
    // given. The effects themselves are shared.
    const auto hit = [&] {
        battle::DamageInfo info(DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, false, false);
        info.AddStunInfo(stun);
        info.AddSilentInfo(silence);
        info.AddDefInfo(def);
        return info;
    };
    // Never added to the leap, so it has no place among its damage frames.
    const auto unknown = Flight(0.0f);
    struct Case {
        const char* name;
        const EventFrame* frame;
        std::size_t stuns, silences;
    };
    const std::vector<Case> cases = {
        {"the flight: the first effect", order[0], 1, 0},
        {"the strike: the second effect", order[1], 0, 1},
        {"a frame of no position keeps all", unknown.get(), 1, 1},
    };
    // Spans all three cases, so the single problem expected at the end also shows that the two
    // known frames report nothing.
    test_support::LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle::DamageInfo info = hit();
        leap.PostModifierInfoAddition(const_cast<EventFrame&>(*c.frame), info);
        EXPECT_EQ(info.stunInfos.size(), c.stuns);
        EXPECT_EQ(info.silentInfos.size(), c.silences);
        EXPECT_EQ(info.defInfos.size(), 1u) << "defence is always kept";
    }
    EXPECT_EQ(capture.Problems().size(), 1u) << "the unknown frame is reported";
}

TEST_F(Character2Skill2Test, EveryRandomSoundOfACastUsesTheSameIndex) {
    // No frames are needed, since the sounds are played by direct calls.
    auto& leap = CastLeap({});
    const std::vector<std::string> paths = {"sfx/a", "sfx/b", "sfx/c"};
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        // Cleared in each round, so the one line found belongs to this call.
        world.log->Clear();
        leap.PlaySfxRandomly(*EventFrame::OfSfxRandomly(0.1f * static_cast<float>(i), paths, 1.0f, ""));
        const auto lines = world.log->Starting("env PlaySfx");
        ASSERT_EQ(lines.size(), 1u);
        played.push_back(lines[0]);
    }
    // Checked before the index is cast to an unsigned type, where a negative value would turn into
    // a huge one.
    ASSERT_GE(leap.SfxIndex(), 0);
    for (const std::string& line : played) {
        EXPECT_NE(line.find(paths[static_cast<std::size_t>(leap.SfxIndex())]), std::string::npos) << line;
    }
    test_support::LogCapture capture;
    world.log->Clear();
    // An empty list has no entry for whatever index the cast drew, so the case does not depend on
    // chance.
    leap.PlaySfxRandomly(*EventFrame::OfSfxRandomly(1.0f, {}, 1.0f, ""));
    EXPECT_EQ(world.log->Starting("env PlaySfx").size(), 0u) << "a frame without that index stays silent";
    EXPECT_EQ(capture.Problems().size(), 1u);
}

// How a cast can end while the hero is hidden in its flight.
enum class Ending { Interrupted, Killed, BattleEnded, Finished };

// Adds only the parameter, so the endings share the leap's setup and helpers.
class Character2Skill2EndingTest : public Character2Skill2Test, public ::testing::WithParamInterface<Ending> {};

TEST_P(Character2Skill2EndingTest, TheHiddenHeroIsShownAgainWhateverWayTheCastEnds) {
    // Shorter than the fixture's 3 s, so that the natural finish comes within the steps taken
    // below.
    config->duration = 0.4f;
    CastLeap(testing::FramesOf(Flight(0.0f), testing::KindTestBattle::HitboxFrame(2.0f)));
    Step(5);
    ASSERT_EQ(Logged(Hero() + "TurnVisibility false"), 1);
    ASSERT_EQ(Logged(Hero() + "TurnVisibility true"), 0) << "still hidden after its invisible window";
    Step(5);
    ASSERT_EQ(Logged(Hero() + "TurnVisibility true"), 0);
    switch (GetParam()) {
        // An interrupted cast still goes through both finishing hooks, so three calls in a row
        // must show the hero a single time.
        case Ending::Interrupted:
            skill->Interrupt();
            skill->OnPreFinish(Caster());
            skill->OnFinish(Caster());
            break;
        case Ending::Killed: skill->OnDeath(nullptr); break;
        // Drops the test's pointer without calling any hook first, so the hero has to be shown as
        // the skill is torn down.
        case Ending::BattleEnded: skill.reset(); break;
        case Ending::Finished:
            // Runs past the 0.4 s duration, and the assertion confirms it before the finishing
            // hooks are called.
            Step(20);
            ASSERT_TRUE(skill->IsFinish());
            skill->OnPreFinish(Caster());
            skill->OnFinish(Caster());
            break;
    }
    EXPECT_EQ(Logged(Hero() + "TurnVisibility true"), 1) << "shown once";
}

// Each ending runs as its own test with a new battle. A new Ending needs an entry here as well as
// a case in the switch.
INSTANTIATE_TEST_SUITE_P(Endings, Character2Skill2EndingTest,
                         ::testing::Values(Ending::Interrupted, Ending::Killed, Ending::BattleEnded, Ending::Finished));

TEST_F(Character2Skill2Test, WithoutAMoveFrameTheLeapStrikeIsLoggedAndItsStrikeLaunchesNothing) {
    config->eventFrameConfigs.clear();
    test_support::LogCapture capture;
    // The strike is due at 0, so the few steps below would launch it if it were not held back.
    auto& leap = CastLeap(testing::FramesOf(testing::KindTestBattle::HitboxFrame(0.0f)));
    EXPECT_FALSE(leap.HasCompanion());
    EXPECT_FALSE(capture.Problems().empty());
    Step(3);
    EXPECT_TRUE(skill->Projectiles().empty()) << "no hitbox without the companion";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
