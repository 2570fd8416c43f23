#pragma once

#include <cstdint>
#include <string>

#include "core/signals/Signal.h"

namespace app {

// The whole levels before and after an experience gain.
struct CharacterLevelUpParameter {
    CharacterLevelUpParameter(int32_t levelBefore, int32_t levelAfter) : levelBefore(levelBefore), levelAfter(levelAfter) {}
    int32_t levelBefore;
    int32_t levelAfter;
};

struct CharacterLevelUpSignal : core::Signal<CharacterLevelUpParameter> {};

// A new display name for the current hero; the name screens validate it.
struct ChangeDisplayNameSignal : core::Signal<std::string> {};
// The display name was changed.
struct OnChangeDisplayNameSuccessSignal : core::Signal<> {};

}  // namespace app
