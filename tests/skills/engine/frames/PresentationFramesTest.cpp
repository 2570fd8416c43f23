/*
 * Runs the frames of a skill that are seen or heard: animations, sounds, camera effects, collider
 * switches, material swaps and effects that follow bones. A test casts a skill on a fighter with a
 * scene object, steps it, and reads the shared call log or the scene itself. Frames that change
 * something for a time are driven through several ends, namely their own, the skill's and an
 * interruption, and each must undo the change. The camera tests at the bottom need no skill: they
 * hand an effect to CameraFxPlayer and look at what it asks of a recording camera.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "av/effects/ParticleRotation.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/CameraFxPlayer.h"
#include "skills/engine/frames/NativeBoneFollower.h"
#include "skills/engine/frames/PresentationParts.h"
#include "support/core/Thrown.h"
#include "support/core/LogCapture.h"
#include "support/skills/FrameTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FrameTestWorld;

// Sound frames refer to their paths, so the paths outlive the frames.
const std::string kSwingSound = "swing";

// Carries a name, so that tests can compare what a renderer holds without comparing pointers.
struct NamedMaterial : RenderMaterial {
    explicit NamedMaterial(std::string name) : name(std::move(name)) {}
    std::string name;
};

class TestRenderer : public RendererMaterials {
public:
    explicit TestRenderer(Materials materials) : materials(std::move(materials)) {}
    Materials GetMaterials() const override { return materials; }
    // Replaces the whole list, so a swap has to supply a material for each slot and keep the
    // earlier list to be able to go back.
    void SetMaterials(Materials value) override { materials = std::move(value); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The cast holds as long as each material is a NamedMaterial, the one brought by the swap
        // frame included; another kind here would be undefined behaviour.
        for (const auto& material : materials) names.push_back(static_cast<const NamedMaterial&>(*material).name);
        return names;
    }

private:
    Materials materials;
};

// Writes to the log the fighters use, so refreshes of the cache can be counted and their order
// checked.
class TestCaching : public CharacterMaterialCache {
public:
    explicit TestCaching(std::shared_ptr<testing::CallLog> log) : log(std::move(log)) {}
    void UpdateMaterials(bool includeInactive) override {
        log->Add(std::string("caching UpdateMaterials ") + (includeInactive ? "true" : "false"));
    }
    void ResetFlash() override { log->Add("caching ResetFlash"); }

private:
    std::shared_ptr<testing::CallLog> log;
};

class PresentationFramesTest : public ::testing::Test {
protected:
    std::vector<std::string> Calls(const std::string& prefix) const { return world.log->Starting(prefix); }

    FrameTestWorld world;
    // Has a scene object, which the material and bone tests need: they hang children below it and
    // the frames look them up there.
    std::shared_ptr<testing::SceneFighter> caster = world.AddSceneFighter(1, "heroes", {0, 0, 0});
};

TEST_F(PresentationFramesTest, PlayAnimationPlaysANamedAnimationOnly) {
    auto skill = world.MakeSkill(5.0f);
    // An empty name is skipped altogether; the exact list below would also show a call made with
    // no name.
    skill->AddEventFrame(EventFrame::OfPlayAnimation(0.0f, ""));
    skill->AddEventFrame(EventFrame::OfPlayAnimation(0.1f, "Roar"));
    world.Cast(*caster, skill);

    FrameTestWorld::Step(*caster, 0.125f, 2);

    EXPECT_EQ(Calls("fighter 1 PlayAnimation"), std::vector<std::string>{"fighter 1 PlayAnimation Roar"});
}

TEST_F(PresentationFramesTest, InterruptionFadesEverySoundPlayedButNotARandomOne) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfSfx(0.0f, kSwingSound, 1.0f));
    skill->AddEventFrame(EventFrame::OfSfx(0.1f, kSwingSound, 1.0f));
    skill->AddEventFrame(EventFrame::OfSfxRandomly(0.1f, {"roar-a", "roar-b"}, 1.5f, ""));
    world.Cast(*caster, skill);
    FrameTestWorld::Step(*caster, 0.125f, 2);

    const auto played = Calls("env PlaySfx");
    ASSERT_EQ(played.size(), 3u);
    // One of the two paths is picked by chance, so either is accepted. It is listed first although
    // its frame was added last.
    EXPECT_TRUE(played[0] == "env PlaySfx roar-a 1.5" || played[0] == "env PlaySfx roar-b 1.5") << played[0];
    caster->InterruptSkill("cast");

    // There is one fade for each time a sound was played, so the same path played twice is faded
    // twice.
    EXPECT_EQ(Calls("env FadeoutSfx"), (std::vector<std::string>{"env FadeoutSfx swing", "env FadeoutSfx swing"}));
}

TEST_F(PresentationFramesTest, RandomSoundOfNoPathsPlaysNothing) {
    auto skill = world.MakeSkill(5.0f);
    // With no paths there is nothing to pick from, and the frame must pass without a sound and
    // without an error.
    skill->AddEventFrame(EventFrame::OfSfxRandomly(0.0f, {}, 1.0f, ""));
    world.Cast(*caster, skill);

    FrameTestWorld::Step(*caster, 0.125f);

    EXPECT_TRUE(Calls("env PlaySfx").empty());
}

TEST_F(PresentationFramesTest, CameraFrameGoesToTheEnvironment) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfCameraFx(0.0f, std::make_unique<CameraSlowMotion>(0.5f, 1.0f)));
    world.Cast(*caster, skill);

    FrameTestWorld::Step(*caster, 0.125f);

    // The frame hands its effect on together with the caster, whose id is the 1 at the end.
    EXPECT_EQ(Calls("env PlayCameraFx"), std::vector<std::string>{"env PlayCameraFx SlowMotion by 1"});
}

class DisableColliderTest : public PresentationFramesTest {};

struct ColliderCase {
    const char* name;
    // In seconds on the skill's clock, unlike the end frame of a material swap.
    float endFrame;
    float skillDuration;
    bool interrupt;
    std::vector<std::string> perUpdate;  // collider calls of updates 1 to 4, then of the interruption
};

class ColliderSwitchTest : public PresentationFramesTest, public ::testing::WithParamInterface<ColliderCase> {};

// In 0.125 s updates.
TEST_P(ColliderSwitchTest, SwitchesOffAtTheFrameAndBackOnAtItsEnd) {
    const ColliderCase& c = GetParam();
    auto skill = world.MakeSkill(c.skillDuration);
    skill->AddEventFrame(EventFrame::OfDisableCollider(0.0f, c.endFrame));
    world.Cast(*caster, skill);

    std::vector<std::string> calls;
    // An interrupted run stops after one update, so that the collider is still off when the skill
    // is cut.
    const int updates = c.interrupt ? 1 : 4;
    for (int update = 1; update <= updates; ++update) {
        // Emptied for each update, so that the number put in front of a call is that of the update
        // which made it.
        world.log->Clear();
        FrameTestWorld::Step(*caster, 0.125f);
        for (const auto& call : Calls("fighter 1 TurnCollider")) calls.push_back(std::to_string(update) + " " + call);
    }
    if (c.interrupt) {
        world.log->Clear();
        caster->InterruptSkill("cast");
        for (const auto& call : Calls("fighter 1 TurnCollider")) calls.push_back("interrupt " + call);
    }

    EXPECT_EQ(calls, c.perUpdate);
}

// The updates end at 0.125, 0.25, 0.375 and 0.5 s. An end at 0.375 s falls in the third; one at
// 0.1 s falls in the update that fires the frame, which switches off and on again in that order.
// Where the end is at 2 s, the skill's own end at 0.25 s or the interruption has to switch the
// collider back on.
INSTANTIATE_TEST_SUITE_P(
    Ends, ColliderSwitchTest,
    ::testing::Values(ColliderCase{"AtItsEndFrame", 0.375f, 5.0f, false,
                                   {"1 fighter 1 TurnCollider false", "3 fighter 1 TurnCollider true"}},
                      ColliderCase{"WithinTheFiringUpdate", 0.1f, 5.0f, false,
                                   {"1 fighter 1 TurnCollider false", "1 fighter 1 TurnCollider true"}},
                      ColliderCase{"WhenTheSkillEndsFirst", 2.0f, 0.25f, false,
                                   {"1 fighter 1 TurnCollider false", "2 fighter 1 TurnCollider true"}},
                      ColliderCase{"WhenInterrupted", 2.0f, 5.0f, true,
                                   {"1 fighter 1 TurnCollider false", "interrupt fighter 1 TurnCollider true"}}),
    [](const auto& info) { return info.param.name; });

class MaterialSwapTest : public PresentationFramesTest {
protected:
    // Builds the tree the swaps search: "body/cape" has a renderer with two materials, while
    // "plain" has none. The cache sits on the caster's own object.
    MaterialSwapTest() {
        auto& body = world.scene.CreateObject("body", caster->SceneObject());
        auto& cape = world.scene.CreateObject("cape", &body);
        renderer = &cape.AddComponent<TestRenderer>(
            RendererMaterials::Materials{std::make_shared<NamedMaterial>("cloth"), std::make_shared<NamedMaterial>("trim")});
        world.scene.CreateObject("plain", caster->SceneObject());
        caster->SceneObject()->AddComponent<TestCaching>(world.log);
    }
    // The child is a path from the caster's object downward, with a slash between the levels.
    void CastSwap(float endFrame, float skillDuration = 5.0f, const std::string& child = "body/cape") {
        auto skill = world.MakeSkill(skillDuration);
        skill->AddEventFrame(EventFrame::OfMaterial(0.0f, std::make_shared<NamedMaterial>("glow"), child, endFrame));
        world.Cast(*caster, skill);
    }

    TestRenderer* renderer = nullptr;
    const std::vector<std::string> original{"cloth", "trim"};
    // Each slot gets the new material, so two slots show it twice.
    const std::vector<std::string> glowing{"glow", "glow"};
};

TEST_F(MaterialSwapTest, EndFrameFifteenKeepsTheMaterialHalfASecond) {
    // The end frame counts thirtieths of a second: 15 / 30 = 0.5 s, which the fourth update
    // reaches.
    CastSwap(15.0f);

    FrameTestWorld::Step(*caster, 0.125f);
    EXPECT_EQ(renderer->Names(), glowing);
    // The cache is told of the new materials first and has its flash reset afterwards.
    EXPECT_EQ(Calls("caching"), (std::vector<std::string>{"caching UpdateMaterials false", "caching ResetFlash"}));

    FrameTestWorld::Step(*caster, 0.125f, 2);
    EXPECT_EQ(renderer->Names(), glowing);

    FrameTestWorld::Step(*caster, 0.125f);
    EXPECT_EQ(renderer->Names(), original);
    // Two calls for the swap and two more for the way back: restoring refreshes the cache as well.
    EXPECT_EQ(Calls("caching").size(), 4u);
}

struct MaterialEndCase {
    const char* name;
    float skillDuration;
    bool interrupt;
};

class MaterialEndTest : public MaterialSwapTest, public ::testing::WithParamInterface<MaterialEndCase> {};

TEST_P(MaterialEndTest, PutsTheMaterialsBackWhenTheSkillEndsFirst) {
    // An end frame of 90 is 3 s, far beyond the 0.375 s run here, so the materials can come back
    // only through the end of the skill.
    CastSwap(90.0f, GetParam().skillDuration);
    FrameTestWorld::Step(*caster, 0.125f);
    ASSERT_EQ(renderer->Names(), glowing);

    if (GetParam().interrupt) caster->InterruptSkill("cast");
    FrameTestWorld::Step(*caster, 0.125f, 2);

    EXPECT_EQ(renderer->Names(), original);
}

INSTANTIATE_TEST_SUITE_P(Ends, MaterialEndTest,
                         ::testing::Values(MaterialEndCase{"Interrupted", 5.0f, true},
                                           MaterialEndCase{"Finished", 0.25f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MaterialSwapTest, ChildWithoutRendererChangesNothingButRefreshesTheCache) {
    CastSwap(15.0f, 5.0f, "plain");

    FrameTestWorld::Step(*caster, 0.125f);

    EXPECT_EQ(renderer->Names(), original);
    // The child is there but has nothing to swap; the cache is still updated and its flash reset,
    // as after a real swap.
    EXPECT_EQ(Calls("caching").size(), 2u);
}

TEST_F(MaterialSwapTest, MissingChildIsLoggedAndChangesNothing) {
    CastSwap(15.0f, 5.0f, "body/hat");

    // Set up before the step, because the child is looked up when the frame fires and the message
    // is written then.
    test_support::LogCapture captured;
    // Four updates reach the end frame too, so undoing a swap that never took place is shown to
    // change nothing.
    FrameTestWorld::Step(*caster, 0.125f, 4);

    EXPECT_NE(captured.Text().find("Material swap finds no child 'body/hat' of fighter 1"), std::string::npos);
    EXPECT_EQ(renderer->Names(), original);
}

// The caster's bones: "hand" under "arm", and "foot".
class BoneEffectTest : public PresentationFramesTest {
protected:
    BoneEffectTest() {
        auto& arm = world.scene.CreateObject("arm", caster->SceneObject());
        hand = &world.scene.CreateObject("hand", &arm);
        // The hand's place and angle differ from the caster's, so an effect cannot match them by
        // staying where it was made.
        hand->GetTransform().SetPosition({1, 2, 0});
        hand->GetTransform().SetLocalRotationZ(30.0f);
        foot = &world.scene.CreateObject("foot", caster->SceneObject());
    }
    // Has to be called before the frame fires, since the set-up runs on effects as they are made.
    // The function captures copies because it is called later, when these parameters are gone.
    void GiveEffectsRotation(Vector3 axisRotation, Vector3 axisFlip) {
        world.environment.SetEffectScene(&world.scene, [=](platform::engine::SceneObject& effect) {
            auto& rotation = effect.AddComponent<av::ParticleRotation>();
            rotation.mode = av::ParticleRotation::FLIP_MODE::NATIVE_BONE_FOLLOWER;
            rotation.axisRotation = axisRotation;
            rotation.axisFlip = axisFlip;
        });
    }
    void CastBones(std::vector<std::string> bones, float timeToLive = 1.0f, float skillDuration = 5.0f) {
        auto skill = world.MakeSkill(skillDuration);
        skill->AddEventFrame(
            EventFrame::OfVfxFollowBone(0.0f, std::make_shared<ObjectTemplate>(), timeToLive, std::move(bones)));
        world.Cast(*caster, skill);
    }
    // Follows both pointers without a check, so the effect must already exist as a root of the
    // scene and have its follower.
    NativeBoneFollower& FollowerOf(const std::string& effect) {
        return *world.scene.FindRoot(effect)->GetComponent<NativeBoneFollower>();
    }

    platform::engine::SceneObject* hand = nullptr;
    platform::engine::SceneObject* foot = nullptr;
};

TEST_F(BoneEffectTest, OneEffectPerBoneFoundFollowsItsBone) {
    // An effect is made for each name in turn, found or not: "tail" uses up "vfx 2", which goes
    // back at once, and so "foot" gets "vfx 3".
    CastBones({"hand", "tail", "foot"});
    FrameTestWorld::Step(*caster, 0.125f);

    EXPECT_EQ(FollowerOf("vfx 1").Bone(), hand);
    EXPECT_EQ(FollowerOf("vfx 3").Bone(), foot);
    EXPECT_EQ(Calls("env RecycleVfx"), std::vector<std::string>{"env RecycleVfx vfx 2"}) << "no tail";

    // The fighter's step ties the effect to its bone; the pose is checked after an update of the
    // scene, late update included.
    world.scene.Update(0.125f);
    world.scene.LateUpdate(0.125f);
    EXPECT_EQ(world.scene.FindRoot("vfx 1")->GetTransform().Position(), (Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(world.scene.FindRoot("vfx 1")->GetTransform().RotationZ(), 30.0f);
}

struct FacingCase {
    const char* name;
    Direction facing;
    Vector3 offset;
    Vector3 scale;
};

class BoneEffectFacingTest : public BoneEffectTest, public ::testing::WithParamInterface<FacingCase> {};

// Facing right, the follower takes the axis rotation as its offset and the effect takes the axis
// flip as its scale. Facing left, both stay neutral: no offset and a scale of 1.
TEST_P(BoneEffectFacingTest, TurnsAndScalesOnlyForACasterFacingRight) {
    GiveEffectsRotation({0, 0, 90}, {-1, 1, 1});
    caster->Face(GetParam().facing);
    CastBones({"hand"});

    FrameTestWorld::Step(*caster, 0.125f);

    EXPECT_EQ(FollowerOf("vfx 1").RotationOffset, GetParam().offset);
    EXPECT_EQ(world.scene.FindRoot("vfx 1")->GetTransform().LocalScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Facings, BoneEffectFacingTest,
                         ::testing::Values(FacingCase{"Right", Direction::Right, {0, 0, 90}, {-1, 1, 1}},
                                           FacingCase{"Left", Direction::Left, {0, 0, 0}, {1, 1, 1}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoneEffectTest, EffectsLeaveAfterTheirTimeToLive) {
    GiveEffectsRotation({0, 0, 90}, {-1, 1, 1});
    // A time to live of 0.25 s ends in the second update, long before the 5 s skill.
    CastBones({"hand", "foot"}, 0.25f);

    FrameTestWorld::Step(*caster, 0.125f);
    EXPECT_TRUE(Calls("env RecycleVfx").empty());
    FrameTestWorld::Step(*caster, 0.125f);

    EXPECT_EQ(Calls("env RecycleVfx"), (std::vector<std::string>{"env RecycleVfx vfx 1", "env RecycleVfx vfx 2"}));
    // A recycled effect stays in the scene under its name, so it can still be examined. Bone,
    // offset and scale must be neutral again, or the next user of the effect would inherit them.
    EXPECT_EQ(FollowerOf("vfx 1").Bone(), nullptr);
    EXPECT_EQ(FollowerOf("vfx 1").RotationOffset, (Vector3{0, 0, 0}));
    EXPECT_EQ(world.scene.FindRoot("vfx 1")->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

struct BoneEndCase {
    const char* name;
    float skillDuration;
    bool interrupt;
};

class BoneEffectEndTest : public BoneEffectTest, public ::testing::WithParamInterface<BoneEndCase> {};

TEST_P(BoneEffectEndTest, EffectsLeaveWhenTheSkillEndsFirst) {
    // The effects would live for 5 s, so within this test they can leave only because the skill
    // ended.
    CastBones({"hand", "foot"}, 5.0f, GetParam().skillDuration);
    FrameTestWorld::Step(*caster, 0.125f);

    if (GetParam().interrupt) caster->InterruptSkill("cast");
    FrameTestWorld::Step(*caster, 0.125f, 2);

    // One call for each effect: the updates after the end must not recycle them a second time.
    EXPECT_EQ(Calls("env RecycleVfx"), (std::vector<std::string>{"env RecycleVfx vfx 1", "env RecycleVfx vfx 2"}));
}

INSTANTIATE_TEST_SUITE_P(Ends, BoneEffectEndTest,
                         ::testing::Values(BoneEndCase{"Interrupted", 5.0f, true}, BoneEndCase{"Finished", 0.25f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoneEffectTest, FollowerRefusesAnEmptyBoneNameOrRoot) {
    auto& effect = world.scene.CreateObject("effect");
    auto& follower = effect.AddComponent<NativeBoneFollower>();

    // Bad input is refused with an error, whereas a name that is merely not found counts as an
    // ordinary result, as "tail" does for the frame.
    EXPECT_EQ(test_support::ThrownBy([&] { follower.UpdateValues("", caster->SceneObject()); }),
              (test_support::Thrown{"ArgumentError", "Bone name is null or empty"}));
    EXPECT_EQ(test_support::ThrownBy([&] { follower.UpdateValues("hand", nullptr); }),
              (test_support::Thrown{"NullReferenceError", "Root is null"}));
    // The search starts at the root and not below it, so the root's own name is a match.
    EXPECT_TRUE(follower.UpdateValues("fighter 1", caster->SceneObject())) << "the root itself counts";
}

// Stands in for the battle camera and carries nothing out: requests are kept in the order they
// came, for the tests to compare.
class RecordingCamera : public BattleCamera {
public:
    void QueueShake(const Shake& shake) override { shakes.push_back(shake); }
    void QueueCinematic(const Cinematic& cinematic) override { cinematics.push_back(cinematic); }
    void ScaleGameTime(float timeScale) override { timeScales.push_back(timeScale); }
    // Holds the callback back; a test ends the wait by calling pending itself. There is room for
    // one, so a second wait would replace the first.
    void AfterScaledSeconds(float seconds, std::function<void()> then) override {
        waits.push_back(seconds);
        pending = std::move(then);
    }

    std::vector<Shake> shakes;
    std::vector<Cinematic> cinematics;
    std::vector<float> timeScales;
    std::vector<float> waits;
    std::function<void()> pending;
};

class CameraFxPlayerTest : public PresentationFramesTest {
protected:
    // The frame, and the effect it owns, is a temporary destroyed at the end of this statement, so
    // the player must copy whatever it needs later, for example for the end of a slow motion.
    void Play(std::unique_ptr<CameraFx> effect) { player.Play(*caster, *EventFrame::OfCameraFx(0.0f, std::move(effect))); }

    RecordingCamera camera;
    // 1.25 is the time scale of the battle, to which a slow motion has to return. The camera is
    // declared first because the player is built on it and must be gone before it.
    CameraFxPlayer player{camera, 1.25f};
};

TEST_F(CameraFxPlayerTest, ShakeIsQueuedWithItsValues) {
    Play(std::make_unique<CameraShake>(Vector2{1, 2}, 0.5f, 10, 0.25f, 90.0f, true, Vector3{0, 0, 5}, 1, 2));

    ASSERT_EQ(camera.shakes.size(), 1u);
    // The whole record is compared, so a value dropped or put in the wrong field fails here.
    EXPECT_EQ(camera.shakes[0], (BattleCamera::Shake{2, {1, 2}, 0.5f, 10, 0.25f, 90.0f, true, {0, 0, 5}, 1}));
}

TEST_F(CameraFxPlayerTest, SlowMotionLastsItsDurationInRealTimeThenGivesTheBattleScaleBack) {
    Play(std::make_unique<CameraSlowMotion>(0.5f, 2.0f));
    EXPECT_EQ(camera.timeScales, std::vector<float>{0.5f});
    // The wait is counted in scaled time: 2 s of real time at half speed are 2 * 0.5 = 1 scaled
    // second. Waiting for 2 would make the effect last 4 s.
    EXPECT_EQ(camera.waits, std::vector<float>{1.0f});

    camera.pending();

    // The scale goes back to the battle's 1.25 and not to 1, which would slow down a battle that
    // runs faster.
    EXPECT_EQ(camera.timeScales, (std::vector<float>{0.5f, 1.25f}));
}

struct CinematicCase {
    const char* name;
    // A function that makes the effect and not the effect itself, because test parameters must be
    // copyable and a unique_ptr is not.
    std::function<std::unique_ptr<CameraFx>()> effect;
    Direction facing;
    BattleCamera::Cinematic cinematic;
};

class CameraCinematicTest : public CameraFxPlayerTest, public ::testing::WithParamInterface<CinematicCase> {};

// The caster stands at (3, 1).
TEST_P(CameraCinematicTest, AimsAtThePointNearTheCaster) {
    caster->Place({3, 1, 0});
    // The facing is read when the effect is played, so it has to be set first.
    caster->Face(GetParam().facing);

    Play(GetParam().effect());

    ASSERT_EQ(camera.cinematics.size(), 1u);
    EXPECT_EQ(camera.cinematics[0], GetParam().cinematic);
}

// The offset is (2, 1), so y is 1 + 1 = 2 in each case and x is 3 + 2 = 5 or, mirrored, 3 - 2 = 1.
// The two kinds mirror the opposite way: a zoom that follows the facing is mirrored for a caster
// facing right, a move for one facing left. A zoom that does not follow the facing uses the offset
// as given.
INSTANTIATE_TEST_SUITE_P(
    Cinematics, CameraCinematicTest,
    ::testing::Values(
        CinematicCase{"ZoomFollowingAFacingRight",
                      [] {
                          return std::make_unique<CameraZoomToTarget>(CameraZoomToTargetType::Caster, Vector2{2, 1},
                                                                      true, 0.25f, 0.5f, 1.5f, 0.75f);
                      },
                      Direction::Right,
                      {2, {{{1, 2}, 0.25f, 0.5f, 1.5f, 1}}, 0.75f, 1}},
        CinematicCase{"ZoomFollowingAFacingLeft",
                      [] {
                          return std::make_unique<CameraZoomToTarget>(CameraZoomToTargetType::Caster, Vector2{2, 1},
                                                                      true, 0.25f, 0.5f, 1.5f, 0.75f);
                      },
                      Direction::Left,
                      {2, {{{5, 2}, 0.25f, 0.5f, 1.5f, 1}}, 0.75f, 1}},
        CinematicCase{"ZoomNotFollowingTheFacing",
                      [] {
                          return std::make_unique<CameraZoomToTarget>(CameraZoomToTargetType::Caster, Vector2{2, 1},
                                                                      false, 0.25f, 0.5f, 1.5f, 0.75f);
                      },
                      Direction::Right,
                      {2, {{{5, 2}, 0.25f, 0.5f, 1.5f, 1}}, 0.75f, 1}},
        CinematicCase{"MoveGivenFacingRight",
                      [] { return std::make_unique<CameraCinematicMoveToRelativePosition>(Vector2{2, 1}, 3, 0.5f); },
                      Direction::Right,
                      {2, {{{5, 2}, 0.5f, 2.0f, 1.0f, 3}}, 0.0f, 1}},
        CinematicCase{"MoveMirroredFacingLeft",
                      [] { return std::make_unique<CameraCinematicMoveToRelativePosition>(Vector2{2, 1}, 3, 0.5f); },
                      Direction::Left,
                      {2, {{{1, 2}, 0.5f, 2.0f, 1.0f, 3}}, 0.0f, 1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CameraFxPlayerTest, RefusesKindsAndTargetsItCannotPlay) {
    // The kind is made from a plain number that the player has no case for; the message repeats
    // that number, and nothing is silently skipped.
    EXPECT_EQ(test_support::ThrownBy([&] { Play(std::make_unique<CameraFx>(static_cast<CameraFxType>(7))); }),
              (test_support::Thrown{"ArgumentError", "Cannot play camera fx of 7"}));
    EXPECT_EQ(test_support::ThrownBy([&] {
                  // Here the kind is known but its target type is not, so the refusal comes from a
                  // later check, with a message of its own.
                  Play(std::make_unique<CameraZoomToTarget>(static_cast<CameraZoomToTargetType>(1), Vector2{}, false,
                                                            0.0f, 0.0f, 1.0f, 0.0f));
              }),
              (test_support::Thrown{"ArgumentError", "Cannot handle target type of 1"}));
}

}  // namespace
}  // namespace skills
