#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/economy/drops/EquipmentDropConfig.h"
#include "config/enums/EquipmentEnums.h"
#include "features/crafting/CraftableItem.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/records/CraftingData.h"

namespace config {
class AbsCharacterGenerateEquipmentLogic;
class AwakenEquipmentConfig;
class CraftConfig;
class ConfigManager;
class EquipmentConfig;
class IGetCraftRecipeRule;
struct CraftRecipe;
}  // namespace config
namespace platform::inject {
class Context;
}
namespace userdata {
struct InventoryData;
}

namespace features {

class ItemCraftingLogic;

// The static rules of crafting over the current tables and the current
// hero's equipment generator: what a recipe costs, what a material sells
// for, what the craft screens predict of a recipe and which logic makes its
// item. Nothing here changes the hero's data.
class CraftUtils final {
public:
    // The tier prices are computed at.
    static constexpr config::EquipmentTier baseCraftTier = config::EquipmentTier::TWO;

    // Every source must be set.
    CraftUtils(std::shared_ptr<const config::CraftConfig> config,
               std::shared_ptr<const config::EquipmentConfig> equipmentConfig,
               std::shared_ptr<const config::AwakenEquipmentConfig> awakenConfig,
               std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator);

    // The rules over the context's tables (the root context's when none is
    // given) and the play state's generator; none while any is missing.
    static std::optional<CraftUtils> Current(platform::inject::Context* context = nullptr);
    // The same over the given tables.
    static std::optional<CraftUtils> Of(config::ConfigManager& configs);

    const config::CraftConfig& GetConfig() const { return *config; }
    config::AbsCharacterGenerateEquipmentLogic& GetGenerator() const { return *generator; }
    // The recipe of the entry; a recipe the table lost throws
    // std::out_of_range.
    const config::CraftRecipe& GetRecipe(const CraftableItem& craftableItem) const;

    // A rune logic for a rune entry, an equipment logic for an equipment
    // entry; any other type throws std::invalid_argument "unsupport: {type}".
    std::unique_ptr<ItemCraftingLogic> GetCraftingLogic(const CraftableItem& craftableItem) const;
    // The tab's rule with the filter set; the salvage tab and values outside
    // the tabs throw std::invalid_argument "unsupport craft type: {tab}".
    static std::unique_ptr<config::IGetCraftRecipeRule> GetCraftRecipeRule(ui::CraftingTabType tabType,
                                                                           std::vector<config::Rarity> rarities);
    // Seconds left on the game clock, never below 0.
    static int32_t GetRemaingTime(const userdata::CraftItemProgress& progress, const config::CraftRecipe& recipe);
    // Whether the inventory holds at least the required powder of every
    // rarity the recipe asks for.
    bool IsEnoughMaterials(const CraftableItem& craftableItem, const userdata::InventoryData& inventory) const;

    int32_t GetCraftCost(const CraftableItem& craftableItem) const;
    // The reference price of a tier-two piece of the type and rarity whose
    // attack main stat is its row's middle, divided by the constant and
    // truncated; 0 for a constant of 0 or below and without the main-stat
    // row (logged by the lookup).
    int32_t GetPrice(config::EquipmentType equipmentType, config::Rarity rarity, float costConstant) const;
    // The amount at the powder's price, priced as chest armour; 0 without the
    // powder of that rarity in the table.
    int64_t GetMaterialSellPrice(config::Rarity rarity, int32_t amount) const;

    std::shared_ptr<const config::EquipmentDropConfig> GetEquipmentDropConfig() const;
    std::optional<config::StatsConfig> GetMainStat(config::EquipmentType equipmentType, config::Rarity rarity,
                                                   config::EquipmentTier tier) const;
    int32_t GetMaxSocket(config::EquipmentType equipmentType, config::Rarity rarity) const;
    // (minimum, maximum) bonus stats, or the minimum alone when it is not
    // below the maximum.
    std::vector<int32_t> GetSubStatCountRange(config::EquipmentType equipmentType, config::Rarity rarity) const;
    // The weapon skills a preview may roll: its active skill counts plus its
    // passive skill, as (minimum, maximum) or one number.
    std::vector<int32_t> GetSkillCountRange(const userdata::EquipmentCollectData& collectData) const;
    // Lowers min and raises max to the piece's active skill counts; both
    // unchanged without active skill rates.
    void GetActiveSkillCountRange(const userdata::EquipmentCollectData& collectData, int32_t& min, int32_t& max) const;
    // 1 with passive skill rates for the piece, else 0.
    void GetPassiveSkillCount(const userdata::EquipmentCollectData& collectData, int32_t& count) const;

private:
    std::shared_ptr<const config::CraftConfig> config;
    std::shared_ptr<const config::EquipmentConfig> equipmentConfig;
    std::shared_ptr<const config::AwakenEquipmentConfig> awakenConfig;
    std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator;
};

}  // namespace features
