/*
 * Previews a package on a dressed hero model, with slots for equipment and cosmetics and one of
 * two pet layouts. Awake builds the slot views once; each Show makes one roll, stores it in roll
 * and has the slots, the pets and the model read from it, so that all three agree. The looks of
 * that roll also go to the play state. The model may arrive later through a callback, so old
 * models and their loader are dropped before a new roll is shown.
 */
#include "features/shop/previews/BundlePackageOneProductEquipmentContainer.h"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "av/effects/ParticleRenderquere.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/PetUtilities.h"
#include "features/shop/PackagePlayTestData.h"
#include "features/shop/previews/OneProductSlotViews.h"
#include "features/shop/ui/TestPackageEquipment.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/DisplayCharacterInfo.h"
#include "services/state/PlayState.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// One view of the template in every child of the parent, in order.
template <class View>
std::vector<View*> SlotViewsUnder(const platform::inject::InjectionBinder& binder, std::string_view path,
                                  const platform::engine::ObjectHandle& parent) {
    std::vector<View*> views;
    platform::engine::SceneObject* slots = parent.Get();
    if (slots == nullptr) return views;
    // The new view goes under the slot and not under the parent, so the child count does not grow
    // during the loop. The order of the children matters, because Init gives each view its slot
    // type by position.
    for (int i = 0; i < slots->ChildCount(); ++i)
        if (platform::engine::SceneObject* slot = slots->GetChild(i))
            views.push_back(&InstantiateViewUnder<View>(binder, path, *slot));
    return views;
}

void ShowSlot(OneProductEquipmentView& view, const OneProductPicks& picks, const userdata::MainCharacterData* hero,
              config::ConfigManager* configs) {
    // A type that is absent from the picks and a type present with an empty pick are treated
    // alike: the slot is emptied, which also removes what an earlier roll put there.
    const auto picked = picks.find(view.type);
    if (picked != picks.end() && picked->second)
        view.Show(*picked->second, hero, configs);
    else
        view.UnEquip();
}

}  // namespace

void BundlePackageOneProductEquipmentContainer::Link(BundlePackageOneProductEquipmentContainer& view,
                                                     const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields,
                     {{"equipmentContainer", &view.equipmentContainer}, {"cosmeticContainer", &view.cosmeticContainer},
                      {"petsContainer", &view.petsContainer}, {"petContainer", &view.petContainer},
                      {"modelRoot", &view.modelRoot}});
}

void BundlePackageOneProductEquipmentContainer::OnViewAwake() {
    links.Resolve(Owner());
    // The rolls are fetched outside the try block and before Init, so they are there even when
    // making the slots fails.
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder()) rolls = OneProductPreviewRolls::Of(*binder);
    try {
        Init();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The package preview cannot make its slots: {0}", failure.what()));
    }
}

void BundlePackageOneProductEquipmentContainer::Init() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (binder == nullptr) return;
    equipmentViews = SlotViewsUnder<OneProductEquipmentView>(*binder, OneProductEquipmentView::kTemplatePath,
                                                             equipmentContainer);
    // Bounded by both the views and the type table, so a template with more or fewer children than
    // the table has entries does not read past either. Views beyond the table keep their default
    // type.
    for (std::size_t i = 0; i < equipmentViews.size() && i < std::size(kOneProductEquipmentSlots); ++i)
        equipmentViews[i]->type = kOneProductEquipmentSlots[i];
    cosmeticView = SlotViewsUnder<OneProductEquipmentView>(*binder, OneProductEquipmentView::kTemplatePath,
                                                           cosmeticContainer);
    for (std::size_t i = 0; i < cosmeticView.size() && i < std::size(kOneProductCosmeticSlots); ++i)
        cosmeticView[i]->type = kOneProductCosmeticSlots[i];
    // Unlike the other containers, this one holds a single view directly and not one per child.
    // petView stays null if the container is unresolved.
    if (platform::engine::SceneObject* single = petContainer.Get())
        petView = &InstantiateViewUnder<OneProductPetView>(*binder, OneProductPetView::kTemplatePath, *single);
    petViews = SlotViewsUnder<OneProductPetView>(*binder, OneProductPetView::kTemplatePath, petsContainer);
    // Starts in the single-pet layout; ShowPets chooses again for each roll.
    SetFourPetLayout(false);
}

void BundlePackageOneProductEquipmentContainer::Show(const std::vector<userdata::ItemInfo>& itemInfos) {
    // Must come first: it lets go of the previous loader and empties the model root before
    // LoadModels fills it again.
    ClearModels();
    // The one place where the preview is rolled. The steps below only read the result, and a
    // second roll there could show a model that differs from the slots.
    roll = RollOneProductPreview(itemInfos, rolls, core::Service::Get<PackagePlayTestData>().get());
    if (const auto playState = app::PlayState())
        if (const auto& looks = playState->CurrentBundlePackageRewardVisualInfo) RecordPreviewedLooks(roll, *looks);
    ShowSlots();
    ShowPets();
    LoadModels();
}

