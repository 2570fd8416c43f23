/*
 * Drives a skeleton's animation tracks in fixed steps and checks what the game code sees: the
 * order of callbacks, track times, mix durations, and the faults named when skeleton data is
 * parsed. A test sets or queues clips through State(), attaches callbacks to the returned entries,
 * and then calls Advance, which moves time and delivers the events. Allocation counts taken around
 * whole rounds of play show that entries are reused.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "support/core/AllocationCounter.h"

namespace platform::anim {
namespace GAME_FILE_LOCAL {

constexpr float kStep = 0.02f;

// Parses a fresh skeleton on each call. Only Run to Idle has a mix of its own; other pairs fall
// back to 0.2 unless a test sets one.
std::shared_ptr<const SkeletonData> Monster() {
    return std::make_shared<const SkeletonData>(SkeletonData::Parse(R"({
        "clips": [{"name": "Spawn", "duration": 0.1}, {"name": "Idle", "duration": 0.09},
                  {"name": "Run", "duration": 0.055}, {"name": "Behit", "duration": 0.04},
                  {"name": "Die", "duration": 0.5}],
        "defaultMix": 0.2,
        "mixes": [{"from": "Run", "to": "Idle", "duration": 0.05}]
    })", "monster"));
}

// Durations lie between 20 ms steps: sums of 0.02f fall just short of most
// whole multiples, as they do in every timer of the game.

// Records every callback of the entries it watches, as "event:clip".
struct Recorder {
    std::vector<std::string> events;

    // Callbacks are attached after SetAnimation or AddAnimation has returned, so a recorded
    // "start" also shows that the start is not reported inside that call but by a later Advance.
    TrackEntry* Watch(TrackEntry* entry) {
        // A clip the skeleton lacks gives a null entry, which is passed through untouched.
        if (!entry) return entry;
        entry->onStart = [this](TrackEntry& e) { events.push_back("start:" + e.name()); };
        entry->onComplete = [this](TrackEntry& e) { events.push_back("complete:" + e.name()); };
        entry->onEnd = [this](TrackEntry& e) { events.push_back("end:" + e.name()); };
        return entry;
    }
};

void Steps(SkeletonAnimation& skeleton, int count) {
    for (int i = 0; i < count; ++i) skeleton.Advance(kStep);
}

using Events = std::vector<std::string>;

// Each case runs a short script and compares the whole list of events, so an extra or repeated
// callback fails as surely as a missing one. A "|" pushed by a script marks a moment between
// steps: what follows it must come from the steps after it.
TEST(SkeletonAnimationEvents, OrderOfCallbacks) {
    const struct {
        const char* name;
        // A plain function pointer, so the scripts capture nothing and get their skeleton and
        // recorder as arguments.
        void (*run)(SkeletonAnimation&, Recorder&);
        Events expected;
    } cases[] = {
        {"a one-shot clip completes once and stays on its track",
         [](SkeletonAnimation& s, Recorder& r) {
             // Ten steps reach 0.2, twice the length of Spawn, yet one completion is expected and
             // no end.
             r.Watch(s.State().SetAnimation(0, "Spawn", false));
             Steps(s, 10);
         },
         {"start:Spawn", "complete:Spawn"}},
        {"a looping clip completes at the end of every loop",
         [](SkeletonAnimation& s, Recorder& r) {
             // Nine steps reach about 0.18. Run lasts 0.055, so its loops end at 0.055, 0.11 and
             // 0.165, and the fourth would end only at 0.22.
             r.Watch(s.State().SetAnimation(0, "Run", true));
             Steps(s, 9);
         },
         {"start:Run", "complete:Run", "complete:Run", "complete:Run"}},
        {"a queued clip starts when the one before completes: complete, end, start",
         [](SkeletonAnimation& s, Recorder& r) {
             r.Watch(s.State().SetAnimation(0, "Behit", false));
             // With a delay of 0 the queued clip waits for Behit to complete, which the second
             // step brings about at 0.04.
             r.Watch(s.State().AddAnimation(0, "Idle", true, 0.0f));
             Steps(s, 2);
         },
         {"start:Behit", "complete:Behit", "end:Behit", "start:Idle"}},
        {"a queued clip behind a loop waits for the end of the loop in progress",
         [](SkeletonAnimation& s, Recorder& r) {
             r.Watch(s.State().SetAnimation(0, "Run", true));
             Steps(s, 1);
             // Queued at 0.02, inside the first loop. The next step reaches only 0.04, so nothing
             // is reported; the one after the marker reaches 0.06, passes 0.055 and makes the
             // switch.
             r.Watch(s.State().AddAnimation(0, "Idle", true, 0.0f));
             Steps(s, 1);
             r.events.push_back("|");
             Steps(s, 1);
         },
         {"start:Run", "|", "complete:Run", "end:Run", "start:Idle"}},
        {"a clip replaced mid-way ends, the new one starts at the next update",
         [](SkeletonAnimation& s, Recorder& r) {
             r.Watch(s.State().SetAnimation(0, "Die", false));
             Steps(s, 2);
             // Die is only 0.04 into its 0.5 here, so it ends without a "complete".
             r.Watch(s.State().SetAnimation(0, "Spawn", false));
             r.events.push_back("|");
             Steps(s, 1);
         },
         {"start:Die", "|", "end:Die", "start:Spawn"}},
        {"at time scale 0 nothing completes",
         [](SkeletonAnimation& s, Recorder& r) {
             // The start is still reported, as it does not depend on time moving.
             s.timeScale = 0.0f;
             r.Watch(s.State().SetAnimation(0, "Behit", false));
             Steps(s, 50);
         },
         {"start:Behit"}},
        {"writing the track time past the end completes at the next update",
         [](SkeletonAnimation& s, Recorder& r) {
             TrackEntry* die = r.Watch(s.State().SetAnimation(0, "Die", false));
             Steps(s, 1);
             // Puts Die at its full length by hand. The write itself reports nothing; the step
             // after it finds the end reached.
             die->trackTime = 0.5f;
             Steps(s, 1);
         },
         {"start:Die", "complete:Die"}},
        {"a callback may replace its own entry",
         [](SkeletonAnimation& s, Recorder& r) {
             TrackEntry* hit = r.Watch(s.State().SetAnimation(0, "Behit", false));
             // Replaces the callback that Watch installed, so it has to record the completion
             // itself. It does so before SetAnimation, which keeps "complete" ahead of the events
             // of the replacement.
             hit->onComplete = [&s, &r](TrackEntry& e) {
                 r.events.push_back("complete:" + e.name());
                 r.Watch(s.State().SetAnimation(0, "Idle", true));
             };
             Steps(s, 3);
         },
         {"start:Behit", "complete:Behit", "end:Behit", "start:Idle"}},
    };
    // A new skeleton and recorder for each case, so no track or event carries over.
    for (const auto& c : cases) {
        SkeletonAnimation skeleton(Monster());
        Recorder recorder;
        c.run(skeleton, recorder);
        EXPECT_EQ(recorder.events, c.expected) << c.name;
    }
}

// At half speed a step adds 0.01: two steps give 0.02, and ten give 0.1, past the 0.09 of Idle. A
// completed one-shot clip remains the current entry.
TEST(SkeletonAnimationTracks, TimeScaleTrackTimeAndCompletion) {
    SkeletonAnimation skeleton(Monster());
    skeleton.timeScale = 0.5f;
    TrackEntry* idle = skeleton.State().SetAnimation(0, "Idle", false);
    ASSERT_NE(idle, nullptr);
    Steps(skeleton, 2);
    EXPECT_FLOAT_EQ(idle->trackTime, 0.02f);
    EXPECT_FALSE(idle->IsComplete());
    Steps(skeleton, 8);
    EXPECT_TRUE(idle->IsComplete());
    EXPECT_EQ(skeleton.State().GetCurrent(0), idle);
    EXPECT_EQ(skeleton.State().GetCurrent(1), nullptr);
    skeleton.SetEnabled(false);
    Steps(skeleton, 5);
    // Still the 0.1 from before the switch-off, so the five steps added nothing.
    EXPECT_FLOAT_EQ(idle->trackTime, 0.1f);
}

TEST(SkeletonAnimationTracks, MixesAndMissingClips) {
    SkeletonAnimation skeleton(Monster());
    AnimationState& state = skeleton.State();
    EXPECT_FLOAT_EQ(state.Mix("Run", "Idle"), 0.05f);
    // The order of the pair matters: the 0.05 set for Run to Idle does not serve the way back.
    EXPECT_FLOAT_EQ(state.Mix("Idle", "Run"), 0.2f) << "the default mix";
    // Zero counts as a mix that was set, not as a missing one, so it must not fall back to 0.2.
    state.SetMix("Die", "Spawn", 0.0f);
    EXPECT_FLOAT_EQ(state.Mix("Die", "Spawn"), 0.0f);

    state.SetAnimation(0, "Run", true);
    // The new entry takes its mix from the clip it replaces, here Run.
    EXPECT_FLOAT_EQ(state.SetAnimation(0, "Idle", true)->mixDuration, 0.05f);
    TrackEntry* before = state.GetCurrent(0);
    EXPECT_EQ(state.SetAnimation(0, "Fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Fly", true, 0.0f), nullptr);
    EXPECT_EQ(state.GetCurrent(0), before) << "a missing clip changes nothing";
    EXPECT_EQ(state.Data().FindAnimation("Fly"), nullptr);
    EXPECT_FLOAT_EQ(state.Data().FindAnimation("Die")->duration, 0.5f);
}

// A fighter's skeleton plays, queues and replaces clips every few steps, and
// fighters come and go: once one round has run, neither another round nor a
// new skeleton in an ended one's place allocates (entries, notices, tracks).
TEST(SkeletonAnimationTracks, PlayingAgainAllocatesNothing) {
    // Parsed once, before any count is taken, and shared by both skeletons, so parsing stays out
    // of the measurements.
    const auto data = Monster();
    int callbacks = 0;
    const auto round = [&callbacks](SkeletonAnimation& skeleton) {
        AnimationState& state = skeleton.State();
        const auto count = [&callbacks](TrackEntry&) { ++callbacks; };
        state.SetAnimation(0, "Spawn", false)->onEnd = count;
        Steps(skeleton, 2);
        TrackEntry* hit = state.SetAnimation(0, "Behit", false);
        hit->onComplete = count;
        hit->onEnd = count;
        state.AddAnimation(0, "Idle", true, 0.0f)->onStart = count;
        Steps(skeleton, 4);
        state.SetAnimation(1, "Run", true);
        state.AddAnimation(1, "Idle", true, 0.0f);
        state.SetAnimation(1, "Die", false);  // drops the queued entry
        Steps(skeleton, 2);
        // Clears the track while Die is still playing, so the round also covers a clip that is
        // removed before it completes.
        state.ClearTrack(1);
        Steps(skeleton, 1);
    };
    {
        SkeletonAnimation first(data);
        round(first);
        ASSERT_EQ(callbacks, 4) << "the spawn's end, the hit's completion and end, the idle's start";
        const std::size_t before = testsupport::AllocationCount();
        round(first);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "a second round";
    }
    // Read after the first skeleton's block has closed and before the second is built, so the
    // constructor is measured too.
    const std::size_t before = testsupport::AllocationCount();
    SkeletonAnimation second(data);
    round(second);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "a new skeleton and its first round";
    // Three rounds of four callbacks: two on the first skeleton and one on the second.
    EXPECT_EQ(callbacks, 12);
}

TEST(SkeletonDataFile, NamesTheFault) {
    const struct {
        const char* text;
        const char* fault;
    } bad[] = {
        {"[1]", "must be a JSON object"},
        {R"({"clips":[{"duration":1}]})", "a clip needs a 'name'"},
        {R"({"clips":[{"name":"A"}]})", "clip 'A' needs a 'duration'"},
        {R"({"clips":[{"name":"A","duration":-1}]})", "must be 0 or more"},
        {R"({"clips":[{"name":"A","duration":1},{"name":"A","duration":1}]})", "duplicated clip 'A'"},
        {R"({"clips":[{"name":"A","duration":1}],"mixes":[{"from":"A","to":"B","duration":0}]})", "clip 'B'"},
        {"{", "Skeleton 'boss':"},
        {R"({"clips":[],"bones":"root"})", "'bones' must be a list"},
        {R"({"clips":[],"bones":[1]})", "every bone must be a name"},
        {R"({"clips":[],"bones":[""]})", "a bone needs a name"},
        {R"({"clips":[],"bones":["root","Chest_M","root"]})", "duplicated bone 'root'"},
    };
    // The failure line is reached only if Parse accepts the text. The fault is looked for inside
    // the message, so the wording around it may change.
    for (const auto& c : bad) {
        try {
            SkeletonData::Parse(c.text, "boss");
            ADD_FAILURE() << c.text;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
}

// Bone names come back in file order, and a skeleton without a "bones" field is valid and has
// none.
TEST(SkeletonDataFile, KeepsTheBoneNamesInOrder) {
    EXPECT_EQ(SkeletonData::Parse(R"({"clips":[],"bones":["root","Chest_M"]})", "boss").Bones(),
              (std::vector<std::string>{"root", "Chest_M"}));
    EXPECT_TRUE(SkeletonData::Parse(R"({"clips":[]})", "boss").Bones().empty());
}

}  // namespace
}  // namespace platform::anim
