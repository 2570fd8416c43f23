#include "features/arena/ui/ArenaCharacterHealthBar.h"

#include <memory>

#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/signals/ArenaSignals.h"
#include "features/arena/duel/ArenaDuelResults.h"
#include "features/arena/ui/ShowArenaResultPopupCmds.h"
#include "features/arena/ui/ShowArenaVersusPopupCmd.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/ui/Parts.h"

namespace features {

void ArenaCharacterHealthBarView::ChangeToArcaneForm(core::Entity* entity) {
    if (entity == nullptr || entity != fighter) return;
    ShowFrames(true);
}

void ArenaCharacterHealthBarView::BackToNormalForm(core::Entity* entity) {
    if (entity == nullptr || entity != fighter) return;
    ShowFrames(false);
}

void ArenaCharacterHealthBarView::ShowFrames(bool shown) {
    arcane = shown;
    for (const auto& frame : arcaneFrames) platform::ui::parts::SetShown(frame, shown);
}

void ArenaCharacterHealthBarMediatior::OnRegister() {
    ArenaCharacterHealthBarView& view = GetView();
    listeners.Listen(Binder().TryGet<dungeon::ChangeToArcaneFormSignal>(),
                     [&view](core::Entity* entity) { view.ChangeToArcaneForm(entity); });
    listeners.Listen(Binder().TryGet<dungeon::BackToNormalFormSignal>(),
                     [&view](core::Entity* entity) { view.BackToNormalForm(entity); });
    listeners.Listen(Binder().TryGet<dungeon::UpdateArcaneFormRemainingDurationSignal>(),
                     [&view](core::Entity* entity, float progress) { view.UpdateArcaneFormHpBar(entity, progress); });
}

void ArenaBattleScreenBindings::MapBindings(platform::inject::InjectionBinder&, platform::inject::CommandBinder& commands,
                                           platform::inject::MediationBinder& views) {
    views.Bind<ArenaCharacterHealthBarView, ArenaCharacterHealthBarMediatior>();
    commands.Bind<dungeon::ShowArenaVersusPopupSignal>().To<ShowArenaVersusPopupCmd>();
    commands.Bind<dungeon::OnWinArenaSignal>().To<OnWinArenaCmd>();
    commands.Bind<dungeon::OnLoseArenaSignal>().To<OnLoseArenaCmd>();
    commands.Bind<dungeon::OnWinArenaInReplayModeSignal>().To<OnWinArenaInReplayModeCmd>();
    commands.Bind<dungeon::OnLoseArenaInReplayModeSignal>().To<OnLoseArenaInReplayModeCmd>();
    commands.Bind<dungeon::ShowDuelArenaWinPopupSignal>().To<ShowDuelArenaWinPopupCmd>();
    commands.Bind<dungeon::ShowArenaLosePopupSignal>().To<ShowArenaLosePopupCmd>();
}

void ArenaBattleScreenBindings::DestroyVersusPopup(platform::inject::InjectionBinder& battle) {
    ShowArenaVersusPopupCmd::Destroy(battle);
}

void BindArenaBattleScreens(platform::inject::InjectionBinder& application) {
    // Every battle scene is a child context: it sees cross-context bindings only.
    if (!application.HasBinding<dungeon::ArenaBattleScreens>())
        application.Bind<dungeon::ArenaBattleScreens>().ToValue(std::make_shared<ArenaBattleScreenBindings>()).CrossContext();
}

}  // namespace features
