#include <gtest/gtest.h>

#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDPool.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDView.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// The shipped node 1 set up as the game does it: the hero's HUD comes from
// the warmed pool, and a hit on the hero floats its number over a trailing
// health bar.
TEST(NodeOneFighterHudTest, AHitOnTheHeroFloatsItsNumberOverItsHealthBar) {
    test_support::LogCapture log;
    app_test::NodeOneBattle setup(app_test::NodeOneMode::SetUpSteps);
    setup.RunToTheStart();
    ASSERT_TRUE(setup.Finished()) << log.Text();
    dungeon::DungeonService& board = *setup.Board();
    ASSERT_NE(board.GetEntry<dungeon::HUDPool*>(Keys::HUD_ASSET_POOL), nullptr);
    const auto* hudSetup = board.GetEntry<dungeon::HUDConfigInScene*>(Keys::HUD_CONFIG_INSCENE);
    ASSERT_NE(hudSetup, nullptr);
    auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    ASSERT_NE(hero, nullptr);
    auto* mediator = hero->GetComponent<battle::HUDMediatorComponent>();
    ASSERT_NE(mediator, nullptr);
    ASSERT_NE(mediator->View(), nullptr) << "the hero spawned after the pool got its HUD";

    mediator->ChangeHp(battle::ChangeHpParameter(config::DamageType::Physical, 84.0f, 0.5f * mediator->MaxHealth(),
                                                 mediator->MaxHealth(), false, false, false, false, false, true, 0.0f));
    for (int frame = 0; frame < 10; ++frame) setup.Scene().Update(0.02f);

    dungeon::HUDView* shown = nullptr;
    for (const auto& view : platform::engine::ComponentsInChildren<dungeon::HUDView>(*hudSetup->HUDRoot())) {
        if (view->IsVisible()) shown = view.get();
    }
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->damageText, nullptr);
    ASSERT_EQ(shown->damageText->LiveEntries().size(), 1u);
    EXPECT_EQ(shown->damageText->LiveEntries()[0].label->text, "-84") << "damage on the hero's side";

    auto* bar = shown->healthBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(bar->GetComponent<platform::ui::ProgressBar>()->Value(), 0.5f);
}

}  // namespace GAME_FILE_LOCAL
