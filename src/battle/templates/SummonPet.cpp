/*
 * Summons a pet in two stages, split by the loading of its model. Execute looks up the visual row
 * and Summon requests the model, with a copy of this object held by the callback. OnTemplateLoaded
 * then finds the owner again, instantiates the model, computes the pet's stats and position, and
 * has the template manager create the entity. Last, the pet is registered with its owner and
 * turned. Failures while loading or building are logged and end the summon.
 */
#include "battle/templates/SummonPet.h"

#include <fmt/format.h>

#include <exception>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/BaseMonsterTemplate.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/PetListComponent.h"
#include "config/fighters/PetData.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"

namespace battle {

// Only the owner's id is kept, not the reference, because the entity may be removed while the
// model loads.
SummonPet::SummonPet(std::optional<userdata::PetCollectData> petData, std::string group,
                     core::ResourcesLoader& resourcesLoader, std::shared_ptr<config::ConfigManager> configManager,
                     const core::Entity& main, const core::BlackBoard& dungeonBlackBoard, platform::engine::Scene& scene)
    : petData(std::move(petData)),
      group(std::move(group)),
      resourcesLoader(&resourcesLoader),
      configManager(std::move(configManager)),
      mainId(main.Id()),
      dungeonBlackBoard(&dungeonBlackBoard),
      scene(&scene) {}

void SummonPet::Execute() {
    if (const auto petInfo = GetPetInfo()) Summon(*petInfo);
}

std::optional<config::PetVisualAvailableInfo> SummonPet::GetPetInfo() const {
    if (!petData || !configManager) return std::nullopt;
    const auto visuals = configManager->GetConfig<config::PetVisualConfig>();
    if (!visuals) return std::nullopt;
    config::PetVisualAvailableInfo info = visuals->GetPetVisualAvailableInfo(petData->PetConfigId.visualId);
    // Both the path GetPath gives and the row's prefabPath must be filled in; one empty value is
    // enough to summon nothing.
    if (info.GetPath().empty() || info.prefabPath.empty()) return std::nullopt;
    return info;
}

// Set equipment and onPetSpawned before this call: the callback carries a copy of the summon taken
// here, and later changes to this object do not reach it.
void SummonPet::Summon(const config::PetVisualAvailableInfo& petInfo) {
    const std::string path = petInfo.GetPath();
    // A copy of the summon waits for the model: this one may be gone by then.
    resourcesLoader->Load(core::LoadAssetRequest(
        path,
        [summon = *this, petInfo](std::shared_ptr<const platform::engine::Asset> asset) mutable {
            // A null asset also casts to null, so it is reported in the same way as an asset of
            // another kind.
            const auto* petTemplate = dynamic_cast<const platform::engine::SceneTemplate*>(asset.get());
            if (!petTemplate) {
                core::DLog::LogError(fmt::format("Pet model '{0}' cannot be loaded: it is no template", petInfo.GetPath()));
                return;
            }
            try {
                summon.OnTemplateLoaded(*petTemplate, petInfo);
            } catch (const std::exception& error) {
                // Exceptions are stopped here so that they do not travel into the loader that runs
                // the callback.
                core::DLog::LogException(error);
            }
        },
        [path](const std::string& error) {
            core::DLog::LogError(fmt::format("Pet model '{0}' cannot be loaded: {1}", path, error));
        }));
}

void SummonPet::OnTemplateLoaded(const platform::engine::SceneTemplate& petTemplate,
                                 const config::PetVisualAvailableInfo& petInfo) {
    core::Entity* owner = Owner();
    auto* manager = dungeonBlackBoard->GetEntry<EntityTemplateManager*>(DungeonBlackBoardName::ENTITY_TEMPLATE);
    // This stands before the instantiation, so a missing owner or manager leaves no stray model in
    // the scene.
    if (!owner || !manager || !petData) return;
    platform::engine::SceneObject& model =
        BaseMonsterTemplate::InstantiateFromTemplate(*dungeonBlackBoard, *scene, petTemplate);
    if (auto* skeleton = model.GetComponent<platform::anim::SkeletonAnimation>()) skeleton->flipX = true;

    auto pet = std::make_shared<config::PetData>(petInfo.groupId, petInfo.subId, 1, *petData, configManager);
    // Equipment has to be in place before GetTotalStats, or the abilities passed to the build
    // would lack it.
    pet->SetEquipment(equipment);
    std::shared_ptr<const config::EntityAbilities> abilities = pet->GetTotalStats();
    BaseHeroTemplateArgs arguments(pet, abilities, Pos(*pet), model, HpBarType::NONE);
    // PetTemplate::GetGroup answers with this value, so it must be set before CreatePet for the
    // pet to join its owner's group.
    arguments.groupOverride = owner->Group();
    core::Entity* petEntity = nullptr;
    try {
        petEntity = &manager->CreatePet(arguments);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        // A failed build stops here, so the owner never lists a pet that does not exist and
        // onPetSpawned is not called.
        return;
    }

    if (auto* pets = owner->GetComponent<PetListComponent>()) {
        pets->AddPetData(*petData);
        pets->AddPetEntity(petEntity->Id());
    }
    // The listener runs before the pet is turned, and also for an owner without a mediator.
    if (onPetSpawned) onPetSpawned(*owner);
    const auto* ownerMediator = owner->GetComponent<CharacterMediatorComponent>();
    if (!ownerMediator) return;
    const Direction facing = ownerMediator->Direction();
    // The mediator and the movement component are each told the direction, so that the way the pet
    // is shown and the way it moves agree.
    if (auto* mediator = petEntity->GetComponent<CharacterMediatorComponent>()) mediator->UpdateDirection(facing);
    if (auto* movement = petEntity->GetComponent<MovementComponent>()) movement->UpdateDirection(facing);
}

// With the head at x = 10 and a direction value of -1, the pet stands at x = 10 - 1.5 = 8.5.
// Without a head pivot the offset starts from x = 0, and without an owner x stays 0.
platform::engine::Vector3 SummonPet::Pos(config::AbsHeroData& heroData) const {
    platform::engine::Vector3 position{};
    if (core::Entity* owner = Owner()) {
        const auto* caching = owner->GetComponent<CachingComponent>();
        const platform::engine::SceneObject* head = caching ? caching->GetHeadPivot() : nullptr;
        if (head) position = head->GetTransform().Position();
        const auto* mediator = owner->GetComponent<CharacterMediatorComponent>();
        const float direction = mediator ? static_cast<float>(mediator->Direction()) : 1.0f;
        position.x += direction * kDistanceInFront;
    }
    // The head's height is replaced, not added to: y is 2.3, or 1.6 for the low-flying group,
    // however tall the owner is.
    position.y = heroData.GroupId() == kLowFlyingPetGroup ? kLowFlyingHeight : kHeight;
    // Clamping comes last because it needs the finished position, and its result replaces the
    // height chosen above.
    const auto basic = heroData.GetHeroBasicStats();
    if (basic && basic->clampPositionToGround) return BattleUtils::ClampPositionToGround(*dungeonBlackBoard, position);
    return position;
}

// Null when the blackboard has no entity world or the world gives no entity for the id; callers
// must check on each use.
core::Entity* SummonPet::Owner() const {
    auto* world = dungeonBlackBoard->GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD);
    return world ? world->GetEntity(mainId) : nullptr;
}

}  // namespace battle
