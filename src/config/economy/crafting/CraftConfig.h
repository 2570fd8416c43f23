#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {

// One crafting material kind and rarity, by its configuration id.
struct CraftingMaterialInfo {
    int32_t id = 0;
    // A CraftingMaterialType member name (POWDER).
    std::string type;
    // A Rarity member name.
    std::string rarity;
    // The crafting feature divides a reference equipment price by it.
    double sellPriceConstant = 0;

    static const FieldTable<CraftingMaterialInfo>& JsonFields();

    // Parsed at every call; an unknown name throws core::FormatError.
    userdata::CraftingMaterialType Type() const;
    config::Rarity Rarity() const;
    float SellPriceConstant() const { return static_cast<float>(sellPriceConstant); }
};

// The chance, in percent, that a salvaged material is of a rarity.
class RarityRate {
public:
    // "RARITY=rate", spaces removed.
    explicit RarityRate(std::string_view text);
    RarityRate(config::Rarity rarity, double rate) : rarity(rarity), rate(rate) {}

    config::Rarity Rarity() const { return rarity; }
    double Rate() const { return rate; }
    void SetRate(double value) { rate = value; }

private:
    config::Rarity rarity;
    double rate;
};

// How an item of one kind and rarity is salvaged into materials.
struct ExtractFormula {
    // An ItemType member name.
    std::string type;
    // A Rarity member name.
    std::string rarity;
    // "RARITY=rate" entries; spaces are allowed anywhere.
    std::vector<std::string> materialRarity;
    // The least and the most materials one salvage yields.
    std::vector<int32_t> materialQuantity;

    static const FieldTable<ExtractFormula>& JsonFields();

    userdata::ItemType Type() const;
    config::Rarity Rarity() const;
    const std::vector<int32_t>& MaterialQuantity() const { return materialQuantity; }
    // Built by the post-load step.
    const std::vector<RarityRate>& RarityRates() const { return rarityRates; }
    // Parses the rates; a total other than exactly 100 in double precision
    // throws "CraftConfig: total rate of material rarity of id '{type}_{rarity}'
    // is not 100".
    void ParseRates();

private:
    std::vector<RarityRate> rarityRates;
};

// So many materials of a rarity.
class CraftRequiredMaterial {
public:
    CraftRequiredMaterial(config::Rarity rarity, int32_t quantity) : rarity(rarity), quantity(quantity) {}
    // "RARITY=count", spaces removed.
    explicit CraftRequiredMaterial(std::string_view text);

    config::Rarity Rarity() const { return rarity; }
    int32_t Quantity() const { return quantity; }

private:
    config::Rarity rarity;
    int32_t quantity;
};

// A craft recipe with its material and soul costs and crafting time.
struct CraftRecipe {
    int32_t id = 0;
    // An ItemType member name.
    std::string type;
    // An EquipmentType name for equipment recipes, a RuneType name for rune
    // recipes.
    std::string subType;
    // A Rarity member name.
    std::string rarity;
    // "RARITY=count" entries; spaces are allowed anywhere.
    std::vector<std::string> requiredMaterials;
    // The crafting feature divides a reference equipment price by it; 0 or
    // below: no soul cost.
    double soulCost = 0;
    // Seconds.
    int32_t craftTime = 0;

    static const FieldTable<CraftRecipe>& JsonFields();

    int32_t Id() const { return id; }
    // Parsed at every call; an unknown name throws core::FormatError.
    userdata::ItemType Type() const;
    const std::string& SubType() const { return subType; }
    config::EquipmentType EquipmentType() const;
    userdata::RuneType RuneType() const;
    config::Rarity Rarity() const;
    // Built by the post-load step.
    const std::vector<CraftRequiredMaterial>& RequiredMaterials() const { return parsedRequiredMaterials; }
    float SoulCost() const { return static_cast<float>(soulCost); }
    void ParseRequiredMaterials();

private:
    std::vector<CraftRequiredMaterial> parsedRequiredMaterials;
};

// Picks and orders the recipes of one crafting tab.
class IGetCraftRecipeRule {
public:
    virtual ~IGetCraftRecipeRule() = default;
    virtual void SetRarityFilter(std::vector<Rarity> rarities) = 0;
    virtual bool IsSuitable(const CraftRecipe& recipe) const = 0;
    // Negative, zero or positive.
    virtual int Compare(const CraftRecipe& a, const CraftRecipe& b) const = 0;
};

struct CraftInitReward;

// The table of the crafting feature: crafting materials, salvage formulas,
// craft recipes and the rewards a hero receives once per crafting feature.
// The post-load step parses the salvage rates (which must total exactly
// 100) and the recipes' material requirements; the first failure ends it.
class CraftConfig : public IConfig {
public:
    enum class Feature : int32_t { CRAFT = 0, SALVAGE = 1 };

    // By the material's id in decimal.
    OrderedMap<CraftingMaterialInfo> materials;
    OrderedMap<ExtractFormula> extractFormulas;
    OrderedMap<CraftRecipe> craftRecipes;
    OrderedMap<CraftInitReward> initRewards;

    CraftConfig();
    ~CraftConfig() override;
    CraftConfig(const CraftConfig&) = delete;
    CraftConfig& operator=(const CraftConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<CraftConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // The material stored under the id in decimal, or null.
    const CraftingMaterialInfo* GetMaterialInfo(int32_t configId) const;
    // The first material of that kind and rarity, or null.
    const CraftingMaterialInfo* GetMaterialInfo(userdata::CraftingMaterialType type, Rarity rarity) const;
    // The first formula of that item kind and rarity, or null.
    const ExtractFormula* GetExtractFormula(userdata::ItemType type, Rarity rarity) const;
    std::vector<const ExtractFormula*> GetAllExtractFormulas() const;
    std::vector<const CraftRecipe*> GetAllCraftRecipes() const;
    // The first recipe of that id, or null.
    const CraftRecipe* GetCraftRecipe(int32_t id) const;
    // The recipes the rule finds suitable, sorted by it (not a stable sort).
    std::vector<const CraftRecipe*> GetCraftRecipeByRule(const IGetCraftRecipeRule& rule) const;
    // The initial rewards of a feature, in table order.
    std::vector<const CraftInitReward*> GetInitRewards(Feature feature) const;
};

constexpr auto EnumNames(CraftConfig::Feature) {
    using E = CraftConfig::Feature;
    return helpers::MakeEnumNames<E>("Feature", {
        {E::CRAFT, "CRAFT"},
        {E::SALVAGE, "SALVAGE"},
    });
}

// An item a hero receives once for a crafting feature.
struct CraftInitReward {
    int32_t id = 0;
    // A CraftConfig::Feature member name.
    std::string feature;
    // An ItemType member name.
    std::string rewardType;
    // The configuration id of the item, or the amount of a currency.
    int32_t configId = 0;
    int32_t quantity = 0;

    static const FieldTable<CraftInitReward>& JsonFields();

    // Parsed at every call; an unknown name throws core::FormatError.
    CraftConfig::Feature GetFeature() const;
    userdata::ItemType GetItemType() const;
    userdata::ItemInfo ParseToItemInfo() const;
};

}  // namespace config
