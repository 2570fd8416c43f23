/*
 * Combines runes into the next rarity for souls, breaks runes into the previous rarity, and sells
 * runes for souls. Each operation object holds the config, the hero and one rune kind and rarity;
 * its method runs its checks, with refusals leaving through Refuse, then edits the stacks and
 * returns pointers to them. Combining and breaking share StackOf, which makes the target stack,
 * and Takes, which guards its 32-bit count. Making a stack can move the others, so the pointers
 * that are edited and returned are looked up after that step.
 */
#include "features/crafting/RuneStackOperations.h"

#include <fmt/format.h>

#include <limits>
#include <string>

#include "config/economy/runes/RuneUtils.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "helpers/EnumNames.h"
#include "services/currency/CurrencySignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using userdata::RuneRarity;
using userdata::RuneType;

// [[noreturn]] tells the compiler that control does not come back, so the code after a null test
// can use the pointer without an else branch.
[[noreturn]] void Refuse(const std::string& message) { throw core::InvalidOperationError(message); }

userdata::InventoryData& Inventory(userdata::MainCharacterData& hero) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    // The dereference below relies on this check not returning for a null pointer.
    core::NotNullReference::Check(inventory, "InventoryData");
    return *inventory;
}

// The stack, made empty under the reason when the hero has none.
userdata::Rune& StackOf(userdata::InventoryData& inventory, RuneType type, RuneRarity rarity,
                        userdata::RewardReason reason) {
    // Adding zero creates the record without changing a count, so a stack the hero already holds
    // keeps its number. The lookup below is dereferenced untested and relies on the record
    // existing by now.
    inventory.AddRune(type, rarity, 0, reason);
    return *inventory.FindRune(type, rarity);
}

// Whether the stack can grow by the number and stay within int32_t. The room left is worked out in
// 64 bits and compared, so nothing wraps: a stack of 2147483600 takes 47 more but refuses 48.
// Negative numbers are refused and zero is accepted.
bool Takes(const userdata::Rune& stack, int64_t number) {
    return number >= 0 && number <= int64_t{std::numeric_limits<int32_t>::max()} - stack.count();
}

}  // namespace

// Config and hero are kept by reference and the signals as plain pointers, so all of them must
// outlive this object.
RuneCombination::RuneCombination(const config::RuneConfig& runeConfig, userdata::MainCharacterData& mainCharacterData,
                                 RuneType runeType, RuneRarity runeRarity, RuneOperationSignals signals)
    : runeConfig(runeConfig),
      mainCharacterData(mainCharacterData),
      runeType(runeType),
      runeRarity(runeRarity),
      signals(signals) {}

RuneStackChange RuneCombination::Combine(int32_t amount) {
    if (userdata::RuneRarityMethods::IsHighest(runeRarity))
        Refuse(fmt::format("Rune of rarity '{0}' is already at max rarity", helpers::EnumToString(runeRarity)));
    // The soul cost is looked up under the rarity being used up, while the rune requirement
    // further down is looked up under the rarity being made.
    const int32_t cost = config::RuneUtils::GetCombineRuneCost(runeType, runeRarity, amount, runeConfig);
    // Holding exactly the cost is enough.
    if (mainCharacterData.GetSoul() < cost) Refuse("Not enough soul");
    userdata::InventoryData& inventory = Inventory(mainCharacterData);
    // Tested before the higher stack is made, so a hero without the source rune is refused with
    // the inventory unchanged. It also lets the count check below dereference its lookup.
    if (inventory.FindRune(runeType, runeRarity) == nullptr)
        Refuse(fmt::format("Not found rune of type '{0}' rarity '{1}'", helpers::EnumToString(runeType),
                           helpers::EnumToString(runeRarity)));
    const RuneRarity higher = userdata::RuneRarityMethods::Higher(runeRarity);
    // Total for the whole amount, not per rune: at 3 lower runes each, an amount of 4 asks for 12.
    int64_t requirement = 0;
    if (!runeConfig.FindLowerRuneRequirementForCombination(runeType, higher, amount, requirement))
        Refuse(fmt::format("Not found lower rune requirement for rune type '{0}' rarity '{1}'",
                           helpers::EnumToString(runeType), helpers::EnumToString(higher)));
    if (inventory.FindRune(runeType, runeRarity)->count() < requirement) Refuse("Not enough lower rune");
    // From here on a refusal leaves the empty higher stack behind, but no count has changed.
    const userdata::Rune& higherRune = StackOf(inventory, runeType, higher, userdata::RewardReason::CombineRune);
    if (!Takes(higherRune, amount))
        Refuse(fmt::format("Rune of type '{0}' rarity '{1}' cannot be increased by '{2}'",
                           helpers::EnumToString(runeType), helpers::EnumToString(higher), amount));
    // Checked while both counts are still untouched, because the payment is the first real change.
    core::NotNullReference::Check(signals.consumeSoul, "ConsumeSoulSignal");
    // Souls are paid before either stack is edited, so an exception leaving the dispatch skips
    // both edits.
    signals.consumeSoul->Dispatch(cost, helpers::EnumToString(dungeon::SoulChangeSources::RuneCombination),
                                  helpers::Reason::CombineRune);
    // Making the higher stack may have moved the lower one: both are
    // fetched afresh.
    RuneStackChange change;
    change.higherRune = inventory.FindRune(runeType, higher);
    change.lowerRune = inventory.FindRune(runeType, runeRarity);
    change.higherRune->IncreaseBy(amount, userdata::RewardReason::CombineRune);
    // The narrowing loses nothing: the count check above already held the requirement to no more
    // than the lower stack's own count.
    change.lowerRune->DecreaseBy(static_cast<int32_t>(requirement), userdata::ConsumeRuneReason::Combine);
    change.success = true;
    return change;
}

