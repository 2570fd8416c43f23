#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/SteppedRoutineRunner.h"

namespace battle {
namespace GAME_FILE_LOCAL {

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
    platform::engine::SceneObject& Fighter() {
        RegisterBattleComponents(registry);
        auto parsed = platform::engine::SceneTemplate::Parse("fighter", kPresentedFighter);
        EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        auto made = scene.Instantiate(*parsed.Value());
        EXPECT_TRUE(made.Ok()) << made.ErrorMessage();
        return *made.Value();
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

std::vector<std::string> SoundsOf(const SoundEffectFollowCharacterState& sounds, const std::string& state) {
    std::vector<std::string> paths;
    for (const auto* config : sounds.FindSoundEffectConfigs(state)) paths.push_back(config->soundClipPath);
    return paths;
}

TEST_F(PresentationComponentsTest, ATemplateGivesAFighterItsSoundsPerStateInDesignerOrder) {
    const auto& sounds = *Fighter().GetComponent<SoundEffectFollowCharacterState>();
    EXPECT_EQ(SoundsOf(sounds, "BeHit"), (std::vector<std::string>{"Sound/behit1", "Sound/behit2"}));
    EXPECT_EQ(SoundsOf(sounds, "Run"), (std::vector<std::string>{"Sound/steps"}));
    EXPECT_TRUE(SoundsOf(sounds, "Die").empty());
}

TEST_F(PresentationComponentsTest, ACopiedModelKeepsItsPresentation) {
    platform::engine::SceneObject& fighter = Fighter();
    platform::engine::SceneObject& copy = platform::engine::CopyObject(fighter, nullptr);
    EXPECT_EQ(SoundsOf(*copy.GetComponent<SoundEffectFollowCharacterState>(), "BeHit").size(), 2u);
    EXPECT_EQ(copy.GetComponent<EffectFollowAnimationConfig>()->FindAnimationConfig("Die").effectConfigs.size(), 2u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
