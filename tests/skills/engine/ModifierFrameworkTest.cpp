/*
 * Covers the basic rules of status modifiers and the manager that plays their visual effects. The
 * first tests check knock rules, durations, type names and the clock of a timed modifier. The rest
 * queue numbered effects with AddVfx and drive the manager through Update and End, comparing the
 * exact order of calls that reach a recording target. A manager reads its effects from a table,
 * which a test must fill before it queues anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "skills/engine/status/ModifierDuration.h"
#include "skills/engine/status/ModifierType.h"
#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/engine/status/Rule.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

struct KnockCase {
    double level;
    double weight;
    bool knocks;
};

class KnockRuleTest : public ::testing::TestWithParam<KnockCase> {};

// Knockback and knockdown are separate functions with the same rule, so each case is put to both.
TEST_P(KnockRuleTest, OnlyALevelAboveTheWeightKnocks) {
    EXPECT_EQ(Rule::CheckKnockbackApplicable(GetParam().level, GetParam().weight), GetParam().knocks);
    EXPECT_EQ(Rule::CheckKnockdownApplicable(GetParam().level, GetParam().weight), GetParam().knocks);
}

// The comparison is strict: a level of 2 against a weight of 2 does not knock, 2.0001 does.
// Weights may be zero or negative, so level 0 knocks a weight of -1 but not a weight of 0.
INSTANTIATE_TEST_SUITE_P(Levels, KnockRuleTest,
                         ::testing::Values(KnockCase{2, 2, false}, KnockCase{2.0001, 2, true}, KnockCase{1, 2, false},
                                           KnockCase{0, -1, true}, KnockCase{0, 0, false}));

// Zero is an ordinary duration, not an endless one. The FOREVER constant holds -1, so it passes
// the same sign test as other negative values.
TEST(ModifierDurationTest, OnlyANegativeDurationIsForever) {
    EXPECT_TRUE(ModifierDuration(-1.0f).IsForever());
    EXPECT_FALSE(ModifierDuration(0.0f).IsForever());
    EXPECT_FALSE(ModifierDuration(3.5f).IsForever());
    EXPECT_EQ(ModifierDuration(3.5f).Value(), 3.5f);
    EXPECT_TRUE(ModifierDuration::FOREVER.IsForever());
    EXPECT_EQ(ModifierDuration::FOREVER.Value(), -1.0f);
}

// A type's rank can be negative, as -105 shows. The name text follows the spelling of the enum
// member letter by letter, so renaming a member changes the name too.
TEST(ModifierTypeTest, RanksAreTheValuesAndNamesTheMembers) {
    EXPECT_EQ(ModifierTypeMethods::Rank(ModifierType::Holy), 100);
    EXPECT_EQ(ModifierTypeMethods::Rank(ModifierType::ChallengeSacrifice), -105);
    EXPECT_EQ(ModifierTypeMethods::Name(ModifierType::BloodBond), "BloodBond");
    EXPECT_EQ(ModifierTypeMethods::Name(ModifierType::Pertrified), "Pertrified");
    testing::RecordingModifier bond(ModifierType::BloodBond, 1.0f, false, "bond", std::make_shared<testing::CallLog>());
    EXPECT_EQ(bond.Name(), "BloodBond");
}

// With a duration of 1 s, the first 0.75 s leaves 0.25. The second overshoots to -0.5 and finishes
// the modifier, and the third is ignored. The remaining time can thus be negative, but it stays at
// the value reached in the finishing update.
TEST(TimedModifierTest, ElapsedStopsGrowingOnceFinished) {
    testing::RecordingModifier modifier(ModifierType::Attack, 1.0f, true, "m", std::make_shared<testing::CallLog>());
    modifier.Update(0.75f);
    EXPECT_FLOAT_EQ(modifier.TimeRemaining(), 0.25f);
    EXPECT_FALSE(modifier.IsFinish());
    modifier.Update(0.75f);
    EXPECT_TRUE(modifier.IsFinish());
    modifier.Update(0.75f);
    EXPECT_FLOAT_EQ(modifier.TimeRemaining(), -0.5f);
    EXPECT_TRUE(modifier.Cookies().empty());
}

// A fighter view that records what the effect sequencer does with it. Scene
// objects are never looked into, so the recorder hands out addresses of its
// own slots as effect and bone handles.
class RecordingVfxTarget : public ModifierVfxTarget {
public:
    // Group 2 and sub 1 are the ids that per-hero offsets and scales are matched against in the
    // facing test.
    int32_t GroupId() const override { return 2; }
    int32_t SubId() const override { return 1; }
    // The three anchors share x 1 and differ in y: 0 for the foot, 1 for the body, 2 for the head.
    // A logged position therefore shows which layer was used.
    Vector3 FootPivotPosition() const override { return {1, 0, 0}; }
    Vector3 BodyPosition() const override { return {1, 1, 0}; }
    Vector3 HeadPivotPosition() const override { return {1, 2, 0}; }
    // The search is logged before the result is known, so a missing bone leaves a trace as well.
    // "hand" gets slot 100 and other names slot 101, far above the effect slots that count up from
    // 0.
    platform::engine::SceneObject* FindBone(const std::string& name) override {
        calls.push_back("find " + name);
        if (name == "missing") return nullptr;
        return Handle(name == "hand" ? 100 : 101);
    }
    // The x value is the slot number, so a position of (100,5) in the log means the effect sits on
    // the hand. The y of 5 matches none of the fighter's anchors.
    Vector3 PositionOf(const platform::engine::SceneObject& object) const override {
        return {static_cast<float>(IndexOf(&object)), 5, 0};
    }
    // The failure is thrown before anything is recorded or counted, so a failed spawn leaves
    // neither a log line nor a used slot.
    platform::engine::SceneObject* SpawnEffect(const std::string& path, Vector3 position) override {
        if (failSpawning) throw std::runtime_error("no pool for " + path);
        calls.push_back(Describe("spawn " + path, position));
        // Effects are numbered in the order they are spawned, starting at 0; the log refers to
        // them by that number.
        return Handle(spawned++);
    }
    void SetPosition(platform::engine::SceneObject& effect, Vector3 position) override {
        calls.push_back(Describe("move " + std::to_string(IndexOf(&effect)), position));
    }
    void SetFirstChildLocalPosition(platform::engine::SceneObject& effect, Vector3 position) override {
        calls.push_back(Describe("offset " + std::to_string(IndexOf(&effect)), position));
    }
    void SetFirstChildLocalScale(platform::engine::SceneObject& effect, Vector3 scale) override {
        calls.push_back(Describe("scale " + std::to_string(IndexOf(&effect)), scale));
    }
    void ReturnToPool(platform::engine::SceneObject& effect) override {
        calls.push_back("return " + std::to_string(IndexOf(&effect)));
    }

    std::vector<std::string> calls;
    bool failSpawning = false;

private:
    // Writes x and y cut to whole numbers and leaves z out, which keeps the expected strings
    // short. Positions that differ by a fraction or in z look the same in the log.
    static std::string Describe(const std::string& what, Vector3 v) {
        return what + " (" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + ")";
    }
    // The handle is merely an address inside the slots array. It must not be dereferenced as a
    // scene object, and the index must stay below the array's size of 128.
    platform::engine::SceneObject* Handle(int index) {
        return reinterpret_cast<platform::engine::SceneObject*>(&slots[index]);
    }
    // The reverse of Handle: the distance from the first slot gives back the index, because each
    // slot is one byte.
    int IndexOf(const platform::engine::SceneObject* object) const {
        return static_cast<int>(reinterpret_cast<const char*>(object) - &slots[0]);
    }

    char slots[128] = {};
    int spawned = 0;
};

// Owns the target, the effect table and a manager working on both. The table starts empty, so a
// test calls Use before it queues effects.
class ModifierVfxManagerTest : public ::testing::Test {
protected:
    ModifierVfxManagerTest()
        : effects({}), manager(target, effects) {}

    static EffectEditorInfo Entry(const std::string& path, StatusEffectLayer layer, int start, int duration) {
        EffectEditorInfo info;
        info.path = path;
        info.effectPos = layer;
        info.startAtFrame = start;
        info.durationInFrames = duration;
        return info;
    }
    // A table of every effect number, the given entries first.
    void Use(std::vector<EffectEditorInfo> entries) {
        // Fills the table up to the number of known effects with default entries, so that the
        // other effect numbers have an entry too. A longer list is kept whole.
        entries.resize(std::max(entries.size(), kEffectPathIndexCount));
        // Assigns into the existing table object instead of making a new one, because the manager
        // was built on that object and has to see the new entries.
        effects = HackToolsForEffector(std::move(entries));
    }

    // The order of these members matters: the manager is built from the target and the effects, so
    // both must be declared before it and outlive it.
    RecordingVfxTarget target;
    HackToolsForEffector effects;
    ModifierVfxManager manager;
};

// Start and duration are given in frames of 1/30 s, the length of one update here. With a start of
// 3 and a duration of 3, the first updates do nothing, then the effect spawns at the head, is
// moved in three updates and goes back to the pool. The remaining updates add no calls.
TEST_F(ModifierVfxManagerTest, AnEffectStartsAtItsFrameFollowsItsAnchorAndEndsAfterItsDuration) {
    Use({Entry("stun", StatusEffectLayer::Head, 3, 3)});
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    for (int i = 0; i < 8; ++i) manager.Update(1.0f / 30.0f);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"spawn stun (1,2)", "move 0 (1,2)", "move 0 (1,2)",
                                                      "move 0 (1,2)", "return 0"}));
}

// With a duration of zero the effect is spawned and returned in one update, without a move in
// between. The second update shows that it is not started again.
TEST_F(ModifierVfxManagerTest, AnEffectOfNoFramesIsReturnedInTheUpdateThatStartsIt) {
    Use({Entry("flash", StatusEffectLayer::Ground, 0, 0)});
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    manager.Update(0.02f);
    manager.Update(0.02f);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"spawn flash (1,0)", "return 0"}));
}

// Entry b should start at frame 1, about 0.03 s, but is queued after 0.5 s have passed. It is not
// skipped as overdue; it spawns in the next update and gets its first move there as well. Effects
// already playing are handled first.
TEST_F(ModifierVfxManagerTest, AnEntryQueuedLateStartsAtTheNextUpdate) {
    Use({Entry("a", StatusEffectLayer::Body, 0, 100), Entry("b", StatusEffectLayer::Body, 1, 100)});
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    for (int i = 0; i < 5; ++i) manager.Update(0.1f);
    target.calls.clear();
    manager.AddVfx(static_cast<EffectPathIndex>(1));
    manager.Update(0.1f);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"move 0 (1,1)", "spawn b (1,1)", "move 1 (1,1)"}));
}

// End returns the playing effect to the pool at once, and the update after it makes no calls. The
// manager stays usable: the entry added later spawns as a new effect, number 1.
TEST_F(ModifierVfxManagerTest, AfterTheEndNothingStartsAgainButNewEntriesPlay) {
    Use({Entry("a", StatusEffectLayer::Body, 0, 100)});
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    manager.Update(0.1f);
    manager.End();
    manager.Update(0.1f);
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    manager.Update(0.1f);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"spawn a (1,1)", "move 0 (1,1)", "return 0", "spawn a (1,1)",
                                                      "move 1 (1,1)"}));
}

// Bones are looked up once, when the entry starts. Each bone found gets its own spawn and first
// move before the next bone is sought, and a missing one is skipped without stopping the rest. The
// second update has no "find" lines, just a move for each of the two effects.
TEST_F(ModifierVfxManagerTest, AJointsEntryPlaysOneEffectPerBoneFound) {
    EffectEditorInfo joints = Entry("sparks", StatusEffectLayer::Joints, 0, 100);
    joints.jointInfos = {{"hand"}, {"missing"}, {"foot"}};
    Use({joints});
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    manager.Update(0.1f);
    manager.Update(0.1f);
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"find hand", "spawn sparks (100,5)", "move 0 (100,5)", "find missing",
                                        "find foot", "spawn sparks (101,5)", "move 1 (101,5)", "move 0 (100,5)",
                                        "move 1 (101,5)"}));
}

// An offset or scale applies if both its ids match the target's 2 and 1. The scale list has a {2,
// 2} entry first, which must be passed over although the group fits. The offset's x follows the
// facing, -3 to the right and 3 to the left, while y and the scale stay as configured.
TEST_F(ModifierVfxManagerTest, OnlyTheHerosOwnOffsetsAndScalesApplyMirroredByFacing) {
    EffectEditorInfo info = Entry("aura", StatusEffectLayer::Ground, 0, 100);
    info.offsets = {{2, 1, {3, 1, 0}}, {9, 9, {7, 7, 0}}};
    info.scaleInfos = {{2, 2, {4, 4, 4}}, {2, 1, {2, 2, 2}}};
    Use({info});
    testing::SkillTestWorld world;
    auto fighter = world.AddFighter(1, "heroes", {0, 0, 0});
    fighter->Face(Direction::Right);
    // The facing is read at each update and not stored here: the fighter turns after this call,
    // and the next update mirrors the offset.
    manager.FollowCharacterFacingDirection(*fighter);
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    manager.Update(0.1f);
    fighter->Face(Direction::Left);
    manager.Update(0.1f);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"spawn aura (1,0)", "move 0 (1,0)", "offset 0 (-3,1)",
                                                      "scale 0 (2,2)", "move 0 (1,0)", "offset 0 (3,1)",
                                                      "scale 0 (2,2)"}));
}

// Neither request raises an error, and the update after them reaches the target with no call at
// all.
TEST_F(ModifierVfxManagerTest, AnEmptyPathOrAnIndexBeyondTheTablePlaysNothing) {
    Use({Entry("", StatusEffectLayer::Body, 0, 10)});
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    manager.AddVfx(EffectPathIndex::BestFriendFx);
    manager.Update(0.1f);
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(effects.GetEffectPath(EffectPathIndex::Poison), "");
}

// Statuses come and go at every hit: a status made after an ended one
// queues its effects in the room the ended one left, with its own fields.
TEST_F(ModifierVfxManagerTest, AManagerAfterAnEndedOneQueuesWithoutAllocatingAndPlaysItsOwnEntries) {
    // Both paths are longer than the short-string buffers of common standard libraries, so copying
    // one into a new string would allocate and be counted. The earlier path is also the longer
    // one, 39 characters against 37, so the second fits in the room the first leaves.
    Use({Entry("Effects/Status/AnEarlierStatusOnTheHead", StatusEffectLayer::Head, 0, 100),
         Entry("Effects/Status/BleedingDropsOnTheBody", StatusEffectLayer::Body, 0, 100)});
    {
        // Queues as many entries as the next manager will, and ends with the scope before the
        // count is taken. It is never updated, so it spawns nothing.
        ModifierVfxManager ended(target, effects);
        ended.AddVfx(static_cast<EffectPathIndex>(0));
        ended.AddVfx(static_cast<EffectPathIndex>(0));
    }

    // Taken after the first manager is gone, so the difference covers the making of the second
    // manager and its two AddVfx calls.
    const std::size_t before = testsupport::AllocationCount();
    ModifierVfxManager next(target, effects);
    next.AddVfx(static_cast<EffectPathIndex>(1));
    next.AddVfx(static_cast<EffectPathIndex>(1));
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);

    // The effects appear at the body, (1,1), and not at the head, which shows that no field of the
    // earlier entries was left behind. Both copies of the same effect play side by side as numbers
    // 0 and 1.
    next.Update(0.1f);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"spawn Effects/Status/BleedingDropsOnTheBody (1,1)",
                                                      "move 0 (1,1)",
                                                      "spawn Effects/Status/BleedingDropsOnTheBody (1,1)",
                                                      "move 1 (1,1)"}));
}

// An exception from the target does not leave Update; its text goes to the log and the entry is
// dropped.
TEST_F(ModifierVfxManagerTest, ASpawnFailureIsLoggedAndNotRetried) {
    Use({Entry("broken", StatusEffectLayer::Body, 0, 10)});
    target.failSpawning = true;
    manager.AddVfx(static_cast<EffectPathIndex>(0));
    test_support::LogCapture log;
    manager.Update(0.1f);
    // Spawning works again from here, so a retry in the second update would show up as a spawn
    // call.
    target.failSpawning = false;
    manager.Update(0.1f);
    EXPECT_NE(log.Text().find("no pool for broken"), std::string::npos);
    EXPECT_TRUE(target.calls.empty());
}

}  // namespace
}  // namespace skills
