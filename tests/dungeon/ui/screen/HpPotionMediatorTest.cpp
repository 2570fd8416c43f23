#include <gtest/gtest.h>

#include "dungeon/signals/ControlSignals.h"
#include "dungeon/ui/HpPotionView.h"
#include "dungeon/ui/screen/HpPotionMediator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/MediationBinder.h"
#include "platform/ui/Label.h"
#include "support/dungeon/ScreenTestWorld.h"

namespace GAME_FILE_LOCAL {

// The battle HUD's potion button made from its template and mediated as in
// the battle scene: the tutorial's hide signal hides and shows it, a drunk
// potion counts one fewer and never below none.
TEST(HpPotionMediator, HidesOnRequestAndCountsDrunkPotions) {
    screen_test::ScreenTestWorld screen;
    auto& injection = screen.context.Injection();
    if (!injection.HasBinding<dungeon::HideHpPotionViewSignal>()) injection.Bind<dungeon::HideHpPotionViewSignal>().ToSingleton();
    if (!injection.HasBinding<dungeon::OnUseHpPotionSuccessSignal>())
        injection.Bind<dungeon::OnUseHpPotionSuccessSignal>().ToSingleton();
    screen.context.Mediation().Bind<dungeon::HpPotionView, dungeon::HpPotionMediator>();
    auto& view = screen.MakeView<dungeon::HpPotionView>(dungeon::HpPotionView::kTemplatePath);
    auto hide = screen.Signal<dungeon::HideHpPotionViewSignal>();
    auto used = screen.Signal<dungeon::OnUseHpPotionSuccessSignal>();

    hide->Dispatch(true);
    EXPECT_FALSE(view.Owner().ActiveSelf());
    hide->Dispatch(false);
    EXPECT_TRUE(view.Owner().ActiveSelf());

    EXPECT_EQ(view.Quantity(), 0);
    used->Dispatch();
    EXPECT_EQ(view.Quantity(), 0);
    EXPECT_EQ(view.lb_quantity.Get()->GetComponent<platform::ui::Label>()->text, "");

    // Once the view is gone, the signals reach nothing.
    platform::engine::SceneObject::Destroy(view.Owner());
    screen.Tick();
    hide->Dispatch(true);
    used->Dispatch();
}

}  // namespace GAME_FILE_LOCAL
