#pragma once

#include <functional>
#include <string>

#include "platform/inject/AbsBindingConfig.h"
#include "ui/notices/MainSceneNotify.h"

namespace dailylogin {

// The calendar's bindings: the two success signals as singletons, the
// screen and the two claims bound to their commands, and the screen's
// mediator.
class DailyLoginBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

// The video rows' bindings: the success signal, the screen, the claim and
// the screen's mediator.
class DailyRewardBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

// Opens the calendar on the main scene once per UTC day, once the daily
// login is unlocked, whether or not a gift is waiting.
class DailyLoginAutoNotify final : public ui::MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    void OnShow() override;
};

}  // namespace dailylogin