void BundlePackageOneProductEquipmentContainer::ShowSlots() {
    const WorldMapScreenServices services = WorldMapScreenServices::Of(*this);
    const userdata::MainCharacterData* hero = services.Hero();
    const auto configs = services.Configs();
    for (OneProductEquipmentView* view : equipmentViews) ShowSlot(*view, roll.equipment, hero, configs.get());
    for (OneProductEquipmentView* view : cosmeticView) ShowSlot(*view, roll.cosmetic, hero, configs.get());
}

void BundlePackageOneProductEquipmentContainer::ShowPets() {
    const auto configs = WorldMapScreenServices::Of(*this).Configs();
    // Set on each Show in both directions, since the roll before may have used the other layout.
    SetFourPetLayout(roll.ShowsFourPets());
    if (roll.ShowsFourPets()) {
        // Stops at the shorter of the two lists, then returns so that the hidden single view is
        // left alone.
        for (std::size_t i = 0; i < petViews.size() && i < roll.pets.size(); ++i) petViews[i]->Show(*roll.pets[i], configs.get());
        return;
    }
    if (petView == nullptr) return;
    if (roll.MyPetPick)
        petView->Show(*roll.MyPetPick, configs.get());
    else
        petView->UnEquip();
}

void BundlePackageOneProductEquipmentContainer::SetFourPetLayout(bool on) {
    // The slots under the pets and cosmetics containers are switched one by one, while the
    // containers themselves stay untouched. The four pets and the cosmetic slots exclude each
    // other: on shows the pets and hides the cosmetics and the single pet, off does the reverse.
    if (platform::engine::SceneObject* pets = petsContainer.Get())
        for (int i = 0; i < pets->ChildCount(); ++i) pets->GetChild(i)->SetActive(on);
    if (platform::engine::SceneObject* cosmetics = cosmeticContainer.Get())
        for (int i = 0; i < cosmetics->ChildCount(); ++i) cosmetics->GetChild(i)->SetActive(!on);
    if (platform::engine::SceneObject* single = petContainer.Get()) single->SetActive(!on);
}

void BundlePackageOneProductEquipmentContainer::LoadModels() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const WorldMapScreenServices services = WorldMapScreenServices::Of(*this);
    const userdata::MainCharacterData* hero = services.Hero();
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    // The model is optional: without a hero, a resource loader or a root, or while this view is
    // inactive in the hierarchy, only the slots and pets are shown.
    if (hero == nullptr || !resources || modelRoot.Get() == nullptr || !Owner().ActiveInHierarchy()) return;
    ui::ModelDressing dressing = ui::ModelDressing::Of(*binder);
    app::DisplayCharacterInfo look;
    // Starts from the hero's own look, so types the package does not contain keep what the hero
    // wears. Without rules the look starts out default-constructed.
    if (dressing.rules) look = app::DisplayCharacterInfo(*hero, *dressing.rules);
    // The picks are laid over that look, equipment first and cosmetics after it; empty picks
    // change nothing.
    for (const OneProductPicks* slots : {&roll.equipment, &roll.cosmetic})
        for (const auto& [type, picked] : *slots)
            if (picked) look.UpdateInfo(type, TestPackageEquipment::GetCharacterVisualInfo(picked->EquipmentConfigId));
    model = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
    const PetUtilities::Sources pets{resources, services.Configs()};
    std::optional<userdata::PetConfigId> pet;
    // The pet's id is copied here, so the callback does not depend on roll, which another Show may
    // have replaced by the time the model is loaded.
    if (roll.MyPetPick) pet = roll.MyPetPick->PetConfigId;
    // The callback holds the loader only weakly, so it does not keep it alive by itself. It also
    // captures no pointer to this view.
    std::weak_ptr<ui::LoadModelLogic> loading = model;
    ui::Utils::LoadModelReview(
        hero->groupId, hero->subId, look, dressing, *resources,
        [loading, pets, pet](platform::engine::SceneObject& loaded) {
            // If the loader is gone when the model arrives, that load is stale and neither pet nor
            // component is added.
            const auto logic = loading.lock();
            if (!logic) return;
            if (pet) {
                // The pet is placed from the local position and angles of the loaded model, which
                // are known only once it exists.
                const platform::engine::Transform& placed = loaded.GetTransform();
                PetUtilities::LoadPetPreview(pets, pet, logic, placed.LocalPosition(), placed.LocalEulerAngles(), {});
            }
            loaded.AddComponent<av::ParticleRenderquere>().extra = 0;
        },
        model);
}

void BundlePackageOneProductEquipmentContainer::ClearModels() {
    // The loader is released before the root is emptied, so this view no longer holds the old load
    // when its models go.
    model.reset();
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
}

}  // namespace features
