#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// Keeps its object on the layer named `layerName`: whatever moves the object
// elsewhere, it is back on that layer at the next frame (its children keep
// theirs). A name no layer has leaves the object where it is.
class ForceEntityLayer : public platform::engine::Component {
public:
    std::string layerName;

protected:
    void Update(float deltaTime) override;
};

// The scene components of the battle that templates may name.
void RegisterBattleComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
