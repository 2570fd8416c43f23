/*
 * Loads the rune tables and answers questions on combining, disassembling, pricing and slot stats.
 * OnMapValue must run after mapping: it parses the enum texts, copies the matching stat values
 * into each slot row and builds one list and two keyed indexes. These hold pointers to rows of the
 * loaded maps, so they are valid only while those maps stay unchanged. Find methods report absence
 * through their result, while Get methods return a reference to a row.
 */
#include "config/economy/runes/RuneConfig.h"

#include "config/economy/runes/RuneUtils.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"

namespace config {
namespace {

using helpers::EnumParseUtils;

// The one place where two-part keys are formed, used for both filling and reading, so the two
// sides cannot drift apart. The second part is an equipment type, a rarity name or a rarity
// number, depending on the table.
std::string KindKey(userdata::RuneType runeType, const std::string& second) {
    return helpers::EnumToString(runeType) + "_" + second;
}

}  // namespace

const FieldTable<RuneItemConfig>& RuneItemConfig::JsonFields() {
    using S = RuneItemConfig;
    static const auto fields = FieldTable<S>("RuneItemConfig")
                                   .Field("runeType", &S::runeType)
                                   .Field("runeRarity", &S::runeRarity)
                                   .Field("stackCount", &S::stackCount)
                                   .Field("lowerRuneCombinationRequirement", &S::lowerRuneCombinationRequirement)
                                   .Field("soulCostForCombination", &S::soulCostForCombination)
                                   .Field("lowerRuneDisassemblingRate", &S::lowerRuneDisassemblingRate);
    return fields;
}

const FieldTable<RuneStatsBySlot>& RuneStatsBySlot::JsonFields() {
    using S = RuneStatsBySlot;
    static const auto fields = FieldTable<S>("RuneStatsBySlot")
                                   .Field("id", &S::id)
                                   .Field("runeType", &S::runeType)
                                   .Field("equipmentType", &S::equipmentType)
                                   .Field("statsType", &S::statsType)
                                   .Field("statsValues", &S::statsValues);
    return fields;
}

// Reads the list that the post-load step copied into this row, so before that step nothing is
// found. The first entry of the rarity wins, and value is left alone when there is none.
bool RuneStatsBySlot::FindStatsValueOfRuneRarity(userdata::RuneRarity runeRarity, double& value) const {
    for (const auto& entry : parsedStatsValues) {
        if (entry.runeRarity == runeRarity) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

const FieldTable<StatsValue2>& StatsValue2::JsonFields() {
    using S = StatsValue2;
    static const auto fields = FieldTable<S>("StatsValue2")
                                   .Field("id", &S::id)
                                   .Field("statsType", &S::statsType)
                                   .Field("rarity", &S::rarity)
                                   .Field("statsValue", &S::statsValue);
    return fields;
}

// Parsed from the text at each call and not stored, unlike the enum fields of the rune and slot
// rows.
StatType StatsValue2::StatTypeValue() const { return EnumParseUtils::ParseStrict<StatType>(statsType); }
userdata::RuneRarity StatsValue2::RarityValue() const {
    return EnumParseUtils::ParseStrict<userdata::RuneRarity>(rarity);
}

const FieldTable<RunePriceConstant>& RunePriceConstant::JsonFields() {
    using S = RunePriceConstant;
    static const auto fields = FieldTable<S>("RunePriceConstant")
                                   .Field("sellPriceConstant", &S::sellPriceConstant)
                                   .Field("reforgePriceConstant", &S::reforgePriceConstant);
    return fields;
}

const FieldTable<RuneUnequipPriceConstant>& RuneUnequipPriceConstant::JsonFields() {
    using S = RuneUnequipPriceConstant;
    static const auto fields =
        FieldTable<S>("RuneUnequipPriceConstant").Field("unequipPriceConstant", &S::unequipPriceConstant);
    return fields;
}

const FieldTable<RuneSellPriceBase>& RuneSellPriceBase::JsonFields() {
    static const auto fields =
        FieldTable<RuneSellPriceBase>("RuneSellPriceBase").Field("priceBase", &RuneSellPriceBase::priceBase);
    return fields;
}

const FieldTable<RuneEnhanceStatToSoulConstant>& RuneEnhanceStatToSoulConstant::JsonFields() {
    using S = RuneEnhanceStatToSoulConstant;
    static const auto fields =
        FieldTable<S>("RuneEnhanceStatToSoulConstant").Field("perStatToSoulConstant", &S::perStatToSoulConstant);
    return fields;
}

const TableType& RuneConfig::Type() {
    static const TableType type = MakeTableType<RuneConfig>("RuneConfig");
    return type;
}

const FieldTable<RuneConfig>& RuneConfig::JsonFields() {
    using S = RuneConfig;
    static const auto fields = FieldTable<S>("RuneConfig")
                                   .Field("runes", &S::runes)
                                   .Field("runeStatsBySlots", &S::runeStatsBySlots)
                                   .Field("statsValues", &S::statsValues)
                                   .Field("priceConstants", &S::priceConstants)
                                   .Field("priceBases", &S::priceBases)
                                   .Field("mainStatToSoulConstants", &S::mainStatToSoulConstants)
                                   .Field("unequipRunePriceConstants", &S::unequipRunePriceConstants);
    return fields;
}

void RuneConfig::OnMapValue(const std::string&) {
    // All three are emptied before any row is visited, since they may still point at rows of an
    // earlier load.
    runeItemConfigs.clear();
    runeStatsByRuneTypeAndEquipmentType.Clear();
    runeItemConfigsByRuneTypeAndRarity.Clear();
    for (auto&& [key, rune] : runes) {
        // The rows are changed in place, so the loop binds them as mutable. Later lookups compare
        // these parsed enums and not the texts.
        rune.parsedRuneType = EnumParseUtils::ParseStrict<userdata::RuneType>(rune.runeType);
        rune.parsedRuneRarity = EnumParseUtils::ParseStrict<userdata::RuneRarity>(rune.runeRarity);
        runeItemConfigs.push_back(&rune);
    }
    for (auto&& [key, slot] : runeStatsBySlots) {
        slot.parsedRuneType = EnumParseUtils::ParseStrict<userdata::RuneType>(slot.runeType);
        slot.parsedEquipmentType = EnumParseUtils::ParseStrict<EquipmentType>(slot.equipmentType);
        slot.parsedStatType = EnumParseUtils::ParseStrict<StatType>(slot.statsType);
        const userdata::RuneType kind = slot.parsedRuneType;
        const EquipmentType equipmentType = slot.parsedEquipmentType;
        const StatType statType = slot.parsedStatType;
        // Collects the values of this slot's stat type over all rarities, in the order of the
        // statsValues table. Two slots with the same stat type each get their own full copy. The
        // whole table is scanned once per slot, which is a cost paid only at load.
        std::vector<StatsValue> values;
        for (const auto& [valueKey, value] : statsValues) {
            if (value.StatTypeValue() == statType) values.push_back({value.RarityValue(), value.statsValue});
        }
        slot.parsedStatsValues = std::move(values);
        // Stores the address of the map's own row, which already has its parsed values at this
        // point.
        runeStatsByRuneTypeAndEquipmentType.Set(KindKey(kind, helpers::EnumToString(equipmentType)), &slot);
    }
    // Has to follow the first loop, because the key is made from the kind and rarity parsed there.
    for (const auto& [key, rune] : runes) {
        runeItemConfigsByRuneTypeAndRarity.Set(
            KindKey(rune.RuneTypeValue(), helpers::EnumToString(rune.RuneRarityValue())), &rune);
    }
}

const RuneStatsBySlot* RuneConfig::FindRuneStatsBySlot(userdata::RuneType runeType, EquipmentType equipmentType) const {
    const auto* found =
        runeStatsByRuneTypeAndEquipmentType.Find(KindKey(runeType, helpers::EnumToString(equipmentType)));
    // The index stores pointers, so Find yields a pointer to a pointer, which may be followed only
    // when the key was found.
    return found ? *found : nullptr;
}

// Walks the list in table order and returns the first match, so an earlier row wins over a later
// one with the same kind and rarity. FindRuneItemConfig answers the same question through the
// keyed index.
const RuneItemConfig* RuneConfig::FirstRuneItem(userdata::RuneType runeType, userdata::RuneRarity runeRarity) const {
    for (const auto* rune : runeItemConfigs) {
        if (rune->RuneTypeValue() == runeType && rune->RuneRarityValue() == runeRarity) return rune;
    }
    return nullptr;
}

bool RuneConfig::FindLowerRuneRequirementForCombination(userdata::RuneType runeType, userdata::RuneRarity runeRarity,
                                                        int32_t amount, int64_t& count) const {
    const auto* rune = FirstRuneItem(runeType, runeRarity);
    // The amount is widened before the multiplication, so a product such as 100000 times 50000,
    // which is 5000000000, does not overflow 32 bits. An amount of 3 with a requirement of 5 gives
    // 15. Without a matching rune, count keeps the caller's value and the result is false.
    if (rune) count = int64_t{amount} * rune->lowerRuneCombinationRequirement;
    return rune != nullptr;
}

bool RuneConfig::FindDisassemblingResult(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t amount,
                                         int64_t& count) const {
    const auto* rune = FirstRuneItem(runeType, runeRarity);
    // Same pattern as for combining, with the disassembling rate as the factor: 3 runes at a rate
    // of 2 give 6.
    if (rune) count = int64_t{amount} * rune->lowerRuneDisassemblingRate;
    return rune != nullptr;
}

bool RuneConfig::FindSellPrice(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t& price) const {
    // The calculation lives in RuneUtils, which receives this config to read its tables from.
    // Whenever the call returns, price has been set.
    price = RuneUtils::GetRuneSellPrice(runeType, runeRarity, 1, *this);
    return true;
}

const RuneItemConfig* RuneConfig::FindRuneItemConfig(userdata::RuneType runeType,
                                                     userdata::RuneRarity runeRarity) const {
    const auto* found = runeItemConfigsByRuneTypeAndRarity.Find(KindKey(runeType, helpers::EnumToString(runeRarity)));
    return found ? *found : nullptr;
}

const RunePriceConstant& RuneConfig::GetRunePriceConstant(userdata::RuneType runeType) const {
    // The key is the name of the rune kind alone, so one row serves all rarities of that kind.
    return At(priceConstants, helpers::EnumToString(runeType));
}

const RuneUnequipPriceConstant& RuneConfig::GetRuneUnequipPriceConstant(userdata::RuneType runeType) const {
    return At(unequipRunePriceConstants, helpers::EnumToString(runeType));
}

const RuneSellPriceBase& RuneConfig::GetRuneSellPriceBase(userdata::RuneType runeType,
                                                          userdata::RuneRarity runeRarity) const {
    // This table is keyed by the rarity's number and not its name, unlike the rune index. A kind
    // named KIND with rarity number 3 reads the row "KIND_3".
    return At(priceBases, KindKey(runeType, std::to_string(RarityNumber(runeRarity))));
}

const RuneEnhanceStatToSoulConstant& RuneConfig::GetRuneStatToSoulConstant(userdata::RuneType runeType) const {
    // Keyed by kind name only, like the price and unequip constants.
    return At(mainStatToSoulConstants, helpers::EnumToString(runeType));
}

// Gives the rank of a rarity among the named members, counted from 1, by counting how many lie
// below it. The numeric values may have gaps: with members 10, 20 and 30, the value 20 has one
// below it and gets number 2.
int32_t RuneConfig::RarityNumber(userdata::RuneRarity runeRarity) {
    int32_t lower = 0;
    bool named = false;
    for (const auto& member : helpers::EnumMembers<userdata::RuneRarity>()) {
        lower += member.value < runeRarity ? 1 : 0;
        named = named || member.value == runeRarity;
    }
    // A value that matches no member gives 0, even if some members lie below it, so it cannot
    // share a number with a real rarity.
    return named ? lower + 1 : 0;
}

}  // namespace config
