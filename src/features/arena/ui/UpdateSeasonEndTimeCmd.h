#pragma once

#include <memory>

#include "features/arena/ArenaSignals.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

struct ArenaOnlineServices;

// Asks the arena service for its time again (the season's time-left view
// does when its count runs out): on success the season manager keeps it and
// the view hears OnUpdateSeasonEndTimeSuccessSignal; a failure is only
// logged.
class UpdateSeasonEndTimeCmd final : public platform::inject::Command<> {
public:
    UpdateSeasonEndTimeCmd(std::shared_ptr<const ArenaOnlineServices> services,
                           std::shared_ptr<OnUpdateSeasonEndTimeSuccessSignal> updated)
        : services_(std::move(services)), updated_(std::move(updated)) {}
    explicit UpdateSeasonEndTimeCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

private:
    std::shared_ptr<const ArenaOnlineServices> services_;
    std::shared_ptr<OnUpdateSeasonEndTimeSuccessSignal> updated_;
};

}  // namespace features
