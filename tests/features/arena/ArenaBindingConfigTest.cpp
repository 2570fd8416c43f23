/*
 * Checks what ArenaBindingConfig registers for the arena: shared signals, the command behind each
 * signal listed here, and the mediator of each menu view. The fixture runs MapBindings once on a
 * fresh context, which fills its injection, command and mediation parts, and each test then
 * compares one part with a list written out by hand. Order counts as well as content, so a binding
 * that is added, removed or moved in the config needs the same change here.
 */
#include "features/arena/ArenaBindingConfig.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "dungeon/signals/ArenaSignals.h"
#include "features/arena/ui/ShowUserMasteryInfoPopupCmd.h"
#include "features/arena/GetArenaLeaderBoardDataCmd.h"
#include "features/arena/ui/ArenaPreparationPopup.h"
#include "features/arena/ui/ArenaSeasonViews.h"
#include "features/arena/ui/StartNewSeasonPopup.h"
#include "features/arena/ui/UpdateSeasonEndTimeCmd.h"
#include "features/arena/ui/RewardListPopups.h"
#include "features/arena/ui/UserInfoPopup.h"
#include "features/arena/ui/ViewArenaUserInfoCmd.h"
#include "features/arena/ArenaRewardCommands.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/arena/ArenaSignals.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"

namespace GAME_FILE_LOCAL {

using namespace features;

// GoogleTest builds a new fixture for each test, so no test sees bindings left by another.
class ArenaBindings : public testing::Test {
protected:
    // The context is declared below but is built before this body runs, so its three parts are
    // ready to take the bindings. The config object is a temporary, and what the tests read
    // afterwards is held by the context.
    ArenaBindings() { ArenaBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation()); }
    platform::inject::Context context{&core::DLog::LogException};
};

// These signals report results to listeners. They have to be shared, because a sender and a
// listener with different instances would never hear each other.
TEST_F(ArenaBindings, TheNotificationSignalsAreSharedSingletonsInOrder) {
    test_support::ExpectSharedSingletonsFirst(
        context.Injection(),
        {typeid(OnClaimDuelArenaParticipateRewardSignal), typeid(dungeon::OnSpawnLeftArenaCharacterSignal),
         typeid(dungeon::OnSpawnRightArenaCharacterSignal), typeid(OnUpdateArenaLeaderBoardSignal),
         typeid(OnCheckEndSeasonRewardSuccessSignal), typeid(OnClaimEndSeasonRewardSuccessSignal),
         typeid(OnClaimPromotionArenaRankRewardSuccessSignal), typeid(UpdateArenaTimeLeftViewSignal),
         typeid(OnUpdateSeasonEndTimeSuccessSignal), typeid(OnClaimEndSeasonRewardFailedSignal), typeid(ReshowArenaUserInfoSignal)});
}

TEST_F(ArenaBindings, EverySignalIsBoundToItsCommandPlainlyInOrder) {
    // Each pair holds the signal first and its command second. std::type_index is used because the
    // std::type_info that typeid yields cannot be copied into a vector. A signal paired with
    // another signal's command would still compile, so the pairing is spelled out here.
    const std::vector<std::pair<std::type_index, std::type_index>> rows = {
        {typeid(ShowArenaPreparationPopupSignal), typeid(ShowArenaPreparationPopupCmd)},
        {typeid(ShowArenaRewardListPopupSignal), typeid(ShowArenaRewardListPopupCmd)},
        {typeid(ShowArenaPromotionRankRewardListPopupSignal), typeid(ShowArenaPromotionRankRewardListPopupCmd)},
        {typeid(ShowArenaDailyRewardPopupSignal), typeid(ShowArenaDailyRewardPopupCmd)},
        {typeid(CheckEnterDuelArenaSignal), typeid(CheckEnterDuelArenaCmd)},
        {typeid(EnterDuelArenaSignal), typeid(EnterDuelArenaCmd)},
        {typeid(ClaimDuelArenaParticipateRewardSignal), typeid(ClaimDuelArenaParticipateRewardCmd)},
        {typeid(ShowStartNewSeasonPopupSignal), typeid(ShowStartNewSeasonPopupCmd)},
        {typeid(CheckShowArenaPopupSignal), typeid(CheckShowArenaPopupCmd)},
        {typeid(ArenaJoinNewSeasonSignal), typeid(ArenaJoinNewSeasonCmd)},
        {typeid(ShowCurrentSeasonPopupSignal), typeid(ShowCurrentSeasonPopupCmd)},
        {typeid(GetArenaLeaderBoardDataSignal), typeid(GetArenaLeaderBoardDataCmd)},
        {typeid(CheckEndSeasonRewardSignal), typeid(CheckEndSeasonRewardCmd)},
        {typeid(ClaimEndSeasonRewardSignal), typeid(ClaimEndSeasonRewardCmd)},
        {typeid(AddRewardFromClaimArenaEndSeasonSignal), typeid(AddRewardFromClaimArenaEndSeasonCmd)},
        {typeid(AddRewardFromArenaPromotionRewardSignal), typeid(AddRewardFromArenaPromotionReward)},
        {typeid(UpdateSeasonEndTimeSignal), typeid(UpdateSeasonEndTimeCmd)},
        {typeid(ShowUserInfoPopupSignal), typeid(ShowUserInfoPopupCmd)},
        {typeid(ViewArenaUserInfoSignal), typeid(ViewArenaUserInfoCmd)},
        {typeid(ShowUserMasteryInfoPopupSignal), typeid(ShowUserMasteryInfoPopupCmd)},
    };
    test_support::ExpectPlainCommandRows(context.Commands(), rows);
}

TEST_F(ArenaBindings, TheMenuViewsAreBoundToTheirMediatorsInOrder) {
    // The view comes first and its mediator second, in the order in which the config maps them.
    const std::vector<std::pair<std::type_index, std::type_index>> mediators = {
        {typeid(ArenaTodayParticipationView), typeid(ArenaTodayParticipationMediator)},
        {typeid(ArenaPreparationPopup), typeid(ArenaPreparationPopupMediator)},
        {typeid(ArenaSeasonTimeLeftView), typeid(ArenaSeasonTimeLeftViewMediator)},
        {typeid(StartNewSeasonPopup), typeid(StartNewSeasonPopupMediator)},
        {typeid(UserInfoPopup), typeid(UserInfoPopupMediator)},
    };
    const auto& mediation = context.Mediation().Census();
    // ASSERT stops the test on a different size, so the loop below cannot index past the shorter
    // list. It also catches an extra binding, which the loop alone would pass over.
    ASSERT_EQ(mediation.size(), mediators.size());
    for (std::size_t i = 0; i < mediators.size(); ++i) {
        // The view and the mediator are checked apart, so a failure tells which half of the row is
        // wrong. The row number in the message counts from 1.
        EXPECT_EQ(mediation[i].view, mediators[i].first) << "row " << i + 1;
        EXPECT_EQ(mediation[i].mediator, mediators[i].second) << "row " << i + 1;
    }
}

}  // namespace GAME_FILE_LOCAL
