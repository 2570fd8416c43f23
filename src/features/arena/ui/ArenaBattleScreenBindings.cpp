/*
 * Connects a battle scene to the arena's screens through one shared object, which the application
 * binder holds as a cross-context binding. Handed a scene's binders, it ties signals to the
 * commands that open popups or settle the duel's end, and views to their mediators. The other
 * methods act at once on the binder they receive and give the caller an answer or a direct effect.
 * No state is kept between calls, so the same object can serve one battle after another.
 */
#include "features/arena/ui/ArenaBattleScreenBindings.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "config/dungeon/arena/ArenaConfig.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/signals/ArenaSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "features/arena/duel/ArenaDuelResults.h"
#include "features/arena/ui/ArenaCharacterHealthBar.h"
#include "features/arena/ui/ArenaInterfaceCmds.h"
#include "features/arena/ui/ArenaInterfaceView.h"
#include "features/arena/ui/ArenaOpponentInfoPopup.h"
#include "features/arena/ui/SelectArenaRunePopup.h"
#include "features/arena/ui/ShowArenaResultPopupCmds.h"
#include "features/arena/ui/ShowArenaVersusPopupCmd.h"
#include "features/equipment/UserDataUtils.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"

namespace features {

void ArenaBattleScreenBindings::MapBindings(platform::inject::InjectionBinder&, platform::inject::CommandBinder& commands,
                                           platform::inject::MediationBinder& views) {
    views.Bind<ArenaInterfaceView, ArenaInterfaceMediator>();
    views.Bind<ArenaCharacterHealthBarView, ArenaCharacterHealthBarMediatior>();
    views.Bind<ArenaOpponentInfoPopup, ArenaOpponentInfoPopupMediator>();
    commands.Bind<dungeon::InitArenaInterfaceSignal>().To<InitArenaInterfaceCmd>();
    commands.Bind<dungeon::ShowArenaOpponentInfoPopupSignal>().To<ShowArenaOpponentInfoPopupCmd>();
    commands.Bind<dungeon::ShowArenaVersusPopupSignal>().To<ShowArenaVersusPopupCmd>();
    // Live and replay ends have separate signals because their commands differ in effect: the live
    // pair reports the duel, the replay pair only shows what was recorded. Crossing them would
    // report a watched replay as a new result.
    commands.Bind<dungeon::OnWinArenaSignal>().To<OnWinArenaCmd>();
    commands.Bind<dungeon::OnLoseArenaSignal>().To<OnLoseArenaCmd>();
    commands.Bind<dungeon::OnWinArenaInReplayModeSignal>().To<OnWinArenaInReplayModeCmd>();
    commands.Bind<dungeon::OnLoseArenaInReplayModeSignal>().To<OnLoseArenaInReplayModeCmd>();
    commands.Bind<dungeon::ShowDuelArenaWinPopupSignal>().To<ShowDuelArenaWinPopupCmd>();
    commands.Bind<dungeon::ShowArenaLosePopupSignal>().To<ShowArenaLosePopupCmd>();
}

platform::engine::SceneObject* ArenaBattleScreenBindings::Interface(const platform::inject::InjectionBinder& battle) {
    ArenaInterfaceView* view = InitArenaInterfaceCmd::Find(battle);
    // The scene object is borrowed from the view, so it is good only while that view exists. Null
    // means no arena interface was found.
    return view != nullptr ? &view->Owner() : nullptr;
}

void ArenaBattleScreenBindings::InitReplayUI(const platform::inject::InjectionBinder& battle) { InitArenaReplayUI(battle); }

int32_t ArenaBattleScreenBindings::TotalPower(const platform::inject::InjectionBinder& battle, userdata::MainCharacterData& hero) {
    // Power needs the hero's progress too. Without it in the binder the answer is 0, the same
    // value as a real zero.
    const auto progress = battle.TryGet<dungeon::HeroProgress>();
    return progress ? app::UserDataUtils::GetCharacterTotalPower(hero, *progress) : 0;
}

void ArenaBattleScreenBindings::DestroyVersusPopup(platform::inject::InjectionBinder& battle) {
    ShowArenaVersusPopupCmd::Destroy(battle);
}

// The runes and the time limit are set before Show starts the popup, and runeInfos is read only
// afterwards. False means there is nothing to choose from: either an exception ended the attempt,
// or the popup held no runes after Show.
bool ArenaBattleScreenBindings::ShowRuneChoice(platform::inject::InjectionBinder& battle, platform::engine::SceneObject& parent,
                                               std::vector<config::ArenaRuneInfo> runes, double seconds,
                                               std::function<void(const config::ArenaRuneInfo&)> onFinish) {
    try {
        auto& popup = InstantiateViewUnder<SelectArenaRunePopup>(battle, SelectArenaRunePopup::kTemplatePath, parent);
        popup.runeTable = std::move(runes);
        popup.timeToAutoSelectRune = seconds;
        popup.Show(std::move(onFinish));
        return !popup.runeInfos.empty();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The rune choice cannot be shown: {0}", failure.what()));
        return false;
    }
}

// A second call leaves the first instance in place, so battle scenes share one object.
void BindArenaBattleScreens(platform::inject::InjectionBinder& application) {
    // Every battle scene is a child context: it sees cross-context bindings only.
    if (!application.HasBinding<dungeon::ArenaBattleScreens>())
        application.Bind<dungeon::ArenaBattleScreens>().ToValue(std::make_shared<ArenaBattleScreenBindings>()).CrossContext();
}

}  // namespace features
