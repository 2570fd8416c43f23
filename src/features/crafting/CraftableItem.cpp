/*
 * Turns a recipe and a look into a list entry in one pass: the recipe's own values are copied
 * first, then the item type decides which preview fills the variant. A type that is neither rune
 * nor equipment leaves the variant at its monostate.
 */
#include "features/crafting/CraftableItem.h"

#include <stdexcept>

#include <fmt/format.h>

#include "config/economy/crafting/CraftConfig.h"
#include "helpers/EnumNames.h"

namespace features {

CraftableItem CraftableItem::Of(const config::CraftRecipe& recipe, int32_t visualId) {
    CraftableItem entry;
    entry.id = recipe.Id();
    entry.type = recipe.Type();
    entry.subType = recipe.SubType();
    entry.rarity = recipe.Rarity();
    entry.visualId = visualId;
    if (entry.type == userdata::ItemType::Rune) {
        entry.runeType = recipe.RuneType();
        entry.equipmentType = config::EquipmentType::CHEST_ARMOR;
        const std::string rarityName = helpers::EnumToString(entry.rarity);
        // The two rarity enums are matched by name, not by number, so their orders may differ. A
        // name without a rune counterpart throws, and no half-filled entry gets out.
        const auto runeRarity = helpers::EnumValueOf<userdata::RuneRarity>(rarityName);
        if (!runeRarity)
            throw std::invalid_argument(fmt::format("Recipe {0}: no rune rarity is named {1}", entry.id, rarityName));
        userdata::Rune rune;
        rune.type = entry.runeType;
        rune.rarity = *runeRarity;
        rune.SetCount(1);
        entry.item = rune;
    } else if (entry.type == userdata::ItemType::Equipment) {
        entry.equipmentType = recipe.EquipmentType();
        userdata::EquipmentCollectData piece;
        piece.configId.FakeData(entry.equipmentType, config::EquipmentTier::TWO, entry.rarity, std::nullopt, {});
        piece.configId.SetVisualId(visualId);
        entry.item = std::move(piece);
    }
    return entry;
}

}  // namespace features