// Takes no signals, since breaking runes moves no souls. Config and hero must outlive the object
// here too.
RuneDisassembling::RuneDisassembling(const config::RuneConfig& runeConfig,
                                     userdata::MainCharacterData& mainCharacterData, RuneType runeType,
                                     RuneRarity runeRarity)
    : runeConfig(runeConfig), mainCharacterData(mainCharacterData), runeType(runeType), runeRarity(runeRarity) {}

RuneStackChange RuneDisassembling::Disassemble(int32_t amount) {
    if (userdata::RuneRarityMethods::IsLowest(runeRarity)) Refuse("Rune is at lowest rarity");
    int64_t yield = 0;
    // Fills in the total yield for the whole amount in 64 bits; it is narrowed only after Takes
    // has accepted it.
    if (!runeConfig.FindDisassemblingResult(runeType, runeRarity, amount, yield))
        Refuse(fmt::format("Cannot find lower rune count for rune type '{0}' rune rariry '{1}'",
                           helpers::EnumToString(runeType), helpers::EnumToString(runeRarity)));
    userdata::InventoryData& inventory = Inventory(mainCharacterData);
    const RuneRarity lower = userdata::RuneRarityMethods::Lower(runeRarity);
    // The returned reference is dropped on purpose of order: this call may grow the rune list, so
    // both stacks are looked up after it.
    StackOf(inventory, runeType, lower, userdata::RewardReason::DisassembleRune);
    RuneStackChange change;
    change.higherRune = inventory.FindRune(runeType, runeRarity);
    change.lowerRune = inventory.FindRune(runeType, lower);
    if (change.higherRune == nullptr)
        Refuse(fmt::format("Rune not found for type '{0}' rarity '{1}'", helpers::EnumToString(runeType),
                           helpers::EnumToString(runeRarity)));
    if (!change.higherRune->IsDecreasableBy(amount))
        Refuse(fmt::format("Not enough rune of type '{0}' rarity '{1}' to disassemble",
                           helpers::EnumToString(runeType), helpers::EnumToString(runeRarity)));
    // Bounds the yield by the room left in the lower stack, which also makes the cast to int32_t
    // below exact.
    if (!Takes(*change.lowerRune, yield))
        Refuse(fmt::format("Lower rune of type '{0}' rarity '{1}' cannot be increased by '{2}'",
                           helpers::EnumToString(runeType), helpers::EnumToString(lower), yield));
    change.lowerRune->IncreaseBy(static_cast<int32_t>(yield), userdata::RewardReason::DisassembleRune);
    change.higherRune->DecreaseBy(amount, userdata::ConsumeRuneReason::Disassemble);
    change.success = true;
    return change;
}

RuneSelling::RuneSelling(const config::RuneConfig& runeConfig, userdata::MainCharacterData& mainCharacterData,
                         RuneType runeType, RuneRarity runeRarity, int32_t count, RuneOperationSignals signals)
    : runeConfig(runeConfig),
      mainCharacterData(mainCharacterData),
      runeType(runeType),
      runeRarity(runeRarity),
      count(count),
      signals(signals) {
    // Sell multiplies by this count without testing its sign, so a negative one has to be stopped
    // here.
    if (count < 0) throw core::ArgumentError("Count must be >= 0");
}

RuneStackChange RuneSelling::Sell() {
    // Priced for one rune and held in 64 bits, so that the multiplication by the count below is
    // done in 64 bits as well.
    const int64_t unit = config::RuneUtils::GetRuneSellPrice(runeType, runeRarity, 1, runeConfig);
    RuneStackChange change;
    change.lowerRune = Inventory(mainCharacterData).FindRune(runeType, runeRarity);
    if (change.lowerRune == nullptr)
        Refuse(fmt::format("Cannot find rune of type '{0}' rarity '{1}'", helpers::EnumToString(runeType),
                           helpers::EnumToString(runeRarity)));
    if (!change.lowerRune->IsDecreasableBy(count))
        Refuse(fmt::format("Insufficient rune of type '{0}' rarity '{1}'. Current '{2}', sell '{3}'",
                           helpers::EnumToString(runeType), helpers::EnumToString(runeRarity),
                           change.lowerRune->count(), count));
    const int64_t price = unit * count;
    // The signal carries an int32_t. At 50000 souls a rune, 50000 runes would pay 2500000000,
    // above 2147483647, and the sale is refused before any rune is taken.
    if (price > std::numeric_limits<int32_t>::max())
        Refuse(fmt::format("Selling {0} runes of type '{1}' pays past the 32-bit range", count,
                           helpers::EnumToString(runeType)));
    // Has to come before the decrease, so that the signal is checked while the runes are still in
    // the stack.
    core::NotNullReference::Check(signals.addSoul, "AddCharacterSoulSignal");
    change.lowerRune->DecreaseBy(count, userdata::ConsumeRuneReason::Sell);
    signals.addSoul->Dispatch(static_cast<int32_t>(price),
                              helpers::EnumToString(dungeon::SoulChangeSources::RuneSelling),
                              userdata::RewardReason::SellRune);
    change.success = true;
    return change;
}

}  // namespace features
