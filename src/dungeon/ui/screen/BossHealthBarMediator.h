#pragma once

#include "dungeon/ui/screen/BossHealthBarView.h"
#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// Shows the boss bar for every monster that finishes spawning (the view
// keeps bosses only).
class BossHealthBarMediator final : public platform::inject::Mediator<BossHealthBarView> {
public:
    void OnRegister() override;
    void OnRemove() override { listeners.RemoveAll(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    const platform::inject::InjectionBinder* binder = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
