#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/raid/RaidBattleData.h"

namespace GAME_FILE_LOCAL {

constexpr int32_t kHero = 1;

struct Hit {
    int32_t id;
    float damage;
};

TEST(RaidBattleDataTest, TheHeroRanksByTotalDamageAndAfterTheLastWhenItNeverHit) {
    struct Case {
        const char* name;
        std::vector<Hit> hits;
        int32_t rank;
        std::vector<int32_t> order;
    };
    const std::vector<Case> cases{
        {"the highest damage", {{2, 300}, {kHero, 500}}, 1, {kHero, 2}},
        {"second highest", {{kHero, 300}, {2, 500}, {3, 100}}, 2, {2, kHero, 3}},
        {"hits add up", {{2, 500}, {kHero, 300}, {kHero, 300}}, 1, {kHero, 2}},
        {"never hit, two others did", {{2, 500}, {3, 100}}, 3, {2, 3}},
        {"nobody hit", {}, 1, {}},
        {"a tie keeps who hit first ahead", {{2, 400}, {kHero, 400}}, 2, {2, kHero}},
        {"a tie with the hero first", {{kHero, 400}, {2, 400}}, 1, {kHero, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dungeon::RaidBattleData data(kHero);
        for (const Hit& hit : c.hits) data.AddDamage(hit.id, 30, "fighter " + std::to_string(hit.id), hit.damage);

        EXPECT_EQ(data.GetMainCharacterRank(), c.rank);
        std::vector<int32_t> order;
        for (const auto& record : data.GetSortedContributorRecords()) order.push_back(record.id);
        EXPECT_EQ(order, c.order);
    }
}

TEST(RaidBattleDataTest, ARecordKeepsTheLatestLevelAndName) {
    dungeon::RaidBattleData data(kHero);
    data.AddDamage(2, 30, "Daz", 100);
    data.AddDamage(2, 31, "Daz the Bold", 50);
    const auto records = data.GetSortedContributorRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, 31);
    EXPECT_EQ(records[0].name, "Daz the Bold");
    EXPECT_FLOAT_EQ(records[0].totalDamage, 150);
}

}  // namespace GAME_FILE_LOCAL
