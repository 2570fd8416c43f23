#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Vector3.h"
#include "userdata/records/CompanionRecords.h"

namespace config {
class ConfigManager;
struct PetVisualAvailableInfo;
class PetConfig;
}  // namespace config
namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class SceneObject;
}
namespace userdata {
class MainCharacterData;
}
namespace ui {
class LoadModelLogic;
}

namespace features {

// The pet previews other screens place beside a hero model (the hub, hero
// screens, package previews).
struct PetUtilities {
    // Where the pet models and their tables come from.
    struct Sources {
        std::shared_ptr<core::ResourcesLoader> resources;
        std::shared_ptr<config::ConfigManager> configs;
    };
    using PetLoaded = std::function<void(platform::engine::SceneObject& model)>;

    // The pet in the hero's pet slot, when there is one in its inventory.
    static void LoadPetPreview(const Sources& sources, userdata::MainCharacterData& hero,
                               const std::shared_ptr<ui::LoadModelLogic>& loadModelLogic,
                               platform::engine::Vector3 position, platform::engine::Vector3 rotation);
    // The given pet, when one is given.
    static void LoadPetPreview(const Sources& sources, const userdata::PetCollectData* pet,
                               const std::shared_ptr<ui::LoadModelLogic>& loadModelLogic,
                               platform::engine::Vector3 position, platform::engine::Vector3 rotation);
    // The model of the pet's look, loaded from the look's folder and path,
    // placed under the logic's root at the position, playing "Idle", raised
    // by the look's offset and turned by the rotation (Euler angles); the
    // callback, when given, receives it. Without an id, a look or its
    // template nothing is placed.
    static void LoadPetPreview(const Sources& sources, const std::optional<userdata::PetConfigId>& petConfigId,
                               const std::shared_ptr<ui::LoadModelLogic>& loadModelLogic,
                               platform::engine::Vector3 position, platform::engine::Vector3 rotation,
                               PetLoaded callback);

    // The offset a pet look's model is moved by beside a hero: by the look's
    // group, its height left out for a kind that keeps to the ground; none
    // for a look whose kind has no basic row.
    static platform::engine::Vector3 PreviewOffset(const config::PetVisualAvailableInfo& visual,
                                                   const config::PetConfig& pets);
};

}  // namespace features
