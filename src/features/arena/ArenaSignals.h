#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/signals/Signal.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace userdata {
class MainCharacterData;
}

// The arena's application signals that the arena's binding binds or shares;
// the battle scene's duel signals are in dungeon/signals/ArenaSignals.h.
namespace features {

// Opens the arena: the season entry's checks, then the preparation popup.
struct CheckShowArenaPopupSignal : core::Signal<> {};
struct ShowArenaPreparationPopupSignal : core::Signal<> {};

// The season's ranks the new-season popup shows: the one just started and,
// when the hero took part in it, the one that ended.
struct ShowStartNewSeasonParameter {
    userdata::RankData currentRank;
    std::optional<userdata::RankData> previousRank;
};
struct ShowStartNewSeasonPopupSignal : core::Signal<ShowStartNewSeasonParameter> {};
struct ShowCurrentSeasonPopupSignal : core::Signal<userdata::RankData> {};

// Asks the arena's leaderboard command for the boards again.
struct GetArenaLeaderBoardDataSignal : core::Signal<> {};
struct OnUpdateArenaLeaderBoardSignal : core::Signal<> {};
struct UpdateSeasonEndTimeSignal : core::Signal<> {};
struct OnUpdateSeasonEndTimeSuccessSignal : core::Signal<> {};

// The end-season reward of the previous season's final rank.
struct CheckEndSeasonRewardSignal : core::Signal<> {};
struct OnCheckEndSeasonRewardSuccessSignal : core::Signal<> {};
struct ClaimEndSeasonRewardSignal : core::Signal<userdata::RankData> {};
struct OnClaimEndSeasonRewardSuccessSignal : core::Signal<> {};
struct OnClaimEndSeasonRewardFailedSignal : core::Signal<> {};
struct AddRewardFromClaimArenaEndSeasonSignal : core::Signal<userdata::ArenaTier, userdata::ArenaDivision, int32_t> {};
struct UpdateArenaTimeLeftViewSignal : core::Signal<> {};

struct ShowArenaDailyRewardPopupSignal : core::Signal<> {};
// The season-end reward list of a season code.
struct ShowArenaRewardListPopupSignal : core::Signal<int32_t> {};
struct ShowArenaPromotionRankRewardListPopupSignal : core::Signal<> {};

// The chooser between the promotion and the seasonal rank rewards: its text
// and its two buttons' texts.
struct ShowConfirmWithArenaRankRewardsParameter {
    std::string content;
    std::string btnLeftText;
    std::string btnRightText;
};
struct ShowArenaRankRewardConfirmPopupSignal : core::Signal<ShowConfirmWithArenaRankRewardsParameter> {};

// The duel entry; its parameter comes with the duel.
struct EnterDuelArenaParameter;
struct CheckEnterDuelArenaSignal : core::Signal<> {};
struct EnterDuelArenaSignal : core::Signal<std::shared_ptr<const EnterDuelArenaParameter>> {};

// Another player's card, by player id.
struct ViewArenaUserInfoSignal : core::Signal<std::string> {};
struct ShowUserInfoPopupSignal : core::Signal<std::shared_ptr<const userdata::MainCharacterData>, userdata::UserSeasonProgress> {};
// The hero and whether its mastery may be edited.
struct ShowUserMasteryInfoPopupSignal : core::Signal<std::shared_ptr<userdata::MainCharacterData>, bool> {};
// The back key's route to the arena's user-info popup.
struct ReshowArenaUserInfoSignal : core::Signal<> {};

// The developer's duel scene.
struct LoadTestPvpSceneSignal : core::Signal<> {};

}  // namespace features
