/*
 * Answers the lookups of an equipment roll by sending each piece type to one of three tables: the
 * hero's, the cosmetic one or the ancient one. The constructor refuses a null table, so the
 * methods dereference them freely. Finders that fill an output report a missing row by returning
 * false and leave the output as it was, while the rune slot methods answer zero. An equipment type
 * unknown to the main stat lookup throws instead. FindAvailableStatTypesForBonusStats works with
 * recycled lists, which PrepareBonusStatsRolls sets aside beforehand.
 */
#include "config/economy/drops/DefaultEquipmentDropConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/registry/ConfigDataError.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "platform/memory/ThreadSpares.h"

namespace config {
namespace {

using MainStatRows = OrderedMap<JsonEquipmentDropConfig::MainStats>;

std::string EquipmentTypeName(EquipmentType type) { return helpers::EnumToString(type); }

}  // namespace

DefaultEquipmentDropConfig::DefaultEquipmentDropConfig(
    std::shared_ptr<const JsonEquipmentDropConfig> rawJsonEquipmentDropConfig,
    std::shared_ptr<const JsonCosmeticEquipmentDropConfig> rawJsonCosmeticEquipmentDropConfig,
    std::shared_ptr<const AncientEquipmentConfig> ancientEquipmentConfig)
    : rawJsonEquipmentDropConfig(std::move(rawJsonEquipmentDropConfig)),
      rawJsonCosmeticEquipmentDropConfig(std::move(rawJsonCosmeticEquipmentDropConfig)),
      ancientEquipmentConfig(std::move(ancientEquipmentConfig)) {
    // Uses this-> because the parameters share the members' names and are null after the moves
    // above.
    if (!this->rawJsonEquipmentDropConfig || !this->rawJsonCosmeticEquipmentDropConfig ||
        !this->ancientEquipmentConfig) {
        throw ConfigDataError("The equipment drop tables did not load: no piece can be rolled");
    }
}

// Picks a row list and a stat type from the equipment type, then searches that list by grade and
// rarity. A ring, for example, reads the hero's accessory rows and yields BONUS_HP with the row's
// min and max as its range.
bool DefaultEquipmentDropConfig::FindMainStatsConfigOf(EquipmentType equipmentType, EquipmentTier grade,
                                                       Rarity rarity, StatsConfig& statsConfig) const {
    const auto& hero = *rawJsonEquipmentDropConfig;
    const auto& cosmetic = *rawJsonCosmeticEquipmentDropConfig;
    const MainStatRows* list = nullptr;
    // The armour cases rely on this default and set only the list. A new case for a weapon or an
    // accessory has to set the stat type as well.
    StatType statType = StatType::BONUS_DEF;
    switch (equipmentType) {
        case EquipmentType::WEAPON: list = &hero.weaponMainStats, statType = StatType::BONUS_ATK; break;
        case EquipmentType::CHEST_ARMOR: list = &hero.chestArmorMainStats; break;
        case EquipmentType::HELMET: list = &hero.helmetArmorMainStats; break;
        case EquipmentType::PANT: list = &hero.pantArmorMainStats; break;
        case EquipmentType::RING:
        case EquipmentType::AMULET: list = &hero.accessoryMainStats, statType = StatType::BONUS_HP; break;
        case EquipmentType::COSMETIC_WEAPON: list = &cosmetic.weaponMainStats, statType = StatType::BONUS_ATK; break;
        case EquipmentType::COSMETIC_CHEST_ARMOR: list = &cosmetic.chestArmorMainStats; break;
        case EquipmentType::COSMETIC_HELMET: list = &cosmetic.helmetArmorMainStats; break;
        case EquipmentType::COSMETIC_WING: list = &cosmetic.wingsMainStats, statType = StatType::BONUS_HP; break;
        case EquipmentType::ANCIENT:
            list = &ancientEquipmentConfig->ancientMainStats, statType = StatType::BONUS_ATK;
            break;
        // A type without a row list is an error in the call and throws, whereas a row absent from
        // a known list is logged and returned as false.
        default: throw ConfigDataError("Not support equipment of type " + EquipmentTypeName(equipmentType));
    }
    // The search fills a local row, so statsConfig is written only once the row is known to exist.
    JsonEquipmentDropConfig::MainStats row;
    if (!JsonEquipmentDropConfig::FindMainStats(*list, static_cast<int32_t>(grade), rarity, row)) {
        core::DLog::LogError(fmt::format("Cannot find main stat for equipment type '{0}' grade '{1}' rarity '{2}'",
                                         EquipmentTypeName(equipmentType), helpers::EnumToString(grade),
                                         helpers::EnumToString(rarity)));
        return false;
    }
    statsConfig = {statType, {static_cast<float>(row.min), static_cast<float>(row.max)}};
    return true;
}

// The bonus stat count, types and values all choose their table here, so the three answers for one
// piece come from the same table.
const JsonEquipmentDropConfig& DefaultEquipmentDropConfig::BonusStatsTable(EquipmentType equipmentType) const {
    switch (EquipmentTypeMethods::SubType(equipmentType)) {
        case EquipmentSubType::Cosmetic: return *rawJsonCosmeticEquipmentDropConfig;
        case EquipmentSubType::Ancient: return *ancientEquipmentConfig;
        default: return *rawJsonEquipmentDropConfig;
    }
}

bool DefaultEquipmentDropConfig::FindBonusStatsCount(EquipmentType equipmentType, Rarity rarity,
                                                     std::array<int32_t, 2>& statsCount) const {
    const auto* row = BonusStatsTable(equipmentType).FindBonusStatsQuantity(rarity);
    // Exactly two numbers are required because both are read by index below; a row of another
    // length is treated like a missing one.
    if (!row || row->quantity.size() != 2) {
        core::DLog::Log("Cannot find bonus stats count for rarity of " + helpers::EnumToString(rarity));
        return false;
    }
    statsCount = {row->quantity[0], row->quantity[1]};
    return true;
}

// Collects the stat type of each row the table offers for this equipment type, in the order the
// table returns them. No offered rows give an empty list.
std::vector<StatType> DefaultEquipmentDropConfig::FindAvailableStatTypesForBonusStats(
    EquipmentType equipmentType) const {
    auto offered = BonusStatsTable(equipmentType).FindBonusStatsTypes(equipmentType);
    // A drop rolls these every time: the lists are the thread's spares, and
    // the drop logic hands the types back once drawn from.
    std::vector<StatType> types;
    // Room for the full count is made first, so the loop does not have to grow the list as it
    // fills.
    platform::memory::MakeRoom(types, offered.size());
    for (const auto* row : offered) types.push_back(row->StatsType());
    // Given back only after the loop, since the row pointers are read from it until then. The
    // types list goes to the caller instead.
    platform::memory::GiveBackList(offered);
    return types;
}

// Sets aside one spare list for each of the two kinds FindAvailableStatTypesForBonusStats uses:
// row pointers and stat types. The element types must match the ones used there. Call it before
// rolling, as it only prepares memory and looks up nothing.
void DefaultEquipmentDropConfig::PrepareBonusStatsRolls() const {
    const JsonEquipmentDropConfig* const tables[] = {rawJsonEquipmentDropConfig.get(),
                                                     rawJsonCosmeticEquipmentDropConfig.get(),
                                                     ancientEquipmentConfig.get()};
    std::size_t rows = 0;
    // Takes the largest table, since a lookup reads just one of them. Tables of 12, 8 and 5 rows
    // give lists with room for 12, not 25.
    for (const JsonEquipmentDropConfig* table : tables) rows = std::max(rows, table->bonusStatsTypes.Count());
    platform::memory::KeepSpareLists<const JsonEquipmentDropConfig::BonusStatsType*>(1, rows);
    platform::memory::KeepSpareLists<StatType>(1, rows);
}

bool DefaultEquipmentDropConfig::FindStatsConfigOfBonusStats(EquipmentType equipmentType, StatType statType,
                                                             Rarity rarity, StatsConfig& statsConfig) const {
    const auto* row = BonusStatsTable(equipmentType).FindBonusStatsValue(rarity, statType);
    // The two values become the low and high ends of the range, so a row of any other length is
    // refused here.
    if (!row || row->value.size() != 2) {
        core::DLog::Log(fmt::format("Cannot find stats config of bonus stats for stats type '{0}' rarity '{1}'",
                                    helpers::EnumToString(statType), helpers::EnumToString(rarity)));
        return false;
    }
    statsConfig = {row->StatsType(), {static_cast<float>(row->value[0]), static_cast<float>(row->value[1])}};
    return true;
}

// Returns a pointer into the table's row, not a copy, so it must not outlive the table.
const WeaponActiveSkillConfig* DefaultEquipmentDropConfig::FindWeaponActiveSkill(int32_t characterGroupId,
                                                                                 int32_t characterSubId,
                                                                                 EquipmentType equipmentType,
                                                                                 EquipmentTier grade,
                                                                                 Rarity rarity) const {
    // Stays null unless the type is one of the two weapon types; ancient pieces have their own
    // lookup in FindAncientActiveSkill.
    const JsonEquipmentDropConfig* table = nullptr;
    if (equipmentType == EquipmentType::WEAPON) table = rawJsonEquipmentDropConfig.get();
    if (equipmentType == EquipmentType::COSMETIC_WEAPON) table = rawJsonCosmeticEquipmentDropConfig.get();
    if (table == nullptr) {
        core::DLog::Log("Cannot find weapon active skill for equipment of type " + EquipmentTypeName(equipmentType));
        return nullptr;
    }
    const auto* row = table->FindWeaponActiveSkill(characterGroupId, characterSubId, static_cast<int32_t>(grade), rarity);
    // A missing row gives null with no log line, unlike an unsupported type above.
    return row ? &row->Chances : nullptr;
}

// Copies the row of the hero's table into the caller's config, turning skill names into text and
// rates into floats. Cosmetic weapons are turned away here although they can have an active skill.
bool DefaultEquipmentDropConfig::FindWeaponPassiveSkill(int32_t characterGroupId, int32_t characterSubId,
                                                        EquipmentType equipmentType, EquipmentTier grade,
                                                        Rarity rarity,
                                                        WeaponPassiveSkillConfig& weaponPassiveSkill) const {
    if (equipmentType != EquipmentType::WEAPON) {
        core::DLog::Log("Cannot find weapon passive skill for equipment of type " + EquipmentTypeName(equipmentType));
        return false;
    }
    JsonEquipmentDropConfig::WeaponPassiveSkill row;
    if (!rawJsonEquipmentDropConfig->FindWeaponPassiveSkill(characterGroupId, characterSubId,
                                                            static_cast<int32_t>(grade), rarity, row)) {
        return false;
    }
    // The lists are appended to below, so a config that the caller reuses would otherwise keep the
    // skills of an earlier weapon. Clearing waits until the row is found, which leaves the config
    // intact on a false return.
    weaponPassiveSkill.SkillNameConfigs.clear();
    for (const auto& name : row.SkillNameValues) {
        weaponPassiveSkill.SkillNameConfigs.push_back(
            {helpers::EnumToString(name.Name()), static_cast<float>(name.Rate())});
    }
    weaponPassiveSkill.SkillLevelsBySkillNameConfigs.clear();
    // The levels are kept apart from the names and tied to them by the skill name text, so both
    // loops must convert names in the same way.
    for (const auto& levels : row.SkillLevelsBySkillNamesValues) {
        weaponPassiveSkill.SkillLevelsBySkillNameConfigs.push_back(
            {helpers::EnumToString(levels.Name()), JsonEquipmentDropConfig::LevelRateConfigs(levels.SkillLevelRates())});
    }
    return true;
}

// The generator goes on to the hero's table, so asking may use up a draw: ask once for a piece and
// keep the answer.
bool DefaultEquipmentDropConfig::IsPassiveSkillAvailableForWeaponOf(Rarity rarity,
                                                                    platform::engine::Random& generator) const {
    return rawJsonEquipmentDropConfig->IsPassiveSkillAvailableForWeaponOf(rarity, generator);
}

int32_t DefaultEquipmentDropConfig::GetRuneSlotCount(EquipmentType equipmentType, Rarity rarity,
                                                     platform::engine::Random& generator) const {
    const auto subType = EquipmentTypeMethods::SubType(equipmentType);
    // These pieces get no slots from a roll, and the generator is left untouched for them.
    if (subType == EquipmentSubType::Cosmetic || subType == EquipmentSubType::Ancient) return 0;
    if (subType != EquipmentSubType::Basic) {
        core::DLog::LogError(
            fmt::format("Missing logic to find rune slot count for equipment of type '{0}' rarity '{1}'",
                        EquipmentTypeName(equipmentType), helpers::EnumToString(rarity)));
        return 0;
    }
    // The hero's table fills the count and receives the generator for it, so the result belongs to
    // this one roll. Zero can mean no slots or a failed lookup; only the error log tells them
    // apart.
    int32_t count = 0;
    if (!rawJsonEquipmentDropConfig->FindRuneSlotCount(equipmentType, rarity, count, generator)) {
        core::DLog::LogError(fmt::format("Not found rune slot count for equipment of type '{0}' rarity '{1}'",
                                         EquipmentTypeName(equipmentType), helpers::EnumToString(rarity)));
        return 0;
    }
    return count;
}

// The upper limit for a type and rarity, found without a random source, so it does not disturb a
// roll.
int32_t DefaultEquipmentDropConfig::GetMaxRuneSlotCount(EquipmentType equipmentType, Rarity rarity) const {
    const auto subType = EquipmentTypeMethods::SubType(equipmentType);
    if (subType == EquipmentSubType::Cosmetic) return 0;
    // Ancient pieces pass this test and read their limit from the hero's table, although
    // GetRuneSlotCount gives them zero. An ancient piece can thus start with no slots and still
    // have a limit above zero.
    if (subType != EquipmentSubType::Basic && equipmentType != EquipmentType::ANCIENT) {
        core::DLog::LogError(
            fmt::format("Missing logic to find max rune slot count for equipment of type '{0}' rarity '{1}'",
                        EquipmentTypeName(equipmentType), helpers::EnumToString(rarity)));
        return 0;
    }
    int32_t count = 0;
    if (!rawJsonEquipmentDropConfig->FindMaxRuneSlotCount(equipmentType, rarity, count)) {
        core::DLog::LogError(fmt::format("Not found max rune slot count for equipment of type '{0}' rarity '{1}'",
                                         EquipmentTypeName(equipmentType), helpers::EnumToString(rarity)));
        return 0;
    }
    return count;
}

// Takes no hero ids, unlike the weapon skill lookups: rarity and grade alone select the row.
bool DefaultEquipmentDropConfig::FindAncientActiveSkill(EquipmentType equipmentType, EquipmentTier grade,
                                                        Rarity rarity,
                                                        AncientActiveSkillConfig& ancientActiveSkill) const {
    if (equipmentType != EquipmentType::ANCIENT) {
        core::DLog::Log("Cannot find ancient active skill for equipment of type " + EquipmentTypeName(equipmentType));
        return false;
    }
    AncientEquipmentConfig::AncientActiveSkill row;
    // The table takes rarity before grade here, the reverse of the weapon lookups. A missing row
    // returns false without logging.
    if (!ancientEquipmentConfig->FindAncientActiveSkill(rarity, static_cast<int32_t>(grade), row)) return false;
    // Both lists are assigned whole, so whatever the caller's config held before is replaced and
    // needs no clearing.
    ancientActiveSkill.SkillIdConfigs = row.Chances.SkillIdConfigs;
    ancientActiveSkill.SkillLevelsBySkillIdConfigs = row.Chances.SkillLevelsBySkillIdConfigs;
    return true;
}

}  // namespace config
