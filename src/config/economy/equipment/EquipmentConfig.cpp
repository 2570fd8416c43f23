/*
 * Maps the equipment economy sheet into keyed tables and answers lookups by building the key from
 * enum names and numbers. Most getters go through At, which fails on a missing row, while the
 * stat-name lookup logs and returns null. The stat types take a second path: once the tables are
 * filled, OnMapValue resolves each slot's property or a fault text, and StatProperty later serves
 * that stored result and logs the fault on first use.
 */
#include "config/economy/equipment/EquipmentConfig.h"

#include <fmt/format.h>

#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"

namespace config {
namespace {

// Shared by the direct lookup and the post-load step, so both report a missing row in the same
// words.
std::string MissingPropertyName(const std::string& statTypeName) {
    return "Not found equipment property Name with stat type: " + statTypeName;
}

}  // namespace

const TableType& EquipmentConfig::Type() {
    static const TableType type = MakeTableType<EquipmentConfig>("EquipmentConfig");
    return type;
}

const FieldTable<EquipmentConfig>& EquipmentConfig::JsonFields() {
    static const auto fields = FieldTable<EquipmentConfig>("EquipmentConfig")
                                   .Field("statEnhanceConstants", &EquipmentConfig::statEnhanceConstants)
                                   .Field("mainStatToSoulConstants", &EquipmentConfig::mainStatToSoulConstants)
                                   .Field("priceBases", &EquipmentConfig::priceBases)
                                   .Field("sellPriceConstants", &EquipmentConfig::sellPriceConstants)
                                   .Field("propertyNames", &EquipmentConfig::propertyNames)
                                   .Field("reforge", &EquipmentConfig::reforge)
                                   .Field("visualAvailable", &EquipmentConfig::visualAvailable);
    return fields;
}

std::string EquipmentConfig::TypeGradeKey(EquipmentType type, EquipmentTier tier, Rarity rarity) {
    // GradeRarityNumber takes the rarity first, unlike this method. HELMET at grade 1 and RARE
    // gives 3 × 3 + 1 = 10, hence HELMET_10.
    return std::string(helpers::EnumToString(type)) + "_" + std::to_string(GradeRarityNumber(rarity, tier));
}

const EquipmentEnhanceStatConstant& EquipmentConfig::GetEquipmentEnhanceStatConstant(EquipmentType type,
                                                                                     EquipmentTier tier,
                                                                                     Rarity rarity) const {
    return At(statEnhanceConstants, TypeGradeKey(type, tier, rarity));
}

const EquipmentEnhanceStatToSoulConstant& EquipmentConfig::GetEquipmentEnhanceStatToSoulConstant(
    EquipmentType type) const {
    // The key is the type name alone, so one row serves all grades and rarities of the type.
    return At(mainStatToSoulConstants, helpers::EnumToString(type));
}

const EquipmentSellPriceBase& EquipmentConfig::GetEquipmentSellPriceBase(EquipmentType type, EquipmentTier tier,
                                                                         Rarity rarity) const {
    return At(priceBases, TypeGradeKey(type, tier, rarity));
}

const EquipmentSellPriceConstant& EquipmentConfig::GetEquipmentSellPriceConstant(EquipmentType type) const {
    return At(sellPriceConstants, helpers::EnumToString(type));
}

const EquipmentReforgeConstant& EquipmentConfig::GetEquipmentReforgeConstant(Rarity rarity) const {
    return At(reforge, helpers::EnumToString(rarity));
}

const EquipmentStatPropertyName* EquipmentConfig::GetEquipmentStatPropertyName(StatType statType) const {
    const std::string name(helpers::EnumToString(statType));
    if (const auto* row = propertyNames.Find(name)) return row;
    // Logged on each failing call, unlike StatProperty, which reports a stat type once.
    core::DLog::LogError(MissingPropertyName(name));
    return nullptr;
}

// Must run after propertyNames is filled, as it reads those rows. Later changes to them do not
// reach StatProperty until this runs again.
void EquipmentConfig::OnMapValue(const std::string&) {
    for (std::size_t slot = 0; slot < statProperties.size(); ++slot) {
        // The slot index is the stat type's number, and StatProperty indexes the same way.
        statProperties[slot] = ResolveStatProperty(static_cast<StatType>(slot));
    }
}

EquipmentConfig::ResolvedStat EquipmentConfig::ResolveStatProperty(StatType statType) const {
    const std::string name(helpers::EnumToString(statType));
    const auto* row = propertyNames.Find(name);
    // The fault is stored and not logged here, so a stat type nobody asks for leaves no message.
    if (!row) return {nullptr, MissingPropertyName(name)};
    const auto property = EquipmentStatData::FindProperty(row->propertyName);
    if (!property) {
        return {nullptr, fmt::format("Equipment property name '{0}' of stat type {1} names no stat",
                                     row->propertyName, name)};
    }
    return {property, {}};
}

EquipmentStatData::Property EquipmentConfig::StatProperty(StatType statType) const {
    const auto slot = static_cast<std::size_t>(statType);
    // A negative number turns into a huge one in the cast, so this one test catches both ends of
    // the range. Such a stat type gets null without a log line.
    if (slot >= statProperties.size()) return nullptr;
    const ResolvedStat& resolved = statProperties[slot];
    // An empty fault means the property was found or the post-load step has not run yet; in the
    // latter case the answer is null and nothing is logged.
    if (!resolved.fault.empty() && !faultReported[slot]) {
        faultReported[slot] = true;
        core::DLog::LogError(resolved.fault);
    }
    return resolved.property;
}

}  // namespace config
