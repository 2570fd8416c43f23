#include "platform/anim/ClipAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/anim/ClipTable.h"
#include "platform/memory/ThreadSpares.h"
#include "platform/memory/RecycledBlocks.h"
#include "support/core/AllocationCounter.h"

namespace platform::anim {
namespace GAME_FILE_LOCAL {

constexpr float kStep = 0.02f;

// A hero's clips: looping idle and run, one-shot attack and jump.
class ClipAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        clips.AddClip("Idle", 1.0f, true);
        clips.AddClip("Idle_Jump", 0.4f, false);
        clips.AddClip("Run", 0.6f, true);
        clips.AddClip("Attack1", 0.09f, false);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) clips.Advance(kStep);
    }

    ClipAnimation clips;
};

TEST_F(ClipAnimationTest, PlayStopsTheOthersAndKeepsAPlayingClipGoing) {
    ASSERT_TRUE(clips.Play("Run"));
    Steps(5);
    EXPECT_FLOAT_EQ(clips.State("Run")->time, 0.1f);
    ASSERT_TRUE(clips.Play("Run"));
    EXPECT_FLOAT_EQ(clips.State("Run")->time, 0.1f) << "playing a playing clip does not restart it";
    ASSERT_TRUE(clips.Play("Idle"));
    EXPECT_FALSE(clips.IsPlaying("Run"));
    EXPECT_FLOAT_EQ(clips.State("Run")->time, 0.0f) << "a stopped clip is rewound";
    EXPECT_FALSE(clips.Play("Missing"));
    EXPECT_TRUE(clips.IsPlaying("Idle"));
}

TEST_F(ClipAnimationTest, TimeSetBeforeAPlayIsWhereTheClipStarts) {
    clips.State("Idle_Jump")->time = 3.0f / 30.0f;
    clips.CrossFade("Idle_Jump", 0.1f);
    EXPECT_FLOAT_EQ(clips.State("Idle_Jump")->time, 0.1f);
}

TEST_F(ClipAnimationTest, AOneShotClipStopsAtItsLengthAndALoopGoesOn) {
    clips.Play("Attack1");
    Steps(4);
    EXPECT_TRUE(clips.IsPlaying("Attack1"));
    Steps(1);
    EXPECT_FALSE(clips.IsPlaying("Attack1"));
    clips.Play("Idle");
    Steps(100);
    EXPECT_TRUE(clips.IsPlaying("Idle"));
}

TEST_F(ClipAnimationTest, SpeedScalesTheAdvanceAndZeroHoldsTheClip) {
    clips.Play("Run");
    clips.State("Run")->speed = 2.0f;
    Steps(1);
    EXPECT_FLOAT_EQ(clips.State("Run")->time, 0.04f);
    clips.State("Run")->speed = 0.0f;
    Steps(10);
    EXPECT_FLOAT_EQ(clips.State("Run")->time, 0.04f);
}

TEST_F(ClipAnimationTest, ACrossFadeLetsTheOldClipRunOutThenStopsIt) {
    clips.Play("Run");
    clips.CrossFade("Idle", 0.1f);
    EXPECT_TRUE(clips.IsPlaying("Run"));
    EXPECT_TRUE(clips.IsPlaying("Idle"));
    Steps(4);
    EXPECT_TRUE(clips.IsPlaying("Run"));
    Steps(1);
    EXPECT_FALSE(clips.IsPlaying("Run"));
    EXPECT_TRUE(clips.IsPlaying("Idle"));
    clips.CrossFade("Idle", 0.1f);
    EXPECT_TRUE(clips.IsPlaying("Idle")) << "a cross-fade to the playing clip keeps it";
}

// A later cross-fade with a shorter fade cuts short the clips still fading
// out, while they play beside the target and after steps have moved them.
TEST_F(ClipAnimationTest, AShorterCrossFadeCutsTheFadingClipsShort) {
    clips.Play("Run");
    clips.CrossFade("Idle", 0.1f);
    Steps(1);
    clips.CrossFade("Idle_Jump", 0.2f);
    Steps(1);
    EXPECT_TRUE(clips.IsPlaying("Run")) << "a longer fade leaves the first fade as it was";
    clips.CrossFade("Idle", 0.02f);
    EXPECT_TRUE(clips.IsPlaying("Idle_Jump"));
    Steps(1);
    EXPECT_FALSE(clips.IsPlaying("Run"));
    EXPECT_FALSE(clips.IsPlaying("Idle_Jump"));
    EXPECT_TRUE(clips.IsPlaying("Idle"));
}

