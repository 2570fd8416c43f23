#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "support/app/SavedAccount.h"
#include "support/platform/PngPicture.h"
#include "support/main/GameInProcess.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

const std::string kWinMap = "UI_Camera2/DungeonWinPopup/RightBottom/AdventureWinButtonContainer/Row/WorldMap";
const std::string kWinTower = "UI_Camera2/DungeonWinPopup/RightBottom/BloodyTowerWinButtonContainer/Row/Tower";
const std::string kNodeTwo = "UI_Camera2/WorldmapPopup/RegionView/Nodes/Node2/Background";
const std::string kPlay = "UI_Camera2/NodeInfoPopup/Panel/Enter";

using Played = test_support::GamePlayed;

Played Play(const std::filesystem::path& dataDir, std::vector<std::string> arguments) {
    return test_support::PlayGame(dataDir, std::move(arguments));
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A player who taps, every 20 ticks from `from` on, each of the paths in
// turn, 5 ticks apart: a tap on something not on the screen yet (or any
// more) is skipped, so each path is tapped once it shows.
std::filesystem::path TapScript(const std::filesystem::path& folder, const std::vector<std::string>& paths, int from,
                                int to) {
    const std::filesystem::path file = folder / "taps.jsonl";
    std::ofstream script(file);
    for (int tick = from; tick < to; tick += 20)
        for (std::size_t i = 0; i < paths.size(); ++i)
            script << "{\"tick\": " << tick + 5 * static_cast<int>(i) << ", \"tap\": \"" << paths[i] << "\"}\n";
    return file;
}

// The colour at a point of the 1280 x 720 interface, wherever the picture's
// size puts it.
test_support::PngPicture::Rgba ColourAt(const test_support::PngPicture& picture, float x, float y) {
    return picture.At(static_cast<int>(x / 1280.0f * static_cast<float>(picture.Width())),
                      static_cast<int>(y / 720.0f * static_cast<float>(picture.Height())));
}

userdata::NodeStatus SavedStatus(const std::filesystem::path& dataDir, const char* node) {
    const auto account = app_test::ReadSavedAccount(dataDir);
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    const userdata::WorldMapData* worldMap = hero ? hero->GetWorldMapData() : nullptr;
    const userdata::NodeProgress* progress = worldMap ? worldMap->nodeDict.Find(node) : nullptr;
    return progress ? progress->status : userdata::NodeStatus::LOCKED;
}

// From node 1's win the player taps the win popup's map, node 2 on the map
// and its info popup's play: node 2's battle runs through the entry
// commands and is won, and the save holds both nodes' stars and node 3 open.
TEST(WorldMapScreensInTheRunningGameTest, TheWinPopupsMapLeadsThroughNodeTwosPopupIntoItsBattle) {
    test_support::TempFolder data;
    // The taps stop while node 2's battle runs, so its win popup's map is
    // not tapped into a second play.
    const auto script = TapScript(data.Path(), {kWinMap, kNodeTwo, kPlay}, 1000, 2500);
    const Played run = Play(data.Path(), {"--node", "1", "--seed", "11", "--script", script.string(), "--frames", "3200"});
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    EXPECT_TRUE(Has(run.out, "World-map node: 1\nSeed: 11\nHero: 1_1\nResult: won with ")) << run.out;
    ASSERT_TRUE(Has(run.out, "World-map node: 2\n")) << run.out;
    EXPECT_TRUE(Has(run.out.substr(run.out.find("World-map node: 2\n")), "Result: won with ")) << run.out;
    EXPECT_EQ(Count(run.out, "World-map node: 2\n"), 1u) << "one play, one battle";
    EXPECT_TRUE(Has(run.log, "enter node: 2")) << run.log;
    EXPECT_FALSE(Has(run.log, "could not open")) << run.log;
    EXPECT_GE(static_cast<int>(SavedStatus(data.Path(), "1")), 1);
    EXPECT_GE(static_cast<int>(SavedStatus(data.Path(), "2")), 1);
    EXPECT_EQ(SavedStatus(data.Path(), "3"), userdata::NodeStatus::UNLOCKED);
}

// The map, once open, is drawn: node 1's blue background stands on its
// place of the road. The frames leave node 1's battle (about 1,700 steps on
// this seed, its knocks landing and a piece dropped on the way) time to end
// and the map time to open.
TEST(WorldMapScreensInTheRunningGameTest, AScreenshotOfTheMapShowsItsNodes) {
    test_support::TempFolder data;
    const auto script = TapScript(data.Path(), {kWinMap}, 1000, 3000);
    const std::filesystem::path png = data.Path() / "map.png";
    const Played run = Play(data.Path(), {"--node", "1", "--seed", "11", "--script", script.string(), "--frames", "1900",
                                          "--screenshot", png.string()});
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    std::string error;
    const auto picture = test_support::PngPicture::Read(png, &error);
    ASSERT_TRUE(picture.has_value()) << error;
    // Node 1 stands 450 left of and 110 below the middle; its left side is
    // clear of its label.
    const auto colour = ColourAt(*picture, 640.0f - 450.0f - 30.0f, 360.0f + 110.0f);
    EXPECT_GT(colour[2], 180) << "blue";
    EXPECT_LT(colour[0], 90);
}

// After floor 1's win the tower button opens the tower on floor 2, which
// the win unlocked, without entering anything; the save holds floor 1's
// stars and floor 2 open.
TEST(WorldMapScreensInTheRunningGameTest, TheTowerButtonOpensTheTowerOnTheFloorTheWinUnlocked) {
    test_support::TempFolder data;
    const auto script = TapScript(data.Path(), {kWinTower}, 600, 2000);
    const std::filesystem::path png = data.Path() / "tower.png";
    const Played run = Play(data.Path(), {"--floor", "1", "--seed", "7", "--script", script.string(), "--frames",
                                          "1800", "--screenshot", png.string()});
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    EXPECT_EQ(Count(run.out, "Tower floor: "), 1u) << run.out;
    EXPECT_TRUE(Has(run.out, "Result: won with ")) << run.out;
    const auto account = app_test::ReadSavedAccount(data.Path());
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    ASSERT_NE(hero, nullptr);
    const userdata::BloodyTowerFloorData* first = hero->GetBloodyTowerProgressData().GetBloodyTowerFloorData(1);
    const userdata::BloodyTowerFloorData* second = hero->GetBloodyTowerProgressData().GetBloodyTowerFloorData(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GE(first->floorStatus, userdata::FloorStatus::Cleared1Star);
    EXPECT_EQ(second->floorStatus, userdata::FloorStatus::Unlocked);
    std::string error;
    const auto picture = test_support::PngPicture::Read(png, &error);
    ASSERT_TRUE(picture.has_value()) << error;
    // The selected floor 2 stands where the column's first floor was drawn:
    // its "play" overlay is orange.
    const auto colour = ColourAt(*picture, 640.0f - 250.0f - 100.0f, 360.0f + 200.0f);
    EXPECT_GT(colour[0], 150) << "orange";
    EXPECT_LT(colour[2], 80);
}

}  // namespace GAME_FILE_LOCAL
