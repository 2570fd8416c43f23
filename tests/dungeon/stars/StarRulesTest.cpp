/*
 * Checks the rules that award a dungeon's stars: when a rule holds, which text it shows, and how a
 * list of rules is counted and sorted. The damage rule's text is read through a text table put
 * into the global core::Service for the length of the test, while the objective rule's test relies
 * on no table being set.
 */
#include "dungeon/stars/StarRules.h"

#include <gtest/gtest.h>

#include "av/localization/Localization.h"
#include "av/localization/TermTable.h"
#include "core/Service.h"

namespace GAME_FILE_LOCAL {

using dungeon::CompleteAllObjectiveStarRule;
using dungeon::DamageTakenStarRule;

// A loss equal to the threshold still holds (0.25 against 0.25), and 0.2501 does not. The
// percentage is cut, not rounded: 0.299 shows 29. The case 0.29 guards the multiplication: the
// float nearest 0.29 lies slightly below it, so its product with 100 taken in double precision
// would be cut to 28.
struct DamageRuleCase {
    float threshold;
    float lost;
    bool complete;
    std::string shownPercent;
};

class DamageTakenStarRuleTest : public ::testing::TestWithParam<DamageRuleCase> {};

// Without a text table each key reads as itself; the percentage is checked
// through a table of "{0}".
TEST_P(DamageTakenStarRuleTest, HoldsWhileTheLossIsAtMostTheThresholdAndShowsWholePercent) {
    const DamageRuleCase& c = GetParam();
    DamageTakenStarRule rule(c.threshold, c.lost);
    EXPECT_EQ(rule.IsComplete(), c.complete);
    EXPECT_EQ(rule.Priority(), 3);
    av::TermTable terms;
    terms.AddLanguage({"English", "en"}, "STAR_RULE_DAMAGE_TAKEN = {0}\n", "English.txt");
    core::Service::Set(std::make_shared<av::Localization>(std::move(terms)));
    EXPECT_EQ(rule.Description(), c.shownPercent);
    // The service is global to the process. Left in place, the table would be seen by later tests
    // that expect a key to read as itself.
    core::Service::Unset<av::Localization>();
}

INSTANTIATE_TEST_SUITE_P(Thresholds, DamageTakenStarRuleTest,
                         ::testing::Values(DamageRuleCase{0.3f, 0.1f, true, "30"},
                                           DamageRuleCase{0.25f, 0.25f, true, "25"},
                                           DamageRuleCase{0.25f, 0.2501f, false, "25"},
                                           DamageRuleCase{0.299f, 0.0f, true, "29"},
                                           DamageRuleCase{0.29f, 0.0f, true, "29"},
                                           DamageRuleCase{0.0f, 0.0f, true, "0"}));

TEST(StarRulesTest, TheObjectiveRuleAlwaysHoldsFirstWithItsKey) {
    CompleteAllObjectiveStarRule rule;
    EXPECT_TRUE(rule.IsComplete());
    EXPECT_EQ(rule.Priority(), 0);
    EXPECT_EQ(rule.Description(), "STAR_RULE_COMPLETE_ALL_OBJECTIVE");
}

TEST(StarRulesTest, CountsHeldRulesAndListsThemFirstThenByPriority) {
    std::vector<std::unique_ptr<dungeon::IDungeonGetStarRule>> rules;
    rules.push_back(std::make_unique<DamageTakenStarRule>(0.1f, 0.5f));
    rules.push_back(std::make_unique<DamageTakenStarRule>(0.9f, 0.5f));
    rules.push_back(std::make_unique<CompleteAllObjectiveStarRule>());
    EXPECT_EQ(dungeon::CountStars(rules), 2);
    // Sorting moves the owning pointers but not the rules they own, so these raw pointers still
    // identify the rules afterwards.
    const auto* failed = rules[0].get();
    const auto* objective = rules[2].get();
    dungeon::SortStarRules(rules);
    // Two rules hold, and priority 0 goes before 3. The failed rule has priority 3 as well, so
    // holding has to be compared before priority to put it last.
    EXPECT_EQ(rules[0].get(), objective);
    EXPECT_TRUE(rules[1]->IsComplete());
    EXPECT_EQ(rules[2].get(), failed);
}

}  // namespace GAME_FILE_LOCAL
