#pragma once

#include "dungeon/ui/screen/ListeningMediator.h"
#include "dungeon/ui/screen/WarningMaskView.h"

namespace dungeon {

// Feeds the vignette the hero's health share and the warning's switch.
class WarningMaskMediator final : public ListeningMediator<WarningMaskView> {
public:
    void OnRegister() override;
};

}  // namespace dungeon
