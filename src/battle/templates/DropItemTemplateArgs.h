#pragma once

#include <memory>

#include "platform/engine/Vector3.h"

namespace platform::engine {
class SceneTemplate;
}

namespace battle {

// What a dropped equipment piece is built from: where it lies and the model
// of its drop effect (may be absent). The piece itself stays with the drop
// system, which hands it over at the pick-up.
class DropItemTemplateArgs {
public:
    DropItemTemplateArgs(std::shared_ptr<const platform::engine::SceneTemplate> itemTemplate,
                         platform::engine::Vector3 position)
        : position(position), itemTemplate(std::move(itemTemplate)) {}

    platform::engine::Vector3 position;
    std::shared_ptr<const platform::engine::SceneTemplate> itemTemplate;
};

}  // namespace battle
