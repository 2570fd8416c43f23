#pragma once

#include "dungeon/ui/screen/BossHealthBarView.h"
#include "dungeon/ui/screen/ListeningMediator.h"

namespace dungeon {

// Shows the boss bar for every monster that finishes spawning (the view
// keeps bosses only).
class BossHealthBarMediator final : public ListeningMediator<BossHealthBarView> {
public:
    void OnRegister() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
