/*
 * Builds the set of random rolls by looking up each owner's port in the binder and wrapping the
 * ones that are bound in closures, so callers can roll rewards without knowing the ports.
 */
#include "features/rewards/RandomRewardRolls.h"

#include "features/companions/PetGenerationPort.h"
#include "features/crafting/CraftingPort.h"
#include "features/equipment/EquipmentInventoryPort.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

RandomRewardRolls RandomRewardRolls::Of(const platform::inject::InjectionBinder& binder) {
    RandomRewardRolls rolls;
    // The closure holds the port itself and not the binder, so a port bound after this call is not
    // picked up by rolls already made.
    if (const auto equipment = binder.TryGet<EquipmentInventoryPort>())
        rolls.equipment = [equipment](int32_t id) { return equipment->GenerateEquipment(id, {}); };
    if (const auto pets = binder.TryGet<PetGenerationPort>())
        rolls.pet = [pets](int32_t id) { return pets->GeneratePet(id, -1); };
    if (const auto crafting = binder.TryGet<CraftingPort>())
        rolls.rune = [crafting](int32_t id) { return crafting->GenerateRandomRune(id); };
    return rolls;
}

}  // namespace features
