/*
 * Loads the hero preview into its container and makes up the look of a hero that is not owned.
 * Both UpdateModel overloads clear the old preview, create a fresh load logic and start a load;
 * once the model arrives, their callback has Place position it and start its animation. The pet of
 * an owned hero follows after that, at the model's position. The generator works apart from the
 * view and keeps its last picked bundle for the whole process.
 */
#include "features/heroroster/CharacterModelView.h"

#include <fmt/format.h>

#include <exception>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/PetUtilities.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

app::DisplayCharacterInfo GenerateDefaultCharacterInfo::Generate(int32_t groupId, int32_t subId,
                                                                 config::ConfigManager& configs) {
    app::DisplayCharacterInfo look;
    const auto selection = configs.GetConfig<config::CharacterSelectionConfig>();
    const config::CharacterInitData* demo = selection ? selection->GetCharacterInitDemoData(groupId, subId) : nullptr;
    // A hero without demo bundles gets the plain look, and the bundle remembered from an earlier
    // preview stays as it was.
    if (demo == nullptr || demo->productIdsFromShopBundle.empty()) {
        core::DLog::LogError(fmt::format("Hero {0}_{1} has no demo bundle: its preview wears nothing", groupId, subId));
        return look;
    }
    const auto& bundles = demo->productIdsFromShopBundle;
    // The list is not empty here. The index relies on RandomRange leaving out its upper bound:
    // with three bundles it must be 0, 1 or 2.
    selectedSetItemId = bundles[static_cast<std::size_t>(
        helpers::Utils::RandomRange(0, static_cast<int32_t>(bundles.size())))];
    const auto shop = configs.GetConfig<config::ShopConfig>();
    if (!shop) return look;
    std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator;
    for (const config::BundlePackageRewardInfo* reward : shop->GetBundlePackageRewardInfos(selectedSetItemId)) {
        if (reward->GetItemType() != userdata::ItemType::RandomEquipment) continue;
        try {
            // Made when the first random equipment needs it and reused for the rest. It is created
            // inside the try, so a failure is logged for that reward and the next reward tries
            // again.
            if (!generator) generator = config::GenerateEquipmentLogic(configs, groupId);
            // A reward value the random-equipment table does not know is passed over without a log
            // entry.
            if (generator->RandomEquipmentConfig().FindRandomEquipment(reward->rewardValue) == nullptr)
                continue;
            // Taken by reference, so that the draws advance the engine's own generator; it serves
            // for both random arguments.
            auto& random = platform::engine::EngineRandom();
            const userdata::EquipmentConfigId piece =
                generator->Generate(reward->rewardValue, nullptr, nullptr, random, random);
            look.UpdateInfo(piece.EquipmentType, {piece.visualId, static_cast<int32_t>(piece.Rarity), true});
        } catch (const std::exception& failure) {
            // Caught for each reward, so one piece that fails does not cost the hero the others in
            // the bundle.
            core::DLog::LogError(fmt::format("The preview of hero {0}_{1} leaves out random equipment {2}: {3}", groupId,
                                             subId, reward->rewardValue, failure.what()));
        }
    }
    return look;
}

void CharacterModelView::OnViewAwake() { links.Resolve(Owner()); }

// Afterwards Model() and StartAnimation() both return null until Place runs for the next model. A
// missing container is allowed.
void CharacterModelView::Clear() {
    logic.reset();
    model = {};
    startAnimation = nullptr;
    if (platform::engine::SceneObject* container = root.Get()) ui::Utils::ClearModel(*container);
}

void CharacterModelView::Place(platform::engine::SceneObject& loaded, bool isNewCharCreate) {
    model = loaded.Handle();
    loaded.GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
    // Set even if the model turns out not to have this animation, so StartAnimation() tells what
    // was asked for, not what plays.
    startAnimation = isNewCharCreate ? kVictory : kIdleRelax;
    // On a skeleton the victory plays once, while the idle repeats.
    const bool loop = !isNewCharCreate;
    // The skeleton's data is asked first; a skeleton without the animation is left in the state it
    // loaded with.
    if (auto* skeleton = loaded.GetComponent<platform::anim::SkeletonAnimation>();
        skeleton && skeleton->Data().FindAnimation(startAnimation))
        skeleton->State().SetAnimation(0, startAnimation, loop);
    if (auto* clips = loaded.GetComponent<platform::anim::ClipAnimation>()) clips->Play(startAnimation);
}

void CharacterModelView::UpdateModel(userdata::MainCharacterData& hero, bool isNewCharCreate) {
    Clear();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    // Comes after Clear, so without a loader or a container the old preview is gone and nothing
    // replaces it. Past this line the binder is known to be set, since the resources came from it.
    if (!resources || root.Get() == nullptr) return;
    logic = std::make_shared<ui::DefaultLoadModelLogic>(root);
    const PetUtilities::Sources pets{resources, binder->TryGet<config::ConfigManager>()};
    // The callback holds this view and the hero by address, so both must still exist when the
    // model arrives.
    ui::Utils::LoadModelReview(
        hero, ui::ModelDressing::Of(*binder), *resources,
        [this, pets, isNewCharCreate, hero = &hero](platform::engine::SceneObject& loaded) {
            // Place comes first because the pet is positioned from the model's local position,
            // which Place sets.
            Place(loaded, isNewCharCreate);
            const platform::engine::Transform& placed = loaded.GetTransform();
            PetUtilities::LoadPetPreview(pets, *hero, logic, placed.LocalPosition(),
                                         Owner().GetTransform().LocalEulerAngles());
        },
        logic);
}

// Loads no pet. The callback may be empty; it runs after Place, so it receives a model already in
// position, and it is not called when this returns early.
void CharacterModelView::UpdateModel(int32_t groupId, int32_t subId, const app::DisplayCharacterInfo& look,
                                     bool isNewCharCreate, Loaded callback) {
    Clear();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    if (!resources || root.Get() == nullptr) return;
    logic = std::make_shared<ui::DefaultLoadModelLogic>(root);
    ui::Utils::LoadModelReview(
        groupId, subId, look, ui::ModelDressing::Of(*binder), *resources,
        [this, isNewCharCreate, callback = std::move(callback)](platform::engine::SceneObject& loaded) {
            Place(loaded, isNewCharCreate);
            if (callback) callback(loaded);
        },
        logic);
}

void RegisterCharacterModelComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("CharacterModelView",
                      [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
                          auto& view = o.AddComponent<CharacterModelView>();
                          dungeon::LinkAll(view.links, f, {{"root", &view.root}});
                      });
}

}  // namespace features
