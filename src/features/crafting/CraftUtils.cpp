/*
 * Answers what crafting costs, needs and may yield, by combining the crafting, equipment and
 * awaken tables with the hero's equipment generator. Current finds the tables through the
 * injection context and passes them to Of, which builds the object only when every source exists,
 * so the other methods use their pointers unchecked. Prices all go through GetPrice, which values
 * a made-up reference piece and divides by a constant from the table. Unknown recipes, item types
 * and tabs throw, whereas missing price data gives 0.
 */
#include "features/crafting/CraftUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/crafting/CraftRecipeRules.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/PriceMath.h"
#include "config/registry/ConfigManager.h"
#include "features/crafting/ItemCraftingLogic.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "userdata/records/InventoryData.h"

namespace features {
namespace {

// Used for the error text of NewRuleOf. The switch has no default, so a compiler can warn about a
// tab without a name; a value outside the enum is written as its number.
std::string TabName(ui::CraftingTabType tabType) {
    switch (tabType) {
        case ui::CraftingTabType::CraftWeapon: return "CraftWeapon";
        case ui::CraftingTabType::CraftArmor: return "CraftArmor";
        case ui::CraftingTabType::CraftReforgeRune: return "CraftReforgeRune";
        case ui::CraftingTabType::Salvage: return "Salvage";
        case ui::CraftingTabType::CraftAncient: return "CraftAncient";
        case ui::CraftingTabType::CraftEquipment: return "CraftEquipment";
        case ui::CraftingTabType::CraftAccessory: return "CraftAccessory";
    }
    return std::to_string(static_cast<int32_t>(tabType));
}

std::unique_ptr<config::IGetCraftRecipeRule> NewRuleOf(ui::CraftingTabType tabType) {
    switch (tabType) {
        case ui::CraftingTabType::CraftWeapon: return std::make_unique<config::GetWeaponCraftRecipeRule>();
        case ui::CraftingTabType::CraftArmor: return std::make_unique<config::GetArmorCraftRecipeRule>();
        case ui::CraftingTabType::CraftReforgeRune: return std::make_unique<config::GetRuneCraftRecipeRule>();
        case ui::CraftingTabType::CraftAncient: return std::make_unique<config::GetAncientCraftRecipeRule>();
        case ui::CraftingTabType::CraftEquipment: return std::make_unique<config::GetEquipmentCraftRecipeRule>();
        case ui::CraftingTabType::CraftAccessory: return std::make_unique<config::GetAccessoryCraftRecipeRule>();
        // Salvage takes items apart and has no recipes to select, so it leaves the switch and ends
        // in the throw, together with values outside the enum.
        case ui::CraftingTabType::Salvage: break;
    }
    throw std::invalid_argument("unsupport craft type: " + TabName(tabType));
}

}  // namespace

CraftUtils::CraftUtils(std::shared_ptr<const config::CraftConfig> config,
                       std::shared_ptr<const config::EquipmentConfig> equipmentConfig,
                       std::shared_ptr<const config::AwakenEquipmentConfig> awakenConfig,
                       std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator)
    : config(std::move(config)),
      equipmentConfig(std::move(equipmentConfig)),
      awakenConfig(std::move(awakenConfig)),
      generator(std::move(generator)) {
    // The this-> is essential: the parameters have the members' names and were just moved from, so
    // a bare config would test an emptied pointer and throw every time.
    if (!this->config || !this->equipmentConfig || !this->awakenConfig || !this->generator) {
        throw std::invalid_argument("CraftUtils needs the crafting and equipment tables and the hero's generator");
    }
}

std::optional<CraftUtils> CraftUtils::Current(platform::inject::Context* context) {
    if (context == nullptr) context = platform::inject::Context::Root();
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    if (!configs) return std::nullopt;
    // The result shares ownership of the tables it was built from, so it stays usable after the
    // local configs pointer is released, and it keeps those same tables for its whole life.
    return Of(*configs);
}

std::optional<CraftUtils> CraftUtils::Of(config::ConfigManager& configs) {
    auto craft = configs.GetConfig<config::CraftConfig>();
    auto equipment = configs.GetConfig<config::EquipmentConfig>();
    auto awaken = configs.GetConfig<config::AwakenEquipmentConfig>();
    auto generator = app::PlayState()->GetCharacterGenerateEquipmentLogic();
    // Checked here so that a missing source gives an empty optional; the constructor would throw
    // for the same case.
    if (!craft || !equipment || !awaken || !generator) return std::nullopt;
    return CraftUtils(std::move(craft), std::move(equipment), std::move(awaken), std::move(generator));
}

const config::CraftRecipe& CraftUtils::GetRecipe(const CraftableItem& craftableItem) const {
    const config::CraftRecipe* recipe = config->GetCraftRecipe(craftableItem.id);
    if (recipe == nullptr) throw std::out_of_range("No craft recipe of id " + std::to_string(craftableItem.id));
    // No copy is made: the caller gets a reference to the recipe the table returned, so it should
    // not be kept beyond the table's life.
    return *recipe;
}

std::unique_ptr<ItemCraftingLogic> CraftUtils::GetCraftingLogic(const CraftableItem& craftableItem) const {
    switch (craftableItem.type) {
        case userdata::ItemType::Rune: return std::make_unique<RuneCraftingLogic>(*this, craftableItem);
        case userdata::ItemType::Equipment: return std::make_unique<EquipmentCraftingLogic>(*this, craftableItem);
        default: break;
    }
    throw std::invalid_argument("unsupport: " + helpers::EnumToString(craftableItem.type));
}

std::unique_ptr<config::IGetCraftRecipeRule> CraftUtils::GetCraftRecipeRule(ui::CraftingTabType tabType,
                                                                            std::vector<config::Rarity> rarities) {
    // An unsupported tab throws here, before the filter is touched.
    auto rule = NewRuleOf(tabType);
    rule->SetRarityFilter(std::move(rarities));
    return rule;
}

int32_t CraftUtils::GetRemaingTime(const userdata::CraftItemProgress& progress, const config::CraftRecipe& recipe) {
    // The sum is widened to 64 bits before the clock is subtracted, so large times do not
    // overflow. With a craft time of 600, a start at 1000 and the clock at 1200, 400 seconds are
    // left; at 2000 the result is -400 and is raised to 0. The upper limit keeps the final cast in
    // range.
    const int64_t left = static_cast<int64_t>(recipe.craftTime) + progress.startTime -
                         helpers::TimeUtils::CurrentTimeInSecond();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

bool CraftUtils::IsEnoughMaterials(const CraftableItem& craftableItem, const userdata::InventoryData& inventory) const {
    for (const auto& required : GetRecipe(craftableItem).RequiredMaterials()) {
        // Entries that ask for nothing are skipped without looking at the inventory. The first
        // shortage decides the answer, and a recipe with no required materials passes.
        if (required.Quantity() > 0 && inventory.GetMaterialCount(required.Rarity()) < required.Quantity()) return false;
    }
    return true;
}

// The recipe's soul cost is a divisor, not an amount of souls: for a reference value of 1000, a
// constant of 4 costs 250 and a constant of 8 only 125.
int32_t CraftUtils::GetCraftCost(const CraftableItem& craftableItem) const {
    return GetPrice(craftableItem.equipmentType, craftableItem.rarity, GetRecipe(craftableItem).SoulCost());
}

int32_t CraftUtils::GetPrice(config::EquipmentType equipmentType, config::Rarity rarity, float costConstant) const {
    // Guards the division at the end against zero and against negative prices.
    if (costConstant <= 0) return 0;
    const std::optional<config::StatsConfig> row = GetMainStat(equipmentType, rarity, baseCraftTier);
    if (!row) return 0;
    userdata::EquipmentStat mainStat;
    mainStat.type = config::StatType::BONUS_ATK;
    // The middle of the row's range makes the price depend on the table alone and not on a rolled
    // stat: a range of 10 to 20 is priced as 15.
    mainStat.value = (row->Range[0] + row->Range[1]) * 0.5f;
    userdata::EquipmentConfigId reference;
    // Builds a stand-alone piece used only for pricing; it is a local and never reaches an
    // inventory.
    reference.FakeData(equipmentType, baseCraftTier, rarity, mainStat, {});
    const int32_t beforeDivide =
        config::EquipmentTools::GetEquipmentSellPriceBeforeDivide(reference, 0, 0, *equipmentConfig, *awakenConfig);
    // The division is done in floating point and cut afterwards, so 1000 with a constant of 3
    // gives 333.
    return config::PriceMath::TruncToInt32(static_cast<float>(beforeDivide) / costConstant);
}

int64_t CraftUtils::GetMaterialSellPrice(config::Rarity rarity, int32_t amount) const {
    const config::CraftingMaterialInfo* powder = config->GetMaterialInfo(userdata::CraftingMaterialType::POWDER, rarity);
    if (powder == nullptr) return 0;
    // The unit price is already a whole number before it is multiplied, so its lost fraction does
    // not add up with the amount. The amount is widened first because 100000 pieces at 50000 each
    // make 5000000000, too much for 32 bits.
    return static_cast<int64_t>(amount) *
           GetPrice(config::EquipmentType::CHEST_ARMOR, rarity, powder->SellPriceConstant());
}

std::shared_ptr<const config::EquipmentDropConfig> CraftUtils::GetEquipmentDropConfig() const {
    return generator->GetEquipmentDropConfig();
}

std::optional<config::StatsConfig> CraftUtils::GetMainStat(config::EquipmentType equipmentType, config::Rarity rarity,
                                                           config::EquipmentTier tier) const {
    config::StatsConfig row;
    // The lookup reports success separately and fills the row it is given, so the row is handed on
    // only after a success.
    if (!GetEquipmentDropConfig()->FindMainStatsConfigOf(equipmentType, tier, rarity, row)) return std::nullopt;
    return row;
}

int32_t CraftUtils::GetMaxSocket(config::EquipmentType equipmentType, config::Rarity rarity) const {
    return GetEquipmentDropConfig()->GetMaxRuneSlotCount(equipmentType, rarity);
}

std::vector<int32_t> CraftUtils::GetSubStatCountRange(config::EquipmentType equipmentType,
                                                      config::Rarity rarity) const {
    // Starts at zeros, so a lookup that writes nothing leads to a single 0. A pair of 1 and 3 is
    // returned as both numbers, a pair of 2 and 2 as just 2.
    std::array<int32_t, 2> count{};
    GetEquipmentDropConfig()->FindBonusStatsCount(equipmentType, rarity, count);
    if (count[0] < count[1]) return {count[0], count[1]};
    return {count[0]};
}

std::vector<int32_t> CraftUtils::GetSkillCountRange(const userdata::EquipmentCollectData& collectData) const {
    // The two start values are deliberately the wrong way round, so that the first active skill
    // count can move both and an untouched pair can be told apart below.
    int32_t min = 10;
    int32_t max = 0;
    GetActiveSkillCountRange(collectData, min, max);
    int32_t passive = 0;
    GetPassiveSkillCount(collectData, passive);
    // Active counts of 1 to 3 with a passive skill give 2 and 4. Without active skills min stays
    // 10 and max 0, the comparison fails, and only the passive count is returned, 0 or 1.
    if (min + passive < max + passive) return {min + passive, max + passive};
    return {max + passive};
}

// Merges into the caller's values and does not reset them, so the caller must set suitable start
// values first.
void CraftUtils::GetActiveSkillCountRange(const userdata::EquipmentCollectData& collectData, int32_t& min,
                                          int32_t& max) const {
    const auto active = generator->GetWeaponActiveSkillConfig(collectData);
    if (!active) return;
    for (const auto& count : active->SkillCountConfigs) {
        min = std::min(min, count.Count);
        max = std::max(max, count.Count);
    }
}

void CraftUtils::GetPassiveSkillCount(const userdata::EquipmentCollectData& collectData, int32_t& count) const {
    // Overwrites count, unlike the active range above, which widens what it is given.
    count = generator->GetWeaponPassiveSkillConfig(collectData) ? 1 : 0;
}

}  // namespace features
