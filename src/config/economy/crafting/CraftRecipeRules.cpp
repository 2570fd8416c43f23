/*
 * Decides which recipes each crafting tab shows and in what order, for
 * CraftConfig::GetCraftRecipeByRule. The shared base checks the item kind and the rarity filter,
 * and the concrete rules add their own conditions. The filter must be set before use, as it starts
 * empty and then accepts nothing.
 */
#include "config/economy/crafting/CraftRecipeRules.h"

#include <algorithm>
#include <initializer_list>

#include "config/economy/equipment/EquipmentTypeMethods.h"

namespace config {
namespace {

template <class T>
int Sign(T a, T b) {
    // Uses only "<", so it works on enums and cannot overflow as a subtraction could.
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool IsOneOf(EquipmentType type, std::initializer_list<EquipmentType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

bool RarityFilteredCraftRecipeRule::InFilter(const CraftRecipe& recipe) const {
    return std::find(rarities.begin(), rarities.end(), recipe.Rarity()) != rarities.end();
}

bool RarityFilteredCraftRecipeRule::IsEquipmentInFilter(const CraftRecipe& recipe) const {
    // Rules call this before EquipmentType(), which would throw on a subType that names a rune.
    return recipe.Type() == userdata::ItemType::Equipment && InFilter(recipe);
}

int RarityFilteredCraftRecipeRule::CompareRarity(const CraftRecipe& a, const CraftRecipe& b) {
    // The swapped arguments reverse the order: when a is the rarer, the result is -1 and a comes
    // first.
    return Sign(b.Rarity(), a.Rarity());
}

int RarityFilteredCraftRecipeRule::CompareTypeThenRarity(const CraftRecipe& a, const CraftRecipe& b) {
    // The factor 10 lets the type outweigh the rarity: a lower type with a lower rarity gives -10
    // + 1 = -9 and still comes first. Equal types leave only the rarity's sign.
    return 10 * Sign(a.EquipmentType(), b.EquipmentType()) + CompareRarity(a, b);
}

bool GetWeaponCraftRecipeRule::IsSuitable(const CraftRecipe& recipe) const {
    return IsEquipmentInFilter(recipe) && recipe.EquipmentType() == EquipmentType::WEAPON;
}

bool GetArmorCraftRecipeRule::IsSuitable(const CraftRecipe& recipe) const {
    return IsEquipmentInFilter(recipe) &&
           IsOneOf(recipe.EquipmentType(), {EquipmentType::CHEST_ARMOR, EquipmentType::HELMET, EquipmentType::PANT});
}

bool GetRuneCraftRecipeRule::IsSuitable(const CraftRecipe& recipe) const {
    return recipe.Type() == userdata::ItemType::Rune && InFilter(recipe);
}

// Swapped for descending ids: 12 against 7 gives -1, so 12 comes first.
int GetRuneCraftRecipeRule::Compare(const CraftRecipe& a, const CraftRecipe& b) const { return Sign(b.Id(), a.Id()); }

bool GetAncientCraftRecipeRule::IsSuitable(const CraftRecipe& recipe) const {
    return IsEquipmentInFilter(recipe) && recipe.Rarity() != Rarity::ULTIMATE &&
           EquipmentTypeMethods::IsAncient(recipe.EquipmentType());
}

bool GetEquipmentCraftRecipeRule::IsSuitable(const CraftRecipe& recipe) const {
    return IsEquipmentInFilter(recipe) &&
           IsOneOf(recipe.EquipmentType(), {EquipmentType::WEAPON, EquipmentType::CHEST_ARMOR, EquipmentType::HELMET,
                                            EquipmentType::PANT});
}

bool GetAccessoryCraftRecipeRule::IsSuitable(const CraftRecipe& recipe) const {
    return IsEquipmentInFilter(recipe) && IsOneOf(recipe.EquipmentType(), {EquipmentType::RING, EquipmentType::AMULET});
}

}  // namespace config
