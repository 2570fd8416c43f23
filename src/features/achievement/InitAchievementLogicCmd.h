#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/QuestMetricsPort.h"
#include "platform/inject/Command.h"
#include "ui/ports/QuestsPort.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}
namespace ui {
class QuestUnlockNotifyManager;
}
namespace userdata {
class UserData;
}

namespace achievement {

class AchievementLogic;

// The step of the login that builds the current hero's achievements: the
// logic is registered as the one service every screen, command and battle
// asks; its notice manager announces each achievement reached, and each
// one reached is told to the analytics ("unlock_achievement").
class InitAchievementLogicCmd final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit InitAchievementLogicCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<userdata::UserData> userData) override;

private:
    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<ui::QuestUnlockNotifyManager> notices;
    std::shared_ptr<services::Metric> metric;
};

// The logic of the current login; null before one.
std::shared_ptr<AchievementLogic> CurrentAchievements();

// The achievements as the battle and the commands feed them: each update
// goes to the logic of the current login. Before a login the updates are
// dropped and the first one is logged, as the daily quests' port does.
class AchievementMetricPort final : public dungeon::AchievementLogic {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override;
    // Before a login: 0.
    int32_t GetValueByMetricId(int32_t metricId, const std::vector<std::string>& cookies) const override;

private:
    // An update was dropped since the logic was last there.
    bool droppedLogged_ = false;
};

// What the hub's badge reads: some achievement announced and not claimed.
class AchievementQuests final : public ui::QuestsPort {
public:
    bool IsAchievementClaimable(userdata::MainCharacterData& hero) override;
};

// Binds the ports the battle, the commands and the hub use: the metric
// port, the hub's badge reads and the adventure win's completion listener
// over the current hero and the running tables.
void BindAchievementPorts(platform::inject::InjectionBinder& binder,
                          std::function<userdata::MainCharacterData*()> currentHero,
                          std::function<std::shared_ptr<config::ConfigManager>()> configs);

}  // namespace achievement
