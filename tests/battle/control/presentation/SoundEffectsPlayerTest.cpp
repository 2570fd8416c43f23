/*
 * Drives the sound player with state changes, configuration swaps and landings, steps the test
 * world forward and compares the names of the sounds started. Most timings rest on steps of 0.02 s
 * against entry times in frames of 1/30 s, so 15 frames are 25 steps. The jump and death tests
 * also count draws on the battle's random source, because choosing a sound uses it up. Tests with
 * one player use the fixture, while the table tests build a separate rig for each case so that
 * sounds and draws start afresh.
 */
#include "battle/control/presentation/SoundEffectsPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/battle/PresentationTestWorld.h"
#include "support/battle/control/HeroMachineRig.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using Entry = SoundEffectFollowCharacterState::SoundEffectConfig;
using testing::PresentationTestWorld;

// A footstep entry: a "Run" entry with start frame 0, whose place in the cycle comes from the
// order. The world reports a sound by the last part of its path, so "Sound/Fighter/step_a" is
// heard as "step_a".
Entry Step(const std::string& path, int32_t order, int32_t interval = 15) {
    return {0, "Run", "Sound/" + path, interval, order};
}
// A one-off entry for a state, with interval and order left at 0; the frame is the delay before it
// sounds.
Entry Sound(const std::string& state, const std::string& path, int32_t frame = 0) {
    return {frame, state, "Sound/" + path, 0, 0};
}

// The footsteps, listed out of their order, with the order-1 entry's
// interval of 15 frames (0.5 s, 25 steps) the one that counts.
std::vector<Entry> Footsteps() {
    // The three intervals differ on purpose. Taking the first listed entry's 3 frames would space
    // the steps by 5 world steps, and the order-2 entry's 6 frames by 10, so neither mistake could
    // pass for the right 25.
    return {Step("Fighter/step_c", 3, 3), Step("Fighter/step_a", 1, 15), Step("Fighter/step_b", 2, 6)};
}

// A hero's machine, events and sound player over the entries, in a battle
// of its own.
struct SoundRig {
    // Members are built in the order they are declared, not in the order written here. The player
    // must stay last, because it is given the machine, the configuration, the events and the
    // world's services, and it is then also destroyed before them.
    explicit SoundRig(std::vector<Entry> entries)
        : config(Config(world, std::move(entries))),
          sounds(machineRig.Make(), config, world.routines, events, world.services) {}
    // The component belongs to an object in the given world's scene, so the returned reference is
    // good only while that world lives.
    static const SoundEffectFollowCharacterState& Config(PresentationTestWorld& world, std::vector<Entry> entries) {
        auto& made = world.scene.CreateObject("model").AddComponent<SoundEffectFollowCharacterState>();
        made.soundEffectConfigs = std::move(entries);
        return made;
    }

    PresentationTestWorld world;
    testing::HeroMachineRig machineRig;
    CharacterEvent events;
    const SoundEffectFollowCharacterState& config;
    SoundEffectsPlayer sounds;
};

