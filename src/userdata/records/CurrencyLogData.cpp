/*
 * Keeps running totals of gains and spendings per reason for souls, crystals, runes and crafting
 * materials, and maps them to JSON. The add and consume methods turn the reason into its name and
 * pass it to LedgerTotals::AddTo, which works on the map it is given. Delta is computed from the
 * two maps on request and not stored. Purchases that used nothing up go into a separate list of
 * reasons that does not affect the totals.
 */
#include "userdata/records/CurrencyLogData.h"

#include <algorithm>

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;
using platform::json::OrderedMap;

void LedgerTotals::AddTo(OrderedMap<int32_t>& log, const std::string& key, int32_t value) {
    int32_t& total = log.GetOrAdd(key);
    // The sum is made in 64 bits because signed 32-bit overflow is undefined; the cast back then
    // wraps, so 2147483647 plus 1 is kept as -2147483648.
    total = static_cast<int32_t>(static_cast<int64_t>(total) + value);
}

int32_t LedgerTotals::Delta(const OrderedMap<int32_t>& gains, const OrderedMap<int32_t>& spendings) {
    // Summing in 64 bits wraps only the final result: gains of 2000000000 twice less a spending of
    // 3000000000 give 1000000000, although the gains alone exceed 32 bits.
    int64_t delta = 0;
    for (const auto& [reason, total] : gains) delta += total;
    for (const auto& [reason, total] : spendings) delta -= total;
    return static_cast<int32_t>(delta);
}

// The sign of the value is not checked, so a negative one lowers the total.
void SoulLogData::AddSoul(int32_t value, RewardReason rewardReason) {
    LedgerTotals::AddTo(logAddSoul, helpers::EnumToString(rewardReason), value);
}

// Spendings are recorded as positive amounts because Delta subtracts them: 100 gained and 30
// consumed give 70.
void SoulLogData::ConsumeSoul(int32_t value, helpers::Reason reason) {
    LedgerTotals::AddTo(logConsumeSoul, helpers::EnumToString(reason), value);
}

int32_t SoulLogData::GetLogAdd(RewardReason rewardReason) const {
    // Find is used instead of GetOrAdd so that asking about a reason does not create an entry for
    // it, which would then be saved. A stored total of 0 and a missing one look the same to the
    // caller.
    const int32_t* total = logAddSoul.Find(helpers::EnumToString(rewardReason));
    return total ? *total : 0;
}

void CrystalLogData::AddCrystal(int32_t value, RewardReason rewardReason) {
    LedgerTotals::AddTo(logAddCrystal, helpers::EnumToString(rewardReason), value);
}

void CrystalLogData::ConsumeCrystal(int32_t value, helpers::Reason reason) {
    LedgerTotals::AddTo(logConsumeCrystal, helpers::EnumToString(reason), value);
}

int32_t CrystalLogData::GetLogAdd(RewardReason rewardReason) const {
    const int32_t* total = logAddCrystal.Find(helpers::EnumToString(rewardReason));
    return total ? *total : 0;
}

namespace {

// The value only decides whether the reason is noted and is not kept itself. Zero passes the test,
// and a reason already in the list is not added again, so the list stays in order of first use.
void NoteOnce(std::vector<std::string>& reasons, int32_t value, std::string reason) {
    if (value < 0 || std::find(reasons.begin(), reasons.end(), reason) != reasons.end()) return;
    reasons.push_back(std::move(reason));
}

}  // namespace

void RuneLogData::Add(int32_t value, RewardReason rewardReason) {
    LedgerTotals::AddTo(logAdd, helpers::EnumToString(rewardReason), value);
}

void RuneLogData::Consume(int32_t value, ConsumeRuneReason reason) {
    LedgerTotals::AddTo(logConsume, helpers::EnumToString(reason), value);
}

// Neither map is touched, so Delta stays the same.
void RuneLogData::BuyItemButNotConsume(int32_t value, ConsumeRuneReason reason) {
    NoteOnce(buyItemButNotConsume, value, helpers::EnumToString(reason));
}

void CraftingMaterialLogData::Add(int32_t value, RewardReason rewardReason) {
    LedgerTotals::AddTo(logAdd, helpers::EnumToString(rewardReason), value);
}

void CraftingMaterialLogData::Consume(int32_t value, ConsumeCraftingMaterialReason reason) {
    LedgerTotals::AddTo(logConsume, helpers::EnumToString(reason), value);
}

void CraftingMaterialLogData::BuyItemButNotConsume(int32_t value, ConsumeCraftingMaterialReason reason) {
    NoteOnce(buyItemButNotConsume, value, helpers::EnumToString(reason));
}

// The noted reasons survive this; ResetLog clears those, so emptying the whole ledger takes both
// calls. Delta is 0 afterwards.
void CrystalLogData::ResetLogAddAndConsume() {
    logAddCrystal.Clear();
    logConsumeCrystal.Clear();
}

const FieldTable<SoulLogData>& SoulLogData::JsonFields() {
    static const auto table = FieldTable<SoulLogData>("SoulLogData")
                                  .Property("Delta", &SoulLogData::Delta)
                                  .Field("logAddSoul", &SoulLogData::logAddSoul)
                                  .Field("logConsumeSoul", &SoulLogData::logConsumeSoul)
                                  .Field("buyItemButNotConsume", &SoulLogData::buyItemButNotConsume);
    return table;
}

const FieldTable<CrystalLogData>& CrystalLogData::JsonFields() {
    static const auto table = FieldTable<CrystalLogData>("CrystalLogData")
                                  .Property("Delta", &CrystalLogData::Delta)
                                  .Field("logAddCrystal", &CrystalLogData::logAddCrystal)
                                  .Field("logConsumeCrystal", &CrystalLogData::logConsumeCrystal)
                                  .Field("buyItemButNotConsume", &CrystalLogData::buyItemButNotConsume);
    return table;
}

// Runes and crafting materials use the plain keys logAdd and logConsume, while the soul and
// crystal ledgers carry the resource in theirs.
const FieldTable<RuneLogData>& RuneLogData::JsonFields() {
    static const auto table = FieldTable<RuneLogData>("RuneLogData")
                                  .Property("Delta", &RuneLogData::Delta)
                                  .Field("logAdd", &RuneLogData::logAdd)
                                  .Field("logConsume", &RuneLogData::logConsume)
                                  .Field("buyItemButNotConsume", &RuneLogData::buyItemButNotConsume);
    return table;
}

const FieldTable<CraftingMaterialLogData>& CraftingMaterialLogData::JsonFields() {
    static const auto table = FieldTable<CraftingMaterialLogData>("CraftingMaterialLogData")
                                  .Property("Delta", &CraftingMaterialLogData::Delta)
                                  .Field("logAdd", &CraftingMaterialLogData::logAdd)
                                  .Field("logConsume", &CraftingMaterialLogData::logConsume)
                                  .Field("buyItemButNotConsume", &CraftingMaterialLogData::buyItemButNotConsume);
    return table;
}

}  // namespace userdata
