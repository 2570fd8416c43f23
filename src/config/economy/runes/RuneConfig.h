#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {

// One rune kind and rarity: its shown stack size and its combine and
// disassemble ratios.
struct RuneItemConfig {
    // RuneType and RuneRarity member names.
    std::string runeType;
    std::string runeRarity;
    int32_t stackCount = 0;
    // Runes of the next lower rarity needed to make one of this rarity.
    int32_t lowerRuneCombinationRequirement = 0;
    // Kept with the row; nothing reads it.
    int32_t soulCostForCombination = 0;
    // Runes of the next lower rarity that one of this rarity breaks into.
    int32_t lowerRuneDisassemblingRate = 0;

    static const FieldTable<RuneItemConfig>& JsonFields();

    // Parsed by the table's post-load step, where an unknown name throws
    // core::FormatError.
    userdata::RuneType RuneTypeValue() const { return parsedRuneType; }
    userdata::RuneRarity RuneRarityValue() const { return parsedRuneRarity; }

private:
    friend class RuneConfig;
    userdata::RuneType parsedRuneType{};
    userdata::RuneRarity parsedRuneRarity{};
};

// The stat value of a rune of one rarity.
struct StatsValue {
    userdata::RuneRarity runeRarity = userdata::RuneRarity::DAMAGED;
    double value = 0;
};

// The stat a rune kind gives in one equipment slot.
struct RuneStatsBySlot {
    int32_t id = 0;
    // RuneType, EquipmentType and StatType member names.
    std::string runeType;
    std::string equipmentType;
    std::string statsType;
    // Kept with the row; the values per rarity come from the table's
    // statsValues rows of the stat type.
    std::vector<std::string> statsValues;

    static const FieldTable<RuneStatsBySlot>& JsonFields();

    // Parsed by the table's post-load step, where an unknown name throws.
    userdata::RuneType RuneTypeValue() const { return parsedRuneType; }
    config::EquipmentType EquipmentTypeValue() const { return parsedEquipmentType; }
    config::StatType StatTypeValue() const { return parsedStatType; }
    // Built by the post-load step.
    const std::vector<StatsValue>& ParsedStatsValues() const { return parsedStatsValues; }
    // The value of the first entry of that rarity; false, `value` untouched,
    // when there is none.
    bool FindStatsValueOfRuneRarity(userdata::RuneRarity runeRarity, double& value) const;

private:
    friend class RuneConfig;
    std::vector<StatsValue> parsedStatsValues;
    userdata::RuneType parsedRuneType{};
    config::EquipmentType parsedEquipmentType{};
    config::StatType parsedStatType{};
};

// One stat value of one rarity, shared by every slot row of its stat type.
struct StatsValue2 {
    int32_t id = 0;
    // StatType and RuneRarity member names.
    std::string statsType;
    std::string rarity;
    double statsValue = 0;

    static const FieldTable<StatsValue2>& JsonFields();

    // Parsed at every call; an unknown name throws.
    config::StatType StatTypeValue() const;
    userdata::RuneRarity RarityValue() const;
};

// A rune's soul value divided by sellPriceConstant is its sell price; an
// equipment's price before division divided by reforgePriceConstant is the
// soul price of reforging it with a rune of the kind (0 or below: free).
struct RunePriceConstant {
    double sellPriceConstant = 0;
    double reforgePriceConstant = 0;

    static const FieldTable<RunePriceConstant>& JsonFields();
};

// A rune's soul value divided by it is the price of taking it out of a slot.
struct RuneUnequipPriceConstant {
    double unequipPriceConstant = 0;

    static const FieldTable<RuneUnequipPriceConstant>& JsonFields();
};

// The base soul value of a rune of one kind and rarity.
struct RuneSellPriceBase {
    double priceBase = 0;

    static const FieldTable<RuneSellPriceBase>& JsonFields();
};

// Soul value added per point of the rune's stat value.
struct RuneEnhanceStatToSoulConstant {
    double perStatToSoulConstant = 0;

    static const FieldTable<RuneEnhanceStatToSoulConstant>& JsonFields();
};

// The rune table of the rune feature: stack sizes and ratios per kind and
// rarity, the stat of a kind in each slot with its value per rarity, and the
// constants of the rune prices. The post-load step parses every name of the
// rune and slot rows and builds the kind-and-slot and kind-and-rarity
// indexes (a later row of the same key replaces an earlier one).
class RuneConfig : public IConfig {
public:
    OrderedMap<RuneItemConfig> runes;
    OrderedMap<RuneStatsBySlot> runeStatsBySlots;
    OrderedMap<StatsValue2> statsValues;
    // By the RuneType member name.
    OrderedMap<RunePriceConstant> priceConstants;
    // By the RuneType member name, "_" and the rarity number 1 to 5.
    OrderedMap<RuneSellPriceBase> priceBases;
    OrderedMap<RuneEnhanceStatToSoulConstant> mainStatToSoulConstants;
    OrderedMap<RuneUnequipPriceConstant> unequipRunePriceConstants;

    RuneConfig() = default;
    RuneConfig(const RuneConfig&) = delete;
    RuneConfig& operator=(const RuneConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<RuneConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // The slot row of the kind and slot, or null.
    const RuneStatsBySlot* FindRuneStatsBySlot(userdata::RuneType runeType, EquipmentType equipmentType) const;
    // amount × the ratio of the first rune row (table order) of the kind and
    // rarity, in 64 bits so that no amount wraps; false, `count` untouched,
    // when there is none.
    bool FindLowerRuneRequirementForCombination(userdata::RuneType runeType, userdata::RuneRarity runeRarity,
                                                int32_t amount, int64_t& count) const;
    bool FindDisassemblingResult(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t amount,
                                 int64_t& count) const;
    // Always true: the sell price of one rune.
    bool FindSellPrice(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t& price) const;
    // The last rune row of the kind and rarity, or null.
    const RuneItemConfig* FindRuneItemConfig(userdata::RuneType runeType, userdata::RuneRarity runeRarity) const;
    // A missing entry is a MissingKeyError.
    const RunePriceConstant& GetRunePriceConstant(userdata::RuneType runeType) const;
    const RuneUnequipPriceConstant& GetRuneUnequipPriceConstant(userdata::RuneType runeType) const;
    const RuneSellPriceBase& GetRuneSellPriceBase(userdata::RuneType runeType, userdata::RuneRarity runeRarity) const;
    const RuneEnhanceStatToSoulConstant& GetRuneStatToSoulConstant(userdata::RuneType runeType) const;

    // 1 plus the position of the rarity among the RuneRarity names by value
    // (DAMAGED 1 … LEGENDARY 5); 0 for a value without a name.
    static int32_t RarityNumber(userdata::RuneRarity runeRarity);

private:
    const RuneItemConfig* FirstRuneItem(userdata::RuneType runeType, userdata::RuneRarity runeRarity) const;

    std::vector<const RuneItemConfig*> runeItemConfigs;
    OrderedMap<const RuneStatsBySlot*> runeStatsByRuneTypeAndEquipmentType;
    OrderedMap<const RuneItemConfig*> runeItemConfigsByRuneTypeAndRarity;
};

}  // namespace config
