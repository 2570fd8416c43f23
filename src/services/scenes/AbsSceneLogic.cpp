/*
 * Stores the scene's name and reseeds the shared engine generator, so a derived class wanting its
 * own seed must set it after this constructor.
 */
#include "services/scenes/AbsSceneLogic.h"

#include <cstdint>
#include <utility>

#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"

namespace app {

AbsSceneLogic::AbsSceneLogic(std::string sceneName) : sceneName(std::move(sceneName)) {
    const int64_t milliseconds = helpers::TimeUtils::CurrentTime().MillisecondsSince1970();
    platform::engine::EngineRandom().InitState(static_cast<int32_t>(static_cast<uint32_t>(milliseconds)));
}

}  // namespace app
