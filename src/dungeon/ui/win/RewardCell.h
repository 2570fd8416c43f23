#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
struct ItemInfo;
}

namespace dungeon {

// The parts of one reward cell made from the generic item template.
struct RewardCellParts {
    static constexpr std::size_t kSkillIcons = 3;

    platform::engine::ObjectHandle sp_rarity;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_quantity;
    platform::engine::ObjectHandle lb_tier;
    platform::engine::ObjectHandle wg_tier;
    std::array<platform::engine::ObjectHandle, kSkillIcons> skillIcon;

    // Fills the cell by the item's kind: the rarity frame, the icon, the
    // name (an equipment piece's in its rarity's colour), the amount in bold
    // with thousands separated, and for equipment its tier and the icons of
    // its skills; the tier and skill icons are hidden for other kinds.
    void ShowReward(const userdata::ItemInfo& itemInfo);
};

// The sprite names (of the atlas "WinScreens") and texts that show an item
// on the battle's screens: reward cells and pickup banners. The names, and
// the item names, are few and kept for the process, so setting one again
// builds no text.
namespace reward_cell {
const std::string& RarityFrameSprite(int32_t rarity);
const std::string& EquipmentSlotIcon(int32_t equipmentType);
// The markup colour of a rarity, "RRGGBB".
std::string RarityColor(int32_t rarity);
// The rarity's localised name.
std::string RarityName(int32_t rarity);
// An equipment piece's or a material's rarity; COMMON for other kinds.
int32_t ItemRarity(const userdata::ItemInfo& item);
// An equipment piece's slot icon, else the icon of the item's kind.
const std::string& ItemIconSprite(const userdata::ItemInfo& item);
// The localised name: an equipment piece's slot in its rarity's colour,
// else the item's kind.
const std::string& ItemName(const userdata::ItemInfo& item);
// Keeps the texts of every equipment piece now (slot icons, rarity frames,
// names in the current language), at a load: the battle's pickup banners
// then show their pieces without keeping a text in play.
void KeepEquipmentTexts();
}  // namespace reward_cell

// The rows of the binding table every reward cell shares.
template <class T>
std::vector<WidgetBinding<T>> RewardCellBindings() {
    using platform::engine::ObjectHandle;
    return {
        {"sp_rarity", [](T& view) -> ObjectHandle& { return view.sp_rarity; }},
        {"sp_icon", [](T& view) -> ObjectHandle& { return view.sp_icon; }},
        {"lb_name", [](T& view) -> ObjectHandle& { return view.lb_name; }},
        {"lb_quantity", [](T& view) -> ObjectHandle& { return view.lb_quantity; }},
        {"lb_tier", [](T& view) -> ObjectHandle& { return view.lb_tier; }},
        {"wg_tier", [](T& view) -> ObjectHandle& { return view.wg_tier; }},
        {"skillIcon0", [](T& view) -> ObjectHandle& { return view.skillIcon[0]; }},
        {"skillIcon1", [](T& view) -> ObjectHandle& { return view.skillIcon[1]; }},
        {"skillIcon2", [](T& view) -> ObjectHandle& { return view.skillIcon[2]; }},
    };
}

}  // namespace dungeon
