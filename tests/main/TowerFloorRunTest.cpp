/*
 * Plays tower floors in whole headless games and judges each run by its exit status, its printed
 * text, its log and the save it leaves behind. A test makes a temporary data folder, passes it to
 * PlayFloor with the command line's options, then reads the same folder back with ReadTower once
 * the run has ended. The folder is the only state that passes from one run to the next, so a test
 * that needs a prepared save runs the game first and edits the result. A frame watch can reach
 * into a running battle, which is how one test goes on to floor 2. The option test stops at the
 * parser and starts no game.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/SavedAccount.h"
#include "support/config/ShippedTableText.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

// One headless, unthrottled run of the game with the command line's
// options, in its own data folder: its status and what it printed.
struct FloorPlay {
    // Starts at neither of the statuses the tests expect, 0 for a played run and 1 for a refused
    // one.
    int status = -1;
    std::string out;
    // What the run logged.
    std::string err;
};

// The arguments are taken by value because the shared options are appended to them. The checks
// inside are EXPECT, since gtest's ASSERT cannot be used in a function that returns a value.
FloorPlay PlayFloor(const std::filesystem::path& dataDir, std::vector<std::string> arguments,
                    const app_main::FrameWatch& watch = {}) {
    arguments.insert(arguments.end(), {"--headless", "--fast", "--data-dir", dataDir.string()});
    const app_main::ParsedOptions parsed = app_main::ParseGameOptions(arguments);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    std::ostringstream out;
    // Capture has to start before the run and end right after it: gtest allows one stderr capture
    // at a time, and a test may call this function twice.
    testing::internal::CaptureStderr();
    FloorPlay played;
    played.status = app_main::RunGame(parsed.options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out, watch);
    played.err = testing::internal::GetCapturedStderr();
    played.out = out.str();
    return played;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Floor 2's stamina cost in the shipped tower table.
int32_t FloorTwosCost() {
    // The loader passed here finds nothing for any name, so the one table needed is mapped from
    // its shipped text before it is asked for.
    const auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::BloodyTowerConfig>(test_support::ShippedTableText("BloodyTowerConfig"));
    return configs->GetConfig<config::BloodyTowerConfig>()->GetBloodyTowerFloorInfo(2).staminaRequire;
}

// What the save holds of the hero's stamina, tower entries and the first
// two floors.
struct SavedTower {
    // The defaults are values no test expects of stamina or entries, so a field left unfilled
    // cannot pass for a real one.
    float stamina = -1.0f;
    int32_t entries = -1;
    userdata::FloorStatus floor1 = userdata::FloorStatus::UnAvailable;
    userdata::FloorStatus floor2 = userdata::FloorStatus::UnAvailable;
};

// Gives nullopt when there is no account or no current hero, which callers assert on before
// reading a field. The hero and tower belong to the account, so the values are copied out while it
// is still held.
std::optional<SavedTower> ReadTower(const std::filesystem::path& dataDir) {
    const auto account = app_test::ReadSavedAccount(dataDir);
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    if (hero == nullptr) return std::nullopt;
    userdata::BloodyTowerProgressData& tower = hero->GetBloodyTowerProgressData();
    // A floor without a record reads as UnAvailable, so a missing record fails a comparison with
    // Locked or Unlocked instead of being dereferenced.
    const auto status = [&tower](int32_t floor) {
        const userdata::BloodyTowerFloorData* data = tower.GetBloodyTowerFloorData(floor);
        return data ? data->floorStatus : userdata::FloorStatus::UnAvailable;
    };
    return SavedTower{hero->GetStaminaData().curKey, tower.entryCount, status(1), status(2)};
}

// `game --headless --fast --floor 1` enters floor 1 through the tower's
// check and entry, plays it to its result and prints the floor's block as a
// node run does, then saves with the floor's stamina paid and the entry
// counted; a won floor keeps its stars and unlocks floor 2.
TEST(TowerFloorRun, FloorOnePlaysToItsResultPrintsItsBlockAndSavesTheEntry) {
    test_support::TempFolder data;
    const FloorPlay run = PlayFloor(data.Path(), {"--floor", "1", "--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.out;
    // The four lines must follow one another directly, which ties the seed, hero and result to
    // this floor.
    const auto block = run.out.find("Tower floor: 1\nSeed: 7\nHero: 1_1\nResult: ");
    ASSERT_NE(block, std::string::npos) << run.out;
    EXPECT_FALSE(Has(run.out.substr(block), "Result: not ")) << "the floor has a result\n" << run.out;
    for (const char* line : {"\nBattle time: ", "\nKills: ", "\nDamage taken: ", "\nGained: "})
        EXPECT_TRUE(Has(run.out.substr(block), line)) << line << "\n" << run.out;
    EXPECT_FALSE(Has(run.out, "World-map node:")) << run.out;
    EXPECT_TRUE(Has(run.out, "Account saved\n")) << run.out;

    const std::optional<SavedTower> saved = ReadTower(data.Path());
    ASSERT_TRUE(saved.has_value());
    EXPECT_FLOAT_EQ(saved->stamina, 55.0f) << "a full counter of 60 less floor 1's 5";
    EXPECT_EQ(saved->entries, 1);
    int stars = -1;
    // sscanf returns 1 only when the text matches up to the number, so any other result takes the
    // else branch.
    if (std::sscanf(run.out.c_str() + run.out.find("Result: "), "Result: won with %d stars", &stars) == 1) {
        // The statuses after Unlocked count up by stars: a win with 2 stars is saved as Unlocked +
        // 2.
        EXPECT_EQ(static_cast<int>(saved->floor1), static_cast<int>(userdata::FloorStatus::Unlocked) + stars);
        EXPECT_EQ(saved->floor2, userdata::FloorStatus::Unlocked);
    } else {
        EXPECT_EQ(saved->floor1, userdata::FloorStatus::Unlocked) << "a lost floor stays as it was";
        EXPECT_EQ(saved->floor2, userdata::FloorStatus::Locked);
    }
}

// Once floor 1 is won, the tower's win popup asks for floor 2 (through the
// tower's check, as its next button does): the run watches that battle too,
// with the run's next seed, and the entry is paid and counted.
TEST(TowerFloorRun, TheFloorTheWinPopupEntersNextIsWatchedWithTheRunsNextSeed) {
    test_support::TempFolder data;
    // Compared with null only, to add the win listener once although the watch runs again on later
    // frames. The battle of floor 2 gets no listener.
    const platform::inject::InjectionBinder* listenedTo = nullptr;
    bool won = false;
    bool askedForNext = false;
    auto watch = [&](platform::engine::Scene& scene) {
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        dungeon::DungeonContext* context = view ? view->GetContext() : nullptr;
        // Until the battle's scene object, view and context all exist there is nothing to listen
        // to, so the frame is skipped.
        if (context == nullptr) return;
        platform::inject::InjectionBinder& battle = context->Injection();
        if (listenedTo == nullptr) {
            listenedTo = &battle;
            battle.Get<dungeon::DungeonWinSignal>()->AddListener([&won] { won = true; });
        }
        // The listener only sets a flag, and the request is made from the watch. The second flag
        // is set before the dispatch, so floor 2 is asked for once.
        if (won && !askedForNext) {
            askedForNext = true;
            // This signal is fetched from the parent binder, while the win signal comes from the
            // battle's own.
            battle.Parent()->Get<dungeon::CheckEnterBloodyTowerFloorSignal>()->Dispatch(2);
        }
    };
    const FloorPlay run = PlayFloor(data.Path(), {"--floor", "1", "--seed", "7", "--frames", "3000"}, watch);
    ASSERT_TRUE(askedForNext) << run.out;
    ASSERT_TRUE(Has(run.out, "Tower floor: 1\nSeed: 7\nHero: 1_1\nResult: won with ")) << run.out;
    const auto second = run.out.find("Tower floor: 2\nSeed: ");
    ASSERT_NE(second, std::string::npos) << run.out;
    // The search begins at floor 2's block, past floor 1's own seed line. The newline keeps a seed
    // such as 71 from matching.
    EXPECT_FALSE(Has(run.out.substr(second), "Seed: 7\n")) << "a battle of its own\n" << run.out;
    const std::optional<SavedTower> saved = ReadTower(data.Path());
    ASSERT_TRUE(saved.has_value());
    // Both entries are paid from the full 60: after floor 1's 5, 55 are left, and floor 2's cost
    // comes off that.
    EXPECT_FLOAT_EQ(saved->stamina, 60.0f - 5.0f - static_cast<float>(FloorTwosCost())) << run.out;
    EXPECT_EQ(saved->entries, 2);
}

TEST(TowerFloorRun, AFloorTheHeroMayNotEnterIsRefusedAndNothingIsPaid) {
    struct Case {
        const char* label;
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {"a locked floor", {"--floor", "2"}, "Tower floor 2 is locked for hero 1_1"},
        {"no such floor", {"--floor", "99"}, "The tower has no floor 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder for each case, so the expected 60 stamina and 0 entries are those of a
        // fresh account.
        test_support::TempFolder data;
        const FloorPlay refused = PlayFloor(data.Path(), c.arguments);
        EXPECT_EQ(refused.status, 1) << refused.out;
        EXPECT_TRUE(Has(refused.out, c.message + "\n")) << refused.out;
        EXPECT_FALSE(Has(refused.out, "Tower floor: ")) << "no battle was entered\n" << refused.out;
        // Only the title's start-up ran: no battle was entered.
        EXPECT_FALSE(Has(refused.out, "Tower floor:")) << refused.out;
        const std::optional<SavedTower> saved = ReadTower(data.Path());
        // A refused run must still leave a readable save, or the unpaid stamina could not be
        // checked.
        ASSERT_TRUE(saved.has_value());
        EXPECT_FLOAT_EQ(saved->stamina, 60.0f);
        EXPECT_EQ(saved->entries, 0);
    }
}

TEST(TowerFloorRun, TheFloorOptionTakesAFloorNumberAndNotANodeBesideIt) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
        // Compared only when no error is expected.
        std::optional<int32_t> floor;
    };
    // Zero and a word get the same message, with the given text quoted. The clash with --node is
    // tried in both orders, so it cannot depend on which option comes first.
    const std::vector<Case> cases{
        {{"--floor", "3"}, "", 3},
        {{"--floor"}, "option --floor needs a value", std::nullopt},
        {{"--floor", "0"}, "option --floor needs a tower floor number, 1 or more, not '0'", std::nullopt},
        {{"--floor", "top"}, "option --floor needs a tower floor number, 1 or more, not 'top'", std::nullopt},
        {{"--node", "2", "--floor", "1"}, "options --node and --floor cannot be given together", std::nullopt},
        {{"--floor", "1", "--node", "1"}, "options --node and --floor cannot be given together", std::nullopt},
    };
    for (const Case& c : cases) {
        const app_main::ParsedOptions parsed = app_main::ParseGameOptions(c.arguments);
        EXPECT_EQ(parsed.error, c.error) << c.arguments.front();
        if (c.error.empty()) {
            EXPECT_EQ(parsed.options.floor, c.floor);
        }
    }
}

// Floor 6 is the blade dancers' (monster 75003): once the save unlocks it,
// `game --floor 6` plays it to a result, and no skill fails on the way.
TEST(TowerFloorRun, TheBladeDancersFloorPlaysToItsResultWithoutAFailingSkill) {
    test_support::TempFolder data;
    // This run is here to create the save that is edited next. Whether floor 1 is won does not
    // matter, only that the game ends with status 0.
    ASSERT_EQ(PlayFloor(data.Path(), {"--floor", "1", "--seed", "7"}).status, 0);
    ASSERT_TRUE(app_test::EditSavedHero(data.Path(), [](userdata::MainCharacterData& hero) {
        userdata::BloodyTowerFloorData* floor = hero.GetBloodyTowerProgressData().GetBloodyTowerFloorData(6);
        // On failure this leaves only the lambda, before the null record would be used.
        ASSERT_NE(floor, nullptr);
        floor->UpdateStatus(userdata::FloorStatus::Unlocked);
    }));
    const FloorPlay run = PlayFloor(data.Path(), {"--floor", "6", "--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const auto block = run.out.find("Tower floor: 6\nSeed: 7\nHero: 1_1\nResult: ");
    ASSERT_NE(block, std::string::npos) << run.out;
    EXPECT_FALSE(Has(run.out.substr(block), "Result: not ")) << run.out;
    // Searched in the whole log, apart from the printed result, because a floor can reach its
    // result and the log still hold one of these messages.
    for (const char* failure : {"[error] Skill '", "[error] Skills of fighter", "not built yet", "Unknown skill class"}) {
        EXPECT_FALSE(Has(run.err, failure)) << failure << "\n" << run.err;
    }
}

}  // namespace GAME_FILE_LOCAL
