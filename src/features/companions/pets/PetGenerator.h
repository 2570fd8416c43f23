#pragma once

#include <functional>
#include <memory>

#include "features/companions/PetGenerationPort.h"

namespace config {
class ConfigManager;
}

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Rolls pets from the current tables (the random-pet, generation and look
// tables) with the menus' shared generator.
class PetGenerator final : public PetGenerationPort {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    explicit PetGenerator(ConfigSource configManager) : configManager(std::move(configManager)) {}
    std::optional<userdata::PetConfigId> GeneratePet(int32_t randomPetId, int32_t visualIdPrefer) override;

private:
    ConfigSource configManager;
};

void BindPetGenerator(platform::inject::InjectionBinder& binder, PetGenerator::ConfigSource configManager);

}  // namespace features
