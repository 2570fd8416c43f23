#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"
#include "features/dailychallenge/screens/ChallengeScreenContentCheck.h"
#include "support/config/AssetCheckRun.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// The buff findings of the check over a folder holding one buff row, one
// round offering it, and its description in English.
std::vector<std::string> BuffFindings(const std::string& buff, const std::string& description) {
    test_support::TempFolder folder;
    folder.Write("config/DailyChallengeConfig.json",
                 R"({"buffs": {"7": )" + buff + R"(}, "rounds": {"2": {"id": 2, "buffIds": [7]}}})");
    folder.Write("i18n/languages.txt", "English = en\n");
    folder.Write("i18n/English.txt", "BUFF_NAME = Name\nBUFF_DESC = " + description + "\n");
    std::filesystem::create_directories(folder.Path() / "ui" / "atlases");
    std::vector<std::string> found;
    for (const auto& finding : test_support::RunAssetCheck(features::ChallengeScreenContentCheck(folder.Path()),
                                                             config::FolderContent(folder.Path())))
        if (finding.message.find("buff 7") != std::string::npos) found.push_back(finding.message);
    return found;
}

std::string Row(const std::string& type, const std::string& powers) {
    return R"({"id": 7, "type": ")" + type + R"(", "power": )" + powers +
           R"(, "nameLocalize": "BUFF_NAME", "descLocalize": "BUFF_DESC", "icon": "none"})";
}

// A buff card tells the player what the buff does: the row holds a power
// for each parameter of its type, its text shows those and no others, and no
// round offers a buff that changes nothing.
TEST(ChallengeBuffContentCheckTest, ABuffsPowersTextAndOfferAgreeWithWhatItsTypeDoes) {
    struct Case {
        const char* name;
        std::string row;
        std::string description;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"attack shows its one power", Row("ATTACK", "[0.2]"), "Attack grows by {0}.", {}},
        {"berserk shows both", Row("BERSERK", "[0.3, 0.2]"), "Attack {0}; damage taken {1}.", {}},
        {"a power missing", Row("SACRIFICE", "[0.4]"), "Attack {0}; health {1}.",
         {"buff 7 of type SACRIFICE needs 2 powers and has 1"}},
        {"a power the text hides", Row("BLOODLUST", "[12, 0.15]"), "Each hit heals {0}.",
         {"buff 7's text 'BUFF_DESC' in English does not show power 1, which its type BLOODLUST applies"}},
        {"a power the type ignores", Row("DEFENSE", "[0.2, 0.1]"), "Defence {0}, speed {1}.",
         {"buff 7's text 'BUFF_DESC' in English shows power 1, which its type DEFENSE does not apply"}},
        {"a buff without effect on offer", Row("SURVIVAL", "[]"), "Health is restored in full.",
         {"round 2 offers buff 7, which has no effect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> found = BuffFindings(c.row, c.description);
        // The fixture has no icon atlas; that finding is not under test.
        std::erase_if(found, [](const std::string& message) { return message.find("icon") != std::string::npos; });
        EXPECT_EQ(found, c.expected);
    }
}

}  // namespace GAME_FILE_LOCAL
