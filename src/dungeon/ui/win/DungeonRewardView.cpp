/*
 * Fills reward cells and, for equipment, compares the piece with the one the hero wears in the
 * same slot. Both cell types pass through ShowReward for the common parts; DungeonRewardView then
 * adds the badge or the quantity. Its hero must be set before Show for a badge to appear.
 */
#include "dungeon/ui/win/DungeonRewardView.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace {

bool ShowsCountedQuantity(userdata::ItemType type) {
    using userdata::ItemType;
    return type == ItemType::CraftingMaterial || type == ItemType::Rune || type == ItemType::RandomRune ||
           type == ItemType::RandomEquipment || type == ItemType::RandomPet;
}

// The piece the hero wears in the slot of that equipment type; null for an
// empty slot.
const userdata::EquipmentConfigId* Worn(userdata::MainCharacterData& hero, config::EquipmentType type) {
    // Worn equipment is stored in two steps: the slot's name leads to a collect id, and that id,
    // written as text, is the key into the inventory. A negative id counts as an empty slot, and a
    // missing entry at either step also gives null.
    const auto* worn = hero.GetCharacterEquippedEquipmentData();
    const auto* inventory = hero.GetInventoryData();
    if (worn == nullptr || inventory == nullptr) return nullptr;
    const int32_t* collectId = worn->equippedEquipmentData.Find(helpers::EnumToString(type));
    if (collectId == nullptr || *collectId < 0) return nullptr;
    const auto* piece = inventory->equipmentCollectDatas.Find(std::to_string(*collectId));
    return piece ? &piece->configId : nullptr;
}

}  // namespace

// Built once, on the first call: the common cell rows plus the badge. The lambda returns a
// reference so that the handle itself can be filled in.
const std::vector<WidgetBinding<DungeonRewardView>>& DungeonRewardView::WidgetBindings() {
    static const std::vector<WidgetBinding<DungeonRewardView>> table = [] {
        auto rows = RewardCellBindings<DungeonRewardView>();
        rows.push_back({"wg_statDiff", [](DungeonRewardView& view) -> platform::engine::ObjectHandle& {
                            return view.wg_statDiff;
                        }});
        return rows;
    }();
    return table;
}

void DungeonRewardView::Show(const userdata::ItemInfo& itemInfo) {
    Owner().SetActive(true);
    ShowReward(itemInfo);
    // A cell can be shown again with another item, so the old badge goes first; only a real gain
    // brings it back.
    EnableStatDiff(false);
    if (itemInfo.type == userdata::ItemType::Equipment) {
        CheckAndShowStatDiff(itemInfo);
    } else if (ShowsCountedQuantity(itemInfo.type)) {
        platform::ui::parts::SetText(lb_quantity,
                             itemInfo.quantity >= 2 ? helpers::Utils::NumberQuantityFormat(itemInfo.quantity) : "");
    }
}

void DungeonRewardView::Hide() { Owner().SetActive(false); }

void DungeonRewardView::EnableStatDiff(bool enable) { platform::ui::parts::SetShown(wg_statDiff, enable); }

void DungeonRewardView::CheckAndShowStatDiff(const userdata::ItemInfo& itemInfo) {
    if (hero == nullptr || !itemInfo.EquipmentConfigId) return;
    const userdata::EquipmentConfigId& piece = *itemInfo.EquipmentConfigId;
    const userdata::EquipmentConfigId* worn = Worn(*hero, piece.EquipmentType);
    // The worn value loses its fraction before the comparison: 120.7 counts as 120, so a new piece
    // of 125.9 gains 5.9 and the badge reads "+5". An empty slot counts as 0, which makes the
    // piece's whole value the gain.
    const float wornValue = worn ? std::trunc(worn->MainStat.value) : 0.0f;
    const float gain = piece.MainStat.value - wornValue;
    if (gain <= 0.0f) return;
    EnableStatDiff(true);
    platform::engine::SceneObject* badge = wg_statDiff.Get();
    // The number sits on a child of the badge, so it is looked up by name; without it the badge
    // still shows.
    platform::engine::SceneObject* label = badge ? FindControlBelow(*badge, "Label") : nullptr;
    if (label != nullptr) platform::ui::parts::SetText(label->Handle(), fmt::format("+{0}", static_cast<int32_t>(gain)));
}

const std::vector<WidgetBinding<RewardItemView>>& RewardItemView::WidgetBindings() {
    static const std::vector<WidgetBinding<RewardItemView>> table = RewardCellBindings<RewardItemView>();
    return table;
}

void RewardItemView::Show(const userdata::ItemInfo& itemInfo) {
    Owner().SetActive(true);
    ShowReward(itemInfo);
}

void RewardItemView::Hide() { Owner().SetActive(false); }

}  // namespace dungeon
