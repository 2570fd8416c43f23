#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/ActionType.h"
#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/WinSignals.h"
#include "main/game/GameRun.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/json/Json.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodePopupEntry.h"
#include "support/app/SavedAccount.h"
#include "support/config/ContentCopy.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/TutorialData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// What the saved account held right after the win, read from the save file
// while the game still runs.
// The first battle's lesson: a new hero's tap on the title plays it, unless
// the run enters a battle straight from the title.
constexpr int32_t kFirstBattleLesson = 0;

struct SavedHero {
    int32_t soul = 0;
    // What the new hero was made with, as its ledger booked it.
    int32_t startingSoul = 0;
    int32_t exp = 0;
    int32_t equipment = 0;
    userdata::NodeStatus node1 = userdata::NodeStatus::LOCKED;
    userdata::NodeStatus node2 = userdata::NodeStatus::LOCKED;
    bool firstBattleLessonDone = false;
};

dungeon::DungeonContext* BattleContext(platform::engine::Scene& scene) {
    platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    auto* view = root != nullptr ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
    return view != nullptr ? view->GetContext() : nullptr;
}

// Node 1 played to the win in the running game: once the run has started
// the hero walks right, and every monster that joins the battle is put to
// death through the battle's death rules (its drops fall as usual). The
// frame after the win, the save file is read and `afterWin` runs with the
// battle's binder; from then on `afterFrame` watches every frame.
class WinWatch {
public:
    explicit WinWatch(std::filesystem::path saveFolder) : saveFolder(std::move(saveFolder)) {}

    void AfterFrame(platform::engine::Scene& scene) {
        if (saved) {
            if (afterFrame) afterFrame(scene);
            return;
        }
        dungeon::DungeonContext* context = BattleContext(scene);
        if (context == nullptr) return;
        if (won) {
            saved = ReadSave();
            if (afterWin) afterWin(context->Injection());
            return;
        }
        if (!listening) {
            listening = true;
            context->Injection().Get<dungeon::DungeonWinSignal>()->AddListener([this] { won = true; });
            context->Injection().Get<dungeon::ShowDungeonWinEffectSignal>()->AddListener(
                [this](std::shared_ptr<dungeon::DungeonWinParameter> parameter, const auto&) {
                    soulsWon = parameter->soulCollected + parameter->soulBonus;
                    expWon = parameter->expCollected + parameter->expBonus;
                    piecesWon = static_cast<int32_t>(parameter->rewards->size());
                });
        }
        const auto board = context->Injection().TryGet<dungeon::DungeonService>();
        auto* world = board ? board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) : nullptr;
        auto* hero = board ? board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
        auto* input = world ? world->SystemManager().GetSystem<battle::UniversalInputSystem>() : nullptr;
        if (hero == nullptr || input == nullptr) return;
        if (!walking) {
            walking = true;
            input->CallBack(battle::ActionType::JOYSTICK_MOVE, battle::JoyStickMoveParameter(hero->Id(), {1.0f, 0.0f}));
        }
        for (core::Entity* entity : world->EntityManager().ActiveEntities()) {
            if (!battle::BattleUtils::IsValidEntity(entity) || entity->Group() != battle::BattleUtils::ENEMY_GROUP) continue;
            if (auto* health = entity->GetComponent<battle::HealthComponent>(); health && health->IsAlive())
                health->ChangeToDeath(battle::DeathReason::InstantKill);
        }
    }

    // Runs the game headless and fast on the content for `frames` frames
    // with the watch; the game's exit status.
    int Run(const std::filesystem::path& content, int frames) {
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        // Straight into node 1, past the hub and the world map.
        options.node = 1;
        options.dataDir = saveFolder.string();
        options.frames = frames;
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, content, out,
                                             [this](platform::engine::Scene& scene) { AfterFrame(scene); });
        err = testing::internal::GetCapturedStderr();
        return status;
    }

    std::optional<SavedHero> ReadSave() const {
        auto folder = platform::engine::PersistentFolder::Open(saveFolder);
        if (!folder.Ok()) return std::nullopt;
        userdata::SaveAndLoadDataController reader(*folder.Value(), {});
        auto account = reader.LoadUserData();
        if (!account.Ok()) return std::nullopt;
        userdata::MainCharacterData* hero = account.Value()->GetCurrentCharacterData();
        if (hero == nullptr) return std::nullopt;
        SavedHero read;
        read.soul = hero->GetSoul();
        read.startingSoul = hero->GetSoulLogData().GetLogAdd(userdata::RewardReason::CharacterInit2);
        read.exp = hero->GetExp();
        if (const auto* inventory = hero->GetInventoryData())
            read.equipment = static_cast<int32_t>(inventory->equipmentCollectDatas.Count());
        if (const auto* worldMap = hero->GetWorldMapData()) {
            if (const auto* node = worldMap->nodeDict.Find("1")) read.node1 = node->status;
            if (const auto* node = worldMap->nodeDict.Find("2")) read.node2 = node->status;
        }
        read.firstBattleLessonDone = hero->GetTutorialData().HasCompletetTutorial(kFirstBattleLesson);
        return read;
    }

    std::filesystem::path saveFolder;
    std::function<void(platform::inject::InjectionBinder&)> afterWin;
    std::function<void(platform::engine::Scene&)> afterFrame;
    std::ostringstream out;
    std::string err;
    bool listening = false;
    bool walking = false;
    bool won = false;
    int32_t soulsWon = -1;
    int32_t expWon = -1;
    int32_t piecesWon = -1;
    std::optional<SavedHero> saved;
};

