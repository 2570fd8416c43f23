/*
 * Runs rune combination, disassembling and selling against a small price table and a hero whose
 * inventory and souls can be read back. The operations change the stacks on the hero directly,
 * while combining and selling move souls through signals that the Rig applies to the hero and logs
 * by source. A refusal arrives as an exception with an exact message, and it must leave souls and
 * held runes as they were. Most of the checking is one table of cases, each run on a fresh Rig.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../config/TableFixtures.h"
#include "config/economy/runes/RuneConfig.h"
#include "core/Errors.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/crafting/RuneStackOperations.h"
#include "services/currency/CurrencySignals.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace GAME_FILE_LOCAL {

using userdata::RuneRarity;
using userdata::RuneType;

// Offense runes: 4 commons make a magic, 3 magics a rare; a rare breaks
// into 2 magics. A common is worth 7.9 (sells for 3), a rare 100. Defense
// runes have prices but no magic row.
const char* const kRunes = R"({
  "runes": {"OC": {"runeType": "OFFENSE", "runeRarity": "COMMON", "lowerRuneDisassemblingRate": 2},
            "OM": {"runeType": "OFFENSE", "runeRarity": "MAGIC", "lowerRuneCombinationRequirement": 4,
                   "lowerRuneDisassemblingRate": 2},
            "OR": {"runeType": "OFFENSE", "runeRarity": "RARE", "lowerRuneCombinationRequirement": 3,
                   "lowerRuneDisassemblingRate": 2},
            "DC": {"runeType": "DEFENSE", "runeRarity": "COMMON"}},
  "runeStatsBySlots": {"1": {"id": 1, "runeType": "OFFENSE", "equipmentType": "WEAPON", "statsType": "BONUS_ATK"}},
  "statsValues": {"1": {"id": 1, "statsType": "BONUS_ATK", "rarity": "COMMON", "statsValue": 1.95}},
  "priceConstants": {"OFFENSE": {"sellPriceConstant": 2}, "DEFENSE": {"sellPriceConstant": 2}},
  "priceBases": {"OFFENSE_2": {"priceBase": 4}, "OFFENSE_3": {"priceBase": 20}, "OFFENSE_4": {"priceBase": 100},
                 "DEFENSE_2": {"priceBase": 10}},
  "mainStatToSoulConstants": {"OFFENSE": {"perStatToSoulConstant": 2}, "DEFENSE": {"perStatToSoulConstant": 2}}
})";

// The highest count an int32_t holds, so a stack of this size cannot take even one more rune.
constexpr int32_t kFull = std::numeric_limits<int32_t>::max();

// A plain copy of a rune stack. The defaulted comparison lets whole vectors be compared, in which
// the order of the stacks counts too.
struct Stack {
    RuneType type;
    RuneRarity rarity;
    int32_t count;
    bool operator==(const Stack&) const = default;
};

// A hero whose souls the shared soul signals move.
struct Rig {
    // The inventory has to be set before the stacks are added to it. The opening souls are set
    // before the listeners exist, so "test" never shows up in sources. Both listeners capture
    // this, which ties them to the Rig's address: a Rig must stay where it was built.
    explicit Rig(const std::vector<Stack>& stacks, int32_t souls) {
        auto inventory = std::make_unique<userdata::InventoryData>();
        hero.SetInventoryData(std::move(inventory));
        for (const Stack& stack : stacks)
            hero.GetInventoryData()->AddRune(stack.type, stack.rarity, stack.count, userdata::RewardReason::GiftCode);
        hero.SetSoul(souls, "test");
        consumeSoul.AddListener([this](int32_t value, std::string source, helpers::Reason) {
            // Widened to 64 bits before the arithmetic, so the int32_t values cannot overflow
            // here.
            hero.SetSoul(int64_t{hero.GetSoul()} - value, source);
            sources.push_back(source);
        });
        addSoul.AddListener([this](int32_t value, std::string source, userdata::RewardReason) {
            hero.SetSoul(int64_t{hero.GetSoul()} + value, source);
            sources.push_back(source);
        });
    }
    // Lists the stacks in the inventory's own order and keeps those with a count of 0, so a
    // used-up stack still appears in the expected results.
    std::vector<Stack> Stacks() {
        std::vector<Stack> stacks;
        for (const auto& rune : hero.GetInventoryData()->runes) stacks.push_back({rune.type, rune.rarity, rune.count()});
        return stacks;
    }
    // Hands out pointers to the Rig's own signals, so the Rig must outlive the operation that uses
    // them.
    RuneOperationSignals Signals() { return {&consumeSoul, &addSoul}; }

    userdata::MainCharacterData hero;
    app::ConsumeSoulSignal consumeSoul;
    dungeon::AddCharacterSoulSignal addSoul;
    // One entry per soul payment in the order they came; empty means that no souls were moved
    // through the signals.
    std::vector<std::string> sources;
};

TEST(RuneStackOperationsTest, EachOperationChangesTheStacksOrRefusesWithItsMessage) {
    // The closures below hold the table by reference, so it is loaded once here and lives until
    // the last case has run.
    const auto table = config_test::LoadTable<config::RuneConfig>(kRunes);
    using Run = std::function<void(Rig&)>;
    // The amount counts runes made, not spent: 2 from common takes 2 × 4 = 8 commons. The inner
    // closure copies its arguments because it runs long after this call has returned.
    auto combine = [&](RuneType type, RuneRarity rarity, int32_t amount) -> Run {
        return [=, &table](Rig& rig) {
            EXPECT_TRUE(RuneCombination(*table, rig.hero, type, rarity, rig.Signals()).Combine(amount).success);
        };
    };
    // The amount counts runes broken: 3 rares give 3 × 2 = 6 magics. No signals are passed, since
    // breaking runes down moves no souls.
    auto disassemble = [&](RuneType type, RuneRarity rarity, int32_t amount) -> Run {
        return [=, &table](Rig& rig) {
            EXPECT_TRUE(RuneDisassembling(*table, rig.hero, type, rarity).Disassemble(amount).success);
        };
    };
    // The count goes to the constructor here, not to the call that carries out the sale.
    auto sell = [&](RuneType type, RuneRarity rarity, int32_t count) -> Run {
        return [=, &table](Rig& rig) {
            EXPECT_TRUE(RuneSelling(*table, rig.hero, type, rarity, count, rig.Signals()).Sell().success);
        };
    };
    const RuneType O = RuneType::OFFENSE;
    const RuneType D = RuneType::DEFENSE;
    const RuneRarity C = RuneRarity::COMMON, M = RuneRarity::MAGIC, R = RuneRarity::RARE;
    // A null failure marks a case that must succeed. Only then are after and soulsAfter read, so
    // the refusals leave them as {} and 0.
    struct Case {
        const char* what;
        std::vector<Stack> before;
        int32_t souls;
        Run run;
        // On a refusal the stacks may only gain an empty stack.
        const char* failure;
        std::vector<Stack> after;
        int32_t soulsAfter;
    };
    // The numbers sit right at the limits. Two combinations cost 14 souls, because 7.9 is cut to 7
    // before multiplying: 2 × 7 = 14, while 2 × 7.9 = 15.8 would need at least 15. So 14 souls
    // pass and 13 are refused, as 8 commons pass and 7 are refused. Three rares make 6 magics, one
    // more than a stack at kFull - 5 can take. Selling 3 commons adds 3 × 3 = 9 to the 1 soul
    // held, which makes 10.
    const Case cases[] = {
        {"combine twice from common with exactly enough", {{O, C, 8}}, 14, combine(O, C, 2), nullptr,
         {{O, C, 0}, {O, M, 2}}, 0},
        {"combine from legendary", {{O, RuneRarity::LEGENDARY, 9}}, 1000, combine(O, RuneRarity::LEGENDARY, 1),
         "Rune of rarity 'LEGENDARY' is already at max rarity", {}, 0},
        {"combine one soul short", {{O, C, 8}}, 13, combine(O, C, 2), "Not enough soul", {}, 0},
        {"combine without a stack", {}, 100, combine(O, C, 1), "Not found rune of type 'OFFENSE' rarity 'COMMON'", {}, 0},
        {"combine without the higher row", {{D, C, 9}}, 100, combine(D, C, 1),
         "Not found lower rune requirement for rune type 'DEFENSE' rarity 'MAGIC'", {}, 0},
        {"combine one rune short", {{O, C, 7}}, 100, combine(O, C, 2), "Not enough lower rune", {}, 0},
        {"combine into a full stack", {{O, C, 4}, {O, M, kFull}}, 100, combine(O, C, 1),
         "Rune of type 'OFFENSE' rarity 'MAGIC' cannot be increased by '1'", {}, 0},
        {"disassemble 3 rares for nothing", {{O, R, 3}}, 5, disassemble(O, R, 3), nullptr, {{O, R, 0}, {O, M, 6}}, 5},
        {"disassemble damaged runes", {{O, RuneRarity::DAMAGED, 3}}, 0, disassemble(O, RuneRarity::DAMAGED, 1),
         "Rune is at lowest rarity", {}, 0},
        {"disassemble without the row", {{D, M, 3}}, 0, disassemble(D, M, 1),
         "Cannot find lower rune count for rune type 'DEFENSE' rune rariry 'MAGIC'", {}, 0},
        {"disassemble without a stack", {}, 0, disassemble(O, R, 1), "Rune not found for type 'OFFENSE' rarity 'RARE'", {}, 0},
        {"disassemble more than held", {{O, R, 2}}, 0, disassemble(O, R, 3),
         "Not enough rune of type 'OFFENSE' rarity 'RARE' to disassemble", {}, 0},
        {"disassemble into a full stack", {{O, R, 3}, {O, M, kFull - 5}}, 0, disassemble(O, R, 3),
         "Lower rune of type 'OFFENSE' rarity 'MAGIC' cannot be increased by '6'", {}, 0},
        {"sell 3 commons at 3 each", {{O, C, 5}}, 1, sell(O, C, 3), nullptr, {{O, C, 2}}, 10},
        {"sell more than held", {{O, C, 5}}, 1, sell(O, C, 6),
         "Insufficient rune of type 'OFFENSE' rarity 'COMMON'. Current '5', sell '6'", {}, 0},
        {"sell without a stack", {}, 1, sell(O, R, 1), "Cannot find rune of type 'OFFENSE' rarity 'RARE'", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new hero for each case, so no stacks, souls or logged sources carry over to the next.
        Rig rig(c.before, c.souls);
        if (c.failure == nullptr) {
            c.run(rig);
            EXPECT_EQ(rig.Stacks(), c.after);
            EXPECT_EQ(rig.hero.GetSoul(), c.soulsAfter);
            continue;
        }
        try {
            c.run(rig);
            // Reached only when the operation returned normally, which counts as a failure in a
            // case that expects a refusal.
            ADD_FAILURE() << "no refusal";
        } catch (const core::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), c.failure);
        }
        std::vector<Stack> held = rig.Stacks();
        // Drops an empty stack only if the case did not start with it. A refused combination may
        // leave {O, M, 0} behind, for example, and that must not fail the comparison.
        std::erase_if(held, [&](const Stack& s) { return s.count == 0 && std::ranges::find(c.before, s) == c.before.end(); });
        EXPECT_EQ(held, c.before);
        EXPECT_EQ(rig.hero.GetSoul(), c.souls);
        // Equal souls alone would not show a payment that was taken and given back; an empty log
        // does.
        EXPECT_TRUE(rig.sources.empty());
    }
}

TEST(RuneStackOperationsTest, PaymentsNameTheirSourceAndANegativeSaleCountIsRefusedAtOnce) {
    const auto table = config_test::LoadTable<config::RuneConfig>(kRunes);
    // Enough for both steps: combining spends 4 of the 9 commons and 7 of the 100 souls, so a
    // common is left to sell.
    Rig rig({{RuneType::OFFENSE, RuneRarity::COMMON, 9}}, 100);
    RuneCombination(*table, rig.hero, RuneType::OFFENSE, RuneRarity::COMMON, rig.Signals()).Combine(1);
    RuneSelling(*table, rig.hero, RuneType::OFFENSE, RuneRarity::COMMON, 1, rig.Signals()).Sell();
    EXPECT_EQ(rig.sources, (std::vector<std::string>{"RuneCombination", "RuneSelling"}));
    try {
        // Constructing the object is enough to be refused; Sell is never called. The error is an
        // ArgumentError, not the InvalidOperationError of the refusals above.
        RuneSelling(*table, rig.hero, RuneType::OFFENSE, RuneRarity::COMMON, -1, rig.Signals());
        ADD_FAILURE() << "a negative count was taken";
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Count must be >= 0");
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
