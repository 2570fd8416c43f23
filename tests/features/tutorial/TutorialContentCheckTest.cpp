/*
 * Checks the tutorial content check itself by damaging copies of the shipped content and looking
 * for the fault it ought to name. A case takes the text of a shipped file, edits it in memory,
 * writes it into a fresh ContentCopy and runs the check over that whole folder. The expected fault
 * is then searched for among the findings. An untouched copy is checked first and must give none,
 * so a later finding can be put down to the edit.
 */
#include "features/tutorial/TutorialContentCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

// A file that can't be opened gives an empty string and no error. The edits of marks below still
// stop the test then: find returns npos and replace throws std::out_of_range.
std::string ShippedText(const std::string& file) {
    std::ifstream in(test_support::ShippedContentFolder() / file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped file with every line starting with `prefix` left out.
std::string WithoutLines(const std::string& file, const std::string& prefix) {
    std::istringstream in(ShippedText(file));
    std::string kept;
    // rfind from position 0 can match at the start of the line alone, so a line that merely
    // mentions the prefix further on is kept.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) != 0) kept += line + "\n";
    return kept;
}

std::vector<config::ContentFinding> Findings(test_support::ContentCopy& copy) {
    std::vector<config::AssetCheck> checks;
    features::AddTutorialContentChecks(checks, copy.WholeFolder());
    // at(0) throws when no check was added, so an empty list can't pass for a run without
    // findings.
    return test_support::RunAssetCheck(checks.at(0), copy.Source());
}

// The shipped lessons pass; a text a stage names, or the mark of an element
// an offered pointer points at, taken out is named with its group, as is a
// mark moved off the button a blocking pointer waits on.
TEST(TutorialContentCheckTest, AMissingTextOrElementIsNamedWithItsGroup) {
    test_support::ContentCopy shipped;
    EXPECT_EQ(test_support::DescribeFindings(Findings(shipped)), "");
    struct Case {
        const char* what;
        std::function<void(test_support::ContentCopy&)> breakIt;
        const char* fault;
    };
    auto dropText = [](const char* key) {
        return [key](test_support::ContentCopy& copy) {
            // The space added to the key keeps longer keys in place: dropping
            // "CHARACTER_1_TUT_DIALOG_3_4" must not take a key ending in "_3_40" with it.
            for (const char* language : {"i18n/English.txt", "i18n/French.txt"})
                copy.Write(language, WithoutLines(language, std::string(key) + " "));
        };
    };
    // The template's mark of the element turned into a mark of nothing.
    auto unmark = [](std::string file, std::string kind) {
        return [file, kind](test_support::ContentCopy& copy) {
            std::string text = ShippedText(file);
            const std::string mark = "\"kind\": \"" + kind + "\"";
            text.replace(text.find(mark), mark.size(), "\"kind\": \"NONE\"");
            copy.Write(file, text);
        };
    };
    // The arena's mark on the mode's frame instead of its button.
    auto markArenaFrame = [](test_support::ContentCopy& copy) {
        const std::string file = "templates/GUIPrefabs/Popups/ChallengeMapPopup.json";
        std::string text = ShippedText(file);
        const std::string mark = "\"kind\": \"BTN_DUEL_ARENA\"";
        text.replace(text.find(mark), mark.size(), "\"kind\": \"NONE\"");
        const std::string frame = "\"type\": \"ChallengeMapButtonArena\",";
        // The insertion lands just behind the brace that opened the frame's component. That brace
        // now opens the TutAnchorView object, and the inserted "}, {" closes it and reopens one
        // for ChallengeMapButtonArena, so the JSON stays well formed. The button's mark is
        // replaced before this, as a search made afterwards could hit the new one.
        text.insert(text.find(frame), "\"type\": \"TutAnchorView\", \"kind\": \"BTN_DUEL_ARENA\"}, {");
        copy.Write(file, text);
    };
    const Case cases[] = {
        {"a pointer's hint", dropText("TAP_HERE_BUTTON_FIGHT"), "group 101: no text for 'TAP_HERE_BUTTON_FIGHT'"},
        {"a line of a lesson not offered yet", dropText("CHARACTER_1_TUT_DIALOG_3_4"),
         "group 3: no text for 'CHARACTER_1_TUT_DIALOG_3_4'"},
        {"a speaker's name", dropText("TUT_NPC_MINA_NAME"), "group 3: no text for 'TUT_NPC_MINA_NAME'"},
        {"the node start button's mark", unmark("templates/GUIPrefabs/WorldMap/NodeInfoPopup.json", "BTN_NODE_START"),
         "group 102: no template marks the element 'BTN_NODE_START' its pointer points at"},
        {"the training button's mark, of a lesson not offered yet",
         unmark("templates/GUIPrefabs/Mastery/MasteryPopup.json", "BTN_TRAIN_MASTERY"),
         "group 4: no template marks the element 'BTN_TRAIN_MASTERY' its pointer points at"},
        {"the arena's mark on the mode's frame, which takes no touch", markArenaFrame,
         "group 5: the element 'BTN_DUEL_ARENA' its pointer waits on takes no touch"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so the damage of one can't supply the finding of the next.
        test_support::ContentCopy copy;
        c.breakIt(copy);
        const auto findings = Findings(copy);
        EXPECT_TRUE(test_support::HasFinding(findings, "tutorial", c.fault))
            << c.what << ":\n" << test_support::DescribeFindings(findings);
    }
}

}  // namespace GAME_FILE_LOCAL
