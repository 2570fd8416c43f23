/*
 * Fills the front of a card from an item: frame, icon, name and amount. Show first sets sprites
 * chosen from the item alone, then replaces them for equipment and pets when the needed data is
 * there, so a missing table leaves the first sprites in place. The group with the details is
 * switched separately by EnableViewInfo, and Show does not change whether it is visible.
 */
#include "features/shop/ui/ItemInfo3DCoreView.h"

#include <string>

#include "dungeon/ui/TemplateFields.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "dungeon/ui/win/RewardCell.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace parts = platform::ui::parts;
using userdata::ItemType;

void ItemInfo3DCoreView::Link(ItemInfo3DCoreView& view, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields,
                     {{"sp_rarity", &view.sp_rarity}, {"sp_icon", &view.sp_icon}, {"wg_info", &view.wg_info},
                      {"lb_name", &view.lb_name}, {"lb_quantity", &view.lb_quantity}});
}

void ItemInfo3DCoreView::Show(const userdata::ItemInfo& item, const userdata::MainCharacterData* hero,
                              config::ConfigManager* configs) {
    parts::SetSprite(sp_rarity, dungeon::reward_cell::RarityFrameSprite(dungeon::reward_cell::ItemRarity(item)));
    parts::SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(item));
    // An equipment icon is looked up by the hero's group and sub ids, so this branch needs a hero
    // as well; a pet needs only the tables.
    if (item.type == ItemType::Equipment && item.EquipmentConfigId && configs != nullptr && hero != nullptr) {
        Utils::GetEquipmentBgRarity(item.EquipmentConfigId->Rarity, sp_rarity);
        if (const auto looks = configs->GetConfig<config::EquipmentVisualConfig>())
            Utils::GetEquipmentIcon(*looks, hero->groupId, hero->subId, *item.EquipmentConfigId, sp_icon, false);
    } else if (item.type == ItemType::Pet && item.PetConfigId && configs != nullptr) {
        parts::SetSprite(sp_rarity, dungeon::PetRaritySprite(item.PetConfigId->Rarity));
        if (const auto looks = configs->GetConfig<config::PetVisualConfig>()) {
            const std::string icon = dungeon::PetIconSprite(*looks, *item.PetConfigId);
            // An empty name means no look was found, and the icon set at the top stays.
            if (!icon.empty()) parts::SetSprite(sp_icon, icon);
        }
    }
    parts::SetText(lb_name, dungeon::reward_cell::ItemName(item));
    // A rune stack says how many runes it holds; a single piece or pet says nothing.
    const int32_t count = item.type == ItemType::Rune && item.Rune ? item.Rune->count() : 0;
    // Three runes read "x3"; a count of 1 or 0 writes an empty text, which also clears the amount
    // of the item shown before.
    parts::SetText(lb_quantity, count > 1 ? "x" + std::to_string(count) : std::string());
}

void ItemInfo3DCoreView::EnableViewInfo(bool enable) { parts::SetShown(wg_info, enable); }

// Asks the object itself, so no separate flag can drift from it; a missing object counts as not
// shown.
bool ItemInfo3DCoreView::IsViewInfoShown() const {
    const platform::engine::SceneObject* info = wg_info.Get();
    return info != nullptr && info->ActiveSelf();
}

}  // namespace features
