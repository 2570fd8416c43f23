#pragma once

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The hub's switch-hero button and the soul-link screen's locked heroes:
// the hero selection opens once switching heroes is unlocked for the
// account; before that the tooltip "UNLOCK_AT_LEVEL" tells the highest-hero
// level that unlocks it.
void CheckAndShowCharacterSelectionPopup(const platform::inject::InjectionBinder* binder);

}  // namespace features
