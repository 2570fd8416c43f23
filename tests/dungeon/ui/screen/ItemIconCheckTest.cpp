/*
 * Checks that CheckItemIcons reports the icons, rarity frames and backgrounds which the battle
 * screen may show but no atlas holds. IconFolder writes a small content folder whose configs stay
 * the same, while each case chooses the atlas's sprites and with them what is missing. A last test
 * runs the same check over the shipped data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dungeon/ui/screen/ItemIconCheck.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// A content folder with one pet look, one pet skill and one helmet look, and
// an atlas of the sprites given.
class IconFolder {
public:
    // The sprites are pasted between JSON braces, so they must be a comma-separated list of
    // entries without a comma at either end.
    explicit IconFolder(const std::string& sprites) {
        folder.Write("ui/atlases/Icons.json", R"({"sprites": {)" + sprites + "}}");
        folder.Write("config/PetVisualConfig.json", R"({"pets": {"1": {"visualId": 1, "groupId": 1001, "subId": 1,
            "rarity": "MAGIC", "icon": "pet_1", "visualFolderParent": "", "prefabPath": "", "visualCategory": []}}})");
        folder.Write("config/PetConfig.json", R"({"skillStats": {"1001_1_2": {"groupId": 1001, "subId": 1, "skillId": 2,
            "icon": "skill_1"}}})");
        // Five characters share two icons, and only character31 uses "helmet_b". Leaving that
        // sprite out shows that the check reads every character's icon, not just the first.
        folder.Write("config/EquipmentVisualConfig.json", R"({"helmetAvailables": {"1": {"equipmentType": "HELMET",
            "visualId": 1, "minRarity": "COMMON", "maxRarity": "RARE", "icon": {"character11": "helmet_a",
            "character21": "helmet_a", "character31": "helmet_b", "character41": "helmet_a", "character51": "helmet_a"}}}})");
    }

    std::vector<std::string> Findings() const {
        std::vector<std::string> lines;
        // Source and message are joined into one line, so a finding under the wrong config fails
        // the comparison too.
        for (const auto& finding : dungeon::CheckItemIcons(folder.Path())) lines.push_back(finding.source + ": " + finding.message);
        return lines;
    }

private:
    test_support::TempFolder folder;
};

constexpr const char* kRarities[] = {"damaged", "common", "magic", "rare", "legendary", "ultimate"};

// The pet rarity frames and equipment rarity backgrounds of every rarity.
std::string Frames() {
    std::string sprites;
    // Each pass adds a frame and a background, 12 entries for the six rarities. The separator is
    // left out while the string is empty, which avoids a leading comma.
    for (const char* rarity : kRarities)
        sprites += std::string(sprites.empty() ? "" : ", ") + "\"rarity_" + rarity + "\": {\"size\": [8, 8]}, \"bg_rarity_" +
                   rarity + "\": {\"size\": [8, 8]}";
    return sprites;
}

std::vector<std::string> MissingFrames() {
    std::vector<std::string> missing;
    for (const char* rarity : kRarities) {
        // The frame comes before the background within each rarity. The order matters because the
        // whole list is compared with the findings.
        for (const std::string prefix : {"rarity_", "bg_rarity_"})
            missing.push_back("ui/atlases: the battle screen shows '" + prefix + rarity + "', which no atlas holds");
    }
    return missing;
}

TEST(ItemIconCheckTest, EveryIconTheBattleScreenMayShowIsInAnAtlas) {
    const std::string icons = R"("pet_1": {"size": [8, 8]}, "skill_1": {"size": [8, 8]}, "helmet_a": {"size": [8, 8]},
        "helmet_b": {"size": [8, 8]})";
    struct Case {
        const char* label;
        std::string sprites;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"every icon there", Frames() + ", " + icons, {}},
        {"icons missing",
         Frames() + R"(, "pet_1": {"size": [8, 8]}, "helmet_a": {"size": [8, 8]})",
         {"config/PetConfig: the battle screen shows 'skill_1', which no atlas holds",
          "config/EquipmentVisualConfig: the battle screen shows 'helmet_b', which no atlas holds"}},
        {"no rarity frames", icons, MissingFrames()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The temporary folder object lives until the end of this statement, long enough for
        // Findings to read the files and return its own strings.
        EXPECT_EQ(IconFolder(c.sprites).Findings(), c.findings);
    }
}

TEST(ItemIconCheckTest, TheShippedIconsAreAllInTheAtlases) {
    // Every finding becomes a failure of its own, so one run lists all missing icons; without
    // findings the test passes.
    for (const auto& finding : dungeon::CheckItemIcons(std::filesystem::path(GAME_SOURCE_DIR) / "data"))
        ADD_FAILURE() << finding.source << ": " << finding.message;
}

}  // namespace GAME_FILE_LOCAL
