#pragma once

#include <vector>

#include "config/economy/crafting/CraftConfig.h"

namespace config {

// The recipe rules of the crafting tabs. Each keeps the rarities it was
// given and lists only recipes of those rarities (an empty filter lists
// none); orders put the highest rarity first.
class RarityFilteredCraftRecipeRule : public IGetCraftRecipeRule {
public:
    void SetRarityFilter(std::vector<Rarity> rarities) override { this->rarities = std::move(rarities); }

protected:
    bool InFilter(const CraftRecipe& recipe) const;
    // Equipment recipes in the filter.
    bool IsEquipmentInFilter(const CraftRecipe& recipe) const;
    // Rarity, highest first.
    static int CompareRarity(const CraftRecipe& a, const CraftRecipe& b);
    // Equipment type ascending, then rarity highest first.
    static int CompareTypeThenRarity(const CraftRecipe& a, const CraftRecipe& b);

    std::vector<Rarity> rarities;
};

// Weapons.
class GetWeaponCraftRecipeRule final : public RarityFilteredCraftRecipeRule {
public:
    bool IsSuitable(const CraftRecipe& recipe) const override;
    int Compare(const CraftRecipe& a, const CraftRecipe& b) const override { return CompareRarity(a, b); }
};

// Chest armours, helmets and pants.
class GetArmorCraftRecipeRule final : public RarityFilteredCraftRecipeRule {
public:
    bool IsSuitable(const CraftRecipe& recipe) const override;
    int Compare(const CraftRecipe& a, const CraftRecipe& b) const override { return CompareTypeThenRarity(a, b); }
};

// Runes, the highest recipe id first.
class GetRuneCraftRecipeRule final : public RarityFilteredCraftRecipeRule {
public:
    bool IsSuitable(const CraftRecipe& recipe) const override;
    int Compare(const CraftRecipe& a, const CraftRecipe& b) const override;
};

// Relics; an ULTIMATE relic is never listed, whatever the filter.
class GetAncientCraftRecipeRule final : public RarityFilteredCraftRecipeRule {
public:
    bool IsSuitable(const CraftRecipe& recipe) const override;
    int Compare(const CraftRecipe& a, const CraftRecipe& b) const override { return CompareRarity(a, b); }
};

// Weapons, chest armours, helmets and pants.
class GetEquipmentCraftRecipeRule final : public RarityFilteredCraftRecipeRule {
public:
    bool IsSuitable(const CraftRecipe& recipe) const override;
    int Compare(const CraftRecipe& a, const CraftRecipe& b) const override { return CompareTypeThenRarity(a, b); }
};

// Rings and amulets.
class GetAccessoryCraftRecipeRule final : public RarityFilteredCraftRecipeRule {
public:
    bool IsSuitable(const CraftRecipe& recipe) const override;
    int Compare(const CraftRecipe& a, const CraftRecipe& b) const override { return CompareTypeThenRarity(a, b); }
};

}  // namespace config
