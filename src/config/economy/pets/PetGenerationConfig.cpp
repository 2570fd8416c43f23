/*
 * Turns the loaded generation rows into lookup lists and serves them by rarity. OnMapValue must
 * run after the tables are filled and before the list lookups, which read only the indexes it
 * builds. The indexes hold pointers to rows in the tables, so a change to those tables calls for
 * another run. Quantity and share stat info lookups skip the indexes and scan their tables on each
 * call. A list or quantity lookup that finds nothing logs the rarity and returns an empty result
 * instead of throwing.
 */
#include "config/economy/pets/PetGenerationConfig.h"

#include <algorithm>

#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"

namespace config {
namespace {

using helpers::EnumParseUtils;

template <class Row, class Key>
void SortBy(std::vector<const Row*>& rows, Key key) {
    std::sort(rows.begin(), rows.end(), [&](const Row* a, const Row* b) { return key(*a) < key(*b); });
}

template <class Row>
const std::vector<const Row*>& ListOrLog(const std::map<Rarity, std::vector<const Row*>>& index, Rarity rarity,
                                         const char* message) {
    // One empty list per row type lives for the whole program, so the returned reference stays
    // valid after a miss.
    static const std::vector<const Row*> none;
    const auto found = index.find(rarity);
    if (found != index.end() && !found->second.empty()) return found->second;
    core::DLog::LogError(message + helpers::EnumToString(rarity));
    return none;
}

template <class Row>
Row FirstOfRarityOrLog(const OrderedMap<Row>& rows, Rarity rarity, const char* message) {
    for (const auto& [key, row] : rows) {
        // Rarity() parses the row's text during the scan, so an unknown name standing before the
        // first match throws. The post-load step does not read the quantity tables, so such a name
        // shows up only here.
        if (row.Rarity() == rarity) return row;
    }
    core::DLog::LogError(message + helpers::EnumToString(rarity));
    return Row{};
}

// Both the index build and FindMainStatses form their key here, which keeps the two in step; a
// RARE row's key is "RARE_" followed by its tier's name.
std::string MainStatKey(Rarity rarity, EquipmentTier tier) {
    return helpers::EnumToString(rarity) + "_" + helpers::EnumToString(tier);
}

}  // namespace

const FieldTable<ShareStatInfo>& ShareStatInfo::JsonFields() {
    using S = ShareStatInfo;
    static const auto fields = FieldTable<S>("ShareStatInfo")
                                   .Field("id", &S::id)
                                   .Field("shareStatType", &S::shareStatType)
                                   .Field("alwayHas", &S::alwayHas)
                                   .Field("descLocalize", &S::descLocalize)
                                   .Field("nameLocalize", &S::nameLocalize);
    return fields;
}

userdata::ShareStatType ShareStatInfo::ShareStatType() const {
    return EnumParseUtils::Parse(shareStatType, userdata::ShareStatType::SHARE_ATK);
}

const FieldTable<ShareStatQuantity>& ShareStatQuantity::JsonFields() {
    using S = ShareStatQuantity;
    static const auto fields = FieldTable<S>("ShareStatQuantity")
                                   .Field("id", &S::id)
                                   .Field("rarity", &S::rarity)
                                   .Field("quantity", &S::quantity);
    return fields;
}

// Inside the member, plain Rarity names this method, so the enum has to be written config::Rarity.
Rarity ShareStatQuantity::Rarity() const { return EnumParseUtils::ParseStrict<config::Rarity>(rarity); }

const FieldTable<ShareStatValue>& ShareStatValue::JsonFields() {
    using S = ShareStatValue;
    static const auto fields = FieldTable<S>("ShareStatValue")
                                   .Field("id", &S::id)
                                   .Field("rarity", &S::rarity)
                                   .Field("shareStatsType", &S::shareStatsType)
                                   .Field("value", &S::value);
    return fields;
}

Rarity ShareStatValue::Rarity() const { return EnumParseUtils::ParseStrict<config::Rarity>(rarity); }

userdata::ShareStatType ShareStatValue::ShareStatType() const {
    return EnumParseUtils::Parse(shareStatsType, userdata::ShareStatType::SHARE_ATK);
}

const TableType& PetGenerationConfig::Type() {
    static const TableType type = MakeTableType<PetGenerationConfig>("PetGenerationConfig");
    return type;
}

const FieldTable<PetGenerationConfig>& PetGenerationConfig::JsonFields() {
    using S = PetGenerationConfig;
    static const auto fields = FieldTable<S>("PetGenerationConfig")
                                   .Field("mainStatValues", &S::mainStatValues)
                                   .Field("bonusStatsQuantities", &S::bonusStatsQuantities)
                                   .Field("bonusStatsValues", &S::bonusStatsValues)
                                   .Field("shareStatsInfos", &S::shareStatsInfos)
                                   .Field("shareStatsQuantities", &S::shareStatsQuantities)
                                   .Field("shareStatsValues", &S::shareStatsValues);
    return fields;
}

void PetGenerationConfig::OnMapValue(const std::string&) {
    // Clearing first keeps a repeated run from listing rows twice or keeping pointers from the
    // previous load.
    dictMainStatForRarity.Clear();
    dictBonusStatForRarity.clear();
    listShareStatInfosAlwayHas.clear();
    dictShareStatForRarity.clear();
    for (const auto& [key, row] : mainStatValues) {
        dictMainStatForRarity.GetOrAdd(MainStatKey(row.Rarity(), row.Grade())).push_back(&row);
    }
    // Only the pointers move; the tables keep their order. The stat name is parsed at each
    // comparison, and an unknown one sorts as BONUS_ATK.
    for (auto&& [key, rows] : dictMainStatForRarity) SortBy(rows, [](const MainStats& row) { return row.StatType(); });
    for (const auto& [key, row] : bonusStatsValues) dictBonusStatForRarity[row.Rarity()].push_back(&row);
    for (auto& [rarity, rows] : dictBonusStatForRarity) {
        SortBy(rows, [](const BonusStatValue& row) { return row.StatType(); });
    }
    for (const auto& [key, info] : shareStatsInfos) {
        // The type is parsed only for flagged rows. Two flagged rows of the same type put it in
        // the list twice, as duplicates are not removed.
        if (info.alwayHas) listShareStatInfosAlwayHas.push_back(info.ShareStatType());
    }
    // Ascending means by the enum's numeric value, not by name or by the row's id.
    std::sort(listShareStatInfosAlwayHas.begin(), listShareStatInfosAlwayHas.end());
    for (const auto& [key, row] : shareStatsValues) dictShareStatForRarity[row.Rarity()].push_back(&row);
    for (auto& [rarity, rows] : dictShareStatForRarity) {
        SortBy(rows, [](const ShareStatValue& row) { return row.ShareStatType(); });
    }
}

const std::vector<const MainStats*>& PetGenerationConfig::FindMainStatses(Rarity rarity, EquipmentTier tier) const {
    static const std::vector<const MainStats*> none;
    const auto* found = dictMainStatForRarity.Find(MainStatKey(rarity, tier));
    // The pointer is null when no main stat row has this rarity and tier.
    if (found && !found->empty()) return *found;
    core::DLog::LogError("Not found main stat for rarity: " + helpers::EnumToString(rarity) + " " +
                         helpers::EnumToString(tier));
    return none;
}

BonusStatQuantity PetGenerationConfig::FindBonusStatQuantity(Rarity rarity) const {
    // The row comes back as a copy, so the caller may change it without touching the table.
    return FirstOfRarityOrLog(bonusStatsQuantities, rarity, "Not found bonus stat quantity for :");
}

const std::vector<const BonusStatValue*>& PetGenerationConfig::FindBonusStatValues(Rarity rarity) const {
    // A rarity without rows has no entry in the map, and the lookup uses find, so a miss does not
    // add one.
    return ListOrLog(dictBonusStatForRarity, rarity, "Not found bonus stat for rarity: ");
}

ShareStatQuantity PetGenerationConfig::FindShareStatQuantity(Rarity rarity) const {
    return FirstOfRarityOrLog(shareStatsQuantities, rarity, "Not found share stat quantity for rarity: ");
}

const std::vector<const ShareStatValue*>& PetGenerationConfig::FindShareStatValues(Rarity rarity) const {
    return ListOrLog(dictShareStatForRarity, rarity, "Not found share stat for ratity: ");
}

const ShareStatInfo* PetGenerationConfig::GetShareStatInfo(userdata::ShareStatType shareStatType) const {
    // Unknown type names parse as SHARE_ATK, so a search for SHARE_ATK can also return a row whose
    // name was not recognised.
    return FindFirst(shareStatsInfos, [&](const auto& info) { return info.ShareStatType() == shareStatType; });
}

}  // namespace config
