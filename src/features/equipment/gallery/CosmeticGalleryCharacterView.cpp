/*
 * Shows the hero in the cosmetic looks being tried on and lets the player switch each look, reset
 * them or start a trial battle in them. The try-on state lives in the shared object returned by
 * GalleryTryOn, not in these views. Clicks write to that state, and a listener registered on awake
 * refreshes the slots and rebuilds the preview model. Show has to run first, because it fetches
 * the hero that both the preview and the trial need.
 */
#include "features/equipment/gallery/CosmeticGalleryCharacterView.h"

#include "config/registry/ConfigManager.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/modes/trial/TrialModeLogics.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/companions/PetUtilities.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/CosmeticGalleryPopupDataManager.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::EquipmentType;
using dungeon::CharacterVisualInfo;

namespace {

// The hero's own looks for the plain slots and the gallery's tried-on looks
// for the cosmetic ones: what the preview wears.
class TriedOnLooks final : public dungeon::EquipmentVisualRules {
public:
    // The wrapped rules may be null; the plain slots and the pet then leave the caller's output as
    // it was.
    explicit TriedOnLooks(std::shared_ptr<dungeon::EquipmentVisualRules> worn) : worn(std::move(worn)) {}

    void GetEquipmentVisualInfo(const userdata::MainCharacterData& hero, EquipmentType equipmentType,
                                bool checkEnableVisual, CharacterVisualInfo& info) override {
        // For cosmetic types neither the hero nor checkEnableVisual is consulted: the gallery's
        // own switch has already been applied by GetCharacterVisualInfo.
        if (config::EquipmentTypeMethods::IsCosmetic(equipmentType)) {
            info = CosmeticGalleryCharacterView::GetCharacterVisualInfo(equipmentType);
            return;
        }
        if (worn) worn->GetEquipmentVisualInfo(hero, equipmentType, checkEnableVisual, info);
    }
    void GetEquippedPet(const userdata::MainCharacterData& hero, dungeon::PetCollectVisualData& pet) override {
        if (worn) worn->GetEquippedPet(hero, pet);
    }

private:
    std::shared_ptr<dungeon::EquipmentVisualRules> worn;
};

}  // namespace

void CosmeticGalleryEquipmentSlotView::OnViewAwake() {
    links.Resolve(Owner());
    // Both switches are wired but hidden here, since the slot's side is not known until Init. Init
    // picks one of them and EnableChangeVisual shows it.
    parts::SetShown(sp_changeVisualEnableLeft, false);
    parts::SetShown(sp_changeVisualEnableRight, false);
    parts::OnClick(sp_changeVisualEnableLeft, [this] { ClickEnableVisual(); });
    parts::OnClick(sp_changeVisualEnableRight, [this] { ClickEnableVisual(); });
}

void CosmeticGalleryEquipmentSlotView::ClickEnableVisual() {
    // The type is read at the time of the click, so listeners get the one set by Init although the
    // buttons were wired earlier.
    for (const OnClickEnableVisual& action : onClickEnableVisual)
        if (action) action(type);
}

// Has to run before EnableChangeVisual or any redraw, which work on the switch chosen here. The
// type is set before UnEquip because the empty-slot icon depends on it.
void CosmeticGalleryEquipmentSlotView::Init(EquipmentType slotType, bool isLeft) {
    type = slotType;
    currentBtnChangeVisual = isLeft ? sp_changeVisualEnableRight : sp_changeVisualEnableLeft;
    UnEquip();
}

void CosmeticGalleryEquipmentSlotView::Show(const std::optional<config::EquipmentVisualAvailableInfo>& look) {
    if (!look) {
        UnEquip();
        return;
    }
    const config::Rarity rarity = look->MaxRarity();
    Utils::GetEquipmentBgRarity(rarity, sp_quality);
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    // Icons are chosen by the hero's group and sub id; with no current hero the pair 0, 0 is used.
    parts::SetSprite(sp_icon, hero ? look->GetIcon(hero->groupId, hero->subId) : look->GetIcon(0, 0));
    UpdateBtnEnableVisual();
}

void CosmeticGalleryEquipmentSlotView::UnEquip() {
    // An inactive slot keeps its last picture, also when Show is called without a look. Nothing is
    // redrawn until a later call finds the slot active.
    if (!Owner().ActiveInHierarchy()) return;
    Utils::GetEquipmentBgRarity(config::Rarity::DAMAGED, sp_quality);
    Utils::GetEquipmentSlotIconDefault(type, sp_icon);
    UpdateBtnEnableVisual();
}

void CosmeticGalleryEquipmentSlotView::Disable() { Owner().SetActive(false); }
void CosmeticGalleryEquipmentSlotView::EnableChangeVisual() { parts::SetShown(currentBtnChangeVisual, true); }
void CosmeticGalleryEquipmentSlotView::DisableChangeVisual() { parts::SetShown(currentBtnChangeVisual, false); }

