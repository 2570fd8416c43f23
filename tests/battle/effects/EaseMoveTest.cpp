/*
 * Flies a shard from a start point by way of a corner to a hero's chest joint in a small scene,
 * and checks position, hiding, sounds, slow motion and ending at chosen frames. The fixture builds
 * the objects and gives the flight hooks that write to its lists and counters, which the tests
 * read between calls of Frames. The flights share one short timetable, so the frame counts follow
 * from its numbers. Easing, joint names and reading from JSON are checked without a running
 * flight.
 */
#include "battle/effects/EaseMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// One scene step stands for one flight frame: a flight that ends at frame 20 still runs after 19
// steps and is over after 21.
constexpr float kTick = 1.0f / 30.0f;

// Each test gets a new fixture, so the lists and counters start empty. A test that starts a second
// flight and counts anew has to clear them itself.
class EaseMoveTest : public ::testing::Test {
protected:
    // A flight of a shard toward a hero, with short frames and hooks that
    // record what the flight asks for.
    template <class Flight = EaseMove>
    Flight& Fly(EaseMove::Tuning tuning) {
        SceneObject& hero = scene_.CreateObject("Hero");
        hero.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
        // The joint is a child of the hero, so its local height puts it at (4, 1.2, 0) in the
        // scene, where the shard is expected to end. Its name must be the one ChestJoint() gives
        // for the plain flight.
        SceneObject& chest = scene_.CreateObject("spine02_joint", &hero);
        chest.GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
        SceneObject& shard = scene_.CreateObject("Shard");
        // This is the shard's first child, the one the flight hides by the time it is in the chest
        // and shows again on a replay.
        scene_.CreateObject("Glow", &shard);
        auto& flight = shard.AddComponent<Flight>();
        flight.tuning = std::move(tuning);
        flight.target = hero.Handle();
        flight.shard = shard.Handle();
        flight.startPosition = {0.0f, 0.0f, 0.0f};
        flight.destination = {2.0f, 3.0f, 0.0f};
        // The hooks record the calls without changing the time scale, so slow motion does not
        // stretch the frame counts used by the tests.
        flight.hooks.beginSlowMotion = [this](float scale) { slowMotions.push_back(scale); };
        flight.hooks.endSlowMotion = [this] { ++slowMotionEnds; };
        flight.hooks.playSound = [this](const EaseMove::SoundFx& sound) { sounds.push_back(sound.clip); };
        flight.onEnd = [this] { ++ends; };
        return flight;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene_.Update(kTick);
    }

    static EaseMove::Tuning Short() {
        EaseMove::Tuning tuning;
        // The first move covers frames 0 to 10 and the second 12 to 16, while slow motion lasts
        // from 5 to 11. Changing a number here shifts the counts that the tests pass to Frames.
        tuning.moveTowardCornerDurationInFrames = 10;
        tuning.moveTowardTargetStartFrame = 12;
        tuning.moveTowardTargetDurationInFrames = 4;
        tuning.slowMotionStartFrame = 5;
        tuning.slowMotionDurationInFrames = 6;
        tuning.slowMotionTimeScale = 0.5f;
        tuning.anchorDisappearAtFrame = 18;
        tuning.endAtFrame = 20;
        tuning.soundFxs = {{3, "hit", 1.0f}, {8, "ring", 1.0f}};
        return tuning;
    }

    // Has to stand before the scene, which takes it in its constructor, because members are built
    // in the order of their declaration.
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    std::vector<float> slowMotions;
    int slowMotionEnds = 0;
    std::vector<std::string> sounds;
    int ends = 0;
};

TEST_F(EaseMoveTest, TheFirstMoveEasesEachAxisByItsOwnFunction) {
    EaseMove::Tuning tuning;
    tuning.moveTowardCornerDurationInFrames = 10;
    tuning.progressFuncName = "Linear";
    tuning.xAxisFuncName = "Linear";
    tuning.yAxisFuncName = "EaseInQuad";
    struct Case {
        float frame;
        Vector3 expected;
    };
    // At frame 5 of 10 the progress is 0.5: linear x gives 2 * 0.5 = 1, quadratic y gives 2 * 0.25
    // = 0.5. Frame 25 lies past the duration and stays at the corner.
    const Case cases[] = {{0.0f, {0.0f, 0.0f, 0.0f}}, {5.0f, {1.0f, 0.5f, 0.0f}}, {10.0f, {2.0f, 2.0f, 0.0f}},
                          {25.0f, {2.0f, 2.0f, 0.0f}}};
    for (const Case& c : cases) {
        const Vector3 at = EaseMove::CornerPoint(tuning, {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, c.frame);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f) << "frame " << c.frame;
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f) << "frame " << c.frame;
    }
    tuning.progressFuncName = "NoSuchEase";
    EXPECT_NEAR(EaseMove::CornerPoint(tuning, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 5.0f).x, 1.0f, 1e-5f)
        << "an unknown ease is linear";
}

TEST_F(EaseMoveTest, TheShardEndsInTheChestJointAndItsFirstChildHides) {
    EaseMove& flight = Fly(Short());
    // One frame past the end of the second move at 12 + 4 = 16, and still before the flight ends
    // at 20.
    Frames(17);
    SceneObject& shard = flight.Owner();
    const Vector3 at = shard.GetTransform().Position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.2f, 1e-4f);
    EXPECT_FALSE(shard.GetChild(0)->ActiveSelf());
}

