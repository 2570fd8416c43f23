#pragma once

#include <cstdint>
#include <optional>

#include "app/standins/StandIns.h"
#include "features/companions/CompanionsPort.h"

namespace app {

// A pet takes its tier and rarity from the random-pet row's percentages and
// the preferred look; it has no stats until the companions feature lands.
// The login's mastery repair turns the older records' levels into
// experience; its soul-link repair changes nothing.
class StandInCompanions : public features::CompanionsPort {
public:
    explicit StandInCompanions(ConfigSource configs) : configs(std::move(configs)) {}
    std::optional<userdata::PetConfigId> GeneratePet(int32_t randomPetId, int32_t visualIdPrefer) override;
    void ValidateMasteryData(userdata::MainCharacterData& hero) override;
    void UpdateSoulLinkStatus(userdata::MainCharacterData&) override {}

private:
    ConfigSource configs;
};

// Binds the companions' stand-ins: the battle's mastery screen and the
// game layer's companions.
void BindStandInCompanions(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
