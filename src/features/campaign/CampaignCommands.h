#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/liveops/CampaignConfig.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/campaign/CampaignSignals.h"
#include "platform/inject/Command.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
class ConfigManager;
}
namespace dungeon {
class HeroInventory;
class HeroProgress;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
struct ShowErrorPopupSignal;
}  // namespace services
namespace ui {
class QuestUnlockNotifyManager;
}
namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace campaign {

class CampaignLogic;

// The logic of the current login; null before one.
std::shared_ptr<CampaignLogic> CurrentCampaign();
// Where the current login's listeners report; null before a login.
std::shared_ptr<UpdateCampaignQuestSignal> CurrentCampaignUpdates();
// The current login's campaign runs: its feature unlocked, its end not
// passed.
bool IsCampaignRunning();
// The current login's campaign has passed its end (false before a login).
bool IsCurrentCampaignEnded();
// The current login's check-in and level catch-up (the new-day command and
// the level-up feed them); nothing before a login.
void CampaignCheckIn();
void CampaignLevel(int32_t level);

// The step of the login that builds the current hero's campaign: the logic
// and its notice manager are registered as services; while the campaign
// runs, the day's check-in and the catch-ups of the level, the stars, the
// tower floors and the dungeons passed are counted at once.
class InitSevenDaysCampaignLogicCmd final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit InitSevenDaysCampaignLogicCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<userdata::UserData> userData) override;

private:
    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<ui::QuestUnlockNotifyManager> notices;
    std::shared_ptr<dungeon::HeroProgress> progress;
    std::shared_ptr<UpdateCampaignQuestSignal> updates;
};

// Every campaign update of the game passes here.
class UpdateCampaignQuestCmd final : public platform::inject::Command<UpdateCampaignQuestParameters> {
public:
    explicit UpdateCampaignQuestCmd(const platform::inject::InjectionBinder&) {}
    void Execute(UpdateCampaignQuestParameters parameters) override;
};

// The arena's season progress was loaded: its tier and division count for
// the arena targets.
class UpdateCampaignArenaQuestCmd final : public platform::inject::Command<> {
public:
    explicit UpdateCampaignArenaQuestCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

private:
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<UpdateCampaignQuestSignal> updates;
};

// Grants a claimable quest not yet claimed (a master quest closes every
// master quest), counts the claim, redraws the screen and tells the
// analytics. A claimed quest shows "CAMPAIGN_ALREADY_CLAIMED"; one not
// claimable is logged and grants nothing. The command does not save.
class ClaimCampaignQuestCmd final : public platform::inject::Command<const config::CampaignQuestItem*> {
public:
    explicit ClaimCampaignQuestCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::CampaignQuestItem* questItem) override;

private:
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<UpdateCampaignQuestSignal> updates;
    std::shared_ptr<UpdateCampaignPopupSignal> updatePopup;
    std::shared_ptr<services::ShowErrorPopupSignal> showError;
    std::shared_ptr<services::Metric> metric;
};

// The campaign as the battle and the commands feed it: each update goes to
// the logic of the current login (before one it is logged).
class CampaignMetricPort final : public dungeon::CampaignLogic {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override;
};

void BindCampaignMetrics(platform::inject::InjectionBinder& binder);

}  // namespace campaign
