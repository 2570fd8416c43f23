#pragma once

#include <memory>

#include "config/liveops/DailyQuestConfig.h"
#include "platform/inject/Command.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace dungeon {
class HeroInventory;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
struct FeatureData;
}  // namespace services
namespace userdata {
class MainCharacterData;
}

namespace dailyquest {

struct UpdateDailyQuestUISignal;

// What the claim commands use; the analytics may be missing.
struct ClaimServices {
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<UpdateDailyQuestUISignal> updateUi;
    std::shared_ptr<services::Metric> metric;

    static ClaimServices Of(const platform::inject::InjectionBinder& binder);
};

// The hero as the daily-mission events describe it.
services::FeatureData FeatureDataOf(const userdata::MainCharacterData& hero);

// Grants a quest of today's list once it is unlocked and not yet claimed
// (with the reward popup, "Reward.DailyQuest"), marks it claimed and
// redraws the screen; any other claim is logged and grants nothing. The
// analytics are told; their failures are logged. The command does not save.
class ClaimDailyQuestCmd final : public platform::inject::Command<config::QuestItem> {
public:
    explicit ClaimDailyQuestCmd(const platform::inject::InjectionBinder& binder);
    explicit ClaimDailyQuestCmd(ClaimServices services) : services(std::move(services)) {}
    void Execute(config::QuestItem quest) override;

private:
    ClaimServices services;
};

// The same for the day's master quest.
class ClaimMasterQuestCmd final : public platform::inject::Command<config::MasterQuestItem> {
public:
    explicit ClaimMasterQuestCmd(const platform::inject::InjectionBinder& binder);
    explicit ClaimMasterQuestCmd(ClaimServices services) : services(std::move(services)) {}
    void Execute(config::MasterQuestItem masterQuest) override;

private:
    ClaimServices services;
};

}  // namespace dailyquest