TEST_F(EaseMoveTest, OnEndRunsOnceWhenTheLastFrameHasPassed) {
    EaseMove& flight = Fly(Short());
    Frames(19);
    EXPECT_EQ(ends, 0);
    Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(flight.Ended());
    Frames(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(EaseMoveTest, AReplayPlaysTheFlightAgainFromItsStartWithoutEndingAgain) {
    EaseMove& flight = Fly(Short());
    Frames(8);
    ASSERT_EQ(slowMotions.size(), 1u);
    // Frame 8 lies inside the slow motion, so the flight still owes its end call. Without it, the
    // replay would begin a second slow motion on top of the first.
    flight.Replay();
    EXPECT_EQ(slowMotionEnds, 1) << "a replay half-way gives the time scale back";
    EXPECT_EQ(flight.Frame(), 0.0f);
    // The interrupted run never reached its ending, so onEnd is still due once here. After that, a
    // further replay ends without calling it.
    Frames(21);
    EXPECT_EQ(ends, 1) << "the replayed flight still ends once";
    EXPECT_EQ(slowMotions.size(), 2u);

    flight.Replay();
    SceneObject& shard = flight.Owner();
    EXPECT_TRUE(shard.GetChild(0)->ActiveSelf()) << "the piece shows again";
    EXPECT_FALSE(flight.Ended());
    Frames(2);
    const Vector3 at = shard.GetTransform().Position();
    // Two frames into a first move of ten, the shard is short of the corner at x 2. Had it stayed
    // where the last flight ended, it would be at x 4.
    EXPECT_LT(at.x, 2.0f) << "back on its first move";
    Frames(30);
    EXPECT_TRUE(flight.Ended());
    EXPECT_EQ(ends, 1) << "onEnd ran with the first ending only";
    // The interrupted run gave only "hit", as the cue at frame 8 has not played yet after 8 steps.
    // The two full runs gave both sounds each.
    EXPECT_EQ(sounds, (std::vector<std::string>{"hit", "hit", "ring", "hit", "ring"}));
}

TEST_F(EaseMoveTest, SlowMotionIsGivenBackAtItsEndAndWhenTheShardGoesEarly) {
    Fly(Short());
    Frames(8);
    ASSERT_EQ(slowMotions, std::vector<float>{0.5f});
    EXPECT_EQ(slowMotionEnds, 0);
    Frames(12);
    EXPECT_EQ(slowMotionEnds, 1);

    slowMotions.clear();
    slowMotionEnds = 0;
    EaseMove& early = Fly(Short());
    Frames(8);
    ASSERT_EQ(slowMotions.size(), 1u);
    // Three frames into its slow motion the flight is cut off and can no longer reach frame 11, so
    // the end call has to come from its removal.
    SceneObject::Destroy(early.Owner());
    scene_.Update(kTick);
    EXPECT_EQ(slowMotionEnds, 1) << "a scene clear or the battle's end gives the time scale back";
}

TEST_F(EaseMoveTest, EverySoundPlaysOnceAtItsFrameAndAgainInTheNextFlight) {
    const EaseMove::Tuning tuning = Short();
    Fly(tuning);
    Frames(4);
    EXPECT_EQ(sounds, std::vector<std::string>{"hit"});
    Frames(40);
    EXPECT_EQ(sounds, (std::vector<std::string>{"hit", "ring"}));
    // The template's cues carry no played marks: a later drop plays them all.
    sounds.clear();
    // The first shard is still in the scene, so the exact list below also shows that a finished
    // flight plays nothing more.
    Fly(tuning);
    Frames(40);
    EXPECT_EQ(sounds, (std::vector<std::string>{"hit", "ring"}));
}

TEST_F(EaseMoveTest, TheVariantsAimAtTheirOwnJoints) {
    const EaseMove plain;
    const EaseMoveChar2 second;
    const EaseMoveChar3 third;
    // The names depend on the type alone and can be read without a scene. Fly names its chest
    // object for the plain variant, so another variant started through it would find no joint of
    // its own name under the hero.
    EXPECT_EQ(plain.ChestJoint(), "spine02_joint");
    EXPECT_EQ(plain.ZoomJoint2(), "R_eye");
    EXPECT_EQ(second.ChestJoint(), "Chest_M");
    EXPECT_EQ(second.ZoomJoint1(), "Hip_R");
    EXPECT_EQ(third.ChestJoint(), "MemoryShardAnchor");
    EXPECT_EQ(third.ZoomJoint2(), "Eye");
}

TEST_F(EaseMoveTest, TheTemplatesTuningIsReadWithItsCuesAndTheTemplateNeverPlays) {
    RegisterEaseMoveComponents(registry_);
    const auto fields = platform::json::Parse(R"({"tuning": {"endAtFrame": 42, "slowMotionTimeScale": 0.25,
        "soundFxs": [{"startFrame": 7, "clip": "hit", "volume": 0.5}], "destinationCenterOffset": {"x": 3, "y": 2, "z": 0}}})");
    SceneObject& object = scene_.CreateObject("Config");
    // The registered function adds the component to the object and fills it from the fields, so
    // the result is looked up on the object afterwards.
    registry_.Find("EaseMove")->operator()(object, platform::engine::ComponentFields(fields));
    const EaseMove* read = object.GetComponent<EaseMove>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->tuning.endAtFrame, 42);
    EXPECT_FLOAT_EQ(read->tuning.slowMotionTimeScale, 0.25f);
    ASSERT_EQ(read->tuning.soundFxs.size(), 1u);
    EXPECT_EQ(read->tuning.soundFxs[0].clip, "hit");
    // A flight read from data comes switched off and serves as a source of tuning, while one added
    // by Fly runs with the scene's updates.
    EXPECT_FALSE(read->Enabled());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