void CosmeticGalleryEquipmentSlotView::UpdateBtnEnableVisual() {
    const auto tryOn = GalleryTryOn();
    // With no try-on state the switch is drawn as off.
    if (tryOn && tryOn->IsEnableVisual(type))
        EnableVisual();
    else
        DisableVisual();
}

void CosmeticGalleryEquipmentSlotView::EnableVisual() { parts::SetSprite(currentBtnChangeVisual, kEnabledVisual); }
void CosmeticGalleryEquipmentSlotView::DisableVisual() { parts::SetSprite(currentBtnChangeVisual, kDisabledVisual); }

std::array<EquipmentType, 6> CosmeticGalleryCharacterView::CosmeticTypes() {
    return {EquipmentType::COSMETIC_HELMET, EquipmentType::COSMETIC_WEAPON, EquipmentType::COSMETIC_CHEST_ARMOR,
            EquipmentType::COSMETIC_WING,   EquipmentType::UNDIFINED,       EquipmentType::UNDIFINED};
}

// Unregisters the listener even if the view goes away without OnViewDestroy having been called.
// Running it twice does no harm, because the first run sets changeListener to 0.
CosmeticGalleryCharacterView::~CosmeticGalleryCharacterView() { OnViewDestroy(); }

void CosmeticGalleryCharacterView::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto types = CosmeticTypes();
    // Stops at the shorter of the two lists, so a layout with fewer anchors than types simply gets
    // fewer slots.
    for (std::size_t i = 0; i < slot.size() && i < types.size(); ++i) {
        platform::engine::SceneObject* anchor = slot[i].Get();
        platform::engine::SceneObject* made =
            anchor ? MakeTemplateUnder(binder, CosmeticGalleryEquipmentSlotView::kTemplatePath, *anchor) : nullptr;
        auto* view = made ? made->GetComponent<CosmeticGalleryEquipmentSlotView>() : nullptr;
        if (view == nullptr) continue;
        // Stored before the type is checked, so Slots() also holds the disabled views.
        // UpdateCosmeticSlot passes over them by their active flag.
        cosmeticSlotViews.push_back(view);
        if (types[i] == EquipmentType::UNDIFINED) {
            view->Disable();
            continue;
        }
        // Even anchors are on the left: helmet (0) and chest armor (2) get their switch on the
        // right, weapon (1) and wing (3) on the left.
        view->Init(types[i], i % 2 == 0);
        view->ListenOnClickEnableVisual([this](EquipmentType type) { OnClickBtnEnableVisual(type); });
        view->EnableChangeVisual();
    }
    // The callback captures this view, so the id is kept for unregistering it in OnViewDestroy. An
    // id of 0 means nothing is registered.
    if (const auto tryOn = GalleryTryOn()) changeListener = tryOn->ListenOnChangeCosmetic([this] { UpdateCosmeticSlot(); });
    parts::OnClick(reset, [this] { Reset(); });
    parts::OnClick(test, [this] { Test(); });
}

void CosmeticGalleryCharacterView::OnViewDestroy() {
    if (const auto tryOn = GalleryTryOn(); tryOn && changeListener != 0) tryOn->UnListenOnChangeCosmetic(changeListener);
    changeListener = 0;
}

// The preview is dropped whenever the view is disabled; Show or the next try-on change builds it
// again.
void CosmeticGalleryCharacterView::OnDisable() { ClearModel(); }

void CosmeticGalleryCharacterView::Show() {
    // Fetched anew on each Show and not owned. While it is null the preview stays empty and Test
    // does nothing.
    mainCharacterData = CurrentHero(RegisteredContext());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // The handle member has the same name as the component type, so the type must be written with
    // its namespace here.
    auto* stats = parts::ComponentOf<features::CharacterSimpleStatView>(CharacterSimpleStatView);
    if (mainCharacterData != nullptr && stats != nullptr && binder != nullptr) stats->UpdateData(*mainCharacterData, *binder);
    UpdateCosmeticSlot();
}

void CosmeticGalleryCharacterView::UpdateCosmeticSlot() {
    const auto tryOn = GalleryTryOn();
    for (CosmeticGalleryEquipmentSlotView* view : cosmeticSlotViews) {
        // Checks the slot's own flag rather than the hierarchy, which leaves out just the slots
        // switched off themselves, such as the UNDIFINED ones.
        if (!view->Owner().ActiveSelf()) continue;
        view->Show(tryOn ? tryOn->GetEquipmentInfo(view->type) : std::nullopt);
    }
    ShowModelPreview();
}

void CosmeticGalleryCharacterView::OnClickBtnEnableVisual(EquipmentType equipmentType) {
    // Only flips the flag in the try-on state. The slot's icon and the model are redrawn by
    // UpdateCosmeticSlot, not from here.
    if (const auto tryOn = GalleryTryOn()) tryOn->SetEnableVisual(equipmentType, !tryOn->IsEnableVisual(equipmentType));
}

