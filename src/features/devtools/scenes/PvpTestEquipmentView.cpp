/*
 * Fills one slot of the hero editor with an item or the empty look, and turns taps on it into
 * events. Prepare has to run before the slot is filled, since it resolves the handles; Init then
 * sets the kind that the empty look and the removal depend on. Equip keeps a copy of the item but
 * only the address of the record, and Remove later edits that same record, leaving it to the
 * listeners of Rewmove to refresh the slot.
 */
#include "features/devtools/scenes/PvpTestEquipmentView.h"

#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/InventoryTools.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace features {
namespace {

using platform::ui::parts::SetShown;

}  // namespace

void PvpTestEquipmentView::Prepare() {
    // Awake calls this too, so the flag keeps a view that was prepared early from binding its
    // controls a second time.
    if (prepared_) return;
    prepared_ = true;
    links.Resolve(Owner());
    // The kind is read at the tap, not at the binding, so Init may set it afterwards.
    platform::ui::parts::OnClick(btn_add, [this] { OnCreate.Raise(type); });
    platform::ui::parts::OnClick(btn_remove, [this] { Remove(); });
    platform::ui::parts::OnClick(sp_rarity, [this] {
        if (equipmentCollectData) OnShowInfo.Raise(*equipmentCollectData);
    });
}

void PvpTestEquipmentView::Init(SlotSelect slot) {
    // Set before emptying, because UnEquip picks the default icon by the kind.
    type = slot;
    UnEquip();
}

void PvpTestEquipmentView::Equip(const PvpTestItem& item, userdata::MainCharacterData& record) {
    equipmentCollectData = item;
    mainCharacterData = &record;
    SetShown(lb_tier, true);
    SetShown(lb_enhance, true);
    SetShown(wg_tier, true);
    SetShown(lb_rarity, false);
    // The item must hold a pet or a piece; if it held both, the pet would be shown.
    if (item.IsPet()) {
        InventoryTools::ShowPetInSlot(configs.get(), *item.pet, lb_tier, lb_rarity, lb_enhance, sp_rarity, sp_icon);
        InventoryTools::ShowAwakenLevel(configs.get(), *item.pet, lb_enhance, awakenBadge);
        EquipmentInventoryItemView::DisableRune(tableRune);
        EquipmentInventoryItemView::DisableSkillIcon(sp_passiveSkill);
    } else {
        InventoryTools::ShowEquipmentInInventory(configs.get(), &record, *item.equipment, {}, lb_tier, lb_rarity, lb_enhance,
                                                 sp_rarity, sp_icon, false);
        InventoryTools::ShowAwakenLevel(configs.get(), *item.equipment, lb_enhance, awakenBadge);
        EquipmentInventoryItemView::UpdateRune(*item.equipment, tableRune);
        EquipmentInventoryItemView::PassiveSkillIcon(configs.get(), *item.equipment, sp_passiveSkill);
    }
}

void PvpTestEquipmentView::UnEquip() {
    // Only an active view drops its item and returns to the empty look; one switched off by
    // Disable keeps both and loses just its rune and skill icons and its badge.
    if (Owner().ActiveSelf()) {
        equipmentCollectData.reset();
        SetShown(lb_tier, false);
        SetShown(lb_enhance, false);
        SetShown(wg_tier, false);
        Utils::GetEquipmentBgRarity(config::Rarity::DAMAGED, sp_rarity);
        if (type == SlotSelect::PET) Utils::GetPetSlotIconDefault(sp_icon);
        else if (type != SlotSelect::UNDIFINED) Utils::GetEquipmentSlotIconDefault(EquipmentTypeExtension::ToEquipmentType(type), sp_icon);
    }
    EquipmentInventoryItemView::DisableRune(tableRune);
    EquipmentInventoryItemView::DisableSkillIcon(sp_passiveSkill);
    if (awakenBadge != nullptr) awakenBadge->Hide();
}

void PvpTestEquipmentView::Disable() { Owner().SetActive(false); }

void PvpTestEquipmentView::Remove() {
    if (!equipmentCollectData || mainCharacterData == nullptr) return;
    userdata::MainCharacterData& record = *mainCharacterData;
    userdata::InventoryData* inventory = record.GetInventoryData();
    if (inventory == nullptr) return;
    if (equipmentCollectData->IsPet()) {
        inventory->RemovePet(equipmentCollectData->CollectId());
        record.GetPetEquippedData().UnEquipPet();
    } else {
        const userdata::EquipmentCollectData& piece = *equipmentCollectData->equipment;
        userdata::CharacterEquippedEquipmentData& worn = *record.GetCharacterEquippedEquipmentData();
        inventory->RemoveEquipment(piece.collectID, record.GetItemLockData(), worn);
        // The type comes from the piece and the slot from this view's own kind.
        worn.UnEquipEquipment(piece.configId.EquipmentType, EquipmentTypeExtension::SlotTypeOf(type));
    }
    Rewmove.Raise();
}

}  // namespace features
