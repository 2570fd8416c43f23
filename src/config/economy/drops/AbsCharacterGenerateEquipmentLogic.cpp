/*
 * Rolls, crafts and reforges equipment for one hero group, and moves stored bonus stats into their
 * current ranges. A generator gathers its tables in the constructor; a roll then converts
 * percentage lists into rate rows, draws a piece through a fresh drop logic and passes it to
 * EquipmentTools for completion. Reforging uses a second logic that is built once and kept. The
 * rebalance functions at the end build a generator by group just to reach its tables, then change
 * identities in place. The current drop logic is a member, so a generator serves one roll at a
 * time.
 */
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"

#include <fmt/format.h>

#include <exception>

#include "config/economy/drops/DefaultEquipmentDropConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/equipment/VisualId.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/RandomUtils.h"
#include "userdata/MainCharacterData.h"

namespace config {
namespace {

template <class Table>
std::shared_ptr<const Table> LoadedGenerationTable(std::shared_ptr<const Table> table) {
    // Stopping here puts the table's name in the error. Past this point the accessors and rolls
    // dereference the table pointers with no null check of their own.
    if (!table) {
        throw ConfigDataError(fmt::format("The equipment generator needs the table {0}", Table::Type().className));
    }
    return table;
}

}  // namespace

AbsCharacterGenerateEquipmentLogic::AbsCharacterGenerateEquipmentLogic(
    ConfigManager& configs, std::shared_ptr<const JsonEquipmentDropConfig> equipmentDropConfig)
    : randomEquipmentConfig(LoadedGenerationTable(configs.GetConfig<JsonRandomEquipmentConfig>())),
      equipmentDropConfig(std::move(equipmentDropConfig)),
      cosmeticDropConfig(LoadedGenerationTable(configs.GetConfig<JsonCosmeticEquipmentDropConfig>())),
      ancientEquipmentConfig(LoadedGenerationTable(configs.GetConfig<config::AncientEquipmentConfig>())),
      equipmentVisualConfig(LoadedGenerationTable(configs.GetConfig<config::EquipmentVisualConfig>())) {
    // Tests the member through this-> because the parameter of the same name has been moved from
    // and is null by now. The shared tables are checked in the initialisers, so a missing one of
    // those is reported before a missing hero table.
    if (!this->equipmentDropConfig) throw ConfigDataError("The equipment generator needs its hero's generation table");
}

// The group's table pointer converts here to the common JsonEquipmentDropConfig pointer, so the
// groups differ only in their ids and table. As the body is outside the header, a combination must
// be instantiated below to link; a new group also needs an alias in the header and a case in
// GenerateEquipmentLogic.
template <int32_t GroupId, int32_t SubId, class GenerationTable>
CharacterGenerateEquipmentLogic<GroupId, SubId, GenerationTable>::CharacterGenerateEquipmentLogic(
    ConfigManager& configs)
    : AbsCharacterGenerateEquipmentLogic(configs, configs.GetConfig<GenerationTable>()) {}

template class CharacterGenerateEquipmentLogic<1, 1, JsonEquipmentDropConfig>;
template class CharacterGenerateEquipmentLogic<2, 1, EquipmentGenerationConfigChar2>;
template class CharacterGenerateEquipmentLogic<3, 1, EquipmentGenerationConfigChar3>;
template class CharacterGenerateEquipmentLogic<4, 1, EquipmentGenerationConfigChar4>;
template class CharacterGenerateEquipmentLogic<4, 1, EquipmentGenerationConfigChar5>;

// Builds a new wrapper on each call, but the wrapper shares the tables, so no rows are copied.
std::shared_ptr<const config::EquipmentDropConfig> AbsCharacterGenerateEquipmentLogic::GetEquipmentDropConfig() const {
    return std::make_shared<const DefaultEquipmentDropConfig>(equipmentDropConfig, cosmeticDropConfig,
                                                              ancientEquipmentConfig);
}

// Replaces the previous drop logic, so a reference from an earlier call dangles afterwards. Use
// the result at once, as the callers here do.
DefaultEquipmentDropLogic& AbsCharacterGenerateEquipmentLogic::NewDropLogic() {
    edl = std::make_unique<DefaultEquipmentDropLogic>(GetEquipmentDropConfig());
    return *edl;
}

// The row belongs to the table this generator holds, so the reference stays usable for the whole
// roll.
const JsonRandomEquipmentConfig::RandomEquipment& AbsCharacterGenerateEquipmentLogic::FindDefinition(
    int32_t randomEquipmentId) const {
    const auto* definition = randomEquipmentConfig->FindRandomEquipment(randomEquipmentId);
    if (definition == nullptr) {
        throw ConfigDataError(fmt::format("Cannot find random equipment of id {0}", randomEquipmentId));
    }
    return *definition;
}

userdata::EquipmentConfigId AbsCharacterGenerateEquipmentLogic::Generate(int32_t randomEquipmentId,
                                                                         std::vector<VisualId>* visualIdPrefer,
                                                                         const std::vector<int32_t>* visualIdIgnore,
                                                                         platform::engine::Random& generator,
                                                                         platform::engine::Random& lookGenerator) {
    const auto& definition = FindDefinition(randomEquipmentId);
    // The roll draws from generator and the look from lookGenerator. With two separate sources,
    // choosing a look does not shift the sequence of later rolls.
    auto piece = NewDropLogic().Drop(Hero(), Convert(definition.GradeDropPercentages()),
                                     Convert(definition.RarityDropPercentages()),
                                     Convert(definition.TypeDropPercentages()), definition.GetVisualCategory(),
                                     visualIdIgnore, generator);
    // The look goes by the category read back from the rolled piece, not by the one the definition
    // asked for.
    return EquipmentTools::ValidateEquipmentHasGenerated(piece, *equipmentVisualConfig,
                                                         piece.GetVisualCategory().value_or(""), visualIdPrefer,
                                                         lookGenerator);
}

userdata::EquipmentConfigId AbsCharacterGenerateEquipmentLogic::Generate(const TypeDropConfigs& types,
                                                                         const RarityDropConfigs& rarities,
                                                                         const GradeDropConfigs& grades,
                                                                         const std::string& visualCategory,
                                                                         platform::engine::Random& generator,
                                                                         platform::engine::Random& lookGenerator) {
    // The parameters arrive as types, rarities, grades, the reverse of what Drop takes. The null
    // here stands for the ignore list, the one below for the preferred looks.
    auto piece = NewDropLogic().Drop(Hero(), grades, rarities, types, visualCategory, nullptr, generator);
    return EquipmentTools::ValidateEquipmentHasGenerated(piece, *equipmentVisualConfig,
                                                         piece.GetVisualCategory().value_or(""), nullptr,
                                                         lookGenerator);
}

userdata::EquipmentConfigId AbsCharacterGenerateEquipmentLogic::CraftingRegerate(
    int32_t craftRandomId, const std::vector<TypeDropPercentage>& typeDropPercentages,
    const std::vector<RarityDropPercentage>& rarityDropPercentages, int32_t visualID,
    const std::string& visualCategory, platform::engine::Random& generator) {
    const auto& definition = FindDefinition(craftRandomId);
    // Only the grade list is read from the definition; its own rarities, types and visual category
    // play no part in a crafted piece.
    auto piece = NewDropLogic().Drop(Hero(), Convert(definition.GradeDropPercentages()),
                                     Convert(rarityDropPercentages), Convert(typeDropPercentages), visualCategory,
                                     nullptr, generator);
    // Completes the stats alone: no look is drawn, so one random source is enough, and visualID
    // goes onto the piece as the caller gave it.
    EquipmentTools::ValidateEquipmentStatsHasGenerated(piece);
    piece.SetVisualId(visualID);
    return piece;
}

userdata::EquipmentConfigId AbsCharacterGenerateEquipmentLogic::ReforgeGenerate(
    ReforgeType reforgeType, const userdata::EquipmentConfigId& baseEquipmentConfigId,
    platform::engine::Random& generator) {
    // Hero() calls pure virtual methods, so this logic cannot be built in the base constructor. A
    // missing reforge definition therefore throws at the first reforge, not at construction; the
    // pointer then stays null and the next call tries again.
    if (!reforgeLogic) {
        reforgeLogic = std::make_unique<ReforgeEquipmentDropLogic>(
            GetEquipmentDropConfig(), equipmentDropConfig, Hero(),
            Convert(FindDefinition(REFORGE_RANDOM_ID).GradeDropPercentages()));
    }
    auto piece = reforgeLogic->Reforge(reforgeType, baseEquipmentConfigId, generator);
    return EquipmentTools::ValidateEquipmentStatsHasGenerated(piece);
}

std::optional<WeaponActiveSkillConfig> AbsCharacterGenerateEquipmentLogic::GetWeaponActiveSkillConfig(
    const userdata::EquipmentCollectData& equipmentCollectData) const {
    const auto& id = equipmentCollectData.GetEquipmentConfigId();
    // The temporary wrapper is gone after this statement, but the pointer leads to a row of a
    // table this generator keeps alive. The return below copies the row, so the caller's result
    // does not depend on the generator.
    const WeaponActiveSkillConfig* found = GetEquipmentDropConfig()->FindWeaponActiveSkill(
        CharacterGroupId(), CharacterSubId(), id.EquipmentType, id.Tier, id.Rarity);
    if (found == nullptr) return std::nullopt;
    return *found;
}

std::optional<WeaponPassiveSkillConfig> AbsCharacterGenerateEquipmentLogic::GetWeaponPassiveSkillConfig(
    const userdata::EquipmentCollectData& equipmentCollectData) const {
    const auto& id = equipmentCollectData.GetEquipmentConfigId();
    // Only a weapon rolls a passive skill, and only at a rarity with a chance
    // of one: the other rarities have no passive rows to look for.
    if (id.EquipmentType != EquipmentType::WEAPON) return std::nullopt;
    if (!equipmentDropConfig->CanWeaponOfRarityHavePassiveSkill(id.Rarity)) return std::nullopt;
    WeaponPassiveSkillConfig found;
    if (!GetEquipmentDropConfig()->FindWeaponPassiveSkill(CharacterGroupId(), CharacterSubId(), id.EquipmentType,
                                                          id.Tier, id.Rarity, found)) {
        return std::nullopt;
    }
    return found;
}

// The three overloads are told apart by the element type of the list, so callers write Convert and
// get the matching adapter.
GradeDropConfigs AbsCharacterGenerateEquipmentLogic::Convert(const std::vector<GradeDropPercentage>& list) {
    return AdaptPercentages<GradeDropPercentageAdapter, GradeDropConfig>(list);
}

RarityDropConfigs AbsCharacterGenerateEquipmentLogic::Convert(const std::vector<RarityDropPercentage>& list) {
    return AdaptPercentages<RarityDropPercentageAdapter, RarityDropConfig>(list);
}

TypeDropConfigs AbsCharacterGenerateEquipmentLogic::Convert(const std::vector<TypeDropPercentage>& list) {
    return AdaptPercentages<TypeDropPercentageAdapter, TypeDropConfig>(list);
}

std::shared_ptr<AbsCharacterGenerateEquipmentLogic> GenerateEquipmentLogic(ConfigManager& configs, int32_t groupId) {
    switch (groupId) {
        case 1: return std::make_shared<Character1GenerateEquipmentLogic>(configs);
        case 2: return std::make_shared<Character2GenerateEquipmentLogic>(configs);
        case 3: return std::make_shared<Character3GenerateEquipmentLogic>(configs);
        case 4: return std::make_shared<Character4GenerateEquipmentLogic>(configs);
        // This generator answers 4 from CharacterGroupId(), so the group passed in cannot be read
        // back from it.
        case 5: return std::make_shared<Character5GenerateEquipmentLogic>(configs);
        default: throw ConfigDataError("Undifnied character generate equipment logic");
    }
}

namespace {

// The table whose bonus stat rows the identity's sub type reads.
const JsonEquipmentDropConfig& RebalanceTable(const AbsCharacterGenerateEquipmentLogic& logic, EquipmentType type) {
    // The same choice of table as DefaultEquipmentDropConfig::BonusStatsTable. Keep the two in
    // step, or stats would be rebalanced against other ranges than they were rolled from.
    switch (EquipmentTypeMethods::SubType(type)) {
        case EquipmentSubType::Ancient: return *logic.AncientEquipmentConfig();
        case EquipmentSubType::Cosmetic: return *logic.CosmeticDropConfig();
        default: return *logic.EquipmentDropConfig();
    }
}

void RebalanceStat(const JsonEquipmentDropConfig& table, Rarity rarity, userdata::EquipmentStat& stat,
               platform::engine::Random& generator) {
    const auto* found = table.FindBonusStatsValue(rarity, stat.type);
    // A stat with no row at this rarity keeps its value, and nothing is logged.
    if (!found) return;
    const JsonEquipmentDropConfig::BonusStatsValue& row = *found;
    // Both pairs are read by index below. The check comes before the range test, so a malformed
    // row throws even for a stat that needs no move.
    if (row.value.size() != 2 || row.oldValue.size() != 2) {
        throw ConfigDataError(fmt::format("Bonus stat value row {0} needs two values and two old values", row.id));
    }
    const double low = row.value[0];
    const double high = row.value[1];
    const double value = stat.value;
    // Both ends count as inside, and a stat already in range keeps its earlier
    // cacheValueBeforeRebalance144 too.
    if (low <= value && value <= high) return;
    const double oldLow = row.oldValue[0];
    const double oldHigh = row.oldValue[1];
    // Without this test the division below would be by zero.
    if (oldHigh == oldLow) {
        core::DLog::Log(fmt::format("Bonus stat {0} of rarity {1} keeps {2}: its old range has no width",
                                    helpers::EnumToString(stat.type), helpers::EnumToString(rarity), stat.value));
        return;
    }
    // Place is the share of the old range below the value. With old range 10 to 20 and new range
    // 30 to 50, a stat of 15 has place 0.5 and becomes 0.5 * 20 + 30 = 40.
    double place = (value - oldLow) / (oldHigh - oldLow);
    // In the same ranges a stat of 25 has place 1.5, so it is drawn again and lands between 40 and
    // 41, near the middle of the new range. Only this case uses the generator.
    if (place > 1 || place < 0) place = helpers::Utils::RandomRange(0.5f, 0.55f, generator);
    // Must come before the next assignment, which overwrites the value being remembered.
    stat.cacheValueBeforeRebalance144 = stat.value;
    stat.value = static_cast<float>(place * (high - low) + low);
}

void RebalanceIdentity(const AbsCharacterGenerateEquipmentLogic& logic, userdata::EquipmentConfigId& identity,
                       platform::engine::Random& generator) {
    const auto& table = RebalanceTable(logic, identity.EquipmentType);
    try {
        // Stats are changed one by one, so those before a failing row keep their new values and
        // those after it stay untouched. Catching per identity lets the inventory loop go on to
        // the next piece.
        for (auto& stat : identity.Stats) RebalanceStat(table, identity.Rarity, stat, generator);
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
    }
}

}  // namespace

userdata::EquipmentConfigId& ValidateEquipmentStat(ConfigManager& configs, int32_t characterGroupId,
                                                  userdata::EquipmentConfigId& equipmentConfigId,
                                                  platform::engine::Random& generator) {
    // The temporary generator lives until this statement ends, which covers the table references
    // used inside. An unknown group throws from here to the caller, since the catch is further in.
    RebalanceIdentity(*GenerateEquipmentLogic(configs, characterGroupId), equipmentConfigId, generator);
    return equipmentConfigId;
}

void ValidateEquipmentStat(ConfigManager& configs, userdata::MainCharacterData& mainCharacterData,
                           platform::engine::Random& generator) {
    auto* inventory = mainCharacterData.GetInventoryData();
    // Returns before a generator is built, so a hero without an inventory never reaches the group
    // check.
    if (inventory == nullptr) return;
    const auto logic = GenerateEquipmentLogic(configs, mainCharacterData.groupId);
    // One generator serves all the pieces, and the binding by reference makes the changes land in
    // the inventory itself.
    for (auto&& [key, piece] : inventory->equipmentCollectDatas) RebalanceIdentity(*logic, piece.configId, generator);
}

}  // namespace config
