/*
 * Returns the GameStaticData registered in core::Service, creating and registering one when the
 * lookup finds none.
 */
#include "services/state/PlayState.h"

#include "core/Service.h"

namespace app {

std::shared_ptr<GameStaticData> PlayState() {
    if (auto existing = core::Service::Get<GameStaticData>()) return existing;
    auto created = std::make_shared<GameStaticData>();
    core::Service::Set<GameStaticData>(created);
    return created;
}

}  // namespace app
