#pragma once

namespace platform::inject {
class InjectionBinder;
}
namespace ui {
class FeatureUnlocksPort;
}

namespace features {

// The hub's switch-hero button and the soul-link screen's locked heroes:
// the hero selection opens once switching heroes is unlocked for the
// account (no unlocks: never); before that the tooltip "UNLOCK_AT_LEVEL"
// tells the highest-hero level that unlocks it.
void CheckAndShowCharacterSelectionPopup(const platform::inject::InjectionBinder* binder,
                                         ui::FeatureUnlocksPort* unlocks);

}  // namespace features
