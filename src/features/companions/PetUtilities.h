#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Vector3.h"
#include "userdata/records/CompanionRecords.h"

namespace config {
class ConfigManager;
class PetData;
class PetGenerationConfig;
struct PetSkillStats;
struct PetVisualAvailableInfo;
class PetConfig;
}  // namespace config
namespace platform::ui {
class Sprite;
}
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

    // The share stat's icon, "icon_stat_" and the share kind's name in lower
    // case, from the icon atlas that holds it.
    static void GetShareStatSkillIcon(userdata::ShareStatType type, platform::ui::Sprite& sprite);
    // The pet skill's icon, from the skill icon atlas that holds it.
    static void GetPetSkillIcon(const config::PetSkillStats& skill, platform::ui::Sprite& sprite);

    // What a share stat gives the hero, as its tooltip says it.
    struct ShareStatText {
        std::string desc = "Undifined";
        std::string name = "Undifined";
    };
    // The description formats {0} as the share in percent and {1} as what the
    // share of the pet's stat adds to the hero's, shown as a flat stat for
    // attack, defence and health and as a percentage for the others; a
    // share kind without an info row stays "Undifined".
    static ShareStatText GetShareStatInfo(const userdata::PetShareStat& share, config::PetData& pet,
                                          const config::PetGenerationConfig* generation);
};

}  // namespace features
