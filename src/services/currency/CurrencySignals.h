#pragma once

#include <cstdint>
#include <string>

#include "core/signals/Signal.h"
#include "helpers/Reason.h"
#include "userdata/RewardReason.h"

// The experience and soul gains are the battle's own signals
// (dungeon/ports/ApplicationSignals.h), bound to the commands here.
namespace app {

// Crystals for the current hero (value, source text, reason).
struct AddCharacterCrystalSignal : core::Signal<int32_t, std::string, userdata::RewardReason> {};
// |value| onto the current hero's counter.
struct AddCharacterStaminaSignal : core::Signal<int32_t> {};
struct AddCharacterVideoTicketSignal : core::Signal<int32_t> {};
struct AddCharacterArenaKeySignal : core::Signal<int32_t> {};
// Spendings of the current hero (value, source text, reason); callers check
// that the hero can afford them.
struct ConsumeCrystalSignal : core::Signal<int32_t, std::string, helpers::Reason> {};
struct ConsumeSoulSignal : core::Signal<int32_t, std::string, helpers::Reason> {};

}  // namespace app