// A new account's hero wears its starting kit: the six starting pieces and
// its bundle's random piece.
constexpr int32_t kStartingKitPieces = 7;

// The game's content with node 1 dropping a piece from every monster, up to
// its maximum of two.
TEST(NodeOneWinInTheRunningGameTest, TheWonNodePaysItsSoulsExperienceAndPiecesAndUnlocksNodeTwoInTheSave) {
    test_support::ContentCopy content;
    content.EditJson("config/JsonDungeonDropConfig.json", [](platform::json::Json& drops) {
        platform::json::Json& node = drops["dungeon_1_3_NORMAL"]["1"];
        ASSERT_EQ(node["dungeonId"], 1);
        node["dropPercentage"] = 100;
    });
    test_support::TempFolder data;
    WinWatch watch(data.Path() / "save");
    ASSERT_EQ(watch.Run(content.WholeFolder(), 3000), 0) << watch.out.str() << watch.err;
    ASSERT_TRUE(watch.won) << watch.out.str() << watch.err;
    ASSERT_TRUE(watch.saved.has_value()) << "the win wrote the account while the battle still ran\n" << watch.err;
    EXPECT_GT(watch.soulsWon, 0);
    EXPECT_GT(watch.expWon, 0);
    // Up to the node's two; a new hero's run, held for the world-map
    // lesson's moment at its start, does not always reach the second.
    EXPECT_GE(watch.piecesWon, 1);
    EXPECT_LE(watch.piecesWon, 2);
    EXPECT_GT(watch.saved->startingSoul, 0) << "the free hero's starting souls";
    EXPECT_EQ(watch.saved->soul, watch.saved->startingSoul + watch.soulsWon) << "a new hero holds its kit's and the win's souls";
    EXPECT_EQ(watch.saved->exp, watch.expWon);
    EXPECT_EQ(watch.saved->equipment, kStartingKitPieces + watch.piecesWon)
        << "every piece of the run, the ones left lying included";
    EXPECT_GE(static_cast<int32_t>(watch.saved->node1), 1);
    EXPECT_EQ(watch.saved->node2, userdata::NodeStatus::UNLOCKED);
    EXPECT_FALSE(watch.saved->firstBattleLessonDone) << "the node entered straight from the title played no lesson";
}

// Node 1 won by a hero one point short of level 2: the win's souls and
// experience go through the shell's counter commands, whose ledgers book
// them under DungeonEnd; the level gained pays its rewards and a skill
// point per level under LevelUp, all in the account saved at the end.
TEST(NodeOneWinInTheRunningGameTest, TheWinIsBookedUnderDungeonEndAndItsLevelUpPaysItsRewardsInTheSave) {
    test_support::TempFolder data;
    const std::filesystem::path saveFolder = data.Path() / "save";
    const std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "data";
    {
        // A refused start makes the account without paying anything.
        app_main::GameOptions refused;
        refused.headless = true;
        refused.fast = true;
        refused.dataDir = saveFolder.string();
        refused.node = 2;
        std::ostringstream out;
        testing::internal::CaptureStderr();
        EXPECT_EQ(app_main::RunGame(refused, content, out, {}), 1);
        testing::internal::GetCapturedStderr();
    }
    int32_t pointsBefore = -1;
    ASSERT_TRUE(app_test::EditSavedHero(saveFolder, [&pointsBefore](userdata::MainCharacterData& hero) {
        hero.SetExp(204);
        pointsBefore = hero.GetCharacterSkillData() ? hero.GetCharacterSkillData()->pointBylevel : 0;
    }));
    ASSERT_GE(pointsBefore, 0);
    WinWatch watch(saveFolder);
    ASSERT_EQ(watch.Run(content, 3000), 0) << watch.out.str() << watch.err;
    ASSERT_TRUE(watch.won) << watch.err;
    EXPECT_NE(watch.out.str().find("Account saved"), std::string::npos) << watch.out.str();

    const auto account = app_test::ReadSavedAccount(saveFolder);
    ASSERT_NE(account, nullptr);
    userdata::MainCharacterData* hero = account->GetCurrentCharacterData();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetExp(), 204 + watch.expWon);
    const userdata::SoulLogData& souls = hero->GetSoulLogData();
    EXPECT_EQ(souls.GetLogAdd(userdata::RewardReason::DungeonEnd), watch.soulsWon);
    const int32_t levelUpSouls = souls.GetLogAdd(userdata::RewardReason::LevelUp);
    EXPECT_GE(levelUpSouls, 400) << "level 2 alone pays 400 souls";
    const int32_t startingSouls = souls.GetLogAdd(userdata::RewardReason::CharacterInit2);
    EXPECT_GT(startingSouls, 0) << "the free hero's starting souls";
    EXPECT_EQ(hero->GetSoul(), startingSouls + watch.soulsWon + levelUpSouls);
    EXPECT_EQ(souls.Delta(), hero->GetSoul());
    EXPECT_GE(hero->GetCrystalLogData().GetLogAdd(userdata::RewardReason::LevelUp), 10);
    EXPECT_EQ(hero->GetCrystalLogData().Delta(), hero->GetCrystal());
    ASSERT_NE(hero->GetCharacterSkillData(), nullptr);
    EXPECT_GE(hero->GetCharacterSkillData()->pointBylevel, pointsBefore + 1) << "one skill point per level gained";
}