class SoundEffectsPlayerTest : public ::testing::Test {
protected:
    // Replaces any earlier player of the fixture. The player is declared after the world, the rig
    // and the event, so it is destroyed before the things it was given.
    SoundEffectsPlayer& Player(std::vector<Entry> entries) {
        player = std::make_unique<SoundEffectsPlayer>(rig.Make(), Config(std::move(entries)), w.routines, event,
                                                      w.services);
        return *player;
    }
    const SoundEffectFollowCharacterState& Config(std::vector<Entry> entries) {
        return SoundRig::Config(w, std::move(entries));
    }
    // The sounds started since the last look.
    std::vector<std::string> Heard() {
        // The world's list keeps growing, so the number already seen marks where the new sounds
        // begin. With one sound seen and the list at step_a, step_b, the result is step_b alone
        // and the mark moves to 2. Calling this without using the result throws away what has
        // sounded so far.
        const std::vector<std::string> all = w.Sounds();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    PresentationTestWorld w;
    testing::HeroMachineRig rig;
    CharacterEvent event;
    std::unique_ptr<SoundEffectsPlayer> player;
    std::size_t seen = 0;
};

TEST_F(SoundEffectsPlayerTest, FootstepsCycleInTheirOrderSpacedByTheFirstOnesInterval) {
    SoundEffectsPlayer& sounds = Player(Footsteps());
    sounds.OnStateTransition("Idle", "Run", false);
    EXPECT_TRUE(sounds.IsRunState());
    EXPECT_EQ(Heard(), std::vector<std::string>{"step_a"});
    // The first footstep sounds at the transition itself; each later one must be silent for 24
    // steps and sound on the 25th. The third round proves the wrap from step_c back to step_a.
    for (const char* next : {"step_b", "step_c", "step_a", "step_b"}) {
        w.Frames(24);
        EXPECT_TRUE(Heard().empty());
        w.Frames(1);
        EXPECT_EQ(Heard(), std::vector<std::string>{next});
    }
}

TEST_F(SoundEffectsPlayerTest, FootstepsCycleOverTheRunEntriesThereAreUpToThree) {
    struct Case {
        const char* name;
        std::vector<Entry> steps;
        std::vector<std::string> heard;
    };
    // The cycle takes the three entries with the lowest orders. In "ties" the orders 2, 1, 2, 1
    // sort to step_a, step_d, step_b, step_c, so step_c drops out and the fourth sound is step_a
    // again.
    for (const Case& c : {Case{"one", {Step("Fighter/step_a", 1)}, {"step_a", "step_a", "step_a", "step_a"}},
                          Case{"two", {Step("Fighter/step_a", 1), Step("Fighter/step_b", 2)},
                               {"step_a", "step_b", "step_a", "step_b"}},
                          Case{"four", {Step("Fighter/step_d", 4), Step("Fighter/step_a", 1), Step("Fighter/step_b", 2),
                                        Step("Fighter/step_c", 3)},
                               {"step_a", "step_b", "step_c", "step_a"}},
                          // Equal orders keep their list order.
                          Case{"ties", {Step("Fighter/step_b", 2), Step("Fighter/step_a", 1), Step("Fighter/step_c", 2),
                                        Step("Fighter/step_d", 1)},
                               {"step_a", "step_d", "step_b", "step_a"}},
                          // A late entry of a low order pushes the highest one out;
                          // entries of other states are not footsteps.
                          Case{"late low order",
                               {Step("Fighter/step_c", 3), Sound("Idle", "Fighter/idle"), Step("Fighter/step_b", 2),
                                Step("Fighter/step_x", 5), Step("Fighter/step_y", 4), Step("Fighter/step_a", 1)},
                               {"step_a", "step_b", "step_c", "step_a"}}}) {
        SCOPED_TRACE(c.name);
        SoundRig r(c.steps);
        r.sounds.OnStateTransition("Idle", "Run", false);
        // With 25 steps between sounds, 75 steps give exactly four: at 0, 25, 50 and 75.
        r.world.Frames(75);
        EXPECT_EQ(r.world.Sounds(), c.heard);
    }
}

TEST_F(SoundEffectsPlayerTest, ADashFromARunStopsTheFootstepsAndADashFromIdlePlaysItsEntries) {
    struct Case {
        const char* name;
        const char* from;
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{"from a run", "Run", {"step_a"}}, Case{"from idle", "Idle", {"dash_a", "dash_b"}}}) {
        SCOPED_TRACE(c.name);
        auto entries = Footsteps();
        entries.push_back(Sound("Dash", "Fighter/dash_a"));
        entries.push_back(Sound("Dash", "Fighter/dash_b", 6));
        SoundRig r(entries);
        // The run has to be entered first, or there would be no footsteps for the dash to stop.
        if (std::string(c.from) == "Run") r.sounds.OnStateTransition("Idle", "Run", false);
        r.sounds.OnStateTransition(c.from, "Dash", false);
        EXPECT_FALSE(r.sounds.IsPlayingFootsteps());
        EXPECT_FALSE(r.sounds.IsRunState());
        // The second dash entry waits its 6 frames (0.2 s, 10 steps).
        r.world.Frames(9);
        // One sound is right in both cases: step_a from the run that was cut short, or dash_a from
        // idle with dash_b due one step later.
        EXPECT_EQ(r.world.Sounds().size(), 1u);
        r.world.Frames(100);
        EXPECT_EQ(r.world.Sounds(), c.heard);
    }
}

TEST_F(SoundEffectsPlayerTest, TakeOffsFromTheGroundPickAJumpSoundWithOneBattleDraw) {
    struct Case {
        const char* from;
        const char* to;
        bool resume;
        int draws;
    };
    // Only a fresh change from Idle, Run or Dash counts as a take-off here. Resuming the jump
    // after an air attack, repeating it, or coming from a combo attack must neither play a sound
    // nor use up a draw.
    for (const Case& c : {Case{"Idle", "JumpFall", false, 1}, Case{"Run", "JumpFall", false, 1},
                          Case{"Dash", "JumpFall", false, 1}, Case{"JumpAttack1", "JumpFall", true, 0},
                          Case{"JumpFall", "JumpFall", false, 0}, Case{"ComboAttack1", "JumpFall", false, 0}}) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        SoundRig r({Sound("JumpFall", "Fighter/jump_a"), Sound("JumpFall", "Fighter/jump_b")});
        SeededDraws& draws = r.world.damage.random;
        // Counting from here leaves out draws made while the rig was being set up.
        const int32_t before = draws.Count();
        r.sounds.OnStateTransition(c.from, c.to, c.resume);
        ASSERT_EQ(draws.Count() - before, c.draws);
        if (c.draws == 0) {
            EXPECT_TRUE(r.world.Sounds().empty());
            continue;
        }
        // The pick is the battle's next draw.
        SeededDraws replay(draws.RandomSeed());
        // A second source with the same seed skips the draws made before the transition, so its
        // next result is the one the player got.
        for (int32_t i = 0; i < before; ++i) replay.RandomRangeInteger(0, 2);
        const char* expected = replay.RandomRangeInteger(0, 2) == 0 ? "jump_a" : "jump_b";
        EXPECT_EQ(r.world.Sounds(), std::vector<std::string>{expected});
    }
}

