/*
 * Checks how a cleared challenge round turns into rewards. A pool is found by difficulty and round
 * order, one of its rows is picked by weight, and the type of that row decides how the items are
 * made. Random equipment, pets and runes come from scripted rolls, so ids and amounts can be
 * predicted, while the weighted pick uses a seeded random source. The last test puts the system
 * behind the stage-clear signal and follows the items into the run record and the pickup notices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/signals/DungeonSignals.h"
#include "features/dailychallenge/ChallengeRewardSystem.h"
#include "features/dailychallenge/DailyChallengeRewardGenerator.h"
#include "platform/engine/Random.h"
#include "support/dungeon/RunRecordTables.h"

namespace GAME_FILE_LOCAL {

using config::DailyChallengeRewardConfig;
using config::ScenarioDifficulty;
using userdata::ItemType;

// Wraps the given rows into the table's JSON, so a test writes only the rows it needs.
std::shared_ptr<DailyChallengeRewardConfig> Rewards(const std::string& rows) {
    return config_test::LoadTable<DailyChallengeRewardConfig>(R"({"rewards": {)" + rows + "}}");
}

// The table must have a pool for this difficulty and order. A failed EXPECT does not end the
// function, and the pointer is dereferenced right after it.
const DailyChallengeRewardConfig::Pool& PoolOf(const DailyChallengeRewardConfig& table, ScenarioDifficulty difficulty,
                                                int32_t order) {
    const DailyChallengeRewardConfig::Pool* pool = nullptr;
    EXPECT_TRUE(table.FindRewardPoolByRoundOrder(difficulty, order, pool));
    return *pool;
}

// Runes of the kinds and rarities given, one per roll, in turn; pieces and
// pets numbered by their roll.
struct ScriptedRolls {
    // The returned functions hold a pointer to this object and count in it. It must outlive every
    // generator that uses them, and generators built from the same object continue one common
    // count.
    features::RandomRewardRolls Rolls() {
        features::RandomRewardRolls rolls;
        rolls.equipment = [this](int32_t id) {
            userdata::EquipmentConfigId piece;
            // The id of the row and the number of the roll are both visible in the result: for id
            // 3 the first two pieces become 301 and 302.
            piece.visualId = id * 100 + ++piecesRolled;
            return std::optional(piece);
        };
        rolls.pet = [this](int32_t) {
            ++petsRolled;
            return std::optional(userdata::PetConfigId{});
        };
        rolls.rune = [this](int32_t) {
            userdata::Rune rune;
            // Starts over at the front when the list is used up, so the single default entry
            // serves any number of rolls.
            const auto& [type, rarity] = runes[runesRolled++ % runes.size()];
            rune.type = type;
            rune.rarity = rarity;
            rune.SetCount(1);
            return std::optional(rune);
        };
        return rolls;
    }
    std::vector<std::pair<userdata::RuneType, userdata::RuneRarity>> runes{{userdata::RuneType::OFFENSE,
                                                                            userdata::RuneRarity::DAMAGED}};
    int32_t piecesRolled = 0;
    int32_t petsRolled = 0;
    std::size_t runesRolled = 0;
};

// The share of the first row is measured over many draws, and two generators over equally seeded
// sources must then agree draw by draw. That holds because the picks come from the random source
// passed in and not from a seed of the generator's own.
TEST(DailyChallengeRewardGenerator, TheWeightedPickFollowsTheRatesFromTheGeneratorAsItStands) {
    const auto table = Rewards(R"(
        "1": {"id": 1, "difficulty": "NORMAL", "roundOrder": 1, "type": "Crystal", "rate": 70, "value": 5, "quantity": 1},
        "2": {"id": 2, "difficulty": "NORMAL", "roundOrder": 1, "type": "Soul", "rate": 30, "value": 9, "quantity": 2})");
    const auto& pool = PoolOf(*table, ScenarioDifficulty::NORMAL, 1);
    platform::engine::Random random(2024);
    ScriptedRolls rolls;
    features::DailyChallengeRewardGenerator generator(*table, pool, random, rolls.Rolls());
    int first = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) first += generator.GenerateRewardId() == 1 ? 1 : 0;
    // At a rate of 0.7 the share over 4,000 draws has a standard deviation of about 0.007, so the
    // margin of 0.03 is roughly four times that. The fixed seed makes the outcome the same on
    // every run.
    EXPECT_NEAR(first / static_cast<double>(kDraws), 0.70, 0.03);

    platform::engine::Random again(2024);
    platform::engine::Random same(2024);
    features::DailyChallengeRewardGenerator a(*table, pool, again, rolls.Rolls());
    features::DailyChallengeRewardGenerator b(*table, pool, same, rolls.Rolls());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.GenerateRewardId(), b.GenerateRewardId()) << "draw " << i + 1;

    const auto items = generator.Generate();
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 1u);
    EXPECT_TRUE((*items)[0].type == ItemType::Crystal || (*items)[0].type == ItemType::Soul);
}

TEST(DailyChallengeRewardGenerator, EachKindOfRowHasItsDropLogic) {
    const auto table = Rewards(R"(
        "1": {"id": 1, "difficulty": "HARD", "roundOrder": 1, "type": "RandomEquipment", "rate": 100, "value": 3, "quantity": 2},
        "2": {"id": 2, "difficulty": "HARD", "roundOrder": 2, "type": "RandomRune", "rate": 100, "value": 4, "quantity": 5},
        "3": {"id": 3, "difficulty": "HARD", "roundOrder": 3, "type": "RandomPet", "rate": 100, "value": 6, "quantity": 3},
        "4": {"id": 4, "difficulty": "HARD", "roundOrder": 4, "type": "Crystal", "rate": 100, "value": 50, "quantity": 2})");
    platform::engine::Random random(1);
    ScriptedRolls rolls;
    // The two kinds alternate, so merging has to find an earlier item that is not the one just
    // before. Five rolls give three OFFENSE and two DEFENSE runes, listed in the order in which
    // they first appeared.
    rolls.runes = {{userdata::RuneType::OFFENSE, userdata::RuneRarity::DAMAGED},
                   {userdata::RuneType::DEFENSE, userdata::RuneRarity::DAMAGED},
                   {userdata::RuneType::OFFENSE, userdata::RuneRarity::DAMAGED},
                   {userdata::RuneType::DEFENSE, userdata::RuneRarity::DAMAGED},
                   {userdata::RuneType::OFFENSE, userdata::RuneRarity::DAMAGED}};
    // Each order has a single row with the rate 100, so the pick is certain and the test sees only
    // how that row is turned into items. The result is dereferenced at once, so the drop has to
    // succeed.
    const auto drop = [&](int32_t order) {
        return *features::DailyChallengeRewardGenerator(*table, PoolOf(*table, ScenarioDifficulty::HARD, order), random,
                                                        rolls.Rolls())
                    .Generate();
    };

    const auto pieces = drop(1);
    ASSERT_EQ(pieces.size(), 2u) << "two separately rolled pieces";
    ASSERT_TRUE(pieces[0].EquipmentConfigId && pieces[1].EquipmentConfigId);
    EXPECT_EQ(pieces[0].EquipmentConfigId->visualId, 301);
    EXPECT_EQ(pieces[1].EquipmentConfigId->visualId, 302);

    const auto runes = drop(2);
    ASSERT_EQ(runes.size(), 2u) << "merged by kind and rarity";
    EXPECT_EQ(runes[0].Rune->type, userdata::RuneType::OFFENSE);
    EXPECT_EQ(runes[0].quantity, 3);
    EXPECT_EQ(runes[1].Rune->type, userdata::RuneType::DEFENSE);
    EXPECT_EQ(runes[1].quantity, 2);

    // Pets are rolled one by one like equipment and are not merged: the three rolls return equal
    // ids and still give three items.
    EXPECT_EQ(drop(3).size(), 3u);
    EXPECT_EQ(rolls.petsRolled, 3);

    // A plain row keeps its value and quantity in one item, so a quantity of 2 does not mean two
    // entries.
    const auto crystals = drop(4);
    ASSERT_EQ(crystals.size(), 1u) << "the row's own item, once";
    EXPECT_EQ(crystals[0].type, ItemType::Crystal);
    EXPECT_EQ(crystals[0].value, 50);
    EXPECT_EQ(crystals[0].quantity, 2);
}

// The difficulty is fixed when the system is built and the round comes with the signal; both must
// match a pool. Without one, or with an item of type Invalid, nothing is recorded and nothing is
// announced.
TEST(ChallengeRewardSystem, AClearedRoundPaysFromItsPoolAtTheRunsDifficultyIntoTheRunAndTheNotices) {
    const auto table = Rewards(R"(
        "1": {"id": 1, "difficulty": "HARD", "roundOrder": 3, "type": "Crystal", "rate": 100, "value": 5, "quantity": 1},
        "2": {"id": 2, "difficulty": "NORMAL", "roundOrder": 1, "type": "Invalid", "rate": 100, "value": 5, "quantity": 1})");
    struct Case {
        const char* name;
        ScenarioDifficulty difficulty;
        int32_t round;
        std::size_t paid;
    };
    const std::vector<Case> cases{
        {"round 3 at HARD", ScenarioDifficulty::HARD, 3, 1},
        {"round 3 at NORMAL has no pool", ScenarioDifficulty::NORMAL, 3, 0},
        {"round 2 at HARD has no pool", ScenarioDifficulty::HARD, 2, 0},
        {"an item of no kind is dropped", ScenarioDifficulty::NORMAL, 1, 0},
    };
    for (const Case& c : cases) {
        // A fresh record and a fresh notice cache for each case, so the sizes below count this
        // case alone.
        run_test::RunRecordTables tables;
        auto record = tables.Record(run_test::RunRecordTables::kNoKillDungeon);
        dungeon::ShowDungeonPickupPopupSignal pickup;
        std::size_t announced = 0;
        pickup.AddListener([&announced](dungeon::DungeonPickupParameters) { ++announced; });
        dungeon::DungeonEquipmentObtainedNotifyCache notices(pickup);
        auto stageClear = std::make_shared<dungeon::OnDungeonStageClearSignal>();
        platform::engine::Random random(5);
        ScriptedRolls rolls;
        {
            // The inner block ends the system's life between the two dispatches. If it were still
            // listening afterwards, the first case would be paid twice and the record would hold 2
            // instead of 1.
            features::ChallengeRewardSystem system(
                c.difficulty, {stageClear, table, record.get(), &notices, &random, rolls.Rolls()});
            stageClear->Dispatch(c.round);
        }
        stageClear->Dispatch(c.round);
        EXPECT_EQ(record->ListReward->size(), c.paid) << c.name << " (a gone system pays nothing)";
        EXPECT_EQ(announced, c.paid) << c.name << ": announced at once";
    }
}

}  // namespace GAME_FILE_LOCAL
