#include "dungeon/ui/hud/HUDFighterFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/view/HUDConfig.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDComponents.h"
#include "dungeon/ui/hud/HUDPool.h"
#include "dungeon/ui/hud/HUDUtils.h"
#include "dungeon/ui/hud/UIFollowTarget.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/HudBattleCamera.h"
#include "support/platform/ui/UiTestScene.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

std::shared_ptr<const SceneTemplate> Template(const std::string& name, const std::string& components) {
    return SceneTemplate::Parse("GUIPrefabs/Dungeon/" + name,
                                R"({"name": ")" + name + R"(", "layer": "UI", "components": [)" + components + "]}")
        .Value();
}

// The HUD templates with one warm copy each under the "UI" camera of an
// 800 x 600 interface, and a battle camera that sees x and y from -5 to 5:
// a head at (2.5, 1.25) puts its HUD at (200, 75) plus the head offset.
class HUDFighterFactoryTest : public ::testing::Test {
protected:
    HUDFighterFactoryTest() {
        dungeon::RegisterHUDComponents(ui.registry);
        templates.hudParent =
            Template("HUDParent", R"({"type": "HUDView"}, {"type": "UIFollowTarget", "disableAffectVisible": true})");
        templates.damageText = Template("SpawnDamageText", R"({"type": "HUDText"})");
        templates.effectText = Template("SpawnEffectText", R"({"type": "HUDText"})");
        templates.smallHpBar = Template("SmallHpBar", "");
        templates.midHpBar = Template("MidHpBar", "");
        SceneObject& root = ui.scene.CreateObject("HUDContainerRoot", &ui.Root());
        root.SetLayer(ui.Root().Layer());
        templates.SetHUDRoot(&root);
        auto pool = std::make_shared<dungeon::HUDPool>(
            ui.scene, &root,
            std::vector<dungeon::HUDConfigInScene::Template>{templates.hudParent, templates.damageText,
                                                             templates.effectText, templates.smallHpBar,
                                                             templates.midHpBar});
        pool->Warmup(1);
        utils = std::make_unique<dungeon::HUDUtils>(pool, root);
        battleCamera = &dungeon_test::AddHudBattleCamera(ui.scene);
        head = &ui.scene.CreateObject("HeadPivot");
        head->GetTransform().SetPosition({2.5f, 1.25f, 0.0f});
        factory = std::make_unique<dungeon::HUDFighterFactory>(dungeon::HUDFighterFactory::Services{
            *utils, templates, styles, frames, [this] { return battleCamera; }, &ui.Camera("UI"), "Block"});
    }

    // The HUD parent the pool hands out next, and its follower.
    static dungeon::UIFollowTarget& FollowerOf(const SceneObject& root) {
        for (int i = 0; i < root.ChildCount(); ++i) {
            if (auto* follower = root.GetChild(i)->GetComponent<dungeon::UIFollowTarget>()) return *follower;
        }
        throw std::runtime_error("no HUD parent under the root");
    }

    test_support::UiTestScene ui;
    dungeon::HUDConfigInScene templates;
    battle::HUDConfig styles;
    battle::FrameCounter frames;
    std::unique_ptr<dungeon::HUDUtils> utils;
    platform::engine::Camera* battleCamera = nullptr;
    SceneObject* head = nullptr;
    std::unique_ptr<dungeon::HUDFighterFactory> factory;
};

// The one warm HUD parent serves a fighter without a head, then, given
// back, the next fighter: it follows the new head although it stopped for
// the first.
TEST_F(HUDFighterFactoryTest, AHudHandedOnFromAFighterWithoutAHeadFollowsTheNextFightersHead) {
    test_support::LogCapture log;
    auto headless = factory->Build(100.0f, 100.0f, nullptr, battle::HpBarType::NONE, false);
    ui.scene.Update(0.02f);
    dungeon::UIFollowTarget& follower = FollowerOf(*templates.HUDRoot());
    EXPECT_TRUE(log.HasError(dungeon::UIFollowTarget::kNoTargetError));
    EXPECT_FALSE(follower.Enabled());
    headless->Remove();

    auto fighter = factory->Build(100.0f, 100.0f, head, battle::HpBarType::NONE, false);
    ui.scene.Update(0.02f);
    EXPECT_EQ(&FollowerOf(*templates.HUDRoot()), &follower) << "the pool handed the same HUD on";
    EXPECT_TRUE(follower.Enabled());
    const platform::engine::Vector3 placed = follower.Owner().GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(placed.x, 200.0f);
    EXPECT_FLOAT_EQ(placed.y, 75.0f + dungeon::HUDFighterFactory::kHeadOffset);
}

// A fighter that changes its body (the hero's arcane form) moves its HUD to
// the new body's head; a fighter that loses its head stops its HUD and says
// so.
TEST_F(HUDFighterFactoryTest, AFighterChangingItsBodyTakesItsHudToTheNewHead) {
    test_support::LogCapture log;
    auto fighter = factory->Build(100.0f, 100.0f, head, battle::HpBarType::NONE, false);
    ui.scene.Update(0.02f);
    SceneObject& other = ui.scene.CreateObject("OtherHeadPivot");
    other.GetTransform().SetPosition({-2.5f, -1.25f, 0.0f});
    fighter->Follow(&other);
    ui.scene.Update(0.02f);
    dungeon::UIFollowTarget& follower = FollowerOf(*templates.HUDRoot());
    EXPECT_FLOAT_EQ(follower.Owner().GetTransform().LocalPosition().x, -200.0f);
    EXPECT_FALSE(log.HasError(dungeon::UIFollowTarget::kNoTargetError));

    fighter->Follow(nullptr);
    EXPECT_TRUE(log.HasError(dungeon::UIFollowTarget::kNoTargetError));
    EXPECT_FALSE(follower.Enabled());
}

}  // namespace GAME_FILE_LOCAL
