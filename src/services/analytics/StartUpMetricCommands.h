#pragma once

#include <memory>

#include "platform/inject/Command.h"

namespace platform::engine {
class TimeSource;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class UserData;
}

namespace services {

class Metric;

// The login's analytics set-up: for an account made by this start-up, the
// world-map nodes a new game starts with go out as unlocked (node 0 to the
// start node, in order); then every change of the current hero's souls and
// crystals becomes a currency-in or currency-out event with its source. The
// facade follows one hero: a run with the same current hero adds nothing, one
// with a new current hero moves the reports to it.
class InitMetricCommand final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit InitMetricCommand(const platform::inject::InjectionBinder& injector);

    void Execute(std::shared_ptr<userdata::UserData> userData) override;

private:
    std::shared_ptr<Metric> metric;
    bool isUserDataJustInited = false;
};

// The login's last step: the game-start event of the current hero, and the
// times to reach the main scene and the world map measured from now.
class OnGameStartMetricCommand final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit OnGameStartMetricCommand(const platform::inject::InjectionBinder& injector);

    void Execute(std::shared_ptr<userdata::UserData> userData) override;

private:
    std::shared_ptr<Metric> metric;
    std::shared_ptr<platform::engine::TimeSource> time;
};

}  // namespace services