// The draw is made even when there is nothing to choose from, so later battle results do not
// depend on which sounds a model lists. One draw belongs to the jump and one to the death, which
// makes 2.
TEST_F(SoundEffectsPlayerTest, WithoutJumpOrDeathSoundsTheDrawIsStillMadeAndNothingPlays) {
    SoundEffectsPlayer& sounds = Player(Footsteps());
    sounds.OnStateTransition("Idle", "Run", false);
    Heard();
    const int32_t before = w.damage.random.Count();
    sounds.OnStateTransition("Run", "JumpFall", false);
    sounds.OnStateTransition("JumpFall", "Die", false);
    EXPECT_EQ(w.damage.random.Count() - before, 2);
    // Sixty steps are more than two footstep intervals, so a cycle left running would be heard.
    w.Frames(60);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundEffectsPlayerTest, DeathWhileRunningPlaysADeathSoundAndEndsTheFootstepsForGood) {
    auto entries = Footsteps();
    entries.push_back(Sound("Die", "Fighter/die_a"));
    SoundEffectsPlayer& sounds = Player(entries);
    sounds.OnStateTransition("Idle", "Run", false);
    Heard();
    sounds.OnStateTransition("Run", "Die", false);
    // With a single death entry the result is certain whatever number is drawn.
    EXPECT_EQ(Heard(), std::vector<std::string>{"die_a"});
    EXPECT_FALSE(sounds.IsPlayingFootsteps());
    EXPECT_FALSE(sounds.IsRunState());
    // A form swap after the death starts no footsteps.
    sounds.ChangeConfigTo(Config({Step("Arcane/glide_a", 1)}));
    w.Frames(60);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundEffectsPlayerTest, ASwappedConfigurationRestartsTheFootstepsOnlyWhileRunning) {
    // The player reports this very object as its current configuration, as the address comparison
    // shows, so the object has to stay alive; the world's scene holds it.
    const auto& arcane = Config({Step("Arcane/glide_a", 1), Step("Arcane/glide_b", 2), Step("Arcane/glide_c", 3)});
    SoundEffectsPlayer& sounds = Player(Footsteps());

    sounds.ChangeConfigTo(arcane);
    EXPECT_EQ(&sounds.CurrentConfig(), &arcane);
    EXPECT_TRUE(Heard().empty());
    sounds.ReturnToOriginalConfig();

    sounds.OnStateTransition("Idle", "Run", false);
    w.Frames(25);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"step_a", "step_b"}));
    // A swap during the run starts the new set at its first step at once and counts a full
    // interval from there. Returning does the same, so step_a is heard again although step_b was
    // the last one before the swap.
    sounds.ChangeConfigTo(arcane);
    EXPECT_EQ(Heard(), std::vector<std::string>{"glide_a"});
    w.Frames(25);
    EXPECT_EQ(Heard(), std::vector<std::string>{"glide_b"});
    sounds.ReturnToOriginalConfig();
    EXPECT_EQ(Heard(), std::vector<std::string>{"step_a"});
    w.Frames(25);
    EXPECT_EQ(Heard(), std::vector<std::string>{"step_b"});
}

// "First" means first in the list, not earliest to sound: the roar has frame 0 and still loses to
// the landing entry with frame 3. The swapped configuration lists only the roar, which shows that
// a swap does not change the landing sound.
TEST_F(SoundEffectsPlayerTest, LandingsPlayTheFirstLandingSoundOfTheConstructionTimeConfiguration) {
    SoundEffectsPlayer& sounds =
        Player({Sound("Landing", "Fighter/landing", 3), Sound("Landing", "Fighter/roar"),
                Sound("Idle", "Fighter/idle")});
    sounds.ChangeConfigTo(Config({Sound("Landing", "Fighter/roar")}));
    event.NotifyFallEnd(nullptr, EventArgs::Empty());
    // 3 frames are 0.1 s: 5 steps.
    w.Frames(4);
    EXPECT_TRUE(Heard().empty());
    w.Frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"landing"});
}

TEST_F(SoundEffectsPlayerTest, TheMachinesChangesReachThePlayerAndResumedStatesPlayTheirEntries) {
    SoundEffectsPlayer& sounds = Player({Sound("Idle", "Fighter/idle"), Sound("Dash", "Fighter/dash_a")});
    // This change comes from the machine's own update and not from a direct call, which proves
    // that the player listens to the machine it was built with.
    rig.animation.Raise(testing::AnimationMoment::SpawnAnimationEnd);
    rig.machine->Update(0.02f);
    ASSERT_EQ(rig.machine->GetCurrentStateName(), "Idle");
    EXPECT_EQ(Heard(), std::vector<std::string>{"idle"});
    // A resumed Idle plays its entry again, unlike a resumed JumpFall, which stays silent.
    sounds.OnStateTransition("Dash", "Idle", true);
    EXPECT_EQ(Heard(), std::vector<std::string>{"idle"});
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
