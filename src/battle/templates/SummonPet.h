#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/pets/PetVisualConfig.h"
#include "platform/engine/Vector3.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {
class AbsHeroData;
class ConfigManager;
}  // namespace config

namespace core {
class BlackBoard;
class Entity;
class ResourcesLoader;
}  // namespace core

namespace platform::engine {
class Scene;
class SceneTemplate;
}  // namespace platform::engine

namespace battle {

// Brings a hero's equipped pet into the battle beside it: loads the pet's
// model, builds the pet through the entity template manager (blackboard
// ENTITY_TEMPLATE) in front of the owner's head, lists it with the owner
// and turns it the owner's way. The owner is looked up again by id when the
// model arrives, so an owner gone by then gets no pet.
class SummonPet {
public:
    // Pets of this group float lower.
    static constexpr int32_t kLowFlyingPetGroup = 75015;
    static constexpr float kDistanceInFront = 1.5f;
    static constexpr float kHeight = 2.3f;
    static constexpr float kLowFlyingHeight = 1.6f;

    // Everything but petData outlives the summon's load.
    SummonPet(std::optional<userdata::PetCollectData> petData, std::string group,
              core::ResourcesLoader& resourcesLoader, std::shared_ptr<config::ConfigManager> configManager,
              const core::Entity& main, const core::BlackBoard& dungeonBlackBoard, platform::engine::Scene& scene);

    // Summons the pet when there is one with a model.
    void Execute();

    // Told the owner once its pet is built and listed with it.
    std::function<void(core::Entity& owner)> onPetSpawned;
    // What the pet wears: its stats in the battle include them.
    std::vector<userdata::EquipmentCollectData> equipment;
    // The visual row of the pet; none without a pet, or when the row has no
    // model path.
    std::optional<config::PetVisualAvailableInfo> GetPetInfo() const;
    // Loads the model; a model that cannot be loaded is logged ("Pet model
    // '<path>' cannot be loaded: <error>") and nothing is summoned, as is a
    // pet whose build fails once the model is there.
    void Summon(const config::PetVisualAvailableInfo& petInfo);
    void OnTemplateLoaded(const platform::engine::SceneTemplate& petTemplate,
                          const config::PetVisualAvailableInfo& petInfo);
    // kDistanceInFront ahead of the owner's head, at kHeight (the low-flying
    // group at kLowFlyingHeight); held to the ground when the pet's basic
    // stats say so.
    platform::engine::Vector3 Pos(config::AbsHeroData& heroData) const;

private:
    core::Entity* Owner() const;

    std::optional<userdata::PetCollectData> petData;
    std::string group;
    core::ResourcesLoader* resourcesLoader;
    std::shared_ptr<config::ConfigManager> configManager;
    int32_t mainId;
    const core::BlackBoard* dungeonBlackBoard;
    platform::engine::Scene* scene;
};

}  // namespace battle
