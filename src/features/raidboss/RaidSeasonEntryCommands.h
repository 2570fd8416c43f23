#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/api/StatusCode.h"
#include "features/raidboss/RaidServices.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace services {
struct ShowErrorPopupSignal;
}
namespace ui {
struct ShowChallengeMapPopupSignal;
}

namespace features {

struct ShowRaidPreparationPopupSignal;
struct LoadRaidRankDataSignal;
struct LoadSeasonalRewardsStatusSignal;
struct ShowRaidStartNewSeasonPopupSignal;
struct OnUpdateRaidSeasonEndTimeSuccessSignal;

// Opening the raid: the raid's server time, the season and the hero's
// season progress are fetched when not known (or the season ended), the
// season is joined when the hero has not joined it, then the preparation
// screen opens. After a join the ranks and the previous season's reward
// states are loaded first, and the start-new-season popup follows the
// screen half a second later. A season found under transition, and every
// failed call, ends in the error popup of its status; a refused join while
// the challenge map is not shown brings the map back instead. The waiting
// indicator is hidden on every way out.
class CheckShowRaidPopupCmd final : public platform::inject::Command<> {
public:
    struct Signals {
        std::shared_ptr<services::ShowErrorPopupSignal> errorPopup;
        std::shared_ptr<ui::ShowChallengeMapPopupSignal> challengeMap;
        std::shared_ptr<ShowRaidPreparationPopupSignal> preparation;
        std::shared_ptr<LoadRaidRankDataSignal> loadRanks;
        std::shared_ptr<LoadSeasonalRewardsStatusSignal> loadRewardStatus;
        std::shared_ptr<ShowRaidStartNewSeasonPopupSignal> startNewSeason;
    };

    CheckShowRaidPopupCmd(RaidServices services, Signals signals) : services_(std::move(services)), signals_(std::move(signals)) {}
    explicit CheckShowRaidPopupCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

private:
    std::shared_ptr<CheckShowRaidPopupCmd> Self();
    void LoadServerTime();
    void LoadSeasonData();
    void CheckSeasonWindow();
    void LoadUserProgress();
    void JoinOrOpen();
    void Join();
    void OnJoined();
    void OpenScreen();
    void OnRanksLoaded();
    void OnRewardStatusLoaded();
    // The error popup of the status; the flow ends.
    void Fail(StatusCode status, const std::string& message);

    RaidServices services_;
    Signals signals_;
};

// Refreshes the raid's server time for the season's time-left view; a
// failure changes nothing.
class UpdateRaidSeasonEndTimeCmd final : public platform::inject::Command<> {
public:
    UpdateRaidSeasonEndTimeCmd(RaidServices services, std::shared_ptr<OnUpdateRaidSeasonEndTimeSuccessSignal> updated)
        : services_(std::move(services)), updated_(std::move(updated)) {}
    explicit UpdateRaidSeasonEndTimeCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

private:
    RaidServices services_;
    std::shared_ptr<OnUpdateRaidSeasonEndTimeSuccessSignal> updated_;
};

// Raid entries granted to the current hero: on the daily counter and the
// last chosen difficulty's, past their maximum; then a local save.
class AddCharacterRaidEntryCmd final : public platform::inject::Command<int32_t> {
public:
    explicit AddCharacterRaidEntryCmd(RaidServices services) : services_(std::move(services)) {}
    explicit AddCharacterRaidEntryCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t value) override;

private:
    RaidServices services_;
};

}  // namespace features