TEST_F(ClipAnimationTest, AQueuedCopyStartsWhenNothingPlaysAndIsGoneAfter) {
    clips.Play("Attack1");
    ClipState* copy = clips.PlayQueued("Idle_Jump");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Name(), "Idle_Jump");
    EXPECT_NE(copy->Name().find("Idle_Jump"), std::string::npos);
    EXPECT_FALSE(copy->IsPlaying());
    Steps(5);
    EXPECT_FALSE(clips.IsPlaying("Attack1"));
    ASSERT_TRUE(copy->IsPlaying());
    const std::string copyName = copy->Name();
    Steps(25);
    EXPECT_EQ(clips.State(copyName), nullptr);
    EXPECT_EQ(clips.States().size(), 4u);
    EXPECT_EQ(clips.PlayQueued("Missing"), nullptr);
}

TEST_F(ClipAnimationTest, QueuedWithNothingPlayingStartsAtOnceAndAPlayDropsTheQueue) {
    ClipState* copy = clips.PlayQueued("Run");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsPlaying());
    clips.Play("Attack1");
    clips.PlayQueued("Idle");
    clips.Play("Run");
    EXPECT_EQ(clips.States().size(), 4u);
}

// Ended copies are kept for later queues: a later copy is the clip it
// copies, from its start, and queueing again allocates nothing.
TEST_F(ClipAnimationTest, AQueueAfterEndedCopiesStartsFreshWithoutAllocating) {
    const auto queueRound = [this] {
        clips.Play("Attack1");
        ClipState* jump = clips.PlayQueued("Idle_Jump");
        jump->speed = 3.0f;
        Steps(6);  // the attack ends, the jump copy plays
        EXPECT_TRUE(jump->IsPlaying());
        clips.CrossFade("Run", 0.1f);  // the copy fades out
        Steps(10);
        clips.PlayQueued("Idle");
        clips.Play("Idle_Jump");  // drops the waiting copy
        Steps(25);                // the jump ends; nothing plays
        return clips.PlayQueued("Attack1");
    };
    ClipState* first = queueRound();
    Steps(10);
    ASSERT_EQ(clips.States().size(), 4u);
    const size_t before = testsupport::AllocationCount();
    ClipState* again = queueRound();
    EXPECT_EQ(testsupport::AllocationCount(), before);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(), first->Name());
    EXPECT_EQ(again->ClipName(), "Attack1");
    EXPECT_FLOAT_EQ(again->Length(), 0.09f);
    EXPECT_FALSE(again->Loop());
    EXPECT_FLOAT_EQ(again->speed, 1.0f);
    EXPECT_FLOAT_EQ(again->time, 0.0f);
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_EQ(clips.Current(), again);
    Steps(5);
    EXPECT_EQ(clips.States().size(), 4u) << "the copy ended like any copy";
}

// A copy is told from a clip whether it is new or a kept one reused: its
// name plays nothing, a clip added while it waits goes before it, and it
// leaves when it ends. A clip whose own name looks like a copy's is a clip.
TEST_F(ClipAnimationTest, ACopyNewOrReusedIsNoClipAndStaysBehindTheClips) {
    clips.AddClip("Idle - Queued", 0.2f, false);
    for (const char* added : {"Jump", "Fall"}) {
        clips.Play("Attack1");
        const std::string copyName = clips.PlayQueued("Idle_Jump")->Name();
        EXPECT_FALSE(clips.Play(copyName)) << added;
        EXPECT_FALSE(clips.CrossFade(copyName, 0.1f)) << added;
        clips.AddClip(added, 0.5f, false);
        ASSERT_EQ(clips.States().size(), added == std::string("Jump") ? 7u : 8u);
        EXPECT_EQ(clips.States()[clips.States().size() - 2]->Name(), added);
        EXPECT_EQ(clips.States().back()->Name(), copyName);
        Steps(30);  // the attack ends, then the copy
        EXPECT_EQ(clips.State(copyName), nullptr) << added;
    }
    EXPECT_TRUE(clips.Play("Idle - Queued"));
    EXPECT_FALSE(clips.State("Idle - Queued")->IsQueuedCopy());
}

TEST_F(ClipAnimationTest, SwitchedOffNothingAdvances) {
    clips.Play("Run");
    clips.SetEnabled(false);
    Steps(5);
    EXPECT_FLOAT_EQ(clips.State("Run")->time, 0.0f);
}

struct PlayingChange {
    const char* what;
    void (*change)(ClipAnimation&);
};

