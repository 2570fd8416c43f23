/*
 * Rolls a pet from the configuration tables and offers the roller through a port. The tables are
 * fetched again for each roll, so a replaced configuration is used from the next call on.
 */
#include "features/companions/pets/PetGenerator.h"

#include <fmt/format.h>

#include "config/economy/pets/GeneratePetLogic.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

std::optional<userdata::PetConfigId> PetGenerator::GeneratePet(int32_t randomPetId, int32_t visualIdPrefer) {
    // The source is tested first because calling an empty std::function throws; an empty source
    // and a null manager both end in the logged failure below.
    const auto tables = configManager ? configManager() : nullptr;
    const auto randomPets = tables ? tables->GetConfig<config::RandomPetConfig>() : nullptr;
    const auto generation = tables ? tables->GetConfig<config::PetGenerationConfig>() : nullptr;
    const auto looks = tables ? tables->GetConfig<config::PetVisualConfig>() : nullptr;
    // A roll needs all three tables, so one missing table gives no pet.
    if (!randomPets || !generation || !looks) {
        core::DLog::LogError(fmt::format("No pet tables to roll random pet {0}", randomPetId));
        return std::nullopt;
    }
    return config::GeneratePetLogic(*generation, *looks).Generate(randomPetId, *randomPets, visualIdPrefer);
}

void BindPetGenerator(platform::inject::InjectionBinder& binder, PetGenerator::ConfigSource configManager) {
    // An existing binding wins, so a second call changes nothing.
    if (!binder.HasBinding<PetGenerationPort>())
        binder.Bind<PetGenerationPort>().ToValue(std::make_shared<PetGenerator>(std::move(configManager)));
}

}  // namespace features
