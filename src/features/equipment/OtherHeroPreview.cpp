/*
 * Builds and fills the views that show a hero's equipment, pet and model. The Make functions
 * create slot views from templates under the screen's anchors; FillSlots and FillPetSlot then
 * write a hero's items into them and can run again for another hero. LoadModel brings in the
 * hero's model and, once that is there, its pet. PreviewPiece and PreviewPet open the details of
 * one item by dispatching a signal. Most lookups may come back null, and the step concerned is
 * then skipped.
 */
#include "features/equipment/OtherHeroPreview.h"

#include <string>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/companions/PetUtilities.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "platform/ui/TouchArea.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace features::other_hero {

namespace {

// Gives null when the anchor is empty, the template cannot be made or the made object has no Slot
// component.
template <class Slot>
Slot* MakePreviewSlot(const platform::inject::InjectionBinder& binder, const char* path, const platform::engine::ObjectHandle& anchor,
                      bool takesTaps) {
    platform::engine::SceneObject* holder = anchor.Get();
    platform::engine::SceneObject* made = holder ? MakeTemplateUnder(&binder, path, *holder) : nullptr;
    Slot* slot = made ? made->GetComponent<Slot>() : nullptr;
    if (slot == nullptr) return nullptr;
    // A slot with no tap handler has its touch area switched off, so it does not react to taps.
    if (!takesTaps)
        if (auto* touch = made->GetComponent<platform::ui::TouchArea>()) touch->SetEnabled(false);
    return slot;
}

}  // namespace

// A deep clone, so later changes to the hero do not reach the copy. Shared ownership lets
// LoadModel's callback keep it alive until the model arrives.
std::shared_ptr<userdata::MainCharacterData> ShownCopy(const userdata::MainCharacterData& hero) {
    return std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(hero));
}

std::vector<EquipmentSlotView*> MakeSlots(const platform::inject::InjectionBinder& binder,
                                          const std::vector<platform::engine::ObjectHandle>& anchors, const SlotTap& onTap) {
    std::vector<EquipmentSlotView*> slots;
    // Anchors pair with kSlotOrder by position and the shorter list sets the count: 4 anchors give
    // slots for the first 4 types only.
    for (std::size_t i = 0; i < anchors.size() && i < kSlotOrder.size(); ++i) {
        EquipmentSlotView* slot = MakePreviewSlot<EquipmentSlotView>(binder, EquipmentSlotView::kTemplatePath, anchors[i], bool(onTap));
        // A slot that cannot be made is left out, so the result may be shorter than the anchors
        // and its indices may not match theirs. Types are taken by i, so the later slots still get
        // their own.
        if (slot == nullptr) continue;
        // The flag is true for anchors 0, 2 and 4 and false for 1, 3 and 5, so an anchor's
        // position decides it as well as the type.
        slot->Init(kSlotOrder[i], i % 2 == 0);
        if (onTap) slot->ListenOnClick(onTap);
        slots.push_back(slot);
    }
    return slots;
}

std::vector<AncientSlotView*> MakeAncientSlots(const platform::inject::InjectionBinder& binder,
                                               const std::vector<platform::engine::ObjectHandle>& anchors, const SlotTap& onTap) {
    std::vector<AncientSlotView*> slots;
    const auto slotTypes = config::AncientUtils::AncientSlotTypes();
    for (std::size_t i = 0; i < anchors.size() && i < slotTypes.size(); ++i) {
        AncientSlotView* slot = MakePreviewSlot<AncientSlotView>(binder, AncientSlotView::kAncientTemplatePath, anchors[i], bool(onTap));
        if (slot == nullptr) continue;
        // Relic slots all share the type ANCIENT; the slot type tells them apart, and FillSlots
        // finds their pieces by it.
        slot->Init(config::EquipmentType::ANCIENT, true, slotTypes[i]);
        if (onTap) slot->ListenOnClick(onTap);
        slots.push_back(slot);
    }
    return slots;
}

// Repeats the steps of MakePreviewSlot because the reward view is mapped onto the made object by
// MapClassValue instead of being fetched as a component.
dungeon::DungeonRewardView* MakePetSlot(const platform::inject::InjectionBinder& binder, const platform::engine::ObjectHandle& anchor,
                                        bool takesTaps) {
    platform::engine::SceneObject* holder = anchor.Get();
    platform::engine::SceneObject* made =
        holder ? MakeTemplateUnder(&binder, dungeon::DungeonWinRewardContainer::kItemTemplatePath, *holder) : nullptr;
    if (made == nullptr) return nullptr;
    if (!takesTaps)
        if (auto* touch = made->GetComponent<platform::ui::TouchArea>()) touch->SetEnabled(false);
    return &dungeon::InventoryTools::MapClassValue<dungeon::DungeonRewardView>(*made);
}

