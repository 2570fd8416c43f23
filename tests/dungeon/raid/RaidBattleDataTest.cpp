/*
 * Drives dungeon::RaidBattleData in the order a battle does: fighters are recorded, damage arrives
 * by entity id, and the ranking is read at the end. An id without a record of its own is looked up
 * in the recorded fighters' PetListComponents, which takes an EntityWorld. The ranking tests use
 * plain ids and need no world, while the pet test builds one and passes it in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/view/PetListComponent.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/raid/RaidBattleData.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

constexpr int32_t kHero = 1;

struct Hit {
    int32_t id;
    float damage;
};

// The party is the hero (1) and the companions 2 and 3, recorded in that
// order as they spawn.
TEST(RaidBattleDataTest, TheHeroRanksByTotalDamageAndAfterTheLastWhenItNeverHit) {
    struct Case {
        const char* name;
        std::vector<Hit> hits;
        int32_t rank;
        std::vector<int32_t> order;
    };
    // Rank 1 is the best place. With nobody hit the two results part: the sorted list keeps the
    // hero first, as spawned, yet its rank is 3 because it dealt no damage. In the row where hits
    // add up, 300 + 300 = 600 beats the companion's 500.
    const std::vector<Case> cases{
        {"the highest damage", {{2, 300}, {kHero, 500}}, 1, {kHero, 2, 3}},
        {"second highest", {{kHero, 300}, {2, 500}, {3, 100}}, 2, {2, kHero, 3}},
        {"hits add up", {{2, 500}, {kHero, 300}, {kHero, 300}}, 1, {kHero, 2, 3}},
        {"never hit, two others did", {{2, 500}, {3, 100}}, 3, {2, 3, kHero}},
        {"nobody hit", {}, 3, {kHero, 2, 3}},
        {"a tie keeps the order of spawning", {{2, 400}, {kHero, 400}}, 1, {kHero, 2, 3}},
        {"a monster's hit counts for nobody", {{kHero, 100}, {9, 5000}}, 1, {kHero, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dungeon::RaidBattleData data;
        for (const int32_t id : {kHero, 2, 3}) data.CreatRecord(id, 30, "fighter " + std::to_string(id), id == kHero);
        for (const Hit& hit : c.hits) data.OnEntityDealDamage(hit.id, hit.damage);

        EXPECT_EQ(data.GetMainCharacterRank(), c.rank);
        std::vector<int32_t> order;
        for (const auto& record : data.GetSortedContributorRecords()) order.push_back(record.id);
        EXPECT_EQ(order, c.order);
    }
}

TEST(RaidBattleDataTest, ABattleWithoutCompanionsHasOneRecordAndADuplicateIsRefused) {
    test_support::LogCapture log;
    dungeon::RaidBattleData data;
    EXPECT_EQ(data.GetMainCharacterRank(), 1) << "no hero recorded yet";
    EXPECT_TRUE(data.CreatRecord(kHero, 31, "Daz", true));
    // The second call differs in level, name and hero flag, so the checks below show that a
    // refused duplicate leaves the first record as it was.
    EXPECT_FALSE(data.CreatRecord(kHero, 32, "Daz again", false));
    EXPECT_EQ(log.CountErrors("The raid battle already records the fighter 1"), 1);
    data.OnEntityDealDamage(kHero, 150);
    ASSERT_EQ(data.GetContributorRecords().size(), 1u);
    EXPECT_EQ(data.GetContributorRecords()[0].level, 31);
    EXPECT_EQ(data.GetContributorRecords()[0].name, "Daz");
    EXPECT_FLOAT_EQ(data.GetContributorRecords()[0].totalDamage, 150);
    EXPECT_EQ(data.GetMainCharacterRank(), 1);
}

// A pet's damage counts for its owner; the walk over the records stops at
// a member without a pet list, so a later member's pet is credited to
// nobody.
TEST(RaidBattleDataTest, APetsDamageCountsForItsOwner) {
    core::EntityWorld world;
    core::Entity& hero = world.CreateEntity();
    core::Entity& heroPet = world.CreateEntity();
    core::Entity& companion = world.CreateEntity();
    core::Entity& companionPet = world.CreateEntity();
    hero.AddComponent(battle::PetListComponent{}).AddPetEntity(heroPet.Id());
    companion.AddComponent(battle::PetListComponent{}).AddPetEntity(companionPet.Id());
    // The data works on the world by pointer, so the world is declared first and outlives it.
    dungeon::RaidBattleData data(&world);
    data.CreatRecord(hero.Id(), 30, "Daz", true);
    data.CreatRecord(companion.Id(), 30, "Bo", false);
    // Pets get no record of their own; the damage reaches the owner through the pet list.
    data.OnEntityDealDamage(heroPet.Id(), 100);
    data.OnEntityDealDamage(companionPet.Id(), 40);
    EXPECT_FLOAT_EQ(data.GetContributorRecords()[0].totalDamage, 100);
    EXPECT_FLOAT_EQ(data.GetContributorRecords()[1].totalDamage, 40);

    core::Entity& petless = world.CreateEntity();
    dungeon::RaidBattleData blocked(&world);
    // The order of recording matters here: Cy has no pet list and comes first, so the walk ends
    // before it reaches Bo, whose list does hold this pet and was credited with 40 above.
    blocked.CreatRecord(petless.Id(), 30, "Cy", true);
    blocked.CreatRecord(companion.Id(), 30, "Bo", false);
    EXPECT_EQ(blocked.GetContributorRecord(companionPet.Id()), nullptr);
}

}  // namespace GAME_FILE_LOCAL
