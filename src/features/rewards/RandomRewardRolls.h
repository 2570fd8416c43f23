#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "userdata/records/ItemInfo.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The rolls a reward of a random kind (a random pet, rune or piece of
// equipment) is paid with; a roll that has no row of its own answers none
// (logged by the roll) and pays nothing. A roll left empty is not bound.
struct RandomRewardRolls {
    std::function<std::optional<userdata::EquipmentConfigId>(int32_t randomEquipmentId)> equipment;
    std::function<std::optional<userdata::PetConfigId>(int32_t randomPetId)> pet;
    std::function<std::optional<userdata::Rune>(int32_t randomRuneId)> rune;

    // The rolls of the owners' ports (equipment, companions, crafting); a
    // roll stays empty where its port is not bound.
    static RandomRewardRolls Of(const platform::inject::InjectionBinder& binder);
};

}  // namespace features
