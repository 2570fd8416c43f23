#pragma once

#include <memory>

#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidServices.h"
#include "platform/inject/Command.h"

namespace dungeon {
struct ShowTooltipPopupSignal;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
struct ShowErrorPopupSignal;
}

namespace features {

// Loads the hero's ranks of the current and the previous season, each set
// only when not loaded yet; the callback runs once, when the last of both
// sets is in. A failed set shows the error popup of its status (which also
// hides the waiting indicator) and stays unloaded.
class LoadRaidRankDataCmd final : public platform::inject::Command<LoadRaidRankDataParameter> {
public:
    struct Signals {
        std::shared_ptr<services::ShowErrorPopupSignal> errorPopup;
        std::shared_ptr<UpdateRaidPersonalInfoViewSignal> personalInfoView;
        std::shared_ptr<UpdateRaidTimeLeftViewSignal> timeLeftView;
    };
    LoadRaidRankDataCmd(RaidServices services, Signals signals) : services_(std::move(services)), signals_(std::move(signals)) {}
    explicit LoadRaidRankDataCmd(const platform::inject::InjectionBinder& binder);

    void Execute(LoadRaidRankDataParameter parameter) override;

private:
    RaidServices services_;
    Signals signals_;
};

// Fetches a difficulty's leaderboard into the cache; a failure shows a
// tooltip and leaves the cache as it was, apart from the request mark.
class GetRaidLeaderboardDataCmd final : public platform::inject::Command<userdata::RaidDifficulty> {
public:
    GetRaidLeaderboardDataCmd(RaidServices services, std::shared_ptr<OnUpdateRaidLeaderboardSignal> updated,
                              std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip)
        : services_(std::move(services)), updated_(std::move(updated)), tooltip_(std::move(tooltip)) {}
    explicit GetRaidLeaderboardDataCmd(const platform::inject::InjectionBinder& binder);

    void Execute(userdata::RaidDifficulty difficulty) override;

private:
    RaidServices services_;
    std::shared_ptr<OnUpdateRaidLeaderboardSignal> updated_;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip_;
};

}  // namespace features
