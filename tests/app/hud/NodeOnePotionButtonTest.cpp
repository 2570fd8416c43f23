#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dungeon/context/DungeonContext.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/ui/HpPotionView.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// Node 1 as the game runs it: the battle screen carries the potion button,
// and its mediator, bound by the battle scene, hides and shows it on the
// tutorial's signal and counts a drunk potion.
TEST(NodeOnePotionButtonTest, TheBattleScreensPotionButtonIsMediated) {
    test_support::LogCapture log;
    app_test::NodeOneBattle setup;
    setup.RunToTheStart();
    ASSERT_TRUE(setup.Finished()) << log.Text();
    std::vector<std::shared_ptr<dungeon::HpPotionView>> found;
    for (int i = 0; i < setup.Scene().RootCount(); ++i)
        platform::engine::CollectComponentsInChildren(*setup.Scene().GetRoot(i), found);
    ASSERT_EQ(found.size(), 1u);
    dungeon::HpPotionView& potion = *found.front();
    ASSERT_TRUE(potion.Owner().ActiveInHierarchy());

    platform::inject::InjectionBinder& battle = setup.Context()->Injection();
    battle.Get<dungeon::HideHpPotionViewSignal>()->Dispatch(true);
    EXPECT_FALSE(potion.Owner().ActiveSelf());
    battle.Get<dungeon::HideHpPotionViewSignal>()->Dispatch(false);
    EXPECT_TRUE(potion.Owner().ActiveSelf());
    const int before = potion.Quantity();
    battle.Get<dungeon::OnUseHpPotionSuccessSignal>()->Dispatch();
    EXPECT_EQ(potion.Quantity(), before > 0 ? before - 1 : 0);
}

}  // namespace GAME_FILE_LOCAL