void FillSlots(const platform::inject::InjectionBinder& binder, userdata::MainCharacterData& hero,
               const std::vector<EquipmentSlotView*>& slots, const std::vector<AncientSlotView*>& ancients) {
    // Held for the whole function, since the views are handed the raw pointer; that pointer is
    // null when no ConfigManager is bound.
    const auto configs = binder.TryGet<config::ConfigManager>();
    // A slot without a piece is cleared explicitly, so refilling the views for another hero leaves
    // nothing of the previous one.
    const auto fill = [&](EquipmentSlotView& view, const userdata::EquipmentCollectData* piece) {
        if (piece != nullptr)
            view.Equip(*piece, &hero, configs.get(), false);
        else
            view.UnEquip();
    };
    // Ordinary slots are looked up by their equipment type in the DEFAULT slot, relic slots by
    // their own slot type under ANCIENT.
    for (EquipmentSlotView* view : slots)
        fill(*view, config::EquipmentTools::GetEquipmentEquippedInSlot(hero, view->type, config::SlotType::DEFAULT));
    for (AncientSlotView* view : ancients)
        fill(*view, config::EquipmentTools::GetEquipmentEquippedInSlot(hero, config::EquipmentType::ANCIENT, view->slotType));
}

// The pointer leads into the hero's inventory, so it is good only while the hero lives and keeps
// that pet. It is null for a negative id, a missing inventory or an id the inventory lacks.
const userdata::PetCollectData* EquippedPet(userdata::MainCharacterData& hero) {
    const int32_t collectId = hero.GetPetEquippedData().GetPetCollectId();
    userdata::InventoryData* inventory = hero.GetInventoryData();
    return collectId >= 0 && inventory ? inventory->petCollectDatas.Find(std::to_string(collectId)) : nullptr;
}

void FillPetSlot(dungeon::DungeonRewardView* slot, userdata::MainCharacterData& hero) {
    // MakePetSlot can return null, and its result may be passed here unchecked.
    if (slot == nullptr) return;
    if (const userdata::PetCollectData* pet = EquippedPet(hero))
        slot->Show(userdata::ItemInfo(pet->PetConfigId));
    else
        slot->Hide();
}

void LoadModel(const platform::inject::InjectionBinder& binder, const std::shared_ptr<userdata::MainCharacterData>& hero,
               const std::shared_ptr<ui::LoadModelLogic>& logic, platform::engine::Vector3 petRotation,
               std::function<void(platform::engine::SceneObject&)> placed) {
    const auto resources = binder.TryGet<core::ResourcesLoader>();
    // On this exit nothing is loaded and placed is not called.
    if (!hero || !resources || !logic) return;
    const PetUtilities::Sources pets{resources, binder.TryGet<config::ConfigManager>()};
    // The logic is also passed to the loader along with the callback, so the callback holds it
    // only weakly: a strong reference could keep the logic alive and load a pet for a view that is
    // gone.
    const std::weak_ptr<ui::LoadModelLogic> weakLogic = logic;
    // The callback captures the shared hero, not a pet pointer, so the pet is looked up when the
    // model arrives and the hero is sure to exist then.
    ui::Utils::LoadModelReview(
        *hero, ui::ModelDressing::Of(binder), *resources,
        [hero, pets, weakLogic, petRotation, placed = std::move(placed)](platform::engine::SceneObject& model) {
            // Runs before the pet is loaded because it may move the model, and the pet preview is
            // given the model's local position as it stands afterwards.
            if (placed) placed(model);
            const auto alive = weakLogic.lock();
            if (alive) PetUtilities::LoadPetPreview(pets, EquippedPet(*hero), alive, model.GetTransform().LocalPosition(), petRotation);
        },
        logic);
}

namespace {

void ShowPreview(const platform::inject::InjectionBinder& binder, std::shared_ptr<const IItem> item, const userdata::MainCharacterData* hero) {
    const auto show = binder.TryGet<ShowEquipmentPreviewPopupSignal>();
    if (!show) return;
    ShowEquipmentPreviewParameter preview;
    preview.item = std::move(item);
    // Empty functions instead of unset ones: calling an unset std::function throws, while these
    // simply do nothing.
    preview.onClickOk = [] {};
    preview.onClickClose = [] {};
    // Only the pointer is handed over, so the hero must live for as long as the popup reads it.
    preview.MainCharacterData = hero;
    show->Dispatch(std::move(preview));
}

}  // namespace

void PreviewPiece(const platform::inject::InjectionBinder& binder, const userdata::EquipmentCollectData* piece,
                  userdata::MainCharacterData* hero) {
    // Without a piece the signal is still dispatched, with a null item; PreviewPet differs in
    // dispatching nothing when there is no pet.
    ShowPreview(binder, piece != nullptr ? std::make_shared<EquipmentItem>(*piece) : nullptr, hero);
}

void PreviewPet(const platform::inject::InjectionBinder& binder, userdata::MainCharacterData* hero) {
    // Accepts a null hero, which is treated like a hero without a pet.
    const userdata::PetCollectData* pet = hero != nullptr ? EquippedPet(*hero) : nullptr;
    if (pet != nullptr) ShowPreview(binder, std::make_shared<PetItem>(*pet), hero);
}

}  // namespace features::other_hero
