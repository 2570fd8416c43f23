#pragma once

#include <functional>
#include <memory>
#include <string>

#include "features/arena/ArenaSignals.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

class CacheMainCharacterDataManager;
struct ArenaOnlineServices;

// Opens a leaderboard player's card: from the run's cache of other players,
// else under the "arenaAPI" wait its snapshot is read (a never initialised
// adventure preset filled from its own loadout) and its progress in the
// current season asked for; both in, it is cached and shown. A failed read
// shows its message as a tooltip; a failed progress request, or a player
// who has not joined the season (105), the arena's error text. An id that
// names no hero is refused with 110's text and nothing is asked.
class ViewArenaUserInfoCmd final : public platform::inject::Command<std::string> {
public:
    ViewArenaUserInfoCmd(std::shared_ptr<const ArenaOnlineServices> services, std::function<CacheMainCharacterDataManager*()> cache,
                         std::shared_ptr<ShowUserInfoPopupSignal> show);
    explicit ViewArenaUserInfoCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::string userId) override;

private:
    struct Request;

    std::shared_ptr<const ArenaOnlineServices> services_;
    std::function<CacheMainCharacterDataManager*()> cache_;
    std::shared_ptr<ShowUserInfoPopupSignal> show_;
};

}  // namespace features
