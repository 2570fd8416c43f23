#pragma once

#include "core/signals/Signal.h"

namespace dungeon {

// The main scene's screens a battle's win popup opens once the main scene is
// ready: its hub, the skill tree, the equipment and the mastery screens.
struct ShowMainScenePopupSignal : core::Signal<> {};
struct ShowSkillTreePopupSignal : core::Signal<> {};
struct ShowEquipmentPopupSignal : core::Signal<> {};
struct ShowMasteryPopupSignal : core::Signal<> {};

// Whether the advertising service has a rewarded video loaded (unbound: none
// is).
class RewardedVideoAvailability {
public:
    virtual ~RewardedVideoAvailability() = default;

    virtual bool IsVideoRewardAlready() = 0;
};

}  // namespace dungeon
