#pragma once

#include "app/standins/StandIns.h"
#include "features/companions/CompanionsPort.h"

namespace app {

// The mastery and soul-link repairs of the login change nothing.
class StandInCompanions : public features::CompanionsPort {
public:
    void ValidateMasteryData(userdata::MainCharacterData&) override {}
    void UpdateSoulLinkStatus(userdata::MainCharacterData&) override {}
};

// Binds the companions' stand-ins: the battle's mastery screen and the
// game layer's companions.
void BindStandInCompanions(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
