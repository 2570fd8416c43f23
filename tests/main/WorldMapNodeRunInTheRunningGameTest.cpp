#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/death/DungeonPausePopup.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodePopupEntry.h"
#include "platform/ui/UiEventSystem.h"
#include "support/app/MonsterSlayer.h"
#include "support/app/SavedAccount.h"
#include "support/main/GameInProcess.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {


using Played = test_support::GamePlayed;

// A run straight into a battle, past the hub and the world map: node 1
// unless the test names a node or a floor.
Played Play(const std::filesystem::path& dataDir, std::vector<std::string> arguments,
            const app_main::FrameWatch& watch = {}, bool windowed = false) {
    if (std::find(arguments.begin(), arguments.end(), "--node") == arguments.end() &&
        std::find(arguments.begin(), arguments.end(), "--floor") == arguments.end())
        arguments.insert(arguments.end(), {"--node", "1"});
    return test_support::PlayGame(dataDir, std::move(arguments), watch, windowed);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The saved hero has won every node before `node` with one star, and `node` is open.
bool OpenNodeAfterOneStarWins(const std::filesystem::path& dataDir, int32_t node) {
    return app_test::EditSavedHero(dataDir, [node](userdata::MainCharacterData& hero) {
        userdata::WorldMapData& worldMap = *hero.GetWorldMapData();
        for (int32_t won = 1; won <= node; ++won) {
            userdata::NodeProgress progress;
            progress.nodeId = won;
            progress.status = won < node ? userdata::NodeStatus::ONE_STAR : userdata::NodeStatus::UNLOCKED;
            worldMap.nodeDict.Set(std::to_string(won), progress);
        }
    });
}

// What the save holds of the current hero.
struct SavedHero {
    float stamina = -1.0f;
    userdata::NodeStatus node1 = userdata::NodeStatus::LOCKED;
    userdata::NodeStatus node2 = userdata::NodeStatus::LOCKED;
    userdata::NodeStatus node3 = userdata::NodeStatus::LOCKED;
    int32_t lossesOnNode1 = 0;
};

std::optional<SavedHero> ReadHero(const std::filesystem::path& dataDir) {
    const auto account = app_test::ReadSavedAccount(dataDir);
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    if (hero == nullptr) return std::nullopt;
    SavedHero saved;
    saved.stamina = hero->GetStaminaData().curKey;
    if (const userdata::WorldMapData* worldMap = hero->GetWorldMapData()) {
        auto status = [worldMap](const char* node) {
            const userdata::NodeProgress* progress = worldMap->nodeDict.Find(node);
            return progress ? progress->status : userdata::NodeStatus::LOCKED;
        };
        saved.node1 = status("1");
        saved.node2 = status("2");
        saved.node3 = status("3");
        if (const userdata::NodeProgress* progress = worldMap->nodeDict.Find("1"))
            saved.lossesOnNode1 = progress->loseBeforeClear;
    }
    return saved;
}

// A new account's hero wins node 1 (its monsters put to death by the test
// until auto-play wins by itself), the player declines the win popup for
// the lobby, and the save holds the node's stars, node 2 unlocked and the
// stamina paid; the next start plays node 2 from that save.
TEST(WorldMapNodeRunInTheRunningGameTest, ANewAccountWinsNodeOneUnlocksNodeTwoInTheSaveAndThenPlaysIt) {
    test_support::TempFolder data;
    app_test::MonsterSlayer slayer;
    auto slay = [&slayer](platform::engine::Scene& scene) { slayer.AfterFrame(scene); };
    const Played first = Play(data.Path(), {"--manual", "--seed", "11"}, slay);
    ASSERT_EQ(first.status, 0) << first.out << first.log;
    EXPECT_TRUE(Has(first.out, "Account created")) << first.out;
    EXPECT_TRUE(Has(first.out, "World-map node: 1\nSeed: 11\nHero: 1_1\nResult: won with ")) << first.out;
    EXPECT_TRUE(Has(first.out, "\nKills: 7\n")) << "node 1's two stages of 3 and 4 monsters\n" << first.out;
    EXPECT_TRUE(Has(first.out, "Account saved\n")) << first.out;
    EXPECT_TRUE(Has(first.log, "The player taps the win popup's lobby")) << first.log;
    EXPECT_FALSE(Has(first.out, "Gained: 0 experience, 0 souls")) << "a win pays\n" << first.out;
    const std::optional<SavedHero> won = ReadHero(data.Path());
    ASSERT_TRUE(won.has_value());
    EXPECT_GE(static_cast<int>(won->node1), 1) << "node 1 holds its stars";
    EXPECT_EQ(won->node2, userdata::NodeStatus::UNLOCKED);
    EXPECT_FLOAT_EQ(won->stamina, 55.0f) << "60 less node 1's 5";

    const Played second = Play(data.Path(), {"--manual", "--node", "2"}, slay);
    ASSERT_EQ(second.status, 0) << second.out << second.log;
    EXPECT_TRUE(Has(second.out, "Account loaded")) << second.out;
    EXPECT_TRUE(Has(second.out, "World-map node: 2\n")) << second.out;
    EXPECT_TRUE(Has(second.out, "Result: won with ")) << second.out;
    const std::optional<SavedHero> again = ReadHero(data.Path());
    ASSERT_TRUE(again.has_value());
    EXPECT_GE(static_cast<int>(again->node2), 1);
    EXPECT_EQ(again->node3, userdata::NodeStatus::UNLOCKED);
    EXPECT_FLOAT_EQ(again->stamina, 60.0f) << "55 less node 2's 5, plus the 10 of level 2, reached by the second win";
}

// Node 1 won on a new account whose hero has that stamina, with the win
// popup's next asked for (as its button asks) on the frame of the win.
Played WinNodeOneThenAskForTheNext(const std::filesystem::path& dataDir, float stamina) {
    // A refused start makes the account without paying anything.
    EXPECT_EQ(Play(dataDir, {"--node", "2"}).status, 1);
    EXPECT_TRUE(app_test::EditSavedHero(dataDir, [stamina](userdata::MainCharacterData& hero) {
        hero.GetStaminaData().curKey = stamina;
        hero.GetStaminaData().lastTimeRecovery = std::to_string(std::time(nullptr));
    }));
    app_test::MonsterSlayer slayer;
    const platform::inject::InjectionBinder* listenedTo = nullptr;
    bool won = false;
    bool askedForNext = false;
    auto watch = [&](platform::engine::Scene& scene) {
        slayer.AfterFrame(scene);
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        dungeon::DungeonContext* context = view ? view->GetContext() : nullptr;
        if (context == nullptr) return;
        platform::inject::InjectionBinder& battle = context->Injection();
        if (listenedTo == nullptr) {
            listenedTo = &battle;
            battle.Get<dungeon::DungeonWinSignal>()->AddListener([&won] { won = true; });
        }
        if (won && !askedForNext) {
            askedForNext = true;
            EXPECT_TRUE(app_test::PlayNodeFromItsPopup(*battle.Parent(), 2));
        }
    };
    const Played run = Play(dataDir, {"--manual", "--seed", "5"}, watch);
    EXPECT_TRUE(askedForNext) << run.out;
    EXPECT_TRUE(Has(run.out, "World-map node: 1\nSeed: 5\nHero: 1_1\nResult: won with ")) << run.out;
    return run;
}

// The line of the seed node 2 was played with; empty when it was not.
std::string NodeTwosSeed(const std::string& out) {
    const auto at = out.find("World-map node: 2\nSeed: ");
    return at == std::string::npos ? std::string() : out.substr(at + 18, out.find('\n', at + 18) - at - 18);
}

// The win popup's next enters node 2 with a seed the run draws from its
// own, the same in every run with that seed, paying node 2's stamina.
TEST(WorldMapNodeRunInTheRunningGameTest, TheWinPopupsNextEntersTheNextNodeWithTheRunsNextSeedAndPaysItsStamina) {
    test_support::TempFolder data, again;
    const Played run = WinNodeOneThenAskForTheNext(data.Path(), 60.0f);
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    const std::string seed = NodeTwosSeed(run.out);
    ASSERT_FALSE(seed.empty()) << run.out;
    EXPECT_NE(seed, "Seed: 5") << "a battle of its own";
    EXPECT_TRUE(Has(run.out.substr(run.out.find("World-map node: 2")), "Result: won with ")) << run.out;
    const std::optional<SavedHero> saved = ReadHero(data.Path());
    ASSERT_TRUE(saved.has_value());
    EXPECT_FLOAT_EQ(saved->stamina, 60.0f) << "60 less nodes 1 and 2's 5 each, plus the 10 of level 2, reached by the second win";
    EXPECT_EQ(saved->node3, userdata::NodeStatus::UNLOCKED);
    EXPECT_EQ(NodeTwosSeed(WinNodeOneThenAskForTheNext(again.Path(), 60.0f).out), seed);
}

// With too little stamina left for node 2 the player stays on the win popup
// and is told so; the declining player then leaves for the lobby.
TEST(WorldMapNodeRunInTheRunningGameTest, TheWinPopupsNextWithoutTheStaminaForItKeepsThePlayerOnThePopup) {
    test_support::TempFolder data;
    const Played run = WinNodeOneThenAskForTheNext(data.Path(), 5.0f);
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    EXPECT_FALSE(Has(run.out, "World-map node: 2")) << run.out;
    EXPECT_TRUE(Has(run.log, "enter node: 2")) << "the node's popup asked for its entry\n" << run.log;
    EXPECT_TRUE(Has(run.log, "The player taps the win popup's lobby")) << run.log;
    const std::optional<SavedHero> saved = ReadHero(data.Path());
    ASSERT_TRUE(saved.has_value());
    EXPECT_FLOAT_EQ(saved->stamina, 0.0f);
}

// A hero left standing falls: the player gives up at the resurrection offer
// and leaves through the lose popup, closing the node's popup that follows;
// the loss is printed and counted, and the save written.
TEST(WorldMapNodeRunInTheRunningGameTest, AHeroLeftIdleLosesTheNodeAndTheRunStillSaves) {
    test_support::TempFolder data;
    const Played run = Play(data.Path(), {"--manual", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    EXPECT_TRUE(Has(run.out, "World-map node: 1\nSeed: 3\nHero: 1_1\nResult: lost: the hero fell\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Gained: 0 experience, 0 souls, 0 items\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Account saved\n")) << run.out;
    for (const char* step : {"The player taps the resurrection offer's give-up", "The player taps the lose popup's exit",
                             "The player taps the node popup's close"})
        EXPECT_TRUE(Has(run.log, step)) << step << "\n" << run.log;
    const std::optional<SavedHero> saved = ReadHero(data.Path());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->node1, userdata::NodeStatus::UNLOCKED) << "a loss earns no star";
    EXPECT_EQ(saved->lossesOnNode1, 1);
    EXPECT_FLOAT_EQ(saved->stamina, 55.0f) << "a lost run is paid too";
}

// A refused start plays nothing, pays nothing and says why.
TEST(WorldMapNodeRunInTheRunningGameTest, ANodeTheHeroMayNotEnterIsRefusedAndNothingIsPaid) {
    struct Case {
        const char* label;
        // Sets the saved hero up after a first start made the account.
        std::function<void(userdata::MainCharacterData&)> prepare;
        std::vector<std::string> arguments;
        std::string message;
        float staminaLeft;
    };
    const Case cases[] = {
        {"a locked node", {}, {"--node", "2"}, "Node 2 is locked: the hero has not unlocked it yet", 60.0f},
        {"no such node", {}, {"--node", "9999"}, "The world map has no node 9999", 60.0f},
        {"the test hall, a node no hero unlocks", {}, {"--node", "999"}, "Node 999 is locked: the hero has not unlocked it yet", 60.0f},
        {"too little stamina",
         [](userdata::MainCharacterData& hero) {
             hero.GetStaminaData().curKey = 3.0f;
             hero.GetStaminaData().lastTimeRecovery = std::to_string(std::time(nullptr));
         },
         {"--node", "1"},
         "Not enough stamina to enter node 1: it needs 5, the hero has 3",
         3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempFolder data;
        if (c.prepare) {
            // A refused start makes the account without paying anything.
            ASSERT_EQ(Play(data.Path(), {"--node", "2"}).status, 1);
            ASSERT_TRUE(app_test::EditSavedHero(data.Path(), c.prepare));
        }
        const Played refused = Play(data.Path(), c.arguments);
        EXPECT_EQ(refused.status, 1) << refused.out;
        EXPECT_TRUE(Has(refused.out, c.message + "\n")) << refused.out;
        EXPECT_FALSE(Has(refused.out, "World-map node:")) << "no battle was entered\n" << refused.out;
        // Only the title's start-up ran: the clock stepped no battle.
        EXPECT_FALSE(Has(refused.log, "Start load battle scene")) << refused.log;
        EXPECT_TRUE(Has(refused.log, c.message)) << refused.log;
        const std::optional<SavedHero> saved = ReadHero(data.Path());
        ASSERT_TRUE(saved.has_value());
        EXPECT_FLOAT_EQ(saved->stamina, c.staminaLeft);
    }
}

// The hero's AI once the battle has started: on with auto-play (the
// default headless), off when the player plays.
TEST(WorldMapNodeRunInTheRunningGameTest, AutoPlaySwitchesTheHerosAiOnAtTheStartAndManualLeavesItOff) {
    struct Case {
        std::vector<std::string> arguments;
        bool aiOn;
    };
    const Case cases[] = {{{}, true}, {{"--auto"}, true}, {{"--manual"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "default" : c.arguments.front());
        std::optional<bool> aiOnAfterStart;
        int framesStarted = 0;
        auto watch = [&](platform::engine::Scene& scene) {
            platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
            auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
            dungeon::DungeonContext* context = view ? view->GetContext() : nullptr;
            const auto board = context ? context->Injection().TryGet<dungeon::DungeonService>() : nullptr;
            auto* run = board ? board->GetEntry<dungeon::Dungeon*>(battle::DungeonBlackBoardName::DUNGEON_MONITOR) : nullptr;
            auto* hero = board ? board->GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER) : nullptr;
            if (run == nullptr || hero == nullptr || !run->IsStarted()) return;
            // The prepare phase holds every AI still; the start lets it go.
            if (++framesStarted == 10) {
                auto* ai = hero->GetComponent<battle::NewMonsterAIComponent>();
                aiOnAfterStart = ai != nullptr && ai->Enable();
            }
        };
        test_support::TempFolder data;
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--frames", "600"});
        const Played run = Play(data.Path(), arguments, watch);
        ASSERT_EQ(run.status, 0) << run.out;
        ASSERT_TRUE(aiOnAfterStart.has_value()) << "the battle did not start\n" << run.log;
        EXPECT_EQ(*aiOnAfterStart, c.aiOn);
    }
}

// A seed not given is drawn once before the battle, different from run to
// run, and printed with the result (the demonstration's test replays a seed
// given).
TEST(WorldMapNodeRunInTheRunningGameTest, ASeedNotGivenIsDrawnAndPrinted) {
    auto seedOf = [](const std::string& out) {
        const auto at = out.find("\nSeed: ");
        return at == std::string::npos ? std::string() : out.substr(at + 7, out.find('\n', at + 1) - at - 7);
    };
    test_support::TempFolder first, second;
    const Played a = Play(first.Path(), {"--manual", "--frames", "150"});
    const Played b = Play(second.Path(), {"--manual", "--frames", "150"});
    ASSERT_FALSE(seedOf(a.out).empty()) << a.out;
    EXPECT_NE(seedOf(a.out), seedOf(b.out));
    EXPECT_TRUE(Has(a.log, "Entering node 1 for hero 1_1 with seed " + seedOf(a.out) + "\n")) << a.log;
}

// Escape is the back key: mid-battle it opens the battle's pause popup, the
// next press closes it and the battle goes on, and a third opens it again;
// a click on the pause button opens it as the key does. Headless and in a
// window, through the popup stack of the running game.
TEST(WorldMapNodeRunInTheRunningGameTest, EscapeAndThePauseButtonOpenThePausePopupAndEscapeClosesIt) {
    const std::string escape = "{\"key\": \"Escape\", \"down\": true}";
    const std::string escapeUp = "{\"key\": \"Escape\", \"down\": false}";
    const std::string click = "{\"tap\": \"UI_Camera1/DungeonInterfaceView/TopRightContainer/Pause\"}";
    struct Case {
        const char* label;
        bool windowed;
        std::string first;  // what opens the popup first
    };
    const Case cases[] = {{"headless, Escape", false, escape}, {"windowed, Escape", true, escape}, {"windowed, a click", true, click}};
    const int presses[] = {400, 450, 500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempFolder data;
        const auto script = data.Path() / "escape.jsonl";
        {
            // A line of the script at a tick: the event with the tick first.
            const auto at = [](int tick, const std::string& event) {
                return "{\"tick\": " + std::to_string(tick) + ", " + event.substr(1) + "\n";
            };
            std::ofstream lines(script);
            // In a window nobody taps the title but the player: the script
            // does, until it takes the tap (the taps before it shows are
            // skipped, those after it ignored).
            if (c.windowed)
                for (const int tick : {15, 30, 45, 60, 90})
                    lines << at(tick, "{\"tap\": \"UI_Camera/TitleSceneView/ClickArea\"}");
            for (const int tick : presses) {
                const bool clicked = tick == presses[0] && c.first == click;
                lines << at(tick, clicked ? click : escape);
                if (!clicked) lines << at(tick + 1, escapeUp);
            }
        }
        int frame = 0;
        int startFrame = -1;
        // Per stretch between presses: the frames watched and those the popup was shown in.
        struct Stretch {
            int shown = 0;
            int frames = 0;
        };
        Stretch stretches[4];
        auto watch = [&](platform::engine::Scene& scene) {
            ++frame;
            platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
            auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
            dungeon::DungeonContext* context = view ? view->GetContext() : nullptr;
            const auto board = context ? context->Injection().TryGet<dungeon::DungeonService>() : nullptr;
            auto* run = board ? board->GetEntry<dungeon::Dungeon*>(battle::DungeonBlackBoardName::DUNGEON_MONITOR) : nullptr;
            if (run == nullptr || !run->IsStarted()) return;
            if (startFrame < 0) startFrame = frame;
            // Leave the frames around each press out: the popup shows a tick later.
            int stretch = 0;
            for (const int tick : presses) {
                if (frame >= tick - 2 && frame <= tick + 5) return;
                if (frame > tick) ++stretch;
            }
            platform::inject::InjectionBinder* popups = board->GetInjectionBinder();
            const auto bound = popups ? popups->TryGet<dungeon::PopupBinding<dungeon::DungeonPausePopup>>("") : nullptr;
            const bool shown = bound && bound->Get() && bound->Get()->Owner().ActiveInHierarchy();
            stretches[stretch].shown += shown ? 1 : 0;
            ++stretches[stretch].frames;
        };
        const Played run = Play(data.Path(), {"--manual", "--frames", "550", "--script", script.string()}, watch, c.windowed);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_FALSE(c.windowed && Has(run.err, "running headless")) << run.err;
        ASSERT_GE(startFrame, 0) << run.log;
        ASSERT_LT(startFrame, 400) << "the battle runs when the popup is first asked for";
        const bool pausedIn[] = {false, true, false, true};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_GT(stretches[i].frames, 0);
            EXPECT_EQ(stretches[i].shown, pausedIn[i] ? stretches[i].frames : 0) << run.log;
        }
    }
}

// The stand-ins still bound are listed at start in developer builds, and
// none of them stands in for a battle command.
TEST(WorldMapNodeRunInTheRunningGameTest, DeveloperBuildsListTheStandInsNoneABattleCommand) {
    test_support::TempFolder data;
    const Played run = Play(data.Path(), {"--frames", "150"});
    const auto at = run.out.find("Stand-ins bound: ");
#ifdef GAME_DEVELOPER_TOOLS
    ASSERT_NE(at, std::string::npos) << run.out;
    std::istringstream list(run.out.substr(at + 17, run.out.find('\n', at) - at - 17));
    std::vector<std::string> names;
    for (std::string name; std::getline(list, name, ',');) names.push_back(name.substr(name.find_first_not_of(' ')));
    // The scene loader is the game's own.
    EXPECT_EQ(std::count(names.begin(), names.end(), "dungeon::SceneLoader"), 0);
    EXPECT_EQ(names.front(), "ui::AnalyticsPort");
    auto endsWith = [](const std::string& name, const std::string& end) {
        return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    for (const std::string& name : names) EXPECT_FALSE(endsWith(name, "Cmd") || endsWith(name, "Command")) << name;
#else
    EXPECT_EQ(at, std::string::npos) << run.out;
#endif
}



// Node 5 ends in the boar chieftain, whose AI tab rages, staggers, evades
// the hero's skills and leaves their danger areas: the run builds every
// reaction of its tab and is won.
TEST(WorldMapNodeRunInTheRunningGameTest, NodeFivesMinibossFightsOnItsTabWithTheBossReactions) {
    test_support::TempFolder data;
    // A refused start makes the account without paying anything.
    ASSERT_EQ(Play(data.Path(), {"--node", "2"}).status, 1);
    ASSERT_TRUE(OpenNodeAfterOneStarWins(data.Path(), 5));
    std::vector<int32_t> reactions;
    app_test::MonsterSlayer slayer;
    auto watch = [&](platform::engine::Scene& scene) {
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        dungeon::DungeonContext* context = view ? view->GetContext() : nullptr;
        const auto board = context ? context->Injection().TryGet<dungeon::DungeonService>() : nullptr;
        auto* world = board ? board->GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD) : nullptr;
        if (world != nullptr && reactions.empty()) {
            for (core::Entity* entity : world->EntityManager().ActiveEntities()) {
                const auto* ai = entity->GetComponent<battle::NewMonsterAIComponent>();
                if (ai == nullptr || ai->mobType != "MINIBOSS_4004_1") continue;
                for (int32_t id : {90, 91, 92, 93})
                    if (const battle::AbsAction* action = ai->GetAction(id)) reactions.push_back(action->id);
            }
        }
        slayer.AfterFrame(scene);
    };
    const Played run = Play(data.Path(), {"--manual", "--node", "5", "--seed", "3"}, watch);
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    EXPECT_TRUE(Has(run.out, "World-map node: 5\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Result: won with ")) << run.out;
    EXPECT_EQ(reactions, (std::vector<int32_t>{90, 91, 92, 93}));
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

// Headless, the declining player leaves node 1 for the lobby and the run
// ends at the main scene's hub, its battle buttons standing: the loading
// screen of the way back stays up until the hub opens and removes it. The
// account is saved.
TEST(WorldMapNodeRunInTheRunningGameTest, LeavingTheBattleForTheLobbyEndsAtTheHub) {
    test_support::TempFolder data;
    bool hubShown = false;
    bool loadingLastFrame = false;
    bool loadingWhenTheHubOpened = false;
    bool loadingUnderTheHub = false;
    int hubFrames = 0;
    const auto watch = [&](platform::engine::Scene& scene) {
        const platform::engine::SceneObject* loading = platform::ui::FindByPath(scene, "LoadingScreen");
        const bool loadingShown = loading != nullptr && loading->ActiveInHierarchy();
        const platform::engine::SceneObject* hub = platform::ui::FindByPath(scene, "UI_Camera1/MainScenePopup");
        if (hub == nullptr || !hub->ActiveInHierarchy()) {
            loadingLastFrame = loadingShown;
            return;
        }
        if (hubFrames++ == 0)
            loadingWhenTheHubOpened = loadingLastFrame;
        else
            loadingUnderTheHub |= loadingShown;
        hubShown = true;
        const platform::engine::SceneObject* adventure = platform::ui::FindByPath(scene, "UI_Camera1/MainScenePopup/Adventure");
        EXPECT_TRUE(adventure != nullptr && adventure->ActiveInHierarchy());
    };
    const Played run = Play(data.Path(), {"--seed", "20261228"}, watch);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "The player is back at the main scene's hub\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Account saved\n")) << run.out;
    EXPECT_TRUE(hubShown) << run.log;
    EXPECT_TRUE(loadingWhenTheHubOpened) << run.log;
    EXPECT_FALSE(loadingUnderTheHub) << run.log;
}

// Five stars, not a multiple of three, offer the equipment lesson over the
// win popup: its pointer leaves only the inventory open, and the player goes
// through it to the hub's equipment screen.
TEST(WorldMapNodeRunInTheRunningGameTest, AWinThatOffersTheEquipmentLessonLeavesThroughTheInventory) {
    test_support::TempFolder data;
    ASSERT_EQ(Play(data.Path(), {"--seed", "20261228"}).status, 0);
    ASSERT_TRUE(OpenNodeAfterOneStarWins(data.Path(), 3));
    const Played run = Play(data.Path(), {"--node", "3", "--seed", "20261228"});
    ASSERT_EQ(run.status, 0) << run.out << run.log;
    EXPECT_TRUE(Has(run.out, "Result: won with 3 stars")) << run.out;
    EXPECT_TRUE(Has(run.log, "The player taps the win popup's inventory")) << run.log;
    EXPECT_TRUE(Has(run.out, "Screen: Equipment\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Account saved\n")) << run.out;
}

}  // namespace GAME_FILE_LOCAL
