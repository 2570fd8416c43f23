#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "support/app/SavedAccount.h"
#include "support/config/ShippedTableText.h"
#include "support/main/ChallengeAccount.h"
#include "support/main/GameInProcess.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kTowerScript = std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "e2e" / "tower.jsonl";
constexpr const char* kClock = "clock.startUtc=2026-06-01T09:00:00Z";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A script's screenshots land in the working folder: for one run, the
// test's own folder.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : before(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(before); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path before;
};

// What the save holds of the hero's tower and of what a floor costs and pays.
struct SavedTower {
    std::vector<userdata::FloorStatus> firstFloors;
    bool announced = false;
    int32_t entries = -1;
    float stamina = -1.0f;
    int32_t crystals = -1;

    std::string Describe() const {
        std::ostringstream text;
        for (const userdata::FloorStatus status : firstFloors) text << static_cast<int>(status) << " ";
        text << "announced " << announced << " entries " << entries << " stamina " << stamina << " crystals "
             << crystals;
        return text.str();
    }
};

std::optional<SavedTower> ReadTower(const std::filesystem::path& dataDir) {
    const auto account = app_test::ReadSavedAccount(dataDir);
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    if (hero == nullptr) return std::nullopt;
    userdata::BloodyTowerProgressData& tower = hero->GetBloodyTowerProgressData();
    SavedTower saved{{}, tower.hasNotifyUnlock, tower.entryCount, hero->GetStaminaData().curKey, hero->GetCrystal()};
    for (int32_t floor = 1; floor <= 3; ++floor) {
        const userdata::BloodyTowerFloorData* record = tower.GetBloodyTowerFloorData(floor);
        saved.firstFloors.push_back(record ? record->floorStatus : userdata::FloorStatus::UnAvailable);
    }
    return saved;
}

// Floor 1's row of the shipped tower table.
config::BloodyTowerFloorInfo FloorOne() {
    const auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::BloodyTowerConfig>(test_support::ShippedTableText("BloodyTowerConfig"));
    return configs->GetConfig<config::BloodyTowerConfig>()->GetBloodyTowerFloorInfo(1);
}

// The crystals the first clear of floor 1 with that many stars pays: each
// star's reward up to it.
int32_t CrystalsForStars(const config::BloodyTowerFloorInfo& floor, int stars) {
    const int32_t rewards[] = {floor.reward1Star, floor.reward2Star, floor.reward3Star};
    int32_t paid = 0;
    for (int star = 0; star < stars && star < 3; ++star) paid += rewards[star];
    return paid;
}

// The tower's script on the challenge account, headless and in a window of
// SDL's dummy video driver (its taps go in as the mouse's): the unlock
// notice at the hub, the challenge map's tower button, Escape back to the
// map and in again, floor 1's start, its battle won on auto-play, the win
// popup's tower button back to the tower, which now selects floor 2, open,
// with floor 1's stars and its star rows received, and Escape to the
// challenge map and the hub. The save holds what the screens showed, alike
// both ways.
TEST(TowerInTheRunningGame, FloorOneIsWonFromTheTowerWhichThenSelectsFloorTwo) {
    const config::BloodyTowerFloorInfo floorOne = FloorOne();
    std::vector<std::string> records;
    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "in a window" : "headless");
        test_support::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        const std::string problem = test_support::CopyChallengeAccount(data);
        ASSERT_EQ(problem, "");
        const std::optional<SavedTower> before = ReadTower(data);
        ASSERT_TRUE(before.has_value());
        ASSERT_FALSE(before->announced) << "the challenge account has not seen the hub since the unlock";

        test_support::GamePlayed run;
        {
            const WorkingFolder pictures(folder.Path());
            run = test_support::PlayGame(
                data, {"--script", kTowerScript.string(), "--seed", "20261228", "--auto", "--set", kClock}, {},
                windowed);
        }
        ASSERT_EQ(run.status, 0) << run.out << run.log;
        const char* const screens[] = {"Screen: Hub\n",       "Screen: Tower\n", "Screen: Battle\n",
                                       "Screen: Win popup\n", "Screen: Tower\n", "Screen: Hub\n"};
        std::size_t at = 0;
        for (const char* screen : screens) {
            at = run.out.find(screen, at);
            ASSERT_NE(at, std::string::npos) << screen << " in order\n" << run.out;
        }
        const std::size_t block = run.out.find("Tower floor: 1\nSeed: 20261228\nHero: 1_1\nResult: won with ");
        ASSERT_NE(block, std::string::npos) << run.out;
        int stars = 0;
        const char* result = run.out.c_str() + run.out.find("Result: ", block);
        ASSERT_EQ(std::sscanf(result, "Result: won with %d stars", &stars), 1);
        EXPECT_TRUE(Has(run.out, "The player is back at the tower\n")) << "the win popup's tower button\n" << run.out;
        EXPECT_TRUE(Has(run.out, "Account saved\n")) << run.out;
        EXPECT_FALSE(Has(run.log, "[error]")) << run.log;

        const std::optional<SavedTower> after = ReadTower(data);
        ASSERT_TRUE(after.has_value());
        const auto cleared =
            static_cast<userdata::FloorStatus>(static_cast<int>(userdata::FloorStatus::Unlocked) + stars);
        EXPECT_EQ(after->firstFloors, (std::vector<userdata::FloorStatus>{cleared, userdata::FloorStatus::Unlocked,
                                                                           userdata::FloorStatus::Locked}));
        EXPECT_TRUE(after->announced) << "the unlock notice was shown";
        EXPECT_EQ(after->entries, before->entries + 1);
        EXPECT_FLOAT_EQ(after->stamina, before->stamina - static_cast<float>(floorOne.staminaRequire));
        EXPECT_EQ(after->crystals, before->crystals + CrystalsForStars(floorOne, stars)) << "floor 1's star rewards";
        records.push_back(after->Describe());

        for (const char* png : {"tower-start-panel.png", "tower-win-popup.png"}) {
            std::string error;
            EXPECT_TRUE(test_support::PngPicture::Read(folder.Path() / png, &error).has_value()) << png << ": " << error;
        }
        // Both pictures of the tower show the selection's gold frame where
        // floor 1 stands: floor 1 before the battle, floor 2 scrolled there after.
        for (const char* png : {"tower.png", "tower-after-win.png"}) {
            std::string error;
            const auto picture = test_support::PngPicture::Read(folder.Path() / png, &error);
            ASSERT_TRUE(picture.has_value()) << png << ": " << error;
            const int width = picture->Width();
            const int height = picture->Height();
            const test_support::PngPicture::Box floorOneStands{width * 18 / 100, height * 70 / 100, width * 42 / 100,
                                                                height * 86 / 100};
            EXPECT_TRUE(picture->Shows(0xFB, 0xBF, 0x24, 3, floorOneStands)) << png;
        }
    }
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], records[1]) << "headless and in a window";
}

