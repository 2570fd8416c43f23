#pragma once

#include "platform/engine/scene/Component.h"

namespace features {

// Starts the game over: when the behaviour starts, the build's first scene
// ("Boot") is loaded.
class Test final : public platform::engine::Component {
private:
    void Start() override;
};

}  // namespace features
