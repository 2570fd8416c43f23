/*
 * Loads a hero template, places a copy under a screen's model root and dresses it for display. The
 * looks are gathered into one HeroLooks, either from a hero through the equipment rules or from a
 * ready-made display look, and both ways then share LoadDressedModel. Loading finishes in a
 * callback, so whatever that callback needs is captured by value, and the screen's logic is held
 * weakly and checked again on arrival. PlaceModel and LoadModelTemplate can also be used by
 * themselves for other previews.
 */
#include "ui/models/ModelReview.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/HeroEquipmentDresserPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/DisplayCharacterInfo.h"
#include "ui/models/LoadModelLogic.h"
#include "userdata/MainCharacterData.h"

namespace ui {

namespace {

using dungeon::CharacterVisualInfo;
using platform::engine::SceneObject;

// A preview is only looked at: its model takes no part in physics and
// catches no taps, so it leaves out the battle model's colliders.
constexpr std::string_view kColliders[] = {"BoxCollider", "SphereCollider", "CapsuleCollider"};

// The looks a hero shows, read when its preview starts loading.
struct HeroLooks {
    // The field order matters: LooksOf for a display look fills this struct by position.
    CharacterVisualInfo weapon, cosmeticWeapon;
    CharacterVisualInfo helmet, cosmeticHelmet;
    CharacterVisualInfo chestArmor, cosmeticChestArmor;
    CharacterVisualInfo wing;
};

// Without rules the looks stay default-constructed and the model is still loaded and placed.
HeroLooks LooksOf(const userdata::MainCharacterData& hero, dungeon::EquipmentVisualRules* rules) {
    HeroLooks looks;
    if (rules == nullptr) return looks;
    dungeon::DefaultEquippedEquipmentVisualInfo visuals(*rules);
    visuals.GetWeaponInfo(hero, looks.weapon, looks.cosmeticWeapon);
    visuals.GetHelmetInfo(hero, looks.helmet, looks.cosmeticHelmet);
    visuals.GetChestArmorInfo(hero, looks.chestArmor, looks.cosmeticChestArmor);
    visuals.GetWingInfo(hero, looks.wing);
    return looks;
}

HeroLooks LooksOf(const app::DisplayCharacterInfo& look) {
    const auto shown = [](const std::optional<CharacterVisualInfo>& slot) { return slot.value_or(CharacterVisualInfo{}); };
    // The values share one type, so a swapped pair would compile and put a look on the wrong part;
    // keep them in the order of the HeroLooks fields.
    return HeroLooks{shown(look.weapon),     shown(look.cosmeticWeapon),     shown(look.helmet), shown(look.cosmeticHelmet),
                     shown(look.chestArmor), shown(look.cosmeticChestArmor), shown(look.cosmeticWing)};
}

// The dresser and the wing action are checked separately, so a model can get its equipment without
// a wing or the reverse.
void Dress(SceneObject& model, const HeroLooks& looks, const ModelDressing& dressing, int32_t groupId, int32_t subId) {
    if (dressing.dresser) {
        dressing.dresser->ReplaceChestArmor(model, groupId, subId, looks.chestArmor, looks.cosmeticChestArmor);
        dressing.dresser->ReplaceHelmet(model, groupId, subId, looks.helmet, looks.cosmeticHelmet);
        dressing.dresser->ReplaceWeapon(model, groupId, subId, looks.weapon, looks.cosmeticWeapon);
    }
    if (dressing.addWing && looks.wing.available)
        dressing.addWing->Act(model, groupId, subId, looks.wing.visualId, looks.wing.Rarity, [] {}, false);
}

}  // namespace

ModelDressing ModelDressing::Of(const platform::inject::InjectionBinder& binder) {
    return ModelDressing{binder.TryGet<dungeon::EquipmentVisualRules>(), binder.TryGet<dungeon::HeroEquipmentDresser>(),
                         binder.TryGet<dungeon::AddWingToCharacterModelAction>()};
}

namespace Utils {

SceneObject* PlaceModel(LoadModelLogic& loadModelLogic, const platform::engine::SceneTemplate& model) {
    SceneObject* root = loadModelLogic.ModelRoot();
    if (root == nullptr) return nullptr;
    // The stripped template is a temporary that lives until this statement ends, long enough for
    // the copy to be made from it; the loaded template is not changed.
    auto made = root->OwnerScene().Instantiate(*model.WithoutComponents(kColliders), root);
    if (!made.Ok()) {
        core::DLog::LogError(fmt::format("The preview model '{0}' cannot be copied: {1}", model.Path(),
                                         made.ErrorMessage()));
        return nullptr;
    }
    SceneObject& placed = *made.Value();
    placed.SetLayer(root->Layer(), true);
    root->SetActive(true);
    // Fitting comes last, so the logic sees the model already under its root, on the right layer
    // and with the root active.
    loadModelLogic.AnchorUIAndModelPosition(placed);
    return &placed;
}

// The pointer in what is captured, not its text, so it must stay valid until the load ends; a
// string literal does.
void LoadModelTemplate(core::ResourcesLoader& resourcesLoader, const std::string& path, const char* what,
                       std::function<void(const platform::engine::SceneTemplate&)> onTemplate) {
    resourcesLoader.Load(core::LoadAssetRequest(
        path,
        [path, what, onTemplate = std::move(onTemplate)](std::shared_ptr<const platform::engine::Asset> asset) {
            // The cast gives null both for an empty asset and for an asset of another kind, and
            // both are logged as no template.
            const auto loaded = std::dynamic_pointer_cast<const platform::engine::SceneTemplate>(asset);
            if (!loaded) {
                core::DLog::LogError(fmt::format("The {0} '{1}' is no template", what, path));
                return;
            }
            // The reference is backed by the shared pointer above for the length of this call; a
            // receiver must not keep it afterwards.
            onTemplate(*loaded);
        },
        [path, what](const std::string& error) {
            core::DLog::LogError(fmt::format("The {0} '{1}' cannot be loaded: {2}", what, path, error));
        }));
}

namespace {

void LoadDressedModel(int32_t groupId, int32_t subId, HeroLooks looks, const ModelDressing& dressing,
                      core::ResourcesLoader& resourcesLoader, ModelLoaded callBack,
                      const std::shared_ptr<LoadModelLogic>& loadModelLogic) {
    // A weak reference, so a pending load does not keep a closed screen's logic alive.
    std::weak_ptr<LoadModelLogic> logic = loadModelLogic;
    LoadModelTemplate(
        resourcesLoader, helpers::Utils::GetCharacterTemplatePath(groupId, subId), "hero preview",
        [logic, looks, dressing, groupId, subId,
         callBack = std::move(callBack)](const platform::engine::SceneTemplate& heroTemplate) {
            // The lock keeps the logic alive through placing, dressing and the callback.
            const auto placing = logic.lock();
            if (!placing) return;
            SceneObject* model = PlaceModel(*placing, heroTemplate);
            if (model == nullptr) return;
            // Dressing runs before the callback, so the caller receives a model that is already
            // dressed.
            Dress(*model, looks, dressing, groupId, subId);
            if (callBack) callBack(*model);
        });
}

}  // namespace

// The ids and looks are copied out before the load starts, so the hero is not touched when the
// template arrives, and later equipment changes do not show.
void LoadModelReview(const userdata::MainCharacterData& hero, const ModelDressing& dressing,
                     core::ResourcesLoader& resourcesLoader, ModelLoaded callBack,
                     const std::shared_ptr<LoadModelLogic>& loadModelLogic) {
    LoadDressedModel(hero.groupId, hero.subId, LooksOf(hero, dressing.rules.get()), dressing, resourcesLoader,
                     std::move(callBack), loadModelLogic);
}

// The equipment rules in the dressing play no part here, since the look already names its visuals.
void LoadModelReview(int32_t groupId, int32_t subId, const app::DisplayCharacterInfo& look,
                     const ModelDressing& dressing, core::ResourcesLoader& resourcesLoader, ModelLoaded callBack,
                     const std::shared_ptr<LoadModelLogic>& loadModelLogic) {
    LoadDressedModel(groupId, subId, LooksOf(look), dressing, resourcesLoader, std::move(callBack), loadModelLogic);
}

void ClearModel(SceneObject& root) {
    // Runs from the last child to the first (2, 1, 0 for three), so the indices still to visit
    // stay valid even if a destroyed child leaves the list at once.
    for (int i = root.ChildCount() - 1; i >= 0; --i) SceneObject::Destroy(*root.GetChild(i));
}

}  // namespace Utils

}  // namespace ui
