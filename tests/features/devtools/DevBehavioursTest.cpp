#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <vector>

#include "features/devtools/behaviours/BackgroundRepeater.h"
#include "features/devtools/behaviours/SimpleMoveInput.h"
#include "features/devtools/behaviours/Test.h"
#include "features/devtools/behaviours/TestAnimationSampler.h"
#include "features/devtools/behaviours/TestStatsAndDamage.h"
#include "features/devtools/behaviours/TestStatsAndDamageWorld.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/Service.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/DevGui.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/platform/ui/DevGuiTap.h"
#include "support/skills/FighterEntityWorld.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::Vector3;

class DevBehaviours : public testing::Test {
protected:
    void Pass() { test_support::RunDevGuiPass(gui, scene); }
    // A tap on the developer control showing the text, and the pass after,
    // which draws what the click changed.
    void Click(const char* text) {
        test_support::TapDevGuiControl(gui, scene, text);
        Pass();
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::ui::DevGui gui;
};

// The axis moves the object by its sign alone: a push of 0.3 moves it as
// far as a full one, along the object's own turned x axis; no push, no move.
TEST_F(DevBehaviours, SimpleMoveInputMovesAtItsSpeedWhateverThePush) {
    struct Case {
        float axis;
        float rotation;
        Vector3 expected;
    };
    const Case cases[] = {
        {1.0f, 0.0f, {0.4f, 0.0f, 0.0f}},
        {0.3f, 0.0f, {0.4f, 0.0f, 0.0f}},
        {-0.3f, 0.0f, {-0.4f, 0.0f, 0.0f}},
        {0.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
        {1.0f, 90.0f, {0.0f, 0.4f, 0.0f}},
    };
    for (const Case& c : cases) {
        SceneObject& hero = scene.CreateObject("Hero");
        hero.GetTransform().SetLocalRotationZ(c.rotation);
        auto& move = hero.AddComponent<features::SimpleMoveInput>();
        move.Move(c.axis, 0.1f);
        const Vector3 at = hero.GetTransform().Position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f) << c.axis << " at " << c.rotation;
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f) << c.axis << " at " << c.rotation;
    }
}

// The four layer buttons sit along the bottom edge; after "Disable fog" the
// button reads "Enable fog" and the fog is hidden, and a second click shows
// it again. A layer that is missing only flips its flag and text.
TEST_F(DevBehaviours, SimpleMoveInputSwitchesTheLayers) {
    SceneObject& fog = scene.CreateObject("Fog");
    auto& move = scene.CreateObject("Hero").AddComponent<features::SimpleMoveInput>();
    move.layerPaths[0] = "Fog";
    scene.Update(0.02f);
    Pass();
    const float bottom = 720.0f - features::SimpleMoveInput::kButtonHeight;
    const char* texts[] = {"Disable fog", "Disable FG", "Disable MG", "Disable BG"};
    for (int i = 0; i < 4; ++i) {
        const platform::ui::DevGui::Element* button = gui.Find(texts[i]);
        ASSERT_NE(button, nullptr) << texts[i];
        EXPECT_EQ(button->rect, (platform::engine::Rect{120.0f * i, bottom, 100.0f, 50.0f})) << texts[i];
    }

    Click("Disable fog");
    EXPECT_NE(gui.Find("Enable fog"), nullptr);
    EXPECT_FALSE(move.enableFog);
    EXPECT_FALSE(fog.ActiveSelf());
    Click("Enable fog");
    EXPECT_TRUE(fog.ActiveSelf());

    Click("Disable MG");
    EXPECT_FALSE(move.enableMG);
    EXPECT_NE(gui.Find("Enable MG"), nullptr);
}

// A tile wholly out of the camera's view jumps 1.6 widths (its sprite's
// width times its scale) to the right, then drifts on; a tile the camera
// sees only drifts.
TEST_F(DevBehaviours, BackgroundRepeaterJumpsATileThatLeftTheView) {
    auto& camera = scene.CreateObject("Camera").AddComponent<platform::engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0f);  // sees x within ±8.9 at 16:9
    camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    struct Case {
        float startX;
        float expectedX;
    };
    // Width 4 at scale 2: 8 units, a jump of 12.8; the drift is -2 x 0.5 s.
    const Case cases[] = {{-20.0f, -20.0f + 12.8f - 1.0f}, {0.0f, -1.0f}, {-12.0f, -13.0f}};
    for (const Case& c : cases) {
        SceneObject& tile = scene.CreateObject("Tile");
        tile.GetTransform().SetLocalPosition({c.startX, 0.0f, 0.0f});
        tile.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
        tile.AddComponent<platform::render::ShapeRenderer>().size = {4.0f, 2.0f};
        auto& repeater = tile.AddComponent<features::BackgroundRepeater>();
        scene.Update(0.5f);
        EXPECT_FLOAT_EQ(repeater.spriteWidth, 8.0f);
        EXPECT_NEAR(tile.GetTransform().Position().x, c.expectedX, 1e-4f) << c.startX;
        platform::engine::SceneObject::Destroy(tile);
        scene.FlushDestroyed();
    }
}

