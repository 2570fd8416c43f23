/*
 * Finds, loads and attaches or hands over the templates of a hero's cosmetic wing and cosmetic
 * weapon. Both loaders get a template path from LookPath, pass it to the resources loader and go
 * on in its callbacks, so whatever those need is captured by value and neither touches its action
 * object. The wing ends up as a child of a model joint, while the weapon's template goes to the
 * caller, who puts it to use. BindCosmeticLookLoaders gives both loaders and the equipment dresser
 * the same resources loader and the same table function, which is asked again for each look.
 */
#include "dungeon/looks/CosmeticLookLoaders.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "av/effects/ModelEffectEditor.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/looks/HeroEquipmentDresser.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

constexpr int32_t kTurnedWingGroup = 3;

// A group outside 2 to 4, such as 0 or 7, falls back to "spine_01" instead of failing, so an unfit
// model shows only through the joint message Act logs.
const char* WingJoint(int32_t groupId) { return groupId >= 2 && groupId <= 4 ? "Chest_M" : "spine_01"; }

// The template path of a look of the table; empty when the table has none.
std::string LookPath(const EquipmentVisualTable& visuals, config::EquipmentType type, int32_t visualId,
                     int32_t groupId, int32_t subId, int32_t rarity) {
    // The shared pointer keeps the table alive through the lookup. An unset function counts as
    // having no table.
    const std::shared_ptr<const config::EquipmentVisualConfig> table = visuals ? visuals() : nullptr;
    config::EquipmentVisualAvailableInfo look;
    if (!table || !table->GetEquipmentVisualInfo(type, visualId, look)) return {};
    return look.GetVisualPath(groupId, subId, static_cast<config::Rarity>(rarity));
}

// The wing becomes a child of the joint, so the local values set here are relative to it. When
// instantiation fails nothing is attached, and the caller still reports completion.
void AttachWing(SceneObject& joint, const SceneTemplate& wing, int32_t groupId, bool inBattle) {
    auto made = joint.OwnerScene().Instantiate(wing, &joint);
    if (!made.Ok() || made.Value() == nullptr) return;
    SceneObject& instance = *made.Value();
    instance.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    const bool turned = groupId == kTurnedWingGroup && !inBattle;
    instance.GetTransform().SetLocalEulerAngles(turned ? platform::engine::Vector3{30.0f, 5.0f, 0.0f}
                                                       : platform::engine::Vector3{0.0f, 0.0f, 0.0f});
    // Position and angles are overwritten above, but the scale is taken from the template's root,
    // so the size set there is kept.
    instance.GetTransform().SetLocalScale(wing.Root().scale);
    instance.SetLayer(joint.Layer(), true);
    if (!inBattle) return;
    const auto* effects = instance.GetComponent<av::ModelEffectEditor>();
    if (effects == nullptr) return;
    // A listed name the wing lacks is skipped. The destroyed check stops an object from being
    // destroyed twice, for example when a name is listed twice.
    for (const std::string& name : effects->fxShowOff)
        if (SceneObject* showOff = instance.FindDeepChild(name); showOff && !showOff->IsDestroyed())
            SceneObject::Destroy(*showOff);
}

}  // namespace

void AssetAddWingToCharacterModelAction::Act(SceneObject& model, int32_t groupId, int32_t subId, int32_t visualId,
                                             int32_t rarity, std::function<void()> done, bool inBattle) {
    // Each exit and both load callbacks go through this wrapper, so a caller may pass an empty
    // function.
    const auto finish = [done = std::move(done)] {
        if (done) done();
    };
    // Looked up before loading, so that a model without the joint costs no load.
    SceneObject* joint = model.FindDeepChild(WingJoint(groupId));
    if (joint == nullptr) {
        core::DLog::Log(fmt::format("Cannot find joint '{0}' to add wing", WingJoint(groupId)));
        finish();
        return;
    }
    const std::string path = LookPath(visuals, config::EquipmentType::COSMETIC_WING, visualId, groupId, subId, rarity);
    if (path.empty()) {
        finish();
        return;
    }
    // The model may be destroyed while the asset loads, so the callback keeps a handle and
    // resolves it on arrival instead of holding a pointer.
    const platform::engine::ObjectHandle jointHandle = joint->Handle();
    loader->Load(core::LoadAssetRequest(
        path,
        [jointHandle, groupId, inBattle, finish](std::shared_ptr<const platform::engine::Asset> asset) {
            SceneObject* target = jointHandle.Get();
            // An asset of another kind casts to null and is not attached, yet completion is still
            // reported. Attaching comes before finish, so the caller's function finds the wing
            // already on the model.
            const auto wing = std::dynamic_pointer_cast<const SceneTemplate>(asset);
            if (target != nullptr && !target->IsDestroyed() && wing) AttachWing(*target, *wing, groupId, inBattle);
            finish();
        },
        [path, finish](const std::string& error) {
            core::DLog::LogError(fmt::format("Cannot load wing '{0}': {1}", path, error));
            finish();
        }));
}

