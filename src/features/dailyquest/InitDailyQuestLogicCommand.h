#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/QuestMetricsPort.h"
#include "features/liveevents/EventSources.h"
#include "platform/inject/Command.h"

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

namespace dailyquest {

class DailyQuestLogic;
class DoravRequestLogic;

// The step of the login that builds the current hero's daily quests: the
// logic is registered as the one service every screen and command asks; each
// quest unlocked queues its notice; while the request event runs, its quests
// are built too and hear every update.
class InitDailyQuestLogicCommand final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit InitDailyQuestLogicCommand(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<userdata::UserData> userData) override;

    static constexpr const char* kRequestEventWindowKey = "event_dorav_request_time";

private:
    std::shared_ptr<ui::QuestUnlockNotifyManager> notices;
    std::shared_ptr<services::Metric> metric;
    features::EventSources events;
};

// The daily quests as the battle and the shell feed them: each update goes
// to the logic of the current login. A failed update (an unknown metric, a
// refused amount) is logged and the caller goes on. Before a login the
// updates are dropped and the first one is logged: a battle played without
// a login (the in-process rigs) would otherwise log every kill.
class DailyQuestMetricPort final : public dungeon::DailyQuestLogic {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override;

private:
    // An update was dropped since the logic was last there.
    bool droppedLogged_ = false;
};

// Binds the port the battle and the shell feed the daily quests through.
void BindDailyQuestMetrics(platform::inject::InjectionBinder& binder);

}  // namespace dailyquest
