/*
 * Checks the star rules on their own and the way a win orders and counts them. The time and potion
 * rules are tried at their limits and with and without localised texts. For the win, rules with a
 * fixed outcome are passed in, so order and star count depend on nothing but the completion flags
 * and priorities a case chooses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "av/localization/Localization.h"
#include "av/localization/TermTable.h"
#include "core/Service.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/stars/StarRules.h"

namespace GAME_FILE_LOCAL {

using dungeon::ClearWithinTimeStarRule;
using dungeon::IDungeonGetStarRule;
using dungeon::NoHpPotionUsedStarRule;

// A rule that holds as it is told to, with the priority given.
class FixedStarRule final : public IDungeonGetStarRule {
public:
    FixedStarRule(bool complete, int32_t priority) : complete(complete), priority(priority) {}
    bool IsComplete() const override { return complete; }
    std::string Description() const override { return std::to_string(priority); }
    int32_t Priority() const override { return priority; }

private:
    bool complete;
    int32_t priority;
};

// 150 s against a threshold of 150 fails and 149.9 s passes. The priority is 1 whether the rule
// holds or not, which lets the win order failed rules too.
TEST(RunStarRulesTest, TheTimeRuleNeedsStrictlyLessThanItsThreshold) {
    struct Case {
        float threshold;
        float clear;
        bool complete;
    };
    for (const Case& c : {Case{150, 150, false}, Case{150, 149.9f, true}, Case{150, 0, true}, Case{60, 61, false}}) {
        const ClearWithinTimeStarRule rule(c.threshold, c.clear);
        EXPECT_EQ(rule.IsComplete(), c.complete) << c.threshold << " " << c.clear;
        EXPECT_EQ(rule.Priority(), 1);
    }
}

// Unlike the time, the potion limit is inclusive: 3 used of 3 allowed still holds. With 0 allowed,
// the first potion breaks the rule.
TEST(RunStarRulesTest, ThePotionRuleHoldsWhileThePotionsUsedAreAllowed) {
    struct Case {
        int32_t used;
        int32_t allowed;
        bool complete;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{2, 3, true}, Case{3, 3, true}}) {
        const NoHpPotionUsedStarRule rule(c.used, c.allowed);
        EXPECT_EQ(rule.IsComplete(), c.complete) << c.used << " of " << c.allowed;
        EXPECT_EQ(rule.Priority(), 2);
    }
}

// The order matters: the first two checks need the localisation service to be absent, so that the
// key itself comes back, and the service is set only afterwards. The threshold fills {0} without
// needless decimals: 150 stays 150, and 90.5 keeps its fraction.
TEST(RunStarRulesTest, DescriptionsAreTheLocalisedTextsWithTheThresholdFilledIn) {
    EXPECT_EQ(ClearWithinTimeStarRule(150, 0).Description(), "STAR_RULE_CLEAR_WITHIN_TIME") << "a missing text is its key";
    EXPECT_EQ(NoHpPotionUsedStarRule(0, 0).Description(), "STAR_RULE_NO_USED_HP_POTION");
    av::TermTable terms;
    terms.AddLanguage({"English", "en"},
                      "STAR_RULE_CLEAR_WITHIN_TIME = Clear within {0} s\nSTAR_RULE_NO_USED_HP_POTION = No potion\n",
                      "English.txt");
    core::Service::Set(std::make_shared<av::Localization>(std::move(terms)));
    EXPECT_EQ(ClearWithinTimeStarRule(150, 0).Description(), "Clear within 150 s");
    EXPECT_EQ(ClearWithinTimeStarRule(90.5f, 0).Description(), "Clear within 90.5 s");
    EXPECT_EQ(NoHpPotionUsedStarRule(0, 0).Description(), "No potion");
    // Services are global, so this one is removed again; otherwise a later test that expects the
    // bare keys would get these texts.
    core::Service::Unset<av::Localization>();
}

// Reads the rules in the order the win stores them, which is the order under test.
std::vector<int32_t> Priorities(const dungeon::DungeonWinParameter& win) {
    std::vector<int32_t> priorities;
    for (const auto& rule : win.StarRules) priorities.push_back(rule->Priority());
    return priorities;
}

// The numbers 1 to 8 differ from each other, so two swapped constructor arguments would show in
// the fields. The nullptr stands for a missing reward list.
dungeon::DungeonWinParameter Win(std::unique_ptr<IDungeonGetStarRule> star1, std::unique_ptr<IDungeonGetStarRule> star2,
                                 std::unique_ptr<IDungeonGetStarRule> star3) {
    return dungeon::DungeonWinParameter("Daz", 1, 2, 3, 4, 5, 6, 7, 8, std::move(star1), std::move(star2),
                                        std::move(star3), nullptr, std::nullopt);
}

// Sorting goes by completion first and by priority within each group. In the first case 1 and 3
// are completed and 2 is not, so the order is 1, 3, 2 with two stars, although 2 has the smaller
// number.
TEST(DungeonWinParameterTest, CompletedRulesComeFirstThenByPriorityAndCountAsStars) {
    struct Case {
        const char* what;
        bool complete[3];
        int32_t priority[3];
        std::vector<int32_t> shown;
        int32_t stars;
    };
    const Case cases[] = {
        {"completed, incomplete, completed", {true, false, true}, {1, 2, 3}, {1, 3, 2}, 2},
        {"none completed", {false, false, false}, {3, 0, 1}, {0, 1, 3}, 0},
        {"all completed", {true, true, true}, {2, 1, 0}, {0, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        const auto win = Win(std::make_unique<FixedStarRule>(c.complete[0], c.priority[0]),
                             std::make_unique<FixedStarRule>(c.complete[1], c.priority[1]),
                             std::make_unique<FixedStarRule>(c.complete[2], c.priority[2]));
        EXPECT_EQ(Priorities(win), c.shown) << c.what;
        EXPECT_EQ(win.star, c.stars) << c.what;
    }
}

TEST(DungeonWinParameterTest, EqualRulesKeepTheirOrderAndMissingOnesAreLeftOut) {
    auto first = std::make_unique<FixedStarRule>(true, 1);
    auto second = std::make_unique<FixedStarRule>(true, 1);
    // Taken before the move. The rule object itself stays where it is when its ownership passes to
    // the win, so the address can still identify it.
    const auto* firstRule = first.get();
    // The gap in the middle is dropped, not stored as null, so code that walks StarRules need not
    // check for it. The two remaining rules tie on completion and priority, and the sort must keep
    // them as they were passed.
    const auto win = Win(std::move(first), nullptr, std::move(second));
    ASSERT_EQ(win.StarRules.size(), 2u);
    EXPECT_EQ(win.StarRules[0].get(), firstRule);
    EXPECT_EQ(win.star, 2);
    ASSERT_NE(win.rewards, nullptr) << "no reward list gives an empty one";
    EXPECT_TRUE(win.rewards->empty());
    EXPECT_EQ(win.name, "Daz");
    EXPECT_EQ(win.expBefore, 1);
    EXPECT_EQ(win.dungeonId, 2);
    EXPECT_EQ(win.damageTaken, 7);
    EXPECT_EQ(win.battleTime, 8);
    EXPECT_FALSE(win.isDoubleExpBuff);
}

}  // namespace GAME_FILE_LOCAL