void AssetCosmeticWeaponPrefabLoadingOperation::Act(OnLoadCompleted onLoadCompleted, int32_t groupId, int32_t subId,
                                                    const CharacterVisualInfo& cosmeticWeapon) {
    if (!cosmeticWeapon.available) {
        onLoadCompleted(false, nullptr, "");
        return;
    }
    std::string path;
    // Only the path lookup is guarded. A missing look is thrown here so that it is reported the
    // same way as an error raised by the table, through the catch below.
    try {
        path = LookPath(visuals, config::EquipmentType::COSMETIC_WEAPON, cosmeticWeapon.visualId, groupId, subId,
                        cosmeticWeapon.Rarity);
        if (path.empty())
            throw core::InvalidOperationError(
                fmt::format("No cosmetic weapon look of visual id {0}", cosmeticWeapon.visualId));
    } catch (const std::exception& error) {
        onLoadCompleted(false, nullptr, core::DescribeException(error));
        return;
    }
    core::DLog::Log(fmt::format("{0} {1} {2}", cosmeticWeapon.visualId, cosmeticWeapon.Rarity, path));
    // Both load callbacks share this one function object, so whichever runs first uses it up for
    // the other as well.
    auto completed = std::make_shared<OnLoadCompleted>(std::move(onLoadCompleted));
    const auto once = [completed](bool success, std::shared_ptr<const SceneTemplate> weapon, const std::string& error) {
        if (!*completed) return;
        // Moved to a local and cleared before the call, because a moved-from function need not be
        // empty. A second completion, even one arriving from inside the call, then finds nothing
        // to run.
        const OnLoadCompleted call = std::move(*completed);
        *completed = nullptr;
        call(success, std::move(weapon), error);
    };
    loader->Load(core::LoadAssetRequest(
        path,
        [once](std::shared_ptr<const platform::engine::Asset> asset) {
            // An asset that is not a template still counts as success, so the receiver has to
            // check the pointer as well as the flag.
            once(true, std::dynamic_pointer_cast<const SceneTemplate>(asset), "");
        },
        [once, path](const std::string& error) {
            once(false, nullptr, fmt::format("Cannot load cosmetic weapon prefab for path '{0}', error '{1}'", path, error));
        }));
}

void BindCosmeticLookLoaders(platform::inject::InjectionBinder& binder,
                             std::function<std::shared_ptr<config::ConfigManager>()> configs) {
    const EquipmentVisualTable visuals = [configs = std::move(configs)]() -> std::shared_ptr<const config::EquipmentVisualConfig> {
        const std::shared_ptr<config::ConfigManager> tables = configs ? configs() : nullptr;
        return tables ? tables->GetConfig<config::EquipmentVisualConfig>() : nullptr;
    };
    // Fetched once and shared by the three objects below, so a resources loader bound later does
    // not reach them.
    const std::shared_ptr<core::ResourcesLoader> loader = binder.Get<core::ResourcesLoader>();
    binder.Bind<CosmeticWeaponPrefabLoadingOperation>().ToValue(
        std::make_shared<AssetCosmeticWeaponPrefabLoadingOperation>(visuals, loader));
    binder.Bind<AddWingToCharacterModelAction>().ToValue(std::make_shared<AssetAddWingToCharacterModelAction>(visuals, loader));
    binder.Bind<HeroEquipmentDresser>().ToValue(std::make_shared<AssetHeroEquipmentDresser>(visuals, loader));
}

}  // namespace dungeon
