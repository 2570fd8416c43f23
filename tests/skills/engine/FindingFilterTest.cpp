/*
 * Tests which fighters a search may return, first as a bare rule and then through the
 * environment's searches by distance and by box. The rule takes the searching fighter, a
 * candidate, a list of filters and two flags for alive and beatable. The searches apply such a
 * list to the fighters in reach and return them in the order they joined the world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "skills/engine/FindingFilter.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using F = FindingFilter;

// The passing numbers are indexes into the candidates list of the test below, so its order must
// not change without changing the cases.
struct FilterCase {
    const char* name;
    std::vector<F> filter;
    // Which of: me, ally, enemy, dead enemy, unbeatable enemy pass.
    std::vector<int> passing;
};

class FindingFilterRuleTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FindingFilterRuleTest, EachFilterDropsItsFightersAndUnbeatableOnesAlwaysGo) {
    testing::SkillTestWorld world;
    auto me = world.AddFighter(1, "heroes", {});
    auto ally = world.AddFighter(2, "heroes", {});
    auto enemy = world.AddFighter(3, "monsters", {});
    struct Candidate {
        Character* fighter;
        bool alive;
        bool beatable;
    };
    // One enemy stands in for three candidates, because the rule takes alive and beatable as
    // arguments: index 3 is that enemy dead, index 4 unbeatable.
    const std::vector<Candidate> candidates{
        {me.get(), true, true}, {ally.get(), true, true}, {enemy.get(), true, true},
        {enemy.get(), false, true}, {enemy.get(), true, false}};
    std::vector<int> passing;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const Candidate& c = candidates[static_cast<std::size_t>(i)];
        if (PassesFindingFilter(*me, *c.fighter, GetParam().filter, c.alive, c.beatable)) passing.push_back(i);
    }
    EXPECT_EQ(passing, GetParam().passing);
}

// Index 4 is absent from each expectation, even with no filter at all. ExcludeAllies leaves just 2
// and 3, so it drops the searcher as well as the ally.
INSTANTIATE_TEST_SUITE_P(
    Filters, FindingFilterRuleTest,
    ::testing::Values(FilterCase{"None", {}, {0, 1, 2, 3}}, FilterCase{"ExcludeMe", {F::ExcludeMe}, {1, 2, 3}},
                      FilterCase{"ExcludeAllies", {F::ExcludeAllies}, {2, 3}},
                      FilterCase{"ExcludeEnemies", {F::ExcludeEnemies}, {0, 1}},
                      FilterCase{"ExcludeDead", {F::ExcludeDead}, {0, 1, 2}},
                      FilterCase{"LivingEnemies", {F::ExcludeAllies, F::ExcludeMe, F::ExcludeDead}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnvironmentQueryTest, ProbesIncludeTheirBoundaryAndKeepTheWorldsOrder) {
    testing::SkillTestWorld world;
    auto me = world.AddFighter(1, "heroes", {0, 0, 0});
    auto far = world.AddFighter(2, "monsters", {3, 0, 0});
    auto onPoint = world.AddFighter(3, "monsters", {1, 0, 0});
    auto edge = world.AddFighter(4, "monsters", {2, 1, 0});
    const std::vector<F> enemies{F::ExcludeAllies};

    // A radius of zero still finds the fighter standing exactly on the point.
    EXPECT_EQ(world.environment.FindNearbyCharacters(*me, {1, 0, 0}, 0.0f, enemies), std::vector<Character*>{onPoint.get()});
    // Fighter 2 is exactly 2 away from (1, 0) and counts as inside; fighter 4 is about 1.41 away.
    // The result is ordered 2, 3, 4 as they were added, although fighter 3 is the nearest.
    EXPECT_EQ(world.environment.FindNearbyCharacters(*me, {1, 0, 0}, 2.0f, enemies),
              (std::vector<Character*>{far.get(), onPoint.get(), edge.get()}));
    // The size is the full width and height, so the box spans x 0 to 2 and y -1 to 1. Fighter 4 at
    // (2, 1) sits on its corner and is found, while fighter 2 at x 3 is outside.
    EXPECT_EQ(world.environment.FindCharactersWithIn(*me, {1, 0, 0}, {2, 2}, enemies),
              (std::vector<Character*>{onPoint.get(), edge.get()}));
}

}  // namespace
}  // namespace skills
