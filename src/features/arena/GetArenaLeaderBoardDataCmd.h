#pragma once

#include <memory>

#include "features/arena/ArenaSignals.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

struct ArenaOnlineServices;

// Fetches the arena's boards again: the league of the hero's tier, division
// after division until 50 rows are in (a grand champion's league is the
// current season's board), and the current and previous seasons' boards in
// one request beside it. Once both are in, the cache holds them and
// OnUpdateArenaLeaderBoardSignal is heard; a failed request shows the
// arena's error text and announces nothing.
class GetArenaLeaderBoardDataCmd final : public platform::inject::Command<> {
public:
    static constexpr std::size_t kLeagueRows = 50;

    GetArenaLeaderBoardDataCmd(std::shared_ptr<const ArenaOnlineServices> services,
                               std::shared_ptr<OnUpdateArenaLeaderBoardSignal> updated)
        : services_(std::move(services)), updated_(std::move(updated)) {}
    explicit GetArenaLeaderBoardDataCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

private:
    std::shared_ptr<const ArenaOnlineServices> services_;
    std::shared_ptr<OnUpdateArenaLeaderBoardSignal> updated_;
};

}  // namespace features
