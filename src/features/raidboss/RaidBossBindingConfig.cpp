/*
 * Fills the three binders for the raid. Signals without a command become singletons of the
 * injection binder, the other signals are paired with the command that runs when they are
 * dispatched, and views are paired with their mediators. The rows meet in RaidBossSignalManager,
 * whose Inject asks the binder for signals of both kinds, so a row removed here can make that
 * lookup throw. Apart from the one guarded row, the bindings are unconditional.
 */
#include "features/raidboss/RaidBossBindingConfig.h"

#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/RaidLeaderboardCommands.h"
#include "features/raidboss/RaidRewardCommands.h"
#include "features/raidboss/RaidSeasonEntryCommands.h"
#include "features/raidboss/RaidBossSignalManager.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/ui/RaidFindPartyPopup.h"
#include "features/raidboss/ui/RaidGlobalProgressViews.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "features/raidboss/ui/RaidSeasonPopups.h"
#include "features/raidboss/ui/RaidUserInfoPopup.h"
#include "features/raidboss/ui/RaidPreparationViews.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"

namespace features {

void RaidBossBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                        platform::inject::CommandBinder& commandBinder,
                                        platform::inject::MediationBinder& mediationBinder) {
    // The manager takes its signals when it is first looked up, and a missing one throws. The
    // lookup therefore has to come after this whole method, not between its rows.
    injectionBinder.Bind<RaidBossSignalManager>().ToSingleton().CrossContext();
    // The signals from here to the guarded row have no command, so this is their only binding
    // here. The singleton makes the command that dispatches one and the mediator that listens
    // share one object; with separate instances the listener would hear nothing.
    injectionBinder.Bind<OnUpdateRaidLeaderboardSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<ReshowRaidUserInfoPopupSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnClaimRaidEndSeasonRewardSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnUpdateRaidSeasonEndTimeSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<UpdateRaidTimeLeftViewSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<UpdateRaidPersonalInfoViewSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnLoadRaidGlobalProgressSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnLoadRaidGlobalRewardStatusSuccessSignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<OnClaimGlobalRewardSuccessSignal>().ToSingleton().CrossContext();
    // Its command, the developer test scene's load, is bound by developer
    // builds beside the other developer rows (which may come first and make
    // the signal); the registry holds the signal in every build.
    if (!injectionBinder.HasBinding<LoadTestRaidSceneSignal>())
        injectionBinder.Bind<LoadTestRaidSceneSignal>().ToSingleton().CrossContext();
    // Both entry checks below end by dispatching this signal, so offline and online entries are
    // paid for and loaded by the same command.
    commandBinder.Bind<EnterRaidBossSignal>().To<EnterRaidBossCmd>();
    commandBinder.Bind<ShowRaidPreparationPopupSignal>().To<ShowRaidPreparationPopupCmd>();
    commandBinder.Bind<CheckEnterRaidOfflineSignal>().To<CheckEnterRaidOfflineCmd>();
    // FindRaidPartyCmd dispatches this one when the hero goes in without a companion.
    commandBinder.Bind<CheckEnterRaidOnlineSignal>().To<CheckEnterRaidOnlineCmd>();
    // Dispatched by FindRaidPartyCmd once a companion has been read, with that hero and the room
    // as payload.
    commandBinder.Bind<ShowRaidFindPartyPopupSignal>().To<ShowRaidFindPartyPopupCmd>();
    commandBinder.Bind<ShowRaidSeasonalRewardPopupSignal>().To<ShowRaidSeasonalRewardPopupCmd>();
    commandBinder.Bind<ShowRaidUserInfoSignal>().To<ShowRaidUserInfoCmd>();
    // RaidBossSignalManager has no member for this signal, nor for the two AddRewardFromClaim
    // signals below, so code that needs them must get them from the binder.
    commandBinder.Bind<ShowRaidUserInfoPopupSignal>().To<ShowRaidUserInfoPopupCmd>();
    commandBinder.Bind<ShowRaidStartNewSeasonPopupSignal>().To<ShowRaidStartNewSeasonPopupCmd>();
    commandBinder.Bind<ShowRaidGlobalRewardPopupSignal>().To<ShowRaidGlobalRewardPopupCmd>();
    // May run several times for one room: the popup shown when no companion is found dispatches it
    // again with the same parameter.
    commandBinder.Bind<FindRaidPartySignal>().To<FindRaidPartyCmd>();
    commandBinder.Bind<CheckShowRaidPopupSignal>().To<CheckShowRaidPopupCmd>();
    commandBinder.Bind<GetRaidLeaderboardDataSignal>().To<GetRaidLeaderboardDataCmd>();
    commandBinder.Bind<ClaimRaidEndSeasonRewardSignal>().To<ClaimRaidEndSeasonRewardCmd>();
    commandBinder.Bind<AddRewardFromClaimRaidEndSeasonSignal>().To<AddRewardFromClaimRaidEndSeasonCmd>();
    commandBinder.Bind<UpdateRaidSeasonEndTimeSignal>().To<UpdateRaidSeasonEndTimeCmd>();
    commandBinder.Bind<LoadSeasonalRewardsStatusSignal>().To<LoadSeasonalRewardsStatusCmd>();
    commandBinder.Bind<LoadRaidRankDataSignal>().To<LoadRaidRankDataCmd>();
    commandBinder.Bind<LoadRaidGlobalProgressSignal>().To<LoadRaidGlobalProgressCmd>();
    commandBinder.Bind<LoadRaidGlobalRewardStatusSignal>().To<LoadRaidGlobalRewardStatusCmd>();
    commandBinder.Bind<ClaimRaidGlobalRewardSignal>().To<ClaimRaidGlobalRewardCmd>();
    commandBinder.Bind<AddRewardFromClaimRaidGlobalSignal>().To<AddRewardFromClaimRaidGlobalCmd>();
    commandBinder.Bind<AddCharacterRaidEntrySignal>().To<AddCharacterRaidEntryCmd>();
    // These rows name the view first and its mediator second.
    mediationBinder.Bind<RaidPreparationPopup, RaidPreparationPopupMediator>();
    mediationBinder.Bind<RaidUserInfoPopup, RaidUserInfoPopupMediator>();
    mediationBinder.Bind<RaidSeasonTimeLeftView, RaidSeasonTimeLeftMediator>();
    mediationBinder.Bind<RaidPersonalInfoView, RaidPersonalInfoMediator>();
    mediationBinder.Bind<RaidGlobalProgressView, RaidGlobalProgressMediator>();
}

}  // namespace features
