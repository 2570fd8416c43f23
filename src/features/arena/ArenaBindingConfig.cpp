/*
 * Wires the arena into the application's context in three groups: signals that announce something,
 * signals that start a command, and views paired with mediators. A request and its answer are
 * often two signals from different groups: UpdateSeasonEndTimeSignal starts a command, while
 * OnUpdateSeasonEndTimeSuccessSignal is a shared singleton to listen on. The screens of the battle
 * scenes are added last by BindArenaBattleScreens, which gets the injection binder alone.
 */
#include "features/arena/ArenaBindingConfig.h"

#include <memory>

#include "dungeon/signals/ArenaSignals.h"
#include "features/arena/ui/ShowUserMasteryInfoPopupCmd.h"
#include "features/arena/GetArenaLeaderBoardDataCmd.h"
#include "features/arena/ArenaRewardCommands.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/arena/ui/ArenaBattleScreenBindings.h"
#include "features/arena/ui/ArenaPreparationPopup.h"
#include "features/arena/ui/ArenaSeasonViews.h"
#include "features/arena/ui/RewardListPopups.h"
#include "features/arena/ui/StartNewSeasonPopup.h"
#include "features/arena/ui/UpdateSeasonEndTimeCmd.h"
#include "features/arena/ui/UserInfoPopup.h"
#include "features/arena/ui/ViewArenaUserInfoCmd.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"

namespace features {

void ArenaBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                     platform::inject::CommandBinder& commandBinder,
                                     platform::inject::MediationBinder& mediationBinder) {
    // A sender and its listeners must hold the same signal object to reach each other, which is
    // why these are singletons, and CrossContext extends that to the other contexts. A signal
    // bound without either would leave listeners on an instance that nobody dispatches. The two
    // spawn signals belong to the dungeon namespace but are bound here with the arena's own.
    injectionBinder.Bind<OnClaimDuelArenaParticipateRewardSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<dungeon::OnSpawnLeftArenaCharacterSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<dungeon::OnSpawnRightArenaCharacterSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnUpdateArenaLeaderBoardSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnCheckEndSeasonRewardSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnClaimEndSeasonRewardSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnClaimPromotionArenaRankRewardSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<UpdateArenaTimeLeftViewSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnUpdateSeasonEndTimeSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnClaimEndSeasonRewardFailedSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<ReshowArenaUserInfoSignal>().ToSingleton().CrossContext();
    // From here on a signal is a request, and dispatching it is what runs the command named beside
    // it. A new request needs its line here, or its dispatch has no command to run.
    commandBinder.Bind<ShowArenaPreparationPopupSignal>().To<ShowArenaPreparationPopupCmd>();
    commandBinder.Bind<ShowArenaRewardListPopupSignal>().To<ShowArenaRewardListPopupCmd>();
    commandBinder.Bind<ShowArenaPromotionRankRewardListPopupSignal>().To<ShowArenaPromotionRankRewardListPopupCmd>();
    commandBinder.Bind<ShowArenaDailyRewardPopupSignal>().To<ShowArenaDailyRewardPopupCmd>();
    commandBinder.Bind<CheckEnterDuelArenaSignal>().To<CheckEnterDuelArenaCmd>();
    commandBinder.Bind<EnterDuelArenaSignal>().To<EnterDuelArenaCmd>();
    commandBinder.Bind<ClaimDuelArenaParticipateRewardSignal>().To<ClaimDuelArenaParticipateRewardCmd>();
    commandBinder.Bind<ShowStartNewSeasonPopupSignal>().To<ShowStartNewSeasonPopupCmd>();
    commandBinder.Bind<CheckShowArenaPopupSignal>().To<CheckShowArenaPopupCmd>();
    commandBinder.Bind<ArenaJoinNewSeasonSignal>().To<ArenaJoinNewSeasonCmd>();
    commandBinder.Bind<ShowCurrentSeasonPopupSignal>().To<ShowCurrentSeasonPopupCmd>();
    // ArenaLeaderBoardCacheData dispatches this signal from its timed refresh, so this binding is
    // what turns the timer into a request for the boards.
    commandBinder.Bind<GetArenaLeaderBoardDataSignal>().To<GetArenaLeaderBoardDataCmd>();
    commandBinder.Bind<CheckEndSeasonRewardSignal>().To<CheckEndSeasonRewardCmd>();
    commandBinder.Bind<ClaimEndSeasonRewardSignal>().To<ClaimEndSeasonRewardCmd>();
    commandBinder.Bind<AddRewardFromClaimArenaEndSeasonSignal>().To<AddRewardFromClaimArenaEndSeasonCmd>();
    // This command's class has no Cmd suffix, unlike its neighbours, but it is bound in the same
    // way.
    commandBinder.Bind<AddRewardFromArenaPromotionRewardSignal>().To<AddRewardFromArenaPromotionReward>();
    commandBinder.Bind<UpdateSeasonEndTimeSignal>().To<UpdateSeasonEndTimeCmd>();
    commandBinder.Bind<ShowUserInfoPopupSignal>().To<ShowUserInfoPopupCmd>();
    commandBinder.Bind<ViewArenaUserInfoSignal>().To<ViewArenaUserInfoCmd>();
    commandBinder.Bind<ShowUserMasteryInfoPopupSignal>().To<ShowUserMasteryInfoPopupCmd>();
    // The view type comes first and its mediator second.
    mediationBinder.Bind<ArenaTodayParticipationView, ArenaTodayParticipationMediator>();
    mediationBinder.Bind<ArenaPreparationPopup, ArenaPreparationPopupMediator>();
    mediationBinder.Bind<ArenaSeasonTimeLeftView, ArenaSeasonTimeLeftViewMediator>();
    mediationBinder.Bind<StartNewSeasonPopup, StartNewSeasonPopupMediator>();
    mediationBinder.Bind<UserInfoPopup, UserInfoPopupMediator>();
    // The battle scenes' share of the arena screens.
    BindArenaBattleScreens(injectionBinder);
}

}  // namespace features
