/*
 * Runs the content check over the shipped data and over copies broken on purpose, and compares its
 * findings. A test changes a ContentCopy, passes its source with the table types to CheckContent,
 * and reads the report, whose findings each have a source, a message and a warning mark. The
 * shipped content has to stay free of findings, because the tests count on a single edit being the
 * only cause of what is reported. Table rules and asset checks can be swapped in to see how the
 * check treats what they report, log or throw.
 */
#include "config/check/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/CorpseConfig.h"
#include "core/DLog.h"
#include "platform/json/Json.h"
#include "support/config/ContentCopy.h"

namespace config {
namespace GAME_FILE_LOCAL {

using platform::json::Json;

using test_support::ContentCopy;

// Gives the report as it is printed, used both as the message of a failed expectation and to check
// the printed lines themselves.
std::string Describe(const ContentReport& report) {
    std::ostringstream out;
    PrintContentReport(report, out);
    return out.str();
}

TEST(ContentCheckTest, TheShippedContentLoadsWithoutAnyWarning) {
    const ContentReport report = CheckContent(test_support::ShippedContent(), GameTableTypes());
    EXPECT_TRUE(report.Clean()) << Describe(report);
    // A check that read no tables would have no findings either, so the lower bound makes sure
    // that tables were really read.
    EXPECT_GE(report.tables, 12);
}

TEST(ContentCheckTest, EachKindOfBreakageIsFoundAndNamed) {
    // One broken content and its expected finding: the source must match exactly, while the
    // mentions are pieces that have to occur in the message.
    struct Case {
        const char* what;
        std::function<void(ContentCopy&)> breakIt;
        const char* source;
        std::vector<const char*> mentions;
    };
    const Case cases[] = {
        {"a rate string whose counts total 101",
         [](ContentCopy& copy) {
             copy.EditJson("config/EquipmentGenerationConfigChar3.json", [](Json& table) {
                 // 20 + 50 + 31 is 101, reported as a sum of 1.01 because the check adds the rates
                 // as fractions of one.
                 table["weaponActiveSkills"]["5"]["skillCounts"] = Json::array({"0=20", "1=50", "2=31"});
             });
         },
         "EquipmentGenerationConfigChar3",
         {"weaponActiveSkills row '5'", "Total rate of skill counts is not 100. Id: '5'", "the sum is 1.01"}},
        {"a rate item with two signs",
         [](ContentCopy& copy) {
             copy.EditJson("config/JsonEquipmentDropConfig.json", [](Json& table) {
                 // Only the first entry of the row is replaced, and the message has to quote it as
                 // written so it can be found in the table.
                 table["weaponPassiveSkills"]["2"]["skillNames"][0] = "Rage==20";
             });
         },
         "JsonEquipmentDropConfig", {"weaponPassiveSkills row '2'", "Invalid skill id rate: 'Rage==20'"}},
        {"a rarity with a passive chance but a grade without its passive row",
         [](ContentCopy& copy) {
             copy.EditJson("config/EquipmentGenerationConfigChar2.json",
                           [](Json& table) { table["weaponPassiveSkills"].erase("5"); });
         },
         "EquipmentGenerationConfigChar2",
         {"weaponPassivSkillAvailability row '2'", "no weaponPassiveSkills row for grade 2 rarity LEGENDARY"}},
        {"a table that is not JSON",
         [](ContentCopy& copy) { copy.Write("config/CorpseConfig.json", R"({"info": {"1": {"prayDuration": 30,}})"); },
         "CorpseConfig", {"Config: Scripts.Config.CorpseConfig", "Invalid JSON text"}},
        {"a listed table without its text", [](ContentCopy& copy) { copy.Remove("config/MonsterConfig.json"); },
         "ScriptableObject/GameConfigPath", {"Missing built-in table text 'Config/MonsterConfig'"}},
        {"a dungeon naming a stage that does not exist",
         [](ContentCopy& copy) {
             // The stage is removed but dungeon 3 still names it, so the finding belongs to the
             // dungeon's row and not to the missing stage.
             copy.EditJson("config/DungeonConfig.json", [](Json& table) { table["stages"].erase("32"); });
         },
         "DungeonConfig", {"dungeons row '3': stage 32 does not exist"}},
        {"a hero without its dash",
         [](ContentCopy& copy) {
             copy.EditJson("config/HeroConfig.json", [](Json& table) { table["signatureSkillStats"].erase("4_1_10"); });
         },
         "HeroConfig", {"hero '4_1'", "Cannot find Dash for group id '4' sub id '1'"}},
        {"a creatable hero with six active skills",
         [](ContentCopy& copy) {
             // Two rows are removed and six are left, one fewer than the seven the rule asks for.
             copy.EditJson("config/HeroConfig.json", [](Json& table) {
                 table["characterActiveSkillStats"].erase("4_1_1005");
                 table["characterActiveSkillStats"].erase("4_1_1006");
             });
         },
         "HeroConfig", {"hero '4_1': 6 active skill rows, 7 or more belong"}},
        {"a creatable hero without an ultimate",
         [](ContentCopy& copy) {
             // The ids inside the rows change while the rows stay, so the number of active skills
             // is still enough and the finding is about the ultimate alone.
             copy.EditJson("config/HeroConfig.json", [](Json& table) {
                 table["characterActiveSkillStats"]["4_1_1007"]["skillId"] = 1009;
                 table["characterActiveSkillStats"]["4_1_1008"]["skillId"] = 1010;
             });
         },
         "HeroConfig", {"hero '4_1': no ultimate among its active skills"}},
        {"a jump attack whose row names another skill",
         [](ContentCopy& copy) {
             // The row keeps its key 4_1_30 but now names skill 39. The lookup goes by the id in
             // the row, so the message speaks of the move 4_1_39.
             copy.EditJson("config/HeroConfig.json",
                           [](Json& table) { table["signatureSkillStats"]["4_1_30"]["skillId"] = 39; });
         },
         "HeroConfig", {"hero '4_1': the move '4_1_39' has no signature row"}},
        {"a missing camera-shake preset",
         [](ContentCopy& copy) {
             // The entry is taken out of both lists at the same index, which keeps the remaining
             // names in step with their presets.
             copy.EditJson("tools/ShakeCameraConfig.json", [](Json& asset) {
                 asset["dict"].erase(3);
                 asset["names"].erase(3);
             });
         },
         "ScriptableObject/ShakeCameraConfig", {"no preset for BossAppearInTutorial"}},
        {"a template that is not JSON", [](ContentCopy& copy) { copy.Write("templates/Broken/Thing.json", "{"); },
         "templates/Broken/Thing", {"Broken/Thing"}},
        {"a clip table naming a clip twice",
         [](ContentCopy& copy) {
             // The text is valid JSON, and each clip is well formed on its own; the fault lies in
             // the repeated name.
             copy.Write("templates/clips/Twice.json",
                        R"({"clips": [{"name": "Idle", "length": 1}, {"name": "Idle", "length": 2}]})");
         },
         "templates/clips/Twice", {"clips/Twice", "Duplicated clip 'Idle'"}},
        {"a skeleton naming a clip twice",
         [](ContentCopy& copy) {
             // A skeleton gives its clips a duration where a clip table gives a length, so this
             // case uses the skeleton's own key to leave the repeated name as the only fault.
             copy.Write("templates/skeletons/Twice.json",
                        R"({"clips": [{"name": "Spawn", "duration": 1}, {"name": "Spawn", "duration": 1}]})");
         },
         "templates/skeletons/Twice", {"skeletons/Twice", "duplicated clip 'Spawn'"}},
        {"a clip without a length", [](ContentCopy& copy) {
             copy.Write("templates/clips/NoLength.json", R"({"clips": [{"name": "Idle"}]})");
         },
         "templates/clips/NoLength", {"clip 'Idle' needs a 'length'"}},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, so that the breakages don't add up.
        ContentCopy copy;
        c.breakIt(copy);
        const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
        const std::string text = Describe(report);
        bool found = false;
        for (const auto& finding : report.findings) {
            if (finding.source != c.source) continue;
            bool all = true;
            // The mentions must all be in one message. Two findings that each hold a part of them
            // don't count as a match, while further findings beside the right one are allowed.
            for (const char* mention : c.mentions) all = all && finding.message.find(mention) != std::string::npos;
            found = found || all;
        }
        // Prints the whole report on failure, so a changed wording can be seen next to what was
        // expected.
        EXPECT_TRUE(found) << c.what << ":\n" << text;
    }
}

TEST(ContentCheckTest, ValidClipTablesAndSkeletonsAreNotReadAsTemplates) {
    ContentCopy copy;
    // Both files lie below the templates folder and would not pass as scene templates; the check
    // has to tell them by their subfolder and read each as its own kind.
    copy.Write("templates/clips/Hero.json", R"({"clips": [{"name": "Idle", "length": 1, "loop": true}]})");
    copy.Write("templates/skeletons/Hero.json", R"({"clips": [{"name": "Spawn", "duration": 1.2}]})");
    const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
    EXPECT_TRUE(report.Clean()) << Describe(report);
}

TEST(ContentCheckTest, AnAssetCheckAddsItsFindingsAndItsLoggedLines) {
    // Reports in both ways open to a check: an entry pushed to the list, and a line written to the
    // game log while it runs.
    const AssetCheck check{"ScriptableObject/Thing", [](platform::engine::AssetStore&, std::vector<ContentFinding>& found) {
                               found.push_back({"ScriptableObject/Thing", "entry 3 is broken"});
                               core::DLog::LogWarning("entry 4 looks odd");
                           }};
    const ContentReport report = CheckContent(test_support::ShippedContent(), GameTableTypes(), {check});
    // The shipped content adds none of its own, so the two are the pushed entry followed by the
    // logged line. The logged one gets the name of the asset check as its source, since the log
    // line itself names none.
    ASSERT_EQ(report.findings.size(), 2u) << Describe(report);
    EXPECT_EQ(report.findings[0].message, "entry 3 is broken");
    EXPECT_EQ(report.findings[1].source, "ScriptableObject/Thing");
    EXPECT_NE(report.findings[1].message.find("entry 4 looks odd"), std::string::npos);
}

TEST(ContentCheckTest, ARuneRowWithoutATypeIsOneFindingOfItsRow) {
    ContentCopy copy;
    // The row has an empty key and no fields. Several things could be said about it, but it must
    // come out as one finding.
    copy.EditJson("config/RuneConfig.json", [](Json& table) { table["runes"][""] = Json::object(); });
    const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
    ASSERT_EQ(report.findings.size(), 1u) << Describe(report);
    EXPECT_EQ(report.findings[0].source, "RuneConfig");
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // message begins with the row's name.
    EXPECT_EQ(report.findings[0].message.rfind("runes row '': ", 0), 0u) << report.findings[0].message;
}

// The game's table classes, with `rule` in place of the constants table's
// own rule; the constants table is the first one the path asset lists.
TableTypes WithConstantsRule(TableRule rule) {
    TableTypes types;
    for (const TableType* type : GameTableTypes().All()) {
        // The types are compared by address, so the constants table is recognised as the very
        // object its Type returns. The others are added with the rule they already had, in the
        // order All gives them.
        types.Add(*type, type == &GameConfigConstant::Type() ? rule : GameTableTypes().RuleOf(*type));
    }
    return types;
}

TEST(ContentCheckTest, ARuleThatThrowsIsAFindingAndTheCheckGoesOn) {
    ContentCopy copy;
    // A second fault, in a table other than the one whose rule throws, shows whether the check
    // carries on after the exception.
    copy.EditJson("config/DungeonConfig.json", [](Json& table) { table["stages"].erase("32"); });
    const TableTypes types = WithConstantsRule([](const IConfig&, ConfigManager&, std::vector<std::string>& findings) {
        // Pushed before the throw: what a rule has found so far is kept and printed beside the
        // line that says the check stopped.
        findings.push_back("row 'a': first");
        throw std::runtime_error("the lookup failed");
    });
    const ContentReport report = CheckContent(copy.Source(), types);
    const std::string text = Describe(report);
    EXPECT_NE(text.find("GameConfigConstant: the check stopped: the lookup failed\n"), std::string::npos) << text;
    EXPECT_NE(text.find("GameConfigConstant: row 'a': first\n"), std::string::npos) << text;
    EXPECT_NE(text.find("DungeonConfig: dungeons row '3': stage 32 does not exist"), std::string::npos) << text;
    // The table whose rule threw still counts as read, so the total equals that of an undisturbed
    // run.
    EXPECT_EQ(report.tables, CheckContent(test_support::ShippedContent(), GameTableTypes()).tables);
}

TEST(ContentCheckTest, TheSameProblemIsReportedOnce) {
    const TableTypes types = WithConstantsRule([](const IConfig&, ConfigManager&, std::vector<std::string>& findings) {
        // Three equal findings from one source shrink to one. The finding for row 'b' stays, since
        // the whole message is compared and not just its wording after the row.
        for (int i = 0; i < 3; ++i) findings.push_back("row 'a': twice and more");
        findings.push_back("row 'b': twice and more");
    });
    const ContentReport report = CheckContent(test_support::ShippedContent(), types);
    ASSERT_EQ(report.findings.size(), 2u) << Describe(report);
    EXPECT_EQ(report.findings[0].message, "row 'a': twice and more");
    EXPECT_EQ(report.findings[1].message, "row 'b': twice and more");
}

TEST(ContentCheckTest, AKeyNothingReadsIsAWarningNamingFileRowAndKey) {
    ContentCopy copy;
    // Every key added in this test is one that no reader asks for, at different depths: in a table
    // row, at the top level of a table, and in an element of an asset's list. The tables still
    // load, so the misspelling would otherwise go unnoticed.
    copy.EditJson("config/HeroConfig.json", [](Json& table) { table["basic"]["1_1"]["atack"] = 1; });
    copy.EditJson("config/DungeonConfig.json", [](Json& table) {
        table["stages"]["32"]["goalz"] = "KillAllEnemy";
        table["dungeonz"] = Json::object();
    });
    copy.EditJson("config/DailyChallengeMonsterConfig.json",
                  [](Json& table) { table["monsters_NORMAL"]["1002_1_10"]["hpp"] = 3; });
    // Here the row is an element of a list, so the finding names it by index, as dict[0], where
    // table rows are named by their keys joined with dots.
    copy.EditJson("tools/ShakeCameraConfig.json", [](Json& asset) { asset["dict"][0]["strenght"] = 1; });
    const ContentReport report = CheckContent(copy.Source(), GameTableTypes());

    std::vector<std::pair<std::string, std::string>> expected = {
        {"HeroConfig", "config/HeroConfig.json, row 'basic.1_1': nothing reads the key 'atack'"},
        {"DungeonConfig", "config/DungeonConfig.json, row 'stages.32': nothing reads the key 'goalz'"},
        {"DungeonConfig", "config/DungeonConfig.json, the top level: nothing reads the key 'dungeonz'"},
        {"DailyChallengeMonsterConfig",
         "config/DailyChallengeMonsterConfig.json, row 'monsters_NORMAL.1002_1_10': nothing reads the key 'hpp'"},
        {"ScriptableObject/ShakeCameraConfig",
         "tools/ShakeCameraConfig.json, row 'dict[0]': nothing reads the key 'strenght'"},
    };
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& finding : report.findings) {
        // These are warnings and not errors: the content still loads with the extra keys in it.
        EXPECT_TRUE(finding.warning) << finding.source << ": " << finding.message;
        found.emplace_back(finding.source, finding.message);
    }
    // Sorting both sides leaves the order of the findings open, while the comparison of whole
    // lists still rejects a missing or an additional one.
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << Describe(report);
    // In print a warning is marked between its source and its message.
    EXPECT_NE(Describe(report).find("HeroConfig: warning: config/HeroConfig.json"), std::string::npos);
}

TEST(ContentCheckTest, TheCommandAnswersItsExitStatus) {
    std::ostringstream out;
    std::ostringstream err;
    // The first of three statuses: 0 for content without problems, 1 when the check finds some,
    // and 2 when the folder can't be read at all.
    EXPECT_EQ(RunContentCheck(std::string(GAME_SOURCE_DIR) + "/data", "content-check", out, err), 0) << out.str();
    EXPECT_NE(out.str().find("0 problems"), std::string::npos);

    ContentCopy copy;
    copy.Write("config/CorpseConfig.json", "[");
    // The command takes a folder and not a source object, so the copy is written out whole before
    // it is checked.
    EXPECT_EQ(RunContentCheck(copy.WholeFolder().string(), "content-check", out, err), 1);
    EXPECT_EQ(RunContentCheck(std::string("/nonexistent/content"), "content-check", out, err), 2);
    // The streams are shared by the three runs and keep what each wrote. The unreadable path is
    // looked for in the error stream, apart from the report.
    EXPECT_NE(err.str().find("/nonexistent/content"), std::string::npos);
}

}  // namespace
}  // namespace config
