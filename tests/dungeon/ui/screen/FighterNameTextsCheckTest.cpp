/*
 * Runs FighterNameTextProblems over a few hand-made monster rows and a term table built from a
 * string, and compares what it reports with the expected lines. Terms turns lines of the form "KEY
 * = text" into an English table, and FillMonsters supplies the rows whose name keys are looked up
 * in it. The findings are compared as whole vectors, so their wording, number and order all count.
 */
#include "dungeon/ui/screen/FighterNameTextsCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "av/localization/TermTable.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/monsters/MonsterConfig.h"
#include "support/config/AssetCheckRun.h"

namespace GAME_FILE_LOCAL {

av::TermTable Terms(const std::string& termFile) {
    av::TermTable texts;
    texts.AddLanguage({"English", "en"}, termFile, "English.txt");
    return texts;
}

// A world-map goblin and the tutorial's boss with its shade.
void FillMonsters(config::MonsterConfig& monsters) {
    // The rows go in as 1002_1, 9100_2, 9100_1. The unnamed case expects its two findings in this
    // order, 9100_2 first, which sorting by key would not give.
    for (const auto& [key, name] : {std::pair{"1002_1", "MONSTER_1002_1_NAME"}, std::pair{"9100_2", "MONSTER_9100_2_NAME"},
                                    std::pair{"9100_1", "MONSTER_9100_1_NAME"}}) {
        config::HeroBasicStats row;
        row.name = name;
        monsters.basic.Set(key, row);
    }
}

TEST(FighterNameTextsCheckTest, EachMonsterNameKeyWithoutATextIsNamedWithItsRow) {
    struct Case {
        const char* label;
        std::string termFile;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"every name there",
         "MONSTER_1002_1_NAME = Goblin Grunt\nMONSTER_9100_2_NAME = Hellmag\nMONSTER_9100_1_NAME = Hellmag's Shade\n", {}},
        {"the tutorial's boss and shade unnamed", "MONSTER_1002_1_NAME = Goblin Grunt\n",
         {"MonsterConfig basic row '9100_2': no text for 'MONSTER_9100_2_NAME'",
          "MonsterConfig basic row '9100_1': no text for 'MONSTER_9100_1_NAME'"}},
        // A text left empty on purpose is still a text.
        {"an empty name", "MONSTER_1002_1_NAME =\nMONSTER_9100_2_NAME = Hellmag\nMONSTER_9100_1_NAME = Shade\n", {}},
    };
    config::MonsterConfig monsters;
    FillMonsters(monsters);
    for (const Case& c : cases) {
        EXPECT_EQ(test_support::FindingLines(dungeon::FighterNameTextProblems(monsters, Terms(c.termFile))), c.findings)
            << c.label;
    }
}

TEST(FighterNameTextsCheckTest, AMonsterRowWithoutANameKeyIsNamed) {
    config::MonsterConfig monsters;
    // The row keeps its default name and the term table is built from an empty text. The finding
    // must therefore speak of a missing key, not of a missing text for a key.
    monsters.basic.Set("4004_1", config::HeroBasicStats{});
    EXPECT_EQ(test_support::FindingLines(dungeon::FighterNameTextProblems(monsters, Terms(""))),
              (std::vector<std::string>{"MonsterConfig basic row '4004_1': no name key"}));
}

}  // namespace GAME_FILE_LOCAL
