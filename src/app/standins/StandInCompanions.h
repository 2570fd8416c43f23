#pragma once

#include "app/standins/StandIns.h"
#include "features/companions/CompanionsPort.h"

namespace app {

// The login's mastery repair turns the older records' levels into
// experience; its soul-link repair changes nothing.
class StandInCompanions : public features::CompanionsPort {
public:
    explicit StandInCompanions(ConfigSource configs) : configs(std::move(configs)) {}
    void ValidateMasteryData(userdata::MainCharacterData& hero) override;
    void UpdateSoulLinkStatus(userdata::MainCharacterData&) override {}

private:
    ConfigSource configs;
};

// Binds the companions' stand-ins: the battle's mastery screen and the
// game layer's companions.
void BindStandInCompanions(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
