#pragma once

#include <functional>
#include <string>

#include "platform/inject/AbsBindingConfig.h"
#include "ui/notices/MainSceneNotify.h"

namespace features {

// The feature's bindings in the application's context: its signals and its
// signal registry as singletons shared across contexts, its commands and
// its popup's mediator.
class EventWarBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

// Opens the war event's popup on the main scene once per UTC date while the
// event runs.
class EventWarAutoNotify final : public ui::MainSceneNotify {
public:
    using MainSceneNotify::MainSceneNotify;

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    void OnShow() override;
};

}  // namespace features
