#pragma once

#include <cstdint>
#include <vector>

#include "core/signals/Signal.h"
#include "userdata/SkillEquippedData.h"

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// Where the trials lead back to, answered by the screens outside the battle.

// Loads the scene "SelectionScene" and opens the hero-selection popup.
struct LoadCharacerSelectionScreenSignal : core::Signal<> {};
// Opens the cosmetic gallery popup.
struct ShowCosmeticGalleryPopupSignal : core::Signal<> {};
// Opens the skill manager popup for the hero, editable or not, on the preset.
struct ShowSkillManagerPopupSignal
    : core::Signal<userdata::MainCharacterData*, bool, userdata::Preset> {};
// Opens the skill manager's swap popup at once with the tried active skills
// of the preset, not yet confirmed.
struct ShowTriedSkillSwapSignal : core::Signal<std::vector<int32_t>, userdata::Preset> {};

}  // namespace dungeon
