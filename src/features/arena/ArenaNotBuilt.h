#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "features/arena/ArenaSignals.h"
#include "platform/inject/View.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for the arena before it is built:
// commands that say they are not built, views without behaviour and
// mediators that do nothing. Each goes when its part is built.
namespace features {

#define GAME_ARENA_NOT_BUILT_COMMAND(Name, SignalName)                              \
    class Name final : public ui::NotBuiltCommand<Name, SignalName> {             \
    public:                                                                        \
        static constexpr std::string_view kClassName = #Name;                      \
    }

GAME_ARENA_NOT_BUILT_COMMAND(ShowArenaRewardListPopupCmd, ShowArenaRewardListPopupSignal);
GAME_ARENA_NOT_BUILT_COMMAND(ShowArenaPromotionRankRewardListPopupCmd, ShowArenaPromotionRankRewardListPopupSignal);
GAME_ARENA_NOT_BUILT_COMMAND(LoadTestPvpSceneCmd, LoadTestPvpSceneSignal);
GAME_ARENA_NOT_BUILT_COMMAND(ShowStartNewSeasonPopupCmd, ShowStartNewSeasonPopupSignal);
GAME_ARENA_NOT_BUILT_COMMAND(GetArenaLeaderBoardDataCmd, GetArenaLeaderBoardDataSignal);
GAME_ARENA_NOT_BUILT_COMMAND(UpdateSeasonEndTimeCmd, UpdateSeasonEndTimeSignal);
GAME_ARENA_NOT_BUILT_COMMAND(ShowUserInfoPopupCmd, ShowUserInfoPopupSignal);
GAME_ARENA_NOT_BUILT_COMMAND(ViewArenaUserInfoCmd, ViewArenaUserInfoSignal);
GAME_ARENA_NOT_BUILT_COMMAND(ShowUserMasteryInfoPopupCmd, ShowUserMasteryInfoPopupSignal);

#undef GAME_ARENA_NOT_BUILT_COMMAND

class StartNewSeasonPopup final : public platform::inject::View {};
class UserInfoPopup final : public platform::inject::View {};

#define GAME_ARENA_NOT_BUILT_MEDIATOR(Name, ViewName)                               \
    class Name final : public ui::NotBuiltMediator<Name, ViewName> {               \
    public:                                                                        \
        static constexpr std::string_view kClassName = #Name;                      \
    }

GAME_ARENA_NOT_BUILT_MEDIATOR(StartNewSeasonPopupMediator, StartNewSeasonPopup);
GAME_ARENA_NOT_BUILT_MEDIATOR(UserInfoPopupMediator, UserInfoPopup);

#undef GAME_ARENA_NOT_BUILT_MEDIATOR

}  // namespace features