// Each pass holds the clip at frame / 30 seconds, standing still: frame 15
// is half a second in. A clip the component lacks changes nothing.
TEST_F(DevBehaviours, TestAnimationSamplerHoldsTheFramesTime) {
    SceneObject& hero = scene.CreateObject("Hero");
    auto& clips = hero.AddComponent<platform::anim::ClipAnimation>();
    platform::anim::ClipState& run = clips.AddClip("Run", 1.0f, true);
    auto& sampler = hero.AddComponent<features::TestAnimationSampler>();
    sampler.animation = hero.Handle();
    sampler.animationName = "Run";
    sampler.frame = 15.0f;
    Pass();
    EXPECT_FLOAT_EQ(run.time, 0.5f);
    EXPECT_EQ(run.speed, 0.0f);

    sampler.animationName = "Jump";
    sampler.frame = 3.0f;
    Pass();
    EXPECT_FLOAT_EQ(run.time, 0.5f);
}

// T's hit: entityA hits itself with a basic physical hit of its current
// attack damage, with the be-hit effect, queued on its health; without
// the world, or with an entity lacking health or attack, nothing happens.
TEST_F(DevBehaviours, TestStatsAndDamageHitsEntityAWithItsOwnAttack) {
    core::EntityWorld world;
    skills::testing::BeatableFighterRows rows(1, 1);
    config::EntityAbilities block;
    block.HP = 100;
    block.Atk = 37;
    core::Entity& fighter = world.CreateEntity();
    fighter.AddComponent(battle::HealthComponent(rows, block, nullptr));
    fighter.AddComponent(battle::AttackComponent(rows, block, nullptr));
    core::Entity& target = world.CreateEntity();
    target.AddComponent(battle::HealthComponent(rows, block, nullptr));

    auto& trial = scene.CreateObject("Trial").AddComponent<features::TestStatsAndDamage>();
    trial.HitSelf();
    trial.world = &world;
    trial.entityA = target.Id();
    trial.HitSelf();
    EXPECT_FALSE(target.GetComponent<battle::HealthComponent>()->HasPendingDamage());

    trial.entityA = fighter.Id();
    trial.HitSelf();
    auto* health = fighter.GetComponent<battle::HealthComponent>();
    ASSERT_TRUE(health->HasPendingDamage());
    const battle::DamageInfo hit = health->PopPendingDamage();
    EXPECT_EQ(hit.damageSource, skills::DamageSource::BasicAttack);
    EXPECT_EQ(hit.damageType, config::DamageType::Physical);
    EXPECT_EQ(hit.casterId, fighter.Id());
    EXPECT_EQ(hit.targetId, fighter.Id());
    EXPECT_FLOAT_EQ(hit.damage, fighter.GetComponent<battle::AttackComponent>()->CurAttackDamage());
    EXPECT_GT(hit.damage, 0.0f);
    EXPECT_TRUE(hit.playBeHitVfx);
    EXPECT_FALSE(hit.IsHealer);
}

// The trial's own world: each press of T takes the fighter's attack off its
// health once (the battle's spread of 2 % either way, no defence), on the
// world's next step; holding the key hits no more. The label follows.
TEST_F(DevBehaviours, TestStatsAndDamageWorldLetsTHitTheFighterOncePerPress) {
    test_support::MemoryPreferenceStore preferences;
    helpers::PlayerPrefsX::SetStore(&preferences);
    auto keys = std::make_shared<platform::engine::Input>();
    core::Service::Set<platform::engine::Input>(keys);
    SceneObject& trialObject = scene.CreateObject("Trial");
    trialObject.AddComponent<features::TestStatsAndDamage>();
    auto& trial = trialObject.AddComponent<features::TestStatsAndDamageWorld>();
    const auto frames = [&](int count, bool tDown) {
        for (int i = 0; i < count; ++i) {
            keys->BeginTick();
            keys->SetKey(platform::engine::KeyCode::T, tDown);
            scene.Update(features::TestStatsAndDamage::kFixedStep);
        }
    };
    constexpr float kFull = features::TestStatsAndDamageWorld::kHealth;
    constexpr float kAttack = features::TestStatsAndDamageWorld::kAttack;

    frames(3, false);
    EXPECT_EQ(trial.FighterHealth(), kFull) << "no press, no hit";
    Pass();
    EXPECT_NE(gui.Find("Trial fighter health: 1000 / 1000"), nullptr);

    frames(5, true);
    const float afterOne = trial.FighterHealth();
    EXPECT_NEAR(kFull - afterOne, kAttack, kAttack * 0.02f) << "one hit of its attack while held";
    frames(2, false);
    EXPECT_EQ(trial.FighterHealth(), afterOne);

    frames(1, true);
    frames(2, false);
    const float afterTwo = trial.FighterHealth();
    EXPECT_NEAR(afterOne - afterTwo, kAttack, kAttack * 0.02f) << "a second press, a second hit";
    Pass();
    EXPECT_NE(gui.Find(fmt::format("Trial fighter health: {0} / 1000", std::lround(afterTwo))), nullptr);

    core::Service::Unset<platform::engine::Input>();
    helpers::PlayerPrefsX::SetStore(nullptr);
}

// The restart behaviour starts the game over once, when its scene starts;
// without the test scenes' services it does nothing.
TEST_F(DevBehaviours, TestStartsOverFromTheFirstSceneWhenItsSceneStarts) {
    scene.CreateObject("Alone").AddComponent<features::Test>();
    scene.Update(0.02f);

    auto services = std::make_shared<features::TestSceneServices>();
    int restarts = 0;
    services->loadFirstScene = [&] { ++restarts; };
    core::Service::Set<features::TestSceneServices>(services);
    scene.CreateObject("Restart").AddComponent<features::Test>();
    scene.Update(0.02f);
    scene.Update(0.02f);
    EXPECT_EQ(restarts, 1);
    core::Service::Unset<features::TestSceneServices>();
}

}  // namespace GAME_FILE_LOCAL