// The tower's script up to floor 1's battle, then the pause popup's exit
// and its confirmation: the player is back at the tower on floor 1, which
// stays open and uncleared; the entry and its stamina are spent.
TEST(TowerInTheRunningGame, AFloorLeftFromThePausePopupReturnsToTheTowerUncleared) {
    std::ifstream road(kTowerScript);
    std::ostringstream script;
    for (std::string line; std::getline(road, line);) {
        script << line << "\n";
        if (Has(line, "\"UI_Camera1/DungeonInterfaceView\"")) break;
    }
    script << R"({"after": 200, "key": "Escape", "down": true}
{"after": 1, "key": "Escape", "down": false}
{"until": "UI_Camera3/DungeonPausePopup/Panel/Exit", "within": 500}
{"after": 25, "tap": "UI_Camera3/DungeonPausePopup/Panel/Exit"}
{"until": "UI_Camera3/ConfirmPopup/Panel/Right", "within": 500}
{"after": 25, "tap": "UI_Camera3/ConfirmPopup/Panel/Right"}
{"until": "UI_Camera2/BloodyTowerPopup/Floors/Column/Floor1", "within": 3000}
{"expect": "UI_Camera2/BloodyTowerPopup/Start/BloodyTowerStartContainer/Name", "text": "Floor 1"}
{"after": 25, "key": "Escape", "down": true}
{"after": 1, "key": "Escape", "down": false}
{"until": "UI_Camera1/ChallengeMapPopup/Modes/Tower/Click", "within": 3000}
)";
    test_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    ASSERT_EQ(test_support::CopyChallengeAccount(data), "");
    const std::optional<SavedTower> before = ReadTower(data);
    ASSERT_TRUE(before.has_value());
    folder.Write("leave.jsonl", script.str());
    test_support::GamePlayed run;
    {
        const WorkingFolder pictures(folder.Path());
        run = test_support::PlayGame(
            data, {"--script", (folder.Path() / "leave.jsonl").string(), "--seed", "20261228", "--set", kClock});
    }
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    EXPECT_TRUE(Has(run.out, "Tower floor: 1\nSeed: 20261228\nHero: 1_1\nResult: left before its end\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "The player is back at the tower\n")) << run.out;
    EXPECT_FALSE(Has(run.log, "[error]")) << run.log;
    const std::optional<SavedTower> after = ReadTower(data);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->firstFloors, (std::vector<userdata::FloorStatus>{userdata::FloorStatus::Unlocked,
                                                                       userdata::FloorStatus::Locked,
                                                                       userdata::FloorStatus::Locked}));
    EXPECT_EQ(after->entries, before->entries + 1);
    EXPECT_FLOAT_EQ(after->stamina, before->stamina - static_cast<float>(FloorOne().staminaRequire));
    EXPECT_EQ(after->crystals, before->crystals);
}

}  // namespace GAME_FILE_LOCAL