// The way back to the main scene (the win popup's lobby) ends the battle
// session until the main scene lands, and the game runs on without it.
TEST(NodeOneWinInTheRunningGameTest, TheLobbyEndsTheBattleSession) {
    test_support::TempFolder data;
    WinWatch watch(data.Path() / "save");
    int finished = 0;
    watch.afterWin = [&finished](platform::inject::InjectionBinder& battle) {
        battle.Get<dungeon::CheckAndLoadMainSceneSignal>()->Dispatch(true, [&finished] { ++finished; }, 0);
    };
    int framesWithoutBattle = 0;
    watch.afterFrame = [&framesWithoutBattle](platform::engine::Scene& scene) {
        if (BattleContext(scene) == nullptr) ++framesWithoutBattle;
    };
    ASSERT_EQ(watch.Run(std::filesystem::path(GAME_SOURCE_DIR) / "data", 3000), 0) << watch.out.str() << watch.err;
    ASSERT_TRUE(watch.won) << watch.err;
    EXPECT_EQ(finished, 1);
    EXPECT_GT(framesWithoutBattle, 100) << "the battle scene stays gone";
}


// The win popup's retry and next reach a node's popup, whose play enters
// that node's battle; leaving it for the main scene
// while its opening still plays stops the opening with it.
TEST(NodeOneWinInTheRunningGameTest, TheNextNodesPopupEntersItsBattleWhichTheLobbyLeavesEvenDuringItsOpening) {
    test_support::TempFolder data;
    WinWatch watch(data.Path() / "save");
    const platform::inject::InjectionBinder* application = nullptr;
    watch.afterWin = [&application](platform::inject::InjectionBinder& battle) {
        application = battle.Parent();
        EXPECT_TRUE(app_test::PlayNodeFromItsPopup(*battle.Parent(), 2));
    };
    int32_t nodeEntered = 0;
    bool lobbyTapped = false;
    int framesWithoutBattle = 0;
    watch.afterFrame = [&](platform::engine::Scene& scene) {
        dungeon::DungeonContext* context = BattleContext(scene);
        if (lobbyTapped) {
            if (context == nullptr) ++framesWithoutBattle;
            return;
        }
        if (context == nullptr) return;
        const auto mode = context->Injection().TryGet<dungeon::IBattleModeLogic>();
        const auto board = context->Injection().TryGet<dungeon::DungeonService>();
        auto* dungeon = board ? board->GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR) : nullptr;
        if (mode) nodeEntered = mode->CurrentlyEnterDungeonId();
        if (nodeEntered == 2 && dungeon != nullptr && dungeon->IsStarted()) {
            lobbyTapped = true;
            application->Get<dungeon::CheckAndLoadMainSceneSignal>()->Dispatch(true, nullptr, 0);
        }
    };
    ASSERT_EQ(watch.Run(std::filesystem::path(GAME_SOURCE_DIR) / "data", 3000), 0) << watch.out.str() << watch.err;
    ASSERT_TRUE(watch.won) << watch.err;
    EXPECT_EQ(nodeEntered, 2) << watch.err;
    EXPECT_TRUE(lobbyTapped) << "node 2's dungeon started";
    EXPECT_GT(framesWithoutBattle, 100) << "the game runs on without the battle\n" << watch.err;
}

}  // namespace GAME_FILE_LOCAL
