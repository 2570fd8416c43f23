#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/inject/Command.h"
#include "userdata/records/ItemInfo.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class GameStaticData;
class IBattleModeLogic;
class RewardGrants;
class VideoPointPurchases;

// The lose popup's protect offer: once one video point is paid, the run's
// cost comes back: the mode's stamina cost, one ticket of every boost ticket
// the run was entered with (experience, souls, auto-play; never the potion)
// and, in a raid that limits its entries, one raid entry. The grant shows
// the reward popup and then runs the continuation, once. Without the
// payment nothing is granted and the continuation never runs.
class WatchVodRetainResourcesCmd final : public platform::inject::Command<std::function<void()>> {
public:
    static constexpr int32_t kVideoPointPrice = 1;

    // Shared: the payment may answer after the command is gone.
    struct Services {
        std::shared_ptr<VideoPointPurchases> purchases;
        std::shared_ptr<RewardGrants> rewards;
        std::shared_ptr<IBattleModeLogic> battleModeLogic;
        // The run's record (DUNGEON_DATA_MANAGER): the boost tickets used.
        std::shared_ptr<DungeonService> board;
        // The raid table's limit on entries.
        std::shared_ptr<GameStaticData> playState;
    };

    // A missing service throws "{0} is null".
    explicit WatchVodRetainResourcesCmd(Services services);
    explicit WatchVodRetainResourcesCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::function<void()> onRetained) override;

    // What the run gives back, in grant order; a stamina cost of 0 gives no
    // stamina item.
    static std::vector<std::shared_ptr<const userdata::ItemInfo>> RetainedItems(const Services& services);

private:
    static void RetainSuccess(const Services& services, std::function<void()> onRetained);

    Services services_;
};

}  // namespace dungeon
