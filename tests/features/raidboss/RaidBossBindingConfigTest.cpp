/*
 * Checks how the raid boss feature is wired into an injection context. A fixture runs the binding
 * configuration once for each test, and the tests then read back the three binders it filled:
 * shared objects, commands by signal, and mediators by view. Two of the tests compare the bindings
 * with ordered tables, so adding, removing or moving a binding means changing the matching table.
 * The others look at the objects themselves: the signal registry must hold the very instances the
 * binder hands out, and signals meant only for screens must run no command.
 */
#include "features/raidboss/RaidBossBindingConfig.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/RaidLeaderboardCommands.h"
#include "features/raidboss/RaidRewardCommands.h"
#include "features/raidboss/ui/RaidFindPartyPopup.h"
#include "features/raidboss/ui/RaidGlobalProgressViews.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "features/raidboss/ui/RaidSeasonPopups.h"
#include "features/raidboss/ui/RaidUserInfoPopup.h"
#include "features/raidboss/ui/RaidPreparationViews.h"
#include "features/raidboss/RaidSeasonEntryCommands.h"
#include "features/raidboss/RaidBossSignalManager.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

// GoogleTest builds a new fixture object for each test, so every test starts from a freshly mapped
// context and a signal dispatched in one cannot affect another.
class RaidBindings : public testing::Test {
protected:
    RaidBindings() {
        // The configuration object is a temporary that is gone after this statement; what the
        // tests look at afterwards lives in the context.
        features::RaidBossBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation());
    }
    // As a member it is built before the constructor body runs, so its binders exist when
    // MapBindings fills them.
    platform::inject::Context context{&core::DLog::LogException};
};

// The registry, the signals only the screens hear and the test scene's load
// come first, each a singleton shared with the battle scene's context.
TEST_F(RaidBindings, TheRegistryAndTheScreenSignalsAreSharedSingletonsInOrder) {
    // The position in this list is part of the check, with the registry first and the test scene's
    // load last. std::type_index is used because the std::type_info that typeid returns cannot be
    // copied into a vector.
    const std::vector<std::type_index> shared = {
        typeid(features::RaidBossSignalManager),
        typeid(features::OnUpdateRaidLeaderboardSignal),
        typeid(features::ReshowRaidUserInfoPopupSignal),
        typeid(features::OnClaimRaidEndSeasonRewardSuccessSignal),
        typeid(features::OnUpdateRaidSeasonEndTimeSuccessSignal),
        typeid(features::UpdateRaidTimeLeftViewSignal),
        typeid(features::UpdateRaidPersonalInfoViewSignal),
        typeid(features::OnLoadRaidGlobalProgressSuccessSignal),
        typeid(features::OnLoadRaidGlobalRewardStatusSuccessSignal),
        typeid(features::OnClaimGlobalRewardSuccessSignal),
        typeid(features::LoadTestRaidSceneSignal),
    };
    test_support::ExpectSharedSingletonsFirst(context.Injection(), shared);
}

