#pragma once

#include "app/standins/StandIns.h"
#include "features/companions/CompanionsPort.h"

namespace app {

// The login's soul-link repair changes nothing until soul links land.
class StandInCompanions final : public features::CompanionsPort {
public:
    void UpdateSoulLinkStatus(userdata::MainCharacterData&) override {}
};

// Binds the companions' stand-ins: the soul link's drop bonus and the game
// layer's companions.
void BindStandInCompanions(platform::inject::InjectionBinder& binder, BoundStandIns& bound);

}  // namespace app
