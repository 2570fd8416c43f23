#pragma once

#include "platform/engine/scene/Component.h"

namespace features {

// Starts the game over from its first scene when its own scene starts: the
// scene the boot leads to (the title, or the developer scene in a developer
// start), on the player's own account. The start-up itself runs once per
// process, so the boot scene is not loaded again.
class Test final : public platform::engine::Component {
private:
    void Start() override;
};

}  // namespace features
