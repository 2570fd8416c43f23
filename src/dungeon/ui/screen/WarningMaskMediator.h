#pragma once

#include "dungeon/ui/screen/SignalListeners.h"
#include "dungeon/ui/screen/WarningMaskView.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// Feeds the vignette the hero's health share and the warning's switch.
class WarningMaskMediator final : public platform::inject::Mediator<WarningMaskView> {
public:
    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override { this->binder = &binder; }

    const platform::inject::InjectionBinder* binder = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
