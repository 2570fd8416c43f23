#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/control/presentation/EffectsPlayer.h"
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
    {"type": "EffectFollowAnimationConfig", "effectConfigs": [
      {"animationName": "Spawn", "vfxPath": "Effect/Fx/spawn"},
      {"animationName": "Die", "vfxPath": "Effect/Fx/die"},
      {"animationName": "Die", "vfxPath": "Effect/Fx/dust", "atAnimationEnd": true}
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

TEST_F(PresentationComponentsTest, TheEffectsPlayerPlaysTheEffectsOfAClipsStartAndEnd) {
    platform::engine::SceneObject& fighter = Fighter();
    test_support::SteppedRoutineRunner routines;
    EffectsPlayer player(*fighter.GetComponent<EffectFollowAnimationConfig>(), routines, 7);

    player.OnAnimationStart("Spawn");
    player.OnAnimationStart("Idle");
    player.OnAnimationStart("Die");
    player.OnAnimationEnd("Die");
    EXPECT_EQ(player.PlayedEffects(),
              (std::vector<std::string>{"Effect/Fx/spawn", "Effect/Fx/die", "Effect/Fx/dust"}));
    EXPECT_EQ(player.EntityId(), 7);

    platform::engine::SceneObject::Destroy(fighter);
    player.OnAnimationStart("Spawn");
    EXPECT_EQ(player.PlayedEffects().size(), 3u);
}

TEST_F(PresentationComponentsTest, ACopiedModelKeepsItsPresentation) {
    platform::engine::SceneObject& fighter = Fighter();
    platform::engine::SceneObject& copy = platform::engine::CopyObject(fighter, nullptr);
    EXPECT_EQ(SoundsOf(*copy.GetComponent<SoundEffectFollowCharacterState>(), "BeHit").size(), 2u);
    EXPECT_EQ(copy.GetComponent<EffectFollowAnimationConfig>()->FindEffectConfigs("Die", true).size(), 1u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
