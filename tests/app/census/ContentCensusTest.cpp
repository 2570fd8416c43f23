/*
 * Checks the census that sets the kinds the game registers against the kinds its content names.
 * The first tests run it on two small made-up families, so each expected message can be worked out
 * by hand; later ones build the real families from the shipped content folder. Findings are turned
 * into plain strings and compared as whole lists, so an extra, missing or reordered finding fails
 * a test as well.
 */
#include "app/census/ContentCensus.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/census/ContentNames.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

// A finding from another source fails the test without stopping it, and its message is still
// returned, so the caller's comparison runs too.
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
    // Each family gives its name, its registered kinds as a name with the text content uses for
    // it, and the texts content names. GlideAction is absent from the last set, so it is the
    // single unused kind; "7" is present, so HP_LOST counts as used.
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
    // GlideAction stays pending in each case, or its own finding would join the expected list. In
    // the last case it is a registered kind, but of AI action and not of AI buff: an entry has to
    // match by family and kind together.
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
    // The value of "buffs" is itself JSON text inside a string, and a word from within it has to
    // be found below.
    names.AddText(R"({"dic": [{"actionName": 27, "trigger": [{"type": 10}]}],
                      "losing": ["HeroDead", "CountdownTimer_90"],
                      "buffs": "{\"$type\": \"Assets.Scripts.Krel.Combat.Skills.AttackBuffConfig, krel\"}"})");
    EXPECT_TRUE(names.ValuesOf("dic[].actionName").contains("27"));
    EXPECT_TRUE(names.ValuesOf("trigger[].type").contains("10"));
    EXPECT_TRUE(names.ValuesOf("type").contains("10"));
    // The 10 sits at dic[].trigger[].type, so its nearest list or the bare member name finds it,
    // while dic[].type would skip the trigger level.
    EXPECT_FALSE(names.ValuesOf("dic[].type").contains("10"));
    for (const char* word : {"HeroDead", "CountdownTimer", "CountdownTimer_90", "AttackBuffConfig"}) {
        EXPECT_TRUE(names.HasWord(word)) << word;
    }
    // Words are not split at capital letters: "Attack" is just the start of AttackBuffConfig. An
    // underscore does split, as CountdownTimer_90 is found both whole and without its number.
    EXPECT_FALSE(names.HasWord("Attack"));
}

std::vector<app::CensusFamily> ShippedFamilies() {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(test_support::ShippedContentFolder(), queue);
    return app::ShippedCensusFamilies(test_support::ShippedContentFolder(), assets);
}

// The result points into the caller's vector, which has to outlive it; it is null when no family
// has the name.
const app::CensusFamily* FamilyNamed(const std::vector<app::CensusFamily>& families, std::string_view name) {
    for (const auto& family : families) {
        if (family.name == name) return &family;
    }
    return nullptr;
}

bool HasKind(const app::CensusFamily& family, std::string_view kind) {
    for (const auto& registered : family.kinds) {
        if (registered.name == kind) return true;
    }
    return false;
}

// Every kind the game registers is named by shipped content or waits for
// the feature the list names beside it.
TEST(ContentCensusTest, TheShippedContentPasses) {
    const auto families = ShippedFamilies();
    // A lower bound lets families be added without touching this test, while a list that lost some
    // fails here.
    EXPECT_GE(families.size(), 13u);
    EXPECT_EQ(MessagesOf(app::TakeCensus(families, app::PendingKinds())), std::vector<std::string>{});
}

// The components templates may name fall into the screens' and the other
// templates', each kind in one of them, named by a component entry's type.
TEST(ContentCensusTest, ComponentsAreCountedAsScreenOrTemplateComponents) {
    const auto families = ShippedFamilies();
    const app::CensusFamily* screens = FamilyNamed(families, "screen component");
    const app::CensusFamily* templates = FamilyNamed(families, "template component");
    // Both pointers are dereferenced in the loop below, so a missing family has to end the test.
    ASSERT_NE(screens, nullptr);
    ASSERT_NE(templates, nullptr);
    struct Case {
        const char* kind;
        bool screen;
    };
    for (const auto& c : {Case{"Sprite", true}, Case{"Label", true}, Case{"Button", true},
                          Case{"ParticleSystem", false}, Case{"TriggerComponent", false}, Case{"Timer", false}}) {
        EXPECT_EQ(HasKind(*screens, c.kind), c.screen) << c.kind;
        EXPECT_EQ(HasKind(*templates, c.kind), !c.screen) << c.kind;
    }
    // Being registered is not enough: these look in the set of names that content uses.
    EXPECT_TRUE(screens->named.contains("Sprite"));
    EXPECT_TRUE(templates->named.contains("ParticleSystem"));
}

}  // namespace GAME_FILE_LOCAL
