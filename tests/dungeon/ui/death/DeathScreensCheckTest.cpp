/*
 * Runs the death screens' check on the shipped content, which must give no findings, and on a
 * damaged copy, where each kind of damage must be named. Both tests go through
 * DeathScreenFindings, which opens the content and keeps only the findings' messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "av/localization/TermTable.h"
#include "dungeon/ui/death/DeathScreensCheck.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/json/Json.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

// The queue is declared before the store that is opened with it, so it is destroyed after the
// store.
std::vector<std::string> DeathScreenFindings(const config::ContentSource& content, const av::TermTable& texts) {
    platform::engine::MainThreadQueue queue;
    const std::unique_ptr<platform::engine::AssetStore> assets = content(queue);
    std::vector<std::string> problems;
    for (const auto& finding : dungeon::DeathScreenProblems(*assets, texts)) problems.push_back(finding.message);
    return problems;
}

TEST(DeathScreensCheckTest, TheShippedScreensAndTextsPass) {
    // Comparing with an empty list makes a failure print the messages themselves.
    EXPECT_EQ(DeathScreenFindings(test_support::ShippedContent(),
                                  av::TermTable::Load(test_support::ShippedContentFolder() / "i18n")),
              std::vector<std::string>{});
}

TEST(DeathScreensCheckTest, AMissingScreenAViewlessSoulAndAMissingTextAreReported) {
    test_support::ContentCopy content;
    content.Remove("templates/GUIPrefabs/Dungeon/DungeonPausePopup.json");
    // The template stays loadable; only its first component changes type, which leaves the root
    // without a SoulView2.
    content.EditJson("templates/GUIPrefabs/Dungeon/Soul2.json",
                     [](platform::json::Json& soul) { soul["components"][0]["type"] = "SoulView"; });
    av::TermTable texts;
    // One of the two texts is supplied, so the last expectation can show that a present text is
    // not reported.
    texts.AddLanguage({"English", "en"}, "YOU_DIED = You died\n", "English.txt");
    const auto problems = DeathScreenFindings(content.Source(), texts);
    // Matching a part of the message leaves the order of findings and any further wording open.
    const auto has = [&problems](const std::string& text) {
        for (const auto& problem : problems)
            if (problem.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("no template 'GUIPrefabs/Dungeon/DungeonPausePopup'"));
    EXPECT_TRUE(has("'GUIPrefabs/Dungeon/Soul2' has no SoulView2 on its root"));
    EXPECT_TRUE(has("no text for 'MISSION_FAILED'"));
    EXPECT_FALSE(has("no text for 'YOU_DIED'"));
}

}  // namespace GAME_FILE_LOCAL
