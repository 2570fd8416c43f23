#include "features/companions/PetUtilities.h"

#include <string>

#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

constexpr const char* kIdle = "Idle";

// A height that counts only for a pet that does not keep to the ground.
float Height(const config::PetBasicStats& row, float height) { return row.clampPositionToGround ? 0.0f : height; }

}  // namespace

platform::engine::Vector3 PetUtilities::PreviewOffset(const config::PetVisualAvailableInfo& visual,
                                                      const config::PetConfig& pets) {
    const config::PetBasicStats* row = pets.FindHeroAdvanceStats(visual.groupId, visual.subId);
    if (row == nullptr) return {0.0f, 0.0f, 0.0f};
    switch (visual.groupId) {
        case 75002: return {1.0f, Height(*row, 1.73f), -3.0f};
        case 75012: return {0.2f, Height(*row, 1.35f), 2.0f};
        case 75014: return {1.0f, Height(*row, 2.0f) + 0.1f, 2.0f};
        case 75015: return {0.6f, 1.6f, 2.0f};
        default: return {1.0f, Height(*row, 2.0f), -3.0f};
    }
}

void PetUtilities::LoadPetPreview(const Sources& sources, userdata::MainCharacterData& hero,
                                  const std::shared_ptr<ui::LoadModelLogic>& loadModelLogic,
                                  platform::engine::Vector3 position, platform::engine::Vector3 rotation) {
    const int32_t collectId = hero.GetPetEquippedData().petCollectId;
    if (collectId < 0) return;
    userdata::InventoryData* inventory = hero.GetInventoryData();
    const userdata::PetCollectData* pet = inventory ? inventory->petCollectDatas.Find(std::to_string(collectId)) : nullptr;
    LoadPetPreview(sources, pet, loadModelLogic, position, rotation);
}

void PetUtilities::LoadPetPreview(const Sources& sources, const userdata::PetCollectData* pet,
                                  const std::shared_ptr<ui::LoadModelLogic>& loadModelLogic,
                                  platform::engine::Vector3 position, platform::engine::Vector3 rotation) {
    if (pet == nullptr) return;
    LoadPetPreview(sources, pet->PetConfigId, loadModelLogic, position, rotation, {});
}

void PetUtilities::LoadPetPreview(const Sources& sources, const std::optional<userdata::PetConfigId>& petConfigId,
                                  const std::shared_ptr<ui::LoadModelLogic>& loadModelLogic,
                                  platform::engine::Vector3 position, platform::engine::Vector3 rotation,
                                  PetLoaded callback) {
    if (!petConfigId || !sources.resources || !sources.configs) return;
    const auto visuals = sources.configs->GetConfig<config::PetVisualConfig>();
    const auto pets = sources.configs->GetConfig<config::PetConfig>();
    if (!visuals || !pets) return;
    const config::PetVisualAvailableInfo visual = visuals->GetPetVisualAvailableInfo(petConfigId->visualId);
    if (visual.prefabPath.empty()) return;
    const platform::engine::Vector3 placedAt = position + PreviewOffset(visual, *pets);
    std::weak_ptr<ui::LoadModelLogic> logic = loadModelLogic;
    ui::Utils::LoadModelTemplate(
        *sources.resources, visual.GetPath(), "pet preview",
        [logic, placedAt, rotation, callback = std::move(callback)](const platform::engine::SceneTemplate& petTemplate) {
            const auto placing = logic.lock();
            if (!placing) return;
            platform::engine::SceneObject* model = ui::Utils::PlaceModel(*placing, petTemplate);
            if (model == nullptr) return;
            if (auto* skeleton = model->GetComponent<platform::anim::SkeletonAnimation>())
                skeleton->State().SetAnimation(0, kIdle, true);
            if (auto* clips = model->GetComponent<platform::anim::ClipAnimation>()) clips->Play(kIdle);
            platform::engine::Transform& transform = model->GetTransform();
            transform.SetLocalPosition(placedAt);
            transform.SetLocalEulerAngles(rotation);
            if (callback) callback(*model);
        });
}

}  // namespace features