// Whatever changed which clips play since the last step, the next step moves
// exactly the clips that play then, each by the step times its speed.
TEST_F(ClipAnimationTest, EachStepMovesTheClipsThatPlayThenWhateverChangedThem) {
    const PlayingChange changes[] = {
        {"nothing", [](ClipAnimation&) {}},
        {"a play", [](ClipAnimation& c) { c.Play("Idle"); }},
        {"a cross-fade", [](ClipAnimation& c) { c.CrossFade("Idle", 0.5f); }},
        {"a cross-fade to the playing clip", [](ClipAnimation& c) { c.CrossFade("Run", 0.5f); }},
        {"a queued copy", [](ClipAnimation& c) { c.PlayQueued("Attack1"); }},
        {"a stop of the playing clip", [](ClipAnimation& c) { c.Stop("Run"); }},
        {"a stop of the waiting copy", [](ClipAnimation& c) { c.Stop("Attack1 - Queued Clone"); }},
        {"a stop of all", [](ClipAnimation& c) { c.Stop(); }},
        {"a clip added", [](ClipAnimation& c) { c.AddClip("Dash", 0.3f, false); }},
        {"five fading into each other", [](ClipAnimation& c) {
             for (const char* name : {"Dash", "Roll", "Slide"}) c.AddClip(name, 1.0f, true);
             for (const char* name : {"Dash", "Roll", "Slide", "Idle"}) c.CrossFade(name, 1.0f);
         }},
    };
    for (const PlayingChange& c : changes) {
        ClipAnimation clips;
        clips.AddClip("Idle", 1.0f, true);
        clips.AddClip("Run", 0.6f, true, 2.0f);
        clips.AddClip("Attack1", 0.09f, false);
        clips.Play("Attack1");
        clips.PlayQueued("Run");
        // The attack ends, its copy of the run starts; then the run is played.
        for (int i = 0; i < 6; ++i) clips.Advance(kStep);
        clips.Play("Run");
        clips.PlayQueued("Attack1");
        clips.Advance(kStep);
        c.change(clips);
        std::vector<std::pair<std::string, float>> expected;
        for (const auto& state : clips.States()) {
            expected.emplace_back(state->Name(), state->IsPlaying() ? state->time + kStep * state->speed : state->time);
        }
        clips.Advance(kStep);
        ASSERT_EQ(clips.States().size(), expected.size()) << c.what;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(clips.States()[i]->Name(), expected[i].first) << c.what;
            EXPECT_FLOAT_EQ(clips.States()[i]->time, expected[i].second) << c.what << ": " << expected[i].first;
        }
    }
}

TEST(ClipAnimationClips, BadClipsAreRefused) {
    ClipAnimation clips;
    clips.AddClip("Idle", 1.0f, true);
    EXPECT_THROW(clips.AddClip("Idle", 1.0f, true), Error);
    EXPECT_THROW(clips.AddClip("", 1.0f, true), Error);
    EXPECT_THROW(clips.AddClip("Run", -1.0f, true), Error);
}

// A fighter's clip table goes into one list of its size, and its states into
// one room: not a piece of memory per clip, nor a list regrown clip by clip.
// On a thread of its own, whose spare memory starts empty but for what an
// ended component of one clip left.
TEST(ClipAnimationMemoryTest, AClipTableAddsItsClipsInOneListAndTheirStatesInOneRoom) {
    ClipTable table;
    for (const char* name : {"Spawn", "Idle", "Run", "Dash", "BeHit", "Knockdown", "Stun", "Shackle", "Die",
                             "Fall_Loop", "Fall_Idle", "Attack1", "Attack2"}) {
        table.clips.push_back({name, 1.0f, false, 1.0f});
    }
    ClipTable one;
    one.clips = {{"Idle", 1.0f, true, 1.0f}};
    std::thread([&] {
        {
            ClipAnimation ended;
            one.AddTo(ended);
        }
        ClipAnimation clips;
        const std::size_t before = testsupport::AllocationCount();
        table.AddTo(clips);
        // Two blocks: the room for the states, and the list of them. Cut from
        // the reserved range, they ask the allocator for nothing, but under
        // the sanitizer, where each block is an allocation of its own.
        EXPECT_EQ(testsupport::AllocationCount() - before, platform::memory::blocks::kBlocksCutInRuns ? 0u : 2u)
            << "the room for the states, and the list of them";
        EXPECT_EQ(clips.States().capacity(), table.clips.size() + ClipAnimation::kCopiesInRoom);
        ASSERT_EQ(clips.ClipCount(), table.clips.size());
        for (std::size_t i = 0; i < table.clips.size(); ++i) EXPECT_EQ(clips.States()[i]->Name(), table.clips[i].name);
    }).join();
}

