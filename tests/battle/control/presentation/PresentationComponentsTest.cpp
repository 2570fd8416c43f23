/*
 * Reads a fighter from a JSON template and checks what its two presentation components answer. The
 * fixture registers the component types, parses the template and instantiates it in a scene; the
 * tests then look entries up by animation or state name, draw a random sound, and compare copies.
 * Further tests set the animation mode by hand to see which player supplies the names, and check
 * the errors for missing names and an unknown mode. Registration comes before instantiation, as
 * the scene makes components through the registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/engine/BattleRandom.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// The tests count on several details here. The two "BeHit" sounds stand apart with "Run" between
// them, so a lookup has to gather them and keep their order. "Spawn" has effects but no camera
// entry, and one effect of the three has the killer-facing flag. The sound animation list is left
// out altogether.
constexpr const char* kPresentedFighter = R"({
  "name": "fighter",
  "components": [
    {"type": "EffectFollowAnimationConfig", "animMode": 1, "animationConfigs": [
      {"animationName": "Spawn", "effectConfigs": [{"vfxPrefabPath": "Effect/Fx/spawn"}]},
      {"animationName": "Die", "effectConfigs": [
        {"frame": 6, "vfxPrefabPath": "Effect/Fx/die", "vfxOffset": {"x": 2, "y": 1, "z": 0}, "deathFacingBackwardAttacker": true},
        {"vfxPrefabPath": "Effect/Fx/dust", "playOnGround": true}
      ], "soundConfigs": [{"sfxPath": "Sound/Fighter/fall"}]}
    ], "cameraAnimationConfigs": [
      {"animationName": "Die", "cameraShakeConfigs": [{"frame": 3, "cameraFxStrength": {"x": 0.2, "y": 0.1}, "cameraFxDuration": 0.3}],
       "slowMotionConfigs": [{"frame": 0, "timeScale": 0.2, "scaleDuration": 1}]}
    ]},
    {"type": "SoundEffectFollowCharacterState", "soundEffectConfigs": [
      {"stateName": "BeHit", "soundClipPath": "Sound/behit1"},
      {"stateName": "Run", "soundClipPath": "Sound/steps"},
      {"stateName": "BeHit", "soundClipPath": "Sound/behit2"}
    ]}
  ]
})";

class PresentationComponentsTest : public ::testing::Test {
protected:
    // Uses EXPECT because GoogleTest's ASSERT macros need a function that returns void. The scene
    // owns the object, so the reference lasts as long as the fixture.
    platform::engine::SceneObject& Fighter() {
        RegisterBattleComponents(registry);
        auto parsed = platform::engine::SceneTemplate::Parse("fighter", kPresentedFighter);
        EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        auto made = scene.Instantiate(*parsed.Value());
        EXPECT_TRUE(made.Ok()) << made.ErrorMessage();
        return *made.Value();
    }

    // Declared before the scene, which is constructed from it and, as members go in reverse order,
    // is also destroyed before it.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

// Flattens the found entries to their paths, so that order and number can be compared at once. A
// state without sounds gives an empty list, not an error.
std::vector<std::string> SoundsOf(const SoundEffectFollowCharacterState& sounds, const std::string& state) {
    std::vector<std::string> paths;
    for (const auto* config : sounds.FindSoundEffectConfigs(state)) paths.push_back(config->soundClipPath);
    return paths;
}

TEST_F(PresentationComponentsTest, ATemplateGivesAFighterItsSoundsPerStateInDesignerOrder) {
    const auto& sounds = *Fighter().GetComponent<SoundEffectFollowCharacterState>();
    EXPECT_EQ(SoundsOf(sounds, "BeHit"), (std::vector<std::string>{"Sound/behit1", "Sound/behit2"}));
    EXPECT_EQ(SoundsOf(sounds, "Run"), (std::vector<std::string>{"Sound/steps"}));
    // "Die" has an entry in the animation component, but the sounds are looked up by state in
    // their own list, where it is missing.
    EXPECT_TRUE(SoundsOf(sounds, "Die").empty());
}

// Answers every draw with one value and keeps the ranges asked.
class ScriptedDraws final : public skills::BattleRandom {
public:
    // The answer is fixed per object, so a test makes a new one for every draw it wants to steer.
    explicit ScriptedDraws(int32_t answer) : answer(answer) {}
    float RandomRange(float min, float) override { return min; }
    // Returns the answer without fitting it into the range, which lets a test hand back a draw
    // that no sound belongs to.
    int32_t RandomRangeInteger(int32_t min, int32_t max) override {
        asked.emplace_back(min, max);
        return answer;
    }
    bool RandomHit(float) override { return false; }

    int32_t answer;
    // In call order, so its length also tells how many integer draws were made.
    std::vector<std::pair<int32_t, int32_t>> asked;
};

TEST_F(PresentationComponentsTest, ARandomSoundOfAStateIsTheDrawnOneOfItsOwnInDesignerOrder) {
    const auto& sounds = *Fighter().GetComponent<SoundEffectFollowCharacterState>();
    struct Case {
        const char* state;
        int32_t drawn;
        std::pair<int32_t, int32_t> asked;
        const char* picked;  // null: none
    };
    // The upper bound is exclusive: two "BeHit" sounds are drawn from {0, 2}, where 0 and 1 each
    // pick one, while 2 and -1 pick none. "Run" draws from {0, 1}, so the index counts within the
    // state's own sounds and not the whole list. "Die" has none, yet still draws once, from {0,
    // 0}.
    for (const Case& c : {Case{"BeHit", 0, {0, 2}, "Sound/behit1"}, Case{"BeHit", 1, {0, 2}, "Sound/behit2"},
                          Case{"Run", 0, {0, 1}, "Sound/steps"}, Case{"BeHit", 2, {0, 2}, nullptr},
                          Case{"BeHit", -1, {0, 2}, nullptr}, Case{"Die", 0, {0, 0}, nullptr}}) {
        SCOPED_TRACE(std::string(c.state) + " drawn " + std::to_string(c.drawn));
        ScriptedDraws draws(c.drawn);
        // An index outside the state's sounds comes back as null, unlike the lookup of a single
        // entry by name, which throws.
        const auto* picked = sounds.PickSoundEffectConfig(c.state, draws);
        EXPECT_EQ(draws.asked, (std::vector<std::pair<int32_t, int32_t>>{c.asked})) << "one draw, over the state's sounds";
        if (c.picked == nullptr) {
            EXPECT_EQ(picked, nullptr);
        } else {
            ASSERT_NE(picked, nullptr);
            EXPECT_EQ(picked->soundClipPath, c.picked);
        }
    }
}

TEST_F(PresentationComponentsTest, ACopiedModelKeepsItsPresentation) {
    platform::engine::SceneObject& fighter = Fighter();
    // Copies the live object instead of instantiating the template again, so the entries have to
    // travel with the components.
    platform::engine::SceneObject& copy = platform::engine::CopyObject(fighter, nullptr);
    EXPECT_EQ(SoundsOf(*copy.GetComponent<SoundEffectFollowCharacterState>(), "BeHit").size(), 2u);
    EXPECT_EQ(copy.GetComponent<EffectFollowAnimationConfig>()->FindAnimationConfig("Die").effectConfigs.size(), 2u);
}

// A template's entries are read once: its copies share them, and each sees
// them all.
TEST_F(PresentationComponentsTest, TheCopiesOfATemplateShareItsEntries) {
    RegisterBattleComponents(registry);
    const auto parsed = platform::engine::SceneTemplate::Parse("fighter", kPresentedFighter);
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    // Pointers into the scene, which keeps both objects for the length of the test.
    std::vector<const EffectFollowAnimationConfig*> configs;
    for (int copy = 0; copy < 2; ++copy) {
        const auto made = scene.Instantiate(*parsed.Value());
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        configs.push_back(made.Value()->GetComponent<EffectFollowAnimationConfig>());
    }
    // Compares addresses, not contents: two lists with equal entries would fail here, since the
    // copies must refer to the same storage.
    EXPECT_EQ(&configs[0]->animationConfigs.List(), &configs[1]->animationConfigs.List());
    EXPECT_EQ(&configs[0]->cameraAnimationConfigs.List(), &configs[1]->cameraAnimationConfigs.List());
    for (const EffectFollowAnimationConfig* config : configs) {
        ASSERT_EQ(config->animationConfigs.size(), 2u);
        EXPECT_EQ(config->FindAnimationConfig("Die").effectConfigs.size(), 2u);
        EXPECT_EQ(config->FindCameraAnimationConfig("Die").slowMotionConfigs[0].timeScale, 0.2f);
        // The template does not mention this list, and it still reads as empty on both copies.
        EXPECT_TRUE(config->soundAnimationConfigs.List().empty());
    }
}

TEST_F(PresentationComponentsTest, TheAnimationNamesComeFromThePlayerTheModeNames) {
    struct Case {
        const char* name;
        EffectFollowAnimationConfig::Mode mode;
        std::vector<std::string> names;
    };
    // The model gets both players in both cases, so the mode alone decides whose names come back.
    // The names differ in case too: "Idle" is a clip and "idle" belongs to the skeleton.
    for (const Case& c : {Case{"clips", EffectFollowAnimationConfig::Mode::Animation3D, {"Spawn", "Idle", "Die"}},
                          Case{"skeleton", EffectFollowAnimationConfig::Mode::SkeletalAnimation2D, {"idle", "attack"}}}) {
        SCOPED_TRACE(c.name);
        platform::engine::SceneObject& model = scene.CreateObject("model");
        // The clip player sits on a child object, while the skeleton and the config sit on the
        // model itself, so the clip names have to be found below the model.
        auto& clips = scene.CreateObject("clips", &model).AddComponent<platform::anim::ClipAnimation>();
        for (const char* clip : {"Spawn", "Idle", "Die"}) clips.AddClip(clip, 1.0f, false);
        model.AddComponent<platform::anim::SkeletonAnimation>(std::make_shared<const platform::anim::SkeletonData>(
            std::vector<platform::anim::SkeletonClip>{{"idle", 1.0f}, {"attack", 0.5f}}, 0.0f,
            std::vector<std::pair<std::pair<std::string, std::string>, float>>{}));
        auto& config = model.AddComponent<EffectFollowAnimationConfig>();
        config.animMode = c.mode;

        EXPECT_EQ(config.AnimationNames(), c.names);
        // Indexes start at 0 in the order of the names: "Die" is 2 among the clips and "attack" is
        // 1 in the skeleton.
        EXPECT_EQ(config.IndexOfAnimation(c.names.back()), static_cast<int32_t>(c.names.size() - 1));
        // An unknown name throws instead of giving a negative index. "Roar" is missing from both
        // players, so one check serves both modes.
        EXPECT_EQ(test_support::ThrownBy([&] { config.IndexOfAnimation("Roar"); }),
                  (test_support::Thrown{"ArgumentError", "Animation not existed: Roar"}));
    }
}

TEST_F(PresentationComponentsTest, MissingEntriesAndAnUnknownAnimationModeAreNamed) {
    const platform::engine::SceneObject& fighter = Fighter();
    const auto& config = *fighter.GetComponent<EffectFollowAnimationConfig>();
    // One flagged effect is enough for the whole config: it belongs to "Die", while the "Spawn"
    // effect and the dust leave the flag out.
    EXPECT_TRUE(config.IsDeathFacingBackwardAttacker());
    // "Run" does exist as a sound state, but that list belongs to the other component and is not
    // searched here.
    EXPECT_EQ(test_support::ThrownBy([&] { config.FindAnimationConfig("Run"); }),
              (test_support::Thrown{"ArgumentError", "Cannot find animation config of name Run"}));
    // "Spawn" has an animation entry, so this shows that the camera list is searched by itself.
    EXPECT_EQ(test_support::ThrownBy([&] { config.FindCameraAnimationConfig("Spawn"); }),
              (test_support::Thrown{"ArgumentError", "Cannot find camera animation config of name Spawn"}));
    const auto& sounds = *fighter.GetComponent<SoundEffectFollowCharacterState>();
    // With two entries for the state, the single lookup gives the first one written.
    EXPECT_EQ(sounds.FindSoundEffectConfig("BeHit").soundClipPath, "Sound/behit1");
    EXPECT_EQ(test_support::ThrownBy([&] { sounds.FindSoundEffectConfig("Landing"); }),
              (test_support::Thrown{"ArgumentError", "Cannot find Sound effect config for state name: Landing"}));

    auto parsed = platform::engine::SceneTemplate::Parse(
        "fighter", R"({"name": "f", "components": [{"type": "EffectFollowAnimationConfig", "animMode": 2}]})");
    // Parsing accepts the mode of 2, as the value is not judged until the component is made from
    // it. The error therefore shows up at Instantiate below.
    ASSERT_TRUE(parsed.Ok());
    const auto made = scene.Instantiate(*parsed.Value());
    ASSERT_FALSE(made.Ok());
    // Searches within the message, so other text may stand around the named mode.
    EXPECT_NE(made.ErrorMessage().find("animMode 2 is neither 0 (skeletal) nor 1 (clips)"), std::string::npos)
        << made.ErrorMessage();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
