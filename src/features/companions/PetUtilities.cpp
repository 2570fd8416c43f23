/*
 * Prepares what screens show of a pet: skill and shared stat icons, the text of a shared stat, and
 * a posed model for the preview. The three LoadPetPreview overloads form a chain, from the hero's
 * equipped pet to a collected pet to a pet config id, and the last does the work. It looks up the
 * visual and its offset first, then asks for the model template and finishes placing the model in
 * the callback that receives it.
 */
#include "features/companions/PetUtilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "av/localization/LocalizationText.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/fighters/PetData.h"
#include "config/fighters/PetUtilities.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// Used for both kinds of animation, so a model's skeleton or clip set has to name its resting
// animation exactly so.
constexpr const char* kIdle = "Idle";

// A height that counts only for a pet that does not keep to the ground.
float Height(const config::PetBasicStats& row, float height) { return row.clampPositionToGround ? 0.0f : height; }

// The sprite's name set, and its atlas the one of its library that holds
// the name; the atlas it has when none does.
void SetIcon(platform::ui::Sprite& sprite, const std::string& name) {
    if (sprite.library != nullptr)
        if (auto holder = sprite.library->FindHolding(name)) sprite.atlas = std::move(holder);
    sprite.spriteName = name;
}

}  // namespace

void PetUtilities::GetShareStatSkillIcon(userdata::ShareStatType type, platform::ui::Sprite& sprite) {
    std::string name = "icon_stat_" + helpers::EnumToString(type);
    // Icon names are lower case: an enum text of SHARE_ATK gives icon_stat_share_atk. The lambda
    // takes unsigned char because tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    SetIcon(sprite, name);
}

void PetUtilities::GetPetSkillIcon(const config::PetSkillStats& skill, platform::ui::Sprite& sprite) {
    SetIcon(sprite, skill.icon);
}

PetUtilities::ShareStatText PetUtilities::GetShareStatInfo(const userdata::PetShareStat& share, config::PetData& pet,
                                                           const config::PetGenerationConfig* generation) {
    ShareStatText text;
    const config::ShareStatInfo* info = generation ? generation->GetShareStatInfo(share.type) : nullptr;
    // Without a generation table, or without a row for the type, both name and description come
    // back empty.
    if (info == nullptr) return text;
    using userdata::ShareStatType;
    // Attack, defence and health shares are shown as plain amounts, the other types as
    // percentages.
    const bool flat = share.type == ShareStatType::SHARE_ATK || share.type == ShareStatType::SHARE_DEF ||
                      share.type == ShareStatType::SHARE_HP;
    // The stat type only selects number format, multiplier and suffix here, so BONUS_ATK also
    // serves for defence and health.
    const config::StatType shown = flat ? config::StatType::BONUS_ATK : config::StatType::BONUS_ATK_PERCENT;
    const Utils::StatVisual visual = Utils::GetStatOnVisual(shown);
    const double petStat = config::PetUtilities::GetStatValue(share.type, *pet.GetTotalStats());
    const double shareValue = share.value;
    const std::string format = av::LocalizationText::GetString(info->descLocalize, true);
    try {
        // The first argument is the share as a percentage, the second what it yields from the
        // pet's own stat. A share of 0.05 of a stat of 2000 gives 5 and 100, the latter still to
        // be scaled by the visual's multiplier.
        text.desc = fmt::format(fmt::runtime(format),
                                Utils::SubstatValueFormat(config::StatType::BONUS_ATK_PERCENT, shareValue * 100.0),
                                Utils::SubstatValueFormat(shown, petStat * shareValue * visual.multiplier) + visual.suffix);
    } catch (const fmt::format_error& error) {
        core::DLog::LogError(fmt::format("Share stat text '{0}' is no format: {1}", info->descLocalize, error.what()));
        // The pattern comes from localization and is parsed at run time, so a malformed one
        // throws; the raw text is then shown, and the name below is still filled in.
        text.desc = format;
    }
    text.name = av::LocalizationText::GetString(info->nameLocalize, true);
    return text;
}

platform::engine::Vector3 PetUtilities::PreviewOffset(const config::PetVisualAvailableInfo& visual,
                                                      const config::PetConfig& pets) {
    const config::PetBasicStats* row = pets.FindHeroAdvanceStats(visual.groupId, visual.subId);
    // A visual without a stats row gets no offset, yet the pet is still shown at the caller's
    // position.
    if (row == nullptr) return {0.0f, 0.0f, 0.0f};
    // Some groups have their own placement; the others share the default. Height turns to 0 for a
    // ground-bound pet, so group 75014 stands at 0.1 when clamped and at 2.1 otherwise, while
    // 75015 uses 1.6 in both cases.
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
    // A negative collect id means no pet is equipped, and nothing is loaded.
    if (collectId < 0) return;
    userdata::InventoryData* inventory = hero.GetInventoryData();
    // Collected pets are keyed by the decimal text of their id. A missing inventory or entry
    // becomes null, which the next overload ignores.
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
    // Each early return here ends the request silently: no model is placed and the callback is not
    // run.
    if (!petConfigId || !sources.resources || !sources.configs) return;
    const auto visuals = sources.configs->GetConfig<config::PetVisualConfig>();
    const auto pets = sources.configs->GetConfig<config::PetConfig>();
    if (!visuals || !pets) return;
    const config::PetVisualAvailableInfo visual = visuals->GetPetVisualAvailableInfo(petConfigId->visualId);
    if (visual.prefabPath.empty()) return;
    // The final position is worked out before loading, so the lambda carries plain values and
    // needs neither the configs nor the pet when the template arrives.
    const platform::engine::Vector3 placedAt = position + PreviewOffset(visual, *pets);
    // Held weakly so that a pending load does not keep the screen's model logic alive; if it is
    // gone when the template arrives, nothing is placed.
    std::weak_ptr<ui::LoadModelLogic> logic = loadModelLogic;
    ui::Utils::LoadModelTemplate(
        *sources.resources, visual.GetPath(), "pet preview",
        [logic, placedAt, rotation, callback = std::move(callback)](const platform::engine::SceneTemplate& petTemplate) {
            const auto placing = logic.lock();
            if (!placing) return;
            platform::engine::SceneObject* model = ui::Utils::PlaceModel(*placing, petTemplate);
            if (model == nullptr) return;
            // The two animation components are looked up independently, so a model with either,
            // both or neither is accepted.
            if (auto* skeleton = model->GetComponent<platform::anim::SkeletonAnimation>())
                skeleton->State().SetAnimation(0, kIdle, true);
            if (auto* clips = model->GetComponent<platform::anim::ClipAnimation>()) clips->Play(kIdle);
            platform::engine::Transform& transform = model->GetTransform();
            // Set after PlaceModel, so these values replace any local position and rotation the
            // placing gave the model.
            transform.SetLocalPosition(placedAt);
            transform.SetLocalEulerAngles(rotation);
            // Runs last, so the caller receives the model already animated and posed and can still
            // override either.
            if (callback) callback(*model);
        });
}

}  // namespace features
