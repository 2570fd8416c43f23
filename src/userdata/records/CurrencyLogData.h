#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "userdata/RewardReason.h"
#include "helpers/EnumNames.h"
#include "helpers/Reason.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace userdata {



// Why runes were used up; the names key the rune ledger.
enum class ConsumeRuneReason : int32_t {
    Disassemble = 0,
    Combine = 1,
    TrainMastery = 2,
    Reforge = 3,
    EquipToEquipment = 4,
    Sell = 5,
    Dev = 6,
};

constexpr auto EnumNames(ConsumeRuneReason) {
    using E = ConsumeRuneReason;
    return helpers::MakeEnumNames<E>("ConsumeRuneReason", {
        {E::Disassemble, "Disassemble"},
        {E::Combine, "Combine"},
        {E::TrainMastery, "TrainMastery"},
        {E::Reforge, "Reforge"},
        {E::EquipToEquipment, "EquipToEquipment"},
        {E::Sell, "Sell"},
        {E::Dev, "Dev"},
    });
}

// Why crafting material was used up; the names key the material ledger.
enum class ConsumeCraftingMaterialReason : int32_t { Craft = 0, Sell = 1 };

constexpr auto EnumNames(ConsumeCraftingMaterialReason) {
    using E = ConsumeCraftingMaterialReason;
    return helpers::MakeEnumNames<E>("ConsumeCraftingMaterialReason", {
        {E::Craft, "Craft"},
        {E::Sell, "Sell"},
    });
}

// A ledger of one resource: the total gained per gain reason and the total
// spent per spending reason, each keyed by the reason's name (a number with
// no name by its decimal text), plus the spending reasons under which
// something was bought but not used up. Totals wrap at 32 bits.
struct LedgerTotals {
    // Adds `value` to the entry of `key`, created at 0 first.
    static void AddTo(platform::json::OrderedMap<int32_t>& log, const std::string& key, int32_t value);
    // The sum of the gains minus the sum of the spendings.
    static int32_t Delta(const platform::json::OrderedMap<int32_t>& gains, const platform::json::OrderedMap<int32_t>& spendings);
};

// The soul ledger of a hero.
struct SoulLogData {
    platform::json::OrderedMap<int32_t> logAddSoul;
    platform::json::OrderedMap<int32_t> logConsumeSoul;
    std::vector<std::string> buyItemButNotConsume;

    void AddSoul(int32_t value, RewardReason rewardReason);
    void ConsumeSoul(int32_t value, helpers::Reason reason);
    // The gain total of the reason, 0 when there is none.
    int32_t GetLogAdd(RewardReason rewardReason) const;
    // Written with the ledger; setting it does nothing.
    int32_t Delta() const { return LedgerTotals::Delta(logAddSoul, logConsumeSoul); }

    static const platform::json::FieldTable<SoulLogData>& JsonFields();
};

// The crystal ledger of a hero.
struct CrystalLogData {
    platform::json::OrderedMap<int32_t> logAddCrystal;
    platform::json::OrderedMap<int32_t> logConsumeCrystal;
    std::vector<std::string> buyItemButNotConsume;

    void AddCrystal(int32_t value, RewardReason rewardReason);
    void ConsumeCrystal(int32_t value, helpers::Reason reason);
    int32_t GetLogAdd(RewardReason rewardReason) const;
    // Empties buyItemButNotConsume.
    void ResetLog() { buyItemButNotConsume.clear(); }
    // Empties both maps.
    void ResetLogAddAndConsume();
    int32_t Delta() const { return LedgerTotals::Delta(logAddCrystal, logConsumeCrystal); }

    static const platform::json::FieldTable<CrystalLogData>& JsonFields();
};

// The ledger kept inside each rune stack.
struct RuneLogData {
    platform::json::OrderedMap<int32_t> logAdd;
    platform::json::OrderedMap<int32_t> logConsume;
    std::vector<std::string> buyItemButNotConsume;

    void Add(int32_t value, RewardReason rewardReason);
    void Consume(int32_t value, ConsumeRuneReason reason);
    // Notes the reason once, for a value that is not negative.
    void BuyItemButNotConsume(int32_t value, ConsumeRuneReason reason);
    int32_t Delta() const { return LedgerTotals::Delta(logAdd, logConsume); }

    static const platform::json::FieldTable<RuneLogData>& JsonFields();
};

// The ledger kept inside each crafting-material stack.
struct CraftingMaterialLogData {
    platform::json::OrderedMap<int32_t> logAdd;
    platform::json::OrderedMap<int32_t> logConsume;
    std::vector<std::string> buyItemButNotConsume;

    void Add(int32_t value, RewardReason rewardReason);
    void Consume(int32_t value, ConsumeCraftingMaterialReason reason);
    // Notes the reason once, for a value that is not negative.
    void BuyItemButNotConsume(int32_t value, ConsumeCraftingMaterialReason reason);
    int32_t Delta() const { return LedgerTotals::Delta(logAdd, logConsume); }

    static const platform::json::FieldTable<CraftingMaterialLogData>& JsonFields();
};

}  // namespace userdata
