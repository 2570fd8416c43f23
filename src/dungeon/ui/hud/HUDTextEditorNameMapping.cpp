/*
 * Looks up display labels for text types and their groups in two constant tables, with the enum
 * value as the index.
 */
#include "dungeon/ui/hud/HUDTextEditorNameMapping.h"

#include <array>

namespace dungeon {

namespace {

// An entry's position must equal its enum value, so a new type needs its label at the matching
// place. Value 9, for example, gives "Heal".
constexpr std::array<std::string_view, battle::kHUDTextTypeCount> kHudTextTypeLabels{
    "Damage",
    "CritDamage",
    "Damage on Character",
    "Equipment Name : Damaged",
    "Equipment Name : Common",
    "Equipment Name : Magic",
    "Equipment Name : Rare",
    "Equipment Name : Legendary",
    "Immune",
    "Heal",
    "Notify Obtain Equipment",
    "Dmg Magical",
    "Dmg Pure",
    "Dmg Ignore Def",
    "Dmg Ignore Def Crit",
    "Dodge",
    "Block On Character",
    "Block On Mob",
    "Miss",
    "Corpse Name",
    "Arena Bronze",
    "Arena Silver",
    "Arena Gold",
    "Arena Platinum",
    "Arena Diamond",
    "Arena Champion",
    "Arcane Form Duration Reduce",
    "Equipment Name : Ultimate",
};

constexpr std::array<std::string_view, 6> kHudTextGroupLabels{"Others", "Damage/Heal", "Buff", "Debuff", "Equipment",
                                                              "Arena"};

}  // namespace

std::string_view HUDTextEditorNameMapping::GetNameFromType(battle::HUDTextType type) {
    // A negative value becomes a huge unsigned index, so the single upper bound covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kHudTextTypeLabels.size() ? kHudTextTypeLabels[index] : std::string_view{};
}

std::string_view HUDTextEditorNameMapping::GetGroupNameFromType(battle::HUDTextGroupType group) {
    const auto index = static_cast<std::size_t>(group);
    // With six labels, value 4 gives "Equipment" and value 6 the empty view.
    return index < kHudTextGroupLabels.size() ? kHudTextGroupLabels[index] : std::string_view{};
}

}  // namespace dungeon
