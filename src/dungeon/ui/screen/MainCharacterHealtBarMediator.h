#pragma once

#include "dungeon/ui/screen/MainCharacterHealthBarView.h"
#include "dungeon/ui/screen/ListeningMediator.h"

namespace dungeon {

// Ties the hero's health bar to the battle: the hero's name and level from
// the battle mode's hero, its spawn, and the arcane form's changes.
class MainCharacterHealtBarMediator final : public ListeningMediator<MainCharacterHealthBarView> {
public:
    void OnRegister() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
