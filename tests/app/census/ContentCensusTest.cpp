#include "app/census/ContentCensus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/census/ContentNames.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

std::vector<std::string> MessagesOf(const std::vector<config::ContentFinding>& findings) {
    std::vector<std::string> messages;
    for (const auto& finding : findings) {
        EXPECT_EQ(finding.source, "census");
        messages.push_back(finding.message);
    }
    return messages;
}

// Two families: an action class named by its class name and a trigger kind
// named by the number content stores.
std::vector<app::CensusFamily> Fixture() {
    return {{"AI action", {{"SeekAction", "SeekAction"}, {"GlideAction", "GlideAction"}}, {"SeekAction"}},
            {"AI trigger", {{"NO_TARGET", "10"}, {"HP_LOST", "7"}}, {"10", "7"}}};
}

TEST(ContentCensusTest, ARegisteredKindNothingNamesFailsNamingFamilyAndKind) {
    EXPECT_EQ(MessagesOf(app::TakeCensus(Fixture(), {})),
              std::vector<std::string>{"The AI action kind 'GlideAction' is named by no shipped content"});
}

TEST(ContentCensusTest, TheListOfKindsWaitingForLaterFeatures) {
    struct Case {
        const char* what;
        std::vector<app::PendingKind> pending;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"an unused kind waiting for its feature passes", {{"AI action", "GlideAction", "the gliders' map"}}, {}},
        {"a waiting kind content names now must come off the list",
         {{"AI action", "GlideAction", "the gliders' map"}, {"AI trigger", "HP_LOST", "the raid"}},
         {"The AI trigger kind 'HP_LOST' is named by shipped content now: take it off the kinds waiting for the raid"}},
        {"an entry naming no registered kind fails",
         {{"AI action", "GlideAction", "the gliders' map"}, {"AI buff", "GlideAction", "the gliders' map"}},
         {"The kinds waiting for later features name 'GlideAction', which is no registered AI buff kind"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessagesOf(app::TakeCensus(Fixture(), c.pending)), c.messages) << c.what;
    }
}

TEST(ContentCensusTest, ContentNamesKeepValuesByMemberAndListAndTheWordsOfTexts) {
    app::ContentNames names;
    names.AddText(R"({"dic": [{"actionName": 27, "trigger": [{"type": 10}]}],
                      "losing": ["HeroDead", "CountdownTimer_90"],
                      "buffs": "{\"$type\": \"Assets.Scripts.Krel.Combat.Skills.AttackBuffConfig, krel\"}"})");
    EXPECT_TRUE(names.ValuesOf("dic[].actionName").contains("27"));
    EXPECT_TRUE(names.ValuesOf("trigger[].type").contains("10"));
    EXPECT_TRUE(names.ValuesOf("type").contains("10"));
    EXPECT_FALSE(names.ValuesOf("dic[].type").contains("10"));
    for (const char* word : {"HeroDead", "CountdownTimer", "CountdownTimer_90", "AttackBuffConfig"}) {
        EXPECT_TRUE(names.HasWord(word)) << word;
    }
    EXPECT_FALSE(names.HasWord("Attack"));
}

// Every kind the game registers is named by shipped content or waits for
// the feature the list names beside it.
TEST(ContentCensusTest, TheShippedContentPasses) {
    const auto families = app::ShippedCensusFamilies(test_support::ShippedContentFolder());
    EXPECT_GE(families.size(), 11u);
    EXPECT_EQ(MessagesOf(app::TakeCensus(families, app::PendingKinds())), std::vector<std::string>{});
}

}  // namespace GAME_FILE_LOCAL
