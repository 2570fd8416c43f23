#pragma once

#include "dungeon/ui/HpPotionView.h"
#include "dungeon/ui/screen/ListeningMediator.h"

namespace dungeon {

// Gives the potion button the battle it reads, hides or shows it on
// request, and counts a potion drunk.
class HpPotionMediator final : public ListeningMediator<HpPotionView> {
public:
    void OnRegister() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