TEST_F(RaidBindings, EverySignalIsBoundToItsCommandPlainlyAndEveryViewToItsMediatorInOrder) {
    // Each row pairs a signal with the command it starts, in binding order. None of the signals
    // from the shared list above appears here, since those have no command.
    const std::vector<std::pair<std::type_index, std::type_index>> rows = {
        {typeid(features::EnterRaidBossSignal), typeid(features::EnterRaidBossCmd)},
        {typeid(features::ShowRaidPreparationPopupSignal), typeid(features::ShowRaidPreparationPopupCmd)},
        {typeid(features::CheckEnterRaidOfflineSignal), typeid(features::CheckEnterRaidOfflineCmd)},
        {typeid(features::CheckEnterRaidOnlineSignal), typeid(features::CheckEnterRaidOnlineCmd)},
        {typeid(features::ShowRaidFindPartyPopupSignal), typeid(features::ShowRaidFindPartyPopupCmd)},
        {typeid(features::ShowRaidSeasonalRewardPopupSignal), typeid(features::ShowRaidSeasonalRewardPopupCmd)},
        {typeid(features::ShowRaidUserInfoSignal), typeid(features::ShowRaidUserInfoCmd)},
        {typeid(features::ShowRaidUserInfoPopupSignal), typeid(features::ShowRaidUserInfoPopupCmd)},
        {typeid(features::ShowRaidStartNewSeasonPopupSignal), typeid(features::ShowRaidStartNewSeasonPopupCmd)},
        {typeid(features::ShowRaidGlobalRewardPopupSignal), typeid(features::ShowRaidGlobalRewardPopupCmd)},
        {typeid(features::FindRaidPartySignal), typeid(features::FindRaidPartyCmd)},
        {typeid(features::CheckShowRaidPopupSignal), typeid(features::CheckShowRaidPopupCmd)},
        {typeid(features::GetRaidLeaderboardDataSignal), typeid(features::GetRaidLeaderboardDataCmd)},
        {typeid(features::ClaimRaidEndSeasonRewardSignal), typeid(features::ClaimRaidEndSeasonRewardCmd)},
        {typeid(features::AddRewardFromClaimRaidEndSeasonSignal), typeid(features::AddRewardFromClaimRaidEndSeasonCmd)},
        {typeid(features::UpdateRaidSeasonEndTimeSignal), typeid(features::UpdateRaidSeasonEndTimeCmd)},
        {typeid(features::LoadSeasonalRewardsStatusSignal), typeid(features::LoadSeasonalRewardsStatusCmd)},
        {typeid(features::LoadRaidRankDataSignal), typeid(features::LoadRaidRankDataCmd)},
        {typeid(features::LoadRaidGlobalProgressSignal), typeid(features::LoadRaidGlobalProgressCmd)},
        {typeid(features::LoadRaidGlobalRewardStatusSignal), typeid(features::LoadRaidGlobalRewardStatusCmd)},
        {typeid(features::ClaimRaidGlobalRewardSignal), typeid(features::ClaimRaidGlobalRewardCmd)},
        {typeid(features::AddRewardFromClaimRaidGlobalSignal), typeid(features::AddRewardFromClaimRaidGlobalCmd)},
        {typeid(features::AddCharacterRaidEntrySignal), typeid(features::AddCharacterRaidEntryCmd)},
    };
    test_support::ExpectPlainCommandRows(context.Commands(), rows);
    // The view comes first and its mediator second, the same way round as the view and mediator
    // fields compared below.
    const std::vector<std::pair<std::type_index, std::type_index>> mediators = {
        {typeid(features::RaidPreparationPopup), typeid(features::RaidPreparationPopupMediator)},
        {typeid(features::RaidUserInfoPopup), typeid(features::RaidUserInfoPopupMediator)},
        {typeid(features::RaidSeasonTimeLeftView), typeid(features::RaidSeasonTimeLeftMediator)},
        {typeid(features::RaidPersonalInfoView), typeid(features::RaidPersonalInfoMediator)},
        {typeid(features::RaidGlobalProgressView), typeid(features::RaidGlobalProgressMediator)},
    };
    const auto& mediation = context.Mediation().Census();
    // A differing count ends the test here, which keeps the loop from reading past the end of the
    // census and also catches a mediator bound beyond this table.
    ASSERT_EQ(mediation.size(), mediators.size());
    for (std::size_t i = 0; i < mediators.size(); ++i) {
        // Rows are numbered from one in the message, so a mismatch at index 0 is reported as "row
        // 1".
        EXPECT_EQ(mediation[i].view, mediators[i].first) << "row " << i + 1;
        EXPECT_EQ(mediation[i].mediator, mediators[i].second) << "row " << i + 1;
    }
}

