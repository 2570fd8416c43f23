#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "support/app/SavedAccount.h"
#include "support/main/GameInProcess.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kRoad = std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "e2e" / "road.jsonl";
// The road of a later start, past the first battle's lesson.
const std::filesystem::path kRoadAgain = std::filesystem::path(GAME_SOURCE_DIR) / "data" / "scripts" / "road-again.jsonl";
constexpr const char* kClock = "clock.startUtc=2026-06-01T09:00:00Z";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using Played = test_support::GamePlayed;

Played Play(const std::filesystem::path& dataDir, std::vector<std::string> arguments, bool windowed = false) {
    return test_support::PlayGame(dataDir, std::move(arguments), {}, windowed);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The road from the title through the hub (and its name popup), the world
// map and node 1's info into the battle, and from the win popup's lobby
// back to the hub: each screen is told as it comes, then the battle's block,
// and the save holds what the battle won and cost.
TEST(RoadInTheRunningGame, TheRoadWalksEveryScreenIntoNodeOneAndBackToTheHub) {
    test_support::TempFolder data;
    const Played run = Play(data.Path(), {"--script", kRoad.string(), "--seed", "20261228", "--set", kClock});
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    const char* const screens[] = {"Screen: Title\n",     "Screen: Hub\n",    "Screen: World map\n", "Screen: Node info\n",
                                   "Screen: Battle\n",    "Screen: Win popup\n", "Screen: Hub\n"};
    std::size_t at = 0;
    for (const char* screen : screens) {
        at = run.out.find(screen, at);
        ASSERT_NE(at, std::string::npos) << screen << " in order\n" << run.out;
    }
    EXPECT_TRUE(Has(run.out, "World-map node: 1\nSeed: 20261228\nHero: 1_1\nResult: won with ")) << run.out;
    EXPECT_TRUE(Has(run.out, "Account saved\n")) << run.out;

    const auto account = app_test::ReadSavedAccount(data.Path());
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    ASSERT_NE(hero, nullptr);
    // Typed into the name popup where the hub shows it.
    if (Has(run.out, "Screen: Name popup\n")) {
        EXPECT_EQ(hero->GetDisplayName(), "Mina");
    }
    const userdata::WorldMapData* worldMap = hero->GetWorldMapData();
    ASSERT_NE(worldMap, nullptr);
    const userdata::NodeProgress* first = worldMap->nodeDict.Find("1");
    const userdata::NodeProgress* second = worldMap->nodeDict.Find("2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GE(first->status, userdata::NodeStatus::ONE_STAR);
    EXPECT_EQ(second->status, userdata::NodeStatus::UNLOCKED);
    EXPECT_FLOAT_EQ(hero->GetStaminaData().curKey, 55.0f) << "60 less node 1's 5";
    EXPECT_GT(hero->GetExp(), 0);
    EXPECT_GT(hero->GetSoul(), 0);

    // The install's id is the player's: the log never holds it.
    const std::string deviceId = ReadText(data.Path() / "device_id");
    ASSERT_FALSE(deviceId.empty());
    EXPECT_FALSE(Has(run.log, deviceId.substr(0, 32)));
    EXPECT_FALSE(Has(run.out, deviceId.substr(0, 32)));
}

// A line that fails ends the run with 1 and says which line, where, and
// what was there; a bad clock setting stops the game before it starts.
TEST(RoadInTheRunningGame, AFailingLineOrABadClockEndsTheRunWithOne) {
    struct Case {
        const char* label;
        const char* script;
        std::vector<std::string> options;
        const char* says;
    };
    const Case cases[] = {
        {"a wait that runs out",
         "{\"until\": \"UI_Camera/TitleSceneView/ClickArea\", \"within\": 3000}\n"
         "{\"until\": \"UI_Camera/TitleSceneView/Nowhere\", \"within\": 20}\n",
         {},
         "Script line 2 waited 20 ticks for 'UI_Camera/TitleSceneView/Nowhere' to show; there is nothing there\n"},
        {"a check that fails",
         "{\"until\": \"UI_Camera/TitleSceneView/ClickArea\", \"within\": 3000}\n"
         "{\"expect\": \"UI_Camera/TitleSceneView/Setting/Label\", \"text\": \"Quit\"}\n",
         {},
         "Script line 2 expected 'UI_Camera/TitleSceneView/Setting/Label' to show 'Quit'; there is an object there "
         "showing '"},
        {"a clock that is no time", "{\"until\": \"UI_Camera/TitleSceneView/ClickArea\", \"within\": 30}\n",
         {"--set", "clock.startUtc=tomorrow"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempFolder data;
        const auto script = data.Path() / "lines.jsonl";
        std::ofstream(script) << c.script;
        std::vector<std::string> arguments{"--script", script.string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Played run = Play(data.Path() / "save", arguments);
        EXPECT_EQ(run.status, 1) << run.out;
        if (c.says != nullptr) {
            EXPECT_TRUE(Has(run.out, c.says)) << run.out;
        } else {
            EXPECT_TRUE(Has(run.log, "The game cannot start: the setting clock.startUtc needs a UTC time as "
                                     "yyyy-MM-ddTHH:mm:ssZ\n"))
                << run.log;
            EXPECT_FALSE(Has(run.log, "tomorrow")) << "a setting's value is never quoted";
        }
    }
}

// What a road leaves in the save of the current hero: its name, progress
// and purse.
std::string HeroProgressOf(const std::filesystem::path& dataDir) {
    const auto account = app_test::ReadSavedAccount(dataDir);
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    const userdata::WorldMapData* worldMap = hero ? hero->GetWorldMapData() : nullptr;
    if (worldMap == nullptr) return "no hero";
    std::ostringstream progress;
    progress << hero->GetDisplayName() << " exp " << hero->GetExp() << " souls " << hero->GetSoul() << " stamina "
             << hero->GetStaminaData().curKey;
    for (const char* node : {"1", "2", "3"}) {
        const userdata::NodeProgress* found = worldMap->nodeDict.Find(node);
        progress << " node " << node << " " << (found ? static_cast<int>(found->status) : -9);
    }
    return progress.str();
}

// The first place two saved accounts differ, with a little of each around it.
std::string WhereTheyDiffer(const std::string& first, const std::string& second) {
    const auto [at, unused] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    const std::size_t offset = static_cast<std::size_t>(at - first.begin());
    const std::size_t from = offset > 80 ? offset - 80 : 0;
    return "the accounts differ at byte " + std::to_string(offset) + ":\n  " + first.substr(from, 120) + "\n  " +
           second.substr(from, 120);
}

// With the clock set, a run repeats, whatever ran before it in the process:
// the road twice headless, and headless then in a window of the dummy
// driver (taps and keys as the window's events), leave byte-identical
// accounts. A run that kept the time look-up's answer of the run before it
// saves its times a second off. Each run starts on a copy of one install
// past the first battle's lesson (the end-to-end check plays the whole road
// in a window).
TEST(RoadInTheRunningGame, TheRoadSavesTheSameAccountHeadlessAndInAWindowAndRunAfterRun) {
    test_support::TempFolder install;
    std::filesystem::create_directories(install.Path());
    std::ofstream(install.Path() / "device_id") << "0123456789abcdef0123456789abcdef\n";
    ASSERT_EQ(test_support::PlayTheFirstBattle(install.Path(), {"--seed", "20261228", "--set", kClock}).status, 0);
    struct Case {
        const char* label;
        bool windowed[2];
    };
    const Case cases[] = {
        {"two headless roads in one process", {false, false}},
        {"headless, then in a window", {false, true}},
        {"in a window, then headless", {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> accounts;
        for (const bool windowed : c.windowed) {
            test_support::TempFolder data;
            std::filesystem::copy(install.Path(), data.Path(), std::filesystem::copy_options::recursive);
            const Played run = Play(
                data.Path(), {"--script", kRoadAgain.string(), "--seed", "20261228", "--auto", "--set", kClock}, windowed);
            ASSERT_EQ(run.status, 0) << run.out << run.log;
            EXPECT_NE(HeroProgressOf(data.Path()).find(" exp 100 souls 560 stamina 55 node 1 3 node 2 0"),
                      std::string::npos)
                << HeroProgressOf(data.Path());
            accounts.push_back(ReadText(data.Path() / "data" / "playerInfo2.data"));
        }
        ASSERT_FALSE(accounts[0].empty());
        EXPECT_TRUE(accounts[0] == accounts[1]) << WhereTheyDiffer(accounts[0], accounts[1]);
    }
}

}  // namespace GAME_FILE_LOCAL
