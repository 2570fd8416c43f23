#include "features/devtools/scenes/PvpTestEquipmentView.h"

#include <fmt/format.h>

#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace features {
namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

}  // namespace

void PvpTestEquipmentView::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_add, [this] { OnCreate.Raise(type); });
    platform::ui::parts::OnClick(btn_remove, [this] { Remove(); });
    platform::ui::parts::OnClick(sp_rarity, [this] {
        if (equipmentCollectData) OnShowInfo.Raise(*equipmentCollectData);
    });
}

void PvpTestEquipmentView::Init(SlotSelect slot) {
    type = slot;
    UnEquip();
}

void PvpTestEquipmentView::Equip(const PvpTestItem& item, userdata::MainCharacterData& record) {
    equipmentCollectData = item;
    mainCharacterData = &record;
    SetShown(lb_tier, true);
    SetShown(lb_enhance, true);
    SetShown(wg_tier, true);
    SetShown(lb_rarity, true);
    SetText(lb_tier, helpers::EnumToString(item.Tier()));
    SetText(lb_enhance, fmt::format("+{0}", item.EnhanceLevel()));
    SetText(lb_rarity, helpers::EnumToString(item.Rarity()));
}

void PvpTestEquipmentView::UnEquip() {
    if (Owner().ActiveSelf()) {
        equipmentCollectData.reset();
        SetShown(lb_tier, false);
        SetShown(lb_enhance, false);
        SetShown(wg_tier, false);
        SetText(lb_rarity, helpers::EnumToString(type));
    }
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
        worn.UnEquipEquipment(piece.configId.EquipmentType, EquipmentTypeExtension::SlotTypeOf(type));
    }
    Rewmove.Raise();
}

}  // namespace features