// The registry's members are the binder's own signals, also as the battle
// scene's child context sees them.
TEST_F(RaidBindings, TheRegistryHoldsTheBoundSignalsSeenFromAChildContextToo) {
    // Nothing is bound on the child itself, so the lookup below can only be answered by the
    // bindings of the parent it is given. The child is local and the parent is a fixture member,
    // so the child is destroyed first and its parent pointer stays valid throughout.
    platform::inject::Context child(&core::DLog::LogException, &context);
    const auto manager = child.Injection().Get<features::RaidBossSignalManager>();
    // Stops the test before the many lines below that dereference the manager.
    ASSERT_NE(manager, nullptr);
    // Asking the parent after the child must give the same registry, which shows that the child's
    // lookup did not create a second one.
    EXPECT_EQ(manager, context.Injection().Get<features::RaidBossSignalManager>());
    const auto& binder = context.Injection();
    // Registry members carry the name of their signal type, so each line pairs a member with the
    // binding of the same name. Not every signal with a command is compared:
    // ShowRaidUserInfoPopupSignal and AddRewardFromClaimRaidEndSeasonSignal, for example, have a
    // row in the command table but no line here.
    EXPECT_EQ(manager->EnterRaidBossSignal, binder.Get<features::EnterRaidBossSignal>());
    EXPECT_EQ(manager->ShowRaidPreparationPopupSignal, binder.Get<features::ShowRaidPreparationPopupSignal>());
    EXPECT_EQ(manager->CheckEnterRaidOfflineSignal, binder.Get<features::CheckEnterRaidOfflineSignal>());
    EXPECT_EQ(manager->CheckEnterRaidOnlineSignal, binder.Get<features::CheckEnterRaidOnlineSignal>());
    EXPECT_EQ(manager->FindRaidPartySignal, binder.Get<features::FindRaidPartySignal>());
    EXPECT_EQ(manager->ShowRaidFindPartyPopupSignal, binder.Get<features::ShowRaidFindPartyPopupSignal>());
    EXPECT_EQ(manager->ShowRaidSeasonalRewardPopupSignal, binder.Get<features::ShowRaidSeasonalRewardPopupSignal>());
    EXPECT_EQ(manager->ShowRaidUserInfoSignal, binder.Get<features::ShowRaidUserInfoSignal>());
    EXPECT_EQ(manager->GetRaidLeaderboardDataSignal, binder.Get<features::GetRaidLeaderboardDataSignal>());
    // The registry is not limited to signals that start commands. This one, the global progress
    // success signal, the personal info update and the test scene's load come from the shared
    // list.
    EXPECT_EQ(manager->ReshowRaidUserInfoPopupSignal, binder.Get<features::ReshowRaidUserInfoPopupSignal>());
    EXPECT_EQ(manager->CheckShowRaidPopupSignal, binder.Get<features::CheckShowRaidPopupSignal>());
    EXPECT_EQ(manager->ShowRaidStartNewSeasonPopupSignal, binder.Get<features::ShowRaidStartNewSeasonPopupSignal>());
    EXPECT_EQ(manager->ClaimRaidEndSeasonRewardSignal, binder.Get<features::ClaimRaidEndSeasonRewardSignal>());
    EXPECT_EQ(manager->UpdateRaidSeasonEndTimeSignal, binder.Get<features::UpdateRaidSeasonEndTimeSignal>());
    EXPECT_EQ(manager->LoadSeasonalRewardsStatusSignal, binder.Get<features::LoadSeasonalRewardsStatusSignal>());
    EXPECT_EQ(manager->LoadRaidRankDataSignal, binder.Get<features::LoadRaidRankDataSignal>());
    EXPECT_EQ(manager->LoadRaidGlobalProgressSignal, binder.Get<features::LoadRaidGlobalProgressSignal>());
    EXPECT_EQ(manager->ShowRaidGlobalRewardPopupSignal, binder.Get<features::ShowRaidGlobalRewardPopupSignal>());
    EXPECT_EQ(manager->OnLoadRaidGlobalProgressSuccessSignal, binder.Get<features::OnLoadRaidGlobalProgressSuccessSignal>());
    EXPECT_EQ(manager->LoadRaidGlobalRewardStatusSignal, binder.Get<features::LoadRaidGlobalRewardStatusSignal>());
    EXPECT_EQ(manager->ClaimRaidGlobalRewardSignal, binder.Get<features::ClaimRaidGlobalRewardSignal>());
    EXPECT_EQ(manager->AddCharacterRaidEntrySignal, binder.Get<features::AddCharacterRaidEntrySignal>());
    EXPECT_EQ(manager->UpdateRaidPersonalInfoViewSignal, binder.Get<features::UpdateRaidPersonalInfoViewSignal>());
    EXPECT_EQ(manager->LoadTestRaidSceneSignal, binder.Get<features::LoadTestRaidSceneSignal>());
}

// A signal only the screens hear runs no command, nor does the test scene's
// load, which developer builds bind beside their other developer rows.
TEST_F(RaidBindings, AScreenSignalAndTheTestScenesLoadRunNoCommandHere) {
    int heard = 0;
    const auto timeLeft = context.Injection().Get<features::UpdateRaidTimeLeftViewSignal>();
    timeLeft->AddListener([&heard] { ++heard; });
    // Listeners are called before Dispatch returns, so the count can be read straight away.
    timeLeft->Dispatch();
    EXPECT_EQ(heard, 1);
    // Looks at the same instance that was just dispatched: the listener heard it, and no command
    // was attached to it.
    EXPECT_TRUE(timeLeft->BoundCommands().Empty());
    // The test scene's load is only inspected, not dispatched; an empty command list is enough to
    // show that dispatching it would start nothing in this context.
    EXPECT_TRUE(context.Injection().Get<features::LoadTestRaidSceneSignal>()->BoundCommands().Empty());
}

}  // namespace GAME_FILE_LOCAL