CharacterVisualInfo CosmeticGalleryCharacterView::GetDefaultVisualInfo(const userdata::MainCharacterData& hero,
                                                                       EquipmentType equipmentType) const {
    CharacterVisualInfo info;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // Without a binder or bound rules the default-constructed info is returned, so callers need no
    // null check.
    const auto rules = binder ? binder->TryGet<dungeon::EquipmentVisualRules>() : nullptr;
    if (rules) rules->GetEquipmentVisualInfo(hero, equipmentType, true, info);
    return info;
}

// Static, with its data taken from the shared try-on state, so that TriedOnLooks can call it
// without having a view.
CharacterVisualInfo CosmeticGalleryCharacterView::GetCharacterVisualInfo(EquipmentType equipmentType) {
    const auto tryOn = GalleryTryOn();
    const std::optional<config::EquipmentVisualAvailableInfo> look =
        tryOn ? tryOn->GetEquipmentInfo(equipmentType) : std::nullopt;
    // A look can only have come from a non-null tryOn, which is why tryOn is used here without a
    // check of its own.
    if (look && tryOn->IsEnableVisual(equipmentType))
        return CharacterVisualInfo{look->visualId, static_cast<int32_t>(look->MaxRarity()), true};
    return CharacterVisualInfo{0, static_cast<int32_t>(config::Rarity::COMMON), false};
}

dungeon::CosmeticTestData CosmeticGalleryCharacterView::GetCosmeticTestData(const userdata::MainCharacterData& hero) const {
    dungeon::CosmeticTestData data;
    // Weapon, helmet and armor each pair the worn look with the tried-on one. The wing has no
    // plain counterpart here and gets the tried-on look alone.
    data.SetWeapon(GetDefaultVisualInfo(hero, EquipmentType::WEAPON), GetCharacterVisualInfo(EquipmentType::COSMETIC_WEAPON))
        .SetHelmet(GetDefaultVisualInfo(hero, EquipmentType::HELMET), GetCharacterVisualInfo(EquipmentType::COSMETIC_HELMET))
        .SetArmor(GetDefaultVisualInfo(hero, EquipmentType::CHEST_ARMOR),
                  GetCharacterVisualInfo(EquipmentType::COSMETIC_CHEST_ARMOR))
        .SetWing(GetCharacterVisualInfo(EquipmentType::COSMETIC_WING));
    return data;
}

void CosmeticGalleryCharacterView::ShowModelPreview() {
    // Cleared before the checks, so a preview that cannot be built leaves an empty root instead of
    // the previous model.
    ClearModel();
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    if (mainCharacterData == nullptr || !resources || modelRoot.Get() == nullptr || !Owner().ActiveInHierarchy()) return;
    // Must exist before LoadModelReview is called, which receives it, and before the callback
    // below, which passes the same member on for the pet.
    model = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
    ui::ModelDressing dressing = ui::ModelDressing::Of(*binder);
    // The wrapper is built from the old rules before the assignment replaces them. It therefore
    // holds the hero's own rules for plain slots and the pet, and answers for cosmetic types
    // itself.
    dressing.rules = std::make_shared<TriedOnLooks>(dressing.rules);
    const PetUtilities::Sources pets{resources, binder->TryGet<config::ConfigManager>()};
    ui::Utils::LoadModelReview(
        *mainCharacterData, dressing, *resources,
        [this, pets](platform::engine::SceneObject& loaded) {
            if (mainCharacterData == nullptr) return;
            // The pet preview is given the loaded hero model's local position and angles, so it
            // can only be requested once that model exists.
            const platform::engine::Transform& placed = loaded.GetTransform();
            PetUtilities::LoadPetPreview(pets, *mainCharacterData, model, placed.LocalPosition(), placed.LocalEulerAngles());
        },
        model);
}

void CosmeticGalleryCharacterView::ClearModel() {
    model.reset();
    // The root handle may no longer resolve, for instance while the scene is being torn down, so
    // the objects under it are cleared only if it does.
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
}

void CosmeticGalleryCharacterView::Reset() {
    if (const auto tryOn = GalleryTryOn()) tryOn->ResetEquipment();
}

void CosmeticGalleryCharacterView::Test() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr || mainCharacterData == nullptr) return;
    const auto heroes = binder->TryGet<dungeon::HeroInventory>();
    const dungeon::TrialModeLogic::Services trial{binder->TryGet<dungeon::GameStaticData>().get(),
                                                  binder->TryGet<dungeon::EquipmentVisualRules>().get()};
    // The looks are gathered at the moment of the press, so the battle gets the gallery's current
    // state, with switched-off cosmetics passed as visual 0.
    DispatchFrom<dungeon::LoadDungeonSignal>(
        binder, std::make_shared<dungeon::CosmeticTestModeLogic>(GetCosmeticTestData(*mainCharacterData), true, trial, heroes),
        dungeon::BattleSeed{});
}

}  // namespace features
