#pragma once

#include "dungeon/ui/screen/BossNamePopup.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// Hides the boss-name banner when the boss's entrance ends.
class BossNamePopupMediator final : public platform::inject::Mediator<BossNamePopup> {
public:
    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override { this->binder = &binder; }

    const platform::inject::InjectionBinder* binder = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