// Every fighter made in a battle adds its clip table's clips: a component
// made after one ended takes its states and their names in the ended one's
// memory, each state as its row says.
TEST(ClipAnimationMemoryTest, AComponentMadeAfterOneEndedAddsItsClipsInTheEndedOnesMemory) {
    ClipTable table;
    table.clips = {{"Monster_Long_Idle_Loop", 1.0f, true, 1.0f},
                   {"Monster_Long_Attack_Once", 0.4f, false, 1.5f},
                   {"Monster_Long_Hit_Reaction", 0.2f, false, 1.0f}};
    std::thread([&] {
        auto fight = [&](ClipAnimation& clips) {
            table.AddTo(clips);
            clips.PlayQueued("Monster_Long_Attack_Once");
        };
        {
            ClipAnimation ended;
            fight(ended);
        }
        const std::size_t before = testsupport::AllocationCount();
        ClipAnimation made;
        fight(made);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        ASSERT_EQ(made.States().size(), 4u);
        EXPECT_EQ(made.ClipCount(), 3u);
        for (std::size_t i = 0; i < table.clips.size(); ++i) {
            const ClipState& state = *made.States()[i];
            const ClipRow& row = table.clips[i];
            EXPECT_EQ(state.Name(), row.name);
            EXPECT_EQ(state.ClipName(), row.name);
            EXPECT_FALSE(state.IsQueuedCopy()) << row.name;
            EXPECT_FLOAT_EQ(state.Length(), row.length) << row.name;
            EXPECT_EQ(state.Loop(), row.loop) << row.name;
            EXPECT_FLOAT_EQ(state.speed, row.speed) << row.name;
            EXPECT_FALSE(state.IsPlaying()) << row.name;
        }
        EXPECT_TRUE(made.States().back()->IsQueuedCopy());
        EXPECT_EQ(made.States().back()->ClipName(), "Monster_Long_Attack_Once");
        EXPECT_EQ(made.Current(), made.States().back().get());
        EXPECT_EQ(made.States().back()->Name(), "Monster_Long_Attack_Once - Queued Clone");
    }).join();
}

// The first fighters of a battle have no ended component to take memory
// from: their first queued copies take places in their room, and a copy that
// ends leaves its place to the next one. A copy's name is kept once for the
// process, so queueing allocates nothing, even on a thread with no texts
// handed back, once any component queued that clip.
TEST(ClipAnimationMemoryTest, AFightersFirstQueuedCopiesTakePlacesInItsRoom) {
    ClipTable table;
    table.clips = {{"Idle", 1.0f, true, 1.0f}, {"Attack1", 0.09f, false, 1.0f}, {"Hit", 0.05f, false, 2.0f}};
    {
        ClipAnimation earlier;
        table.AddTo(earlier);
        earlier.PlayQueued("Hit");
        earlier.PlayQueued("Idle");
    }
    std::thread([&] {
        ClipAnimation clips;
        table.AddTo(clips);
        const std::size_t before = testsupport::AllocationCount();
        for (int round = 0; round < 3; ++round) {
            clips.Play("Attack1");
            ClipState* hit = clips.PlayQueued("Hit");
            ClipState* idle = clips.PlayQueued("Idle");
            ASSERT_TRUE(hit && idle);
            EXPECT_EQ(hit->Name(), "Hit - Queued Clone") << round;
            EXPECT_FLOAT_EQ(hit->speed, 2.0f) << round;
            for (int step = 0; step < 8; ++step) clips.Advance(kStep);
            ASSERT_EQ(clips.Current(), idle) << "the attack and the hit ended, the idle copy plays: round " << round;
            EXPECT_EQ(clips.States().size(), 4u) << round;
            clips.Stop();
            EXPECT_EQ(clips.States().size(), 3u) << round;
        }
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    }).join();
}

TEST(ClipTableFile, ReadsRowsInOrderAndNamesTheFault) {
    const ClipTable table = ClipTable::Parse(
        R"({"clips":[{"name":"Idle","length":1.5,"loop":true},{"name":"Attack1","length":1.1,"speed":2}]})", "t");
    ASSERT_EQ(table.clips.size(), 2u);
    EXPECT_EQ(table.clips[0].name, "Idle");
    EXPECT_TRUE(table.clips[0].loop);
    EXPECT_FLOAT_EQ(table.clips[1].speed, 2.0f);
    EXPECT_FALSE(table.clips[1].loop);

    const struct {
        const char* text;
        const char* fault;
    } bad[] = {
        {"{", "Clip table 'f':"},
        {R"({"clips":{}})", "needs a 'clips' list"},
        {R"({"clips":[{"length":1}]})", "every clip needs a 'name'"},
        {R"({"clips":[{"name":"A"}]})", "clip 'A' needs a 'length'"},
        {R"({"clips":[{"name":"A","length":1,"loop":1}]})", "'loop' of clip 'A'"},
        {R"({"clips":[{"name":"A","length":1},{"name":"A","length":1}]})", "Duplicated clip 'A'"},
    };
    for (const auto& c : bad) {
        try {
            ClipTable::Parse(c.text, "f");
            ADD_FAILURE() << c.text;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace platform::anim
