/*
 * Lists the JSON fields of the crafting tables, turns their text entries into typed values and
 * answers lookups on them. Salvage rates and recipe materials are parsed once by the post-load
 * step and kept in their rows, whereas kinds and rarities stay text and are parsed whenever a
 * lookup compares them. A misspelt name can therefore surface as an exception in a later lookup as
 * well as during loading. List results hold pointers to the table's own rows.
 */
#include "config/economy/crafting/CraftConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/economy/drops/RateText.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"

namespace config {
namespace {

using helpers::EnumParseUtils;

template <class E>
E Parsed(std::string_view text) {
    return EnumParseUtils::ParseStrict<E>(text);
}

// The pointers lead into the table itself, in its iteration order, so they hold only while its
// rows stay in place.
template <class Row>
std::vector<const Row*> AllRows(const OrderedMap<Row>& rows) {
    std::vector<const Row*> all;
    all.reserve(rows.Count());
    for (const auto& [key, row] : rows) all.push_back(&row);
    return all;
}

}  // namespace

const FieldTable<CraftingMaterialInfo>& CraftingMaterialInfo::JsonFields() {
    using S = CraftingMaterialInfo;
    static const auto fields = FieldTable<S>("CraftingMaterialInfo")
                                   .Field("id", &S::id)
                                   .Field("type", &S::type)
                                   .Field("rarity", &S::rarity)
                                   .Field("sellPriceConstant", &S::sellPriceConstant);
    return fields;
}

userdata::CraftingMaterialType CraftingMaterialInfo::Type() const {
    return Parsed<userdata::CraftingMaterialType>(type);
}
Rarity CraftingMaterialInfo::Rarity() const { return Parsed<config::Rarity>(rarity); }

RarityRate::RarityRate(std::string_view text) {
    // Spaces go first, so "ULTIMATE = 12.5" becomes "ULTIMATE=12.5" and splits into the name
    // ULTIMATE and the rate 12.5.
    const std::string compact = rate_text::WithoutSpaces(text);
    const auto [name, number] = rate_text::KeyAndValue(compact);
    rarity = Parsed<config::Rarity>(name);
    rate = rate_text::ParseDouble(number);
}

const FieldTable<ExtractFormula>& ExtractFormula::JsonFields() {
    using S = ExtractFormula;
    static const auto fields = FieldTable<S>("ExtractFormula")
                                   .Field("type", &S::type)
                                   .Field("rarity", &S::rarity)
                                   .Field("materialRarity", &S::materialRarity)
                                   .Field("materialQuantity", &S::materialQuantity);
    return fields;
}

userdata::ItemType ExtractFormula::Type() const { return Parsed<userdata::ItemType>(type); }
Rarity ExtractFormula::Rarity() const { return Parsed<config::Rarity>(rarity); }

void ExtractFormula::ParseRates() {
    // Collected in a local list so that an entry that fails to parse leaves the stored rates as
    // they were, and a repeated run replaces them instead of appending.
    std::vector<RarityRate> rates;
    double total = 0;
    for (const auto& text : materialRarity) {
        rates.emplace_back(text);
        total += rates.back().Rate();
    }
    rarityRates = std::move(rates);
    // The comparison has no tolerance: 12.5 and 87.5 pass, while three entries of 33.3 do not. An
    // empty list totals 0 and throws too. The rates are already stored here, so they remain
    // readable after this error.
    if (total != 100.0) {
        throw ConfigDataError(
            fmt::format("CraftConfig: total rate of material rarity of id '{0}_{1}' is not 100", type, rarity));
    }
}

CraftRequiredMaterial::CraftRequiredMaterial(std::string_view text) {
    const std::string compact = rate_text::WithoutSpaces(text);
    const auto [name, number] = rate_text::KeyAndValue(compact);
    rarity = Parsed<config::Rarity>(name);
    quantity = rate_text::ParseInt(number);
}

const FieldTable<CraftRecipe>& CraftRecipe::JsonFields() {
    using S = CraftRecipe;
    static const auto fields = FieldTable<S>("CraftRecipe")
                                   .Field("id", &S::id)
                                   .Field("type", &S::type)
                                   .Field("subType", &S::subType)
                                   .Field("rarity", &S::rarity)
                                   .Field("requiredMaterials", &S::requiredMaterials)
                                   .Field("soulCost", &S::soulCost)
                                   .Field("craftTime", &S::craftTime);
    return fields;
}

userdata::ItemType CraftRecipe::Type() const { return Parsed<userdata::ItemType>(type); }
// This and RuneType() read the same subType text as different enums. Check Type() first, since a
// name that the chosen enum lacks throws.
EquipmentType CraftRecipe::EquipmentType() const { return Parsed<config::EquipmentType>(subType); }
userdata::RuneType CraftRecipe::RuneType() const { return Parsed<userdata::RuneType>(subType); }
Rarity CraftRecipe::Rarity() const { return Parsed<config::Rarity>(rarity); }

void CraftRecipe::ParseRequiredMaterials() {
    // Unlike the salvage rates, nothing is totalled here: an empty list is accepted and leaves the
    // recipe with no required materials.
    std::vector<CraftRequiredMaterial> parsed;
    for (const auto& text : requiredMaterials) parsed.emplace_back(text);
    parsedRequiredMaterials = std::move(parsed);
}

const FieldTable<CraftInitReward>& CraftInitReward::JsonFields() {
    using S = CraftInitReward;
    static const auto fields = FieldTable<S>("CraftInitReward")
                                   .Field("id", &S::id)
                                   .Field("feature", &S::feature)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("configId", &S::configId)
                                   .Field("quantity", &S::quantity);
    return fields;
}

CraftConfig::Feature CraftInitReward::GetFeature() const { return Parsed<CraftConfig::Feature>(feature); }
userdata::ItemType CraftInitReward::GetItemType() const { return Parsed<userdata::ItemType>(rewardType); }
userdata::ItemInfo CraftInitReward::ParseToItemInfo() const { return ParseItemInfo2(rewardType, configId, quantity); }

// Defaulted here because the header only declares CraftInitReward before the class that holds a
// map of it; that struct needs CraftConfig::Feature and so has to come later. At this point the
// type is complete.
CraftConfig::CraftConfig() = default;
CraftConfig::~CraftConfig() = default;

const TableType& CraftConfig::Type() {
    static const TableType type = MakeTableType<CraftConfig>("CraftConfig");
    return type;
}

const FieldTable<CraftConfig>& CraftConfig::JsonFields() {
    using S = CraftConfig;
    static const auto fields = FieldTable<S>("CraftConfig")
                                   .Field("materials", &S::materials)
                                   .Field("extractFormulas", &S::extractFormulas)
                                   .Field("craftRecipes", &S::craftRecipes)
                                   .Field("initRewards", &S::initRewards);
    return fields;
}

void CraftConfig::OnMapValue(const std::string&) {
    // Formulas go first, so one that throws keeps every recipe from being parsed in this run.
    for (auto&& [key, formula] : extractFormulas) formula.ParseRates();
    for (auto&& [key, recipe] : craftRecipes) recipe.ParseRequiredMaterials();
}

const CraftingMaterialInfo* CraftConfig::GetMaterialInfo(int32_t configId) const {
    // A keyed lookup that ignores the row's own id field: 7 finds the key "7" but not "07".
    // GetCraftRecipe does the reverse and compares the id field, whatever the key.
    return materials.Find(std::to_string(configId));
}

const CraftingMaterialInfo* CraftConfig::GetMaterialInfo(userdata::CraftingMaterialType type, Rarity rarity) const {
    // The rarity text is parsed only for rows whose kind already matches, so a bad rarity name
    // goes unnoticed in the others.
    return FindFirst(materials,
                     [&](const CraftingMaterialInfo& row) { return row.Type() == type && row.Rarity() == rarity; });
}

const ExtractFormula* CraftConfig::GetExtractFormula(userdata::ItemType type, Rarity rarity) const {
    return FindFirst(extractFormulas,
                     [&](const ExtractFormula& row) { return row.Type() == type && row.Rarity() == rarity; });
}

std::vector<const ExtractFormula*> CraftConfig::GetAllExtractFormulas() const { return AllRows(extractFormulas); }

std::vector<const CraftRecipe*> CraftConfig::GetAllCraftRecipes() const { return AllRows(craftRecipes); }

const CraftRecipe* CraftConfig::GetCraftRecipe(int32_t id) const {
    return FindFirst(craftRecipes, [&](const CraftRecipe& row) { return row.id == id; });
}

std::vector<const CraftRecipe*> CraftConfig::GetCraftRecipeByRule(const IGetCraftRecipeRule& rule) const {
    std::vector<const CraftRecipe*> suitable;
    for (const auto& [key, recipe] : craftRecipes) {
        // Only accepted recipes reach Compare below, so a rule may parse the subType there if
        // IsSuitable has ruled out recipes whose subType would not parse.
        if (rule.IsSuitable(recipe)) suitable.push_back(&recipe);
    }
    // std::sort needs a consistent strict order: Compare must give 0 for equals and opposite signs
    // when its arguments are swapped, or the behaviour is undefined.
    std::sort(suitable.begin(), suitable.end(),
              [&](const CraftRecipe* a, const CraftRecipe* b) { return rule.Compare(*a, *b) < 0; });
    return suitable;
}

std::vector<const CraftInitReward*> CraftConfig::GetInitRewards(Feature feature) const {
    std::vector<const CraftInitReward*> rewards;
    for (const auto& [key, reward] : initRewards) {
        if (reward.GetFeature() == feature) rewards.push_back(&reward);
    }
    return rewards;
}

}  // namespace config
