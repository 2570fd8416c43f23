/*
 * Draws one pet on top of the worn-slot base class and hands taps on to listeners. Equip keeps its
 * own copy of the pet and fills the labels and icons from it, and a tap later passes that copy to
 * the callbacks. Registration links the widgets and reads the template's lock flag, which Init
 * then preserves.
 */
#include "features/companions/pets/PetSlotView.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/InventoryTools.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

namespace parts = platform::ui::parts;

void PetSlotView::Init() {
    // The template alone locks a pet slot.
    const bool lockedByTemplate = isLock;
    EquipmentSlotView::Init(config::EquipmentType::UNDIFINED, true);
    // Put back last, so the template's value holds whatever the base Init does to the flag.
    isLock = lockedByTemplate;
}

void PetSlotView::Equip(const userdata::PetCollectData& pet, userdata::MainCharacterData* hero,
                        config::ConfigManager* configs) {
    petCollectData = pet;
    mainCharacterData = hero;
    ActiveText(true);
    InventoryTools::ShowPetInSlot(configs, pet, lb_tier, lb_rarity, lb_enhance, sp_rarity, sp_icon);
    // Both calls are given lb_enhance, so this one, running second, has the last word on that
    // label.
    InventoryTools::ShowAwakenLevel(configs, pet, lb_enhance, awakenLevelView);
    // Without a hero the lock icon is hidden; otherwise the hero's lock data decides by collect
    // id.
    parts::SetShown(icon_lock, hero != nullptr && hero->GetItemLockData().IsLockedPet(pet.collectID));
}

void PetSlotView::UnEquip() {
    EquipmentSlotView::UnEquip();
    if (!Owner().ActiveInHierarchy()) return;
    petCollectData.reset();
    Utils::GetPetSlotIconDefault(sp_icon);
}

void PetSlotView::OnClickObject() {
    if (TellIfLocked()) return;
    // Callbacks run in the order they were added; an empty one is skipped because calling it would
    // throw.
    for (const OnClickPet& callback : onClickPet)
        if (callback) callback(petCollectData);
}

void RegisterPetSlotComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("PetSlotView", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& slot = o.AddComponent<PetSlotView>();
        dungeon::LinkAll(slot.links, f,
                         {{"lb_tier", &slot.lb_tier}, {"lb_rarity", &slot.lb_rarity}, {"lb_enhance", &slot.lb_enhance},
                          {"wg_tier", &slot.wg_tier}, {"sp_rarity", &slot.sp_rarity}, {"sp_icon", &slot.sp_icon},
                          {"icon_lock", &slot.icon_lock},
                          {"sp_changeVisualEnableRight", &slot.sp_changeVisualEnableRight}});
        slot.isLock = f.Bool("isLock", false);
    });
}

}  // namespace features
