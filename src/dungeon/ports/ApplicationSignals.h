#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/signals/Signal.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "helpers/EnumNames.h"
#include "userdata/RewardReason.h"

namespace dungeon {

class IBattleModeLogic;

// The seed of a battle's random draws. A load request without one gets the
// wall-clock time in whole seconds, read once before the battle.
using BattleSeed = std::optional<int32_t>;

// Load the battle scene for the mode, with the battle's seed. The
// application's context binds it to LoadDungeonCmd.
struct LoadDungeonSignal : core::Signal<std::shared_ptr<IBattleModeLogic>, BattleSeed> {};

// Go back to the main scene (show the hero on the loading screen, onFinish,
// and a value the callers pass along: 1 from a battle's result, else 0, which
// the load does not read); onFinish runs once "Main" is current.
struct CheckAndLoadMainSceneSignal : core::Signal<bool, std::function<void()>, int32_t> {};

// A short tooltip text; a duration keeps it that many seconds longer.
struct ShowTooltipParameter {
    std::string message;
    float duration = 0.0f;
};
struct ShowTooltipPopupSignal : core::Signal<ShowTooltipParameter> {};

// Experience for the current hero, capped at the highest reachable.
struct AddCharacterExpSignal : core::Signal<int32_t> {};
// Souls for the current hero, with the text of their source (a
// SoulChangeSources text for the battle's) and their reason.
struct AddCharacterSoulSignal : core::Signal<int32_t, std::string, userdata::RewardReason> {};

}  // namespace dungeon
