/*
 * Runs the adventure text check against one small set of dungeon rows and a series of term files
 * that differ in the texts they hold. Each case compares the complete list of findings, so an
 * extra, missing or reordered finding fails it.
 */
#include "dungeon/mode/interface/AdventureTextsCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "av/localization/TermTable.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "support/config/AssetCheckRun.h"

namespace GAME_FILE_LOCAL {

config::Dungeon Row(int32_t mapId, int32_t nodeOrder, const char* difficulty, const char* mode) {
    config::Dungeon row;
    row.mapId = mapId;
    row.nodeOrder = nodeOrder;
    row.difficulty = difficulty;
    row.mode = mode;
    return row;
}

// Two nodes of map 1, the tutorial and map 1 itself.
void FillDungeons(config::DungeonConfig& dungeons) {
    // Rows 1 and 21 share map 1 and node 1 and differ in difficulty, so one missing NODE_1_1 is
    // reported twice, once for each row.
    dungeons.dungeons.Set("1", Row(1, 1, "NORMAL", "SCENARIO"));
    dungeons.dungeons.Set("21", Row(1, 1, "HARD", "SCENARIO"));
    // Node order 0 has no NODE_1_0 text even in the complete file, and that yields no finding: the
    // tutorial needs DUNGEON_TUTORIAL_NAME instead.
    dungeons.dungeonTutorial.Set("0", Row(1, 0, "NORMAL", "TUTORIAL"));
    config::MapInfo map;
    map.id = 1;
    map.name = "MAP_1_NAME";
    dungeons.map.Set("1", map);
}

av::TermTable Terms(const std::string& termFile) {
    av::TermTable texts;
    texts.AddLanguage({"English", "en"}, termFile, "English.txt");
    return texts;
}

TEST(AdventureTextsCheckTest, EachKeyTheBattleScreenShowsWithoutATextIsNamedWithTheRowThatNeedsIt) {
    // Holds every key that the rows need, so the first case expects no finding.
    const std::string complete =
        "NODE_1_1 = Thornwood 1\nDUNGEON_TUTORIAL_NAME = Training grounds\nDIFFICULTY_NORMAL = Normal\n"
        "DIFFICULTY_HARD = Hard\nMAP_1_NAME = Thornwood\nSTAGE = Stage\n";
    struct Case {
        const char* label;
        std::string termFile;
        std::vector<std::string> findings;
    };
    // Findings are expected table by table: dungeons, then dungeonTutorial, then map. The STAGE
    // finding names no row, since no single row asks for that word.
    const Case cases[] = {
        {"every text there", complete, {}},
        {"no node name",
         "DUNGEON_TUTORIAL_NAME = Training grounds\nDIFFICULTY_NORMAL = Normal\nDIFFICULTY_HARD = Hard\n"
         "MAP_1_NAME = Thornwood\nSTAGE = Stage\n",
         {"DungeonConfig dungeons row '1': no text for 'NODE_1_1'",
          "DungeonConfig dungeons row '21': no text for 'NODE_1_1'"}},
        {"no tutorial name, hard difficulty or map name",
         "NODE_1_1 = Thornwood 1\nDIFFICULTY_NORMAL = Normal\nSTAGE = Stage\n",
         {"DungeonConfig dungeons row '21': no text for 'DIFFICULTY_HARD'",
          "DungeonConfig dungeonTutorial row '0': no text for 'DUNGEON_TUTORIAL_NAME'",
          "DungeonConfig map row '1': no text for 'MAP_1_NAME'"}},
        {"no stage word",
         "NODE_1_1 = Thornwood 1\nDUNGEON_TUTORIAL_NAME = Training grounds\nDIFFICULTY_NORMAL = Normal\n"
         "DIFFICULTY_HARD = Hard\nMAP_1_NAME = Thornwood\n",
         {"DungeonConfig: no text for 'STAGE'"}},
        // A text left empty on purpose is still a text.
        {"an empty text",
         "NODE_1_1 =\nDUNGEON_TUTORIAL_NAME = Training grounds\nDIFFICULTY_NORMAL = Normal\n"
         "DIFFICULTY_HARD = Hard\nMAP_1_NAME = Thornwood\nSTAGE = Stage\n",
         {}},
    };
    config::DungeonConfig dungeons;
    FillDungeons(dungeons);
    // The rows stay the same for all cases while each gets a new term table, so texts from one
    // case cannot hide a gap in the next.
    for (const Case& c : cases) {
        EXPECT_EQ(test_support::FindingLines(dungeon::AdventureTextProblems(dungeons, Terms(c.termFile))), c.findings)
            << c.label;
    }
}

}  // namespace GAME_FILE_LOCAL
