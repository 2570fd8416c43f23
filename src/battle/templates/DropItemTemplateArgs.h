#pragma once

#include <memory>

#include "platform/engine/Vector3.h"
#include "userdata/records/EquipmentCollectData.h"

namespace platform::engine {
class SceneTemplate;
}

namespace battle {

// What a dropped equipment piece is built from: where it lies, which piece
// it is and the model of its drop effect (may be absent).
class DropItemTemplateArgs {
public:
    DropItemTemplateArgs(std::shared_ptr<const platform::engine::SceneTemplate> itemTemplate,
                         platform::engine::Vector3 position, userdata::EquipmentConfigId configId)
        : position(position), configId(configId), itemTemplate(std::move(itemTemplate)) {}

    platform::engine::Vector3 position;
    userdata::EquipmentConfigId configId;
    std::shared_ptr<const platform::engine::SceneTemplate> itemTemplate;
};

}  // namespace battle
