#pragma once

#include "dungeon/ui/screen/MainCharacterHealthBarView.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// Ties the hero's health bar to the battle: the hero's name and level from
// the battle mode's hero, its spawn, and the arcane form's changes.
class MainCharacterHealtBarMediator final : public platform::inject::Mediator<MainCharacterHealthBarView> {
public:
    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    const platform::inject::InjectionBinder* binder = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
