#pragma once

#include "dungeon/ui/HpPotionView.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// Gives the potion button the battle it reads, hides or shows it on
// request, and counts a potion drunk.
class HpPotionMediator final : public platform::inject::Mediator<HpPotionView> {
public:
    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    const platform::inject::InjectionBinder* binder = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
