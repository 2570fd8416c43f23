/*
 * Plays raid room 601 frame by frame and checks who is recorded, who hurts the boss and, in
 * developer builds, how the boss panels and the win popup behave. Each test starts the battle
 * through StartRoom601WithBo and then runs frames in a loop that also ends on a frame cap or the
 * first error, so the assertions after the loop tell a reached goal from a timeout. What the
 * battle holds is read from its board, which may not exist in the first frames. Tests that need
 * fighting call AutoPlayOnceTheBattleStarts after every frame until it has found the context.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/raid/RaidBattleMode.h"
#include "battle/BattleUtils.h"
#include "battle/damage/HealthComponent.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/battle/RaidBossTestPanels.h"
#include "platform/ui/Button.h"
#endif
#include "battle/DungeonBlackBoardName.h"
#include "battle/movement/CharacterJump.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/raid/RaidBattleData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/json/Mapper.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

#ifdef GAME_DEVELOPER_TOOLS
constexpr const char* kOverlayPath = "UI_Camera1/DungeonInterfaceView/ShowBossStatsTest";
constexpr const char* kHealthFieldPath = "UI_Camera1/DungeonInterfaceView/TestBossHp/input";
constexpr const char* kWinLobbyPath = "UI_Camera2/RaidWinPopup/CommonButtons/Lobby";
#endif

// Starts the shipped raid room 601 in the game's battle scene for the hero
// and one companion (a copy of the hero named Bo).
void StartRoom601WithBo(app_test::NodeOneBattle& game) {
    const auto table = game.Configs().GetConfig<config::RaidBossConfig>();
    const config::RaidBossConfig::Room* room = nullptr;
    // A fatal assertion leaves just this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop their own test as well.
    ASSERT_TRUE(table->FindRoomById(601, room));
    auto team = std::make_shared<dungeon::RaidTeamData>();
    // Built on an empty owner, this pointer refers to the game's hero without owning it: dropping
    // the team deletes nothing, but the game must outlive the team.
    team->MainCharacterData = std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), &game.Hero());
    // The companion is a separate object, so renaming it leaves the hero's own name as it was, and
    // the records can be told apart by name.
    auto companion = std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(game.Hero()));
    companion->SetDisplayName("Bo");
    team->Companions.push_back({companion, 0});
    game.Start(app::MakeRaidBossMode(game.Application(), *room, team));
}

// Once the battle's context exists (listening still false), its start
// turns auto-play on.
void AutoPlayOnceTheBattleStarts(app_test::NodeOneBattle& game, bool& listening) {
    dungeon::DungeonContext* context = game.Context();
    // Runs after each frame, so it must do nothing while there is no context and nothing again
    // once the listener is in place. The caller keeps the flag, one for each battle.
    if (context == nullptr || listening) return;
    listening = true;
    platform::inject::InjectionBinder& battle = context->Injection();
    // The listener holds the binder by reference, so the context has to be alive when the signal
    // comes. AddOnce drops the listener after the first start.
    battle.Get<dungeon::OnDungeonStartSignal>()->AddOnce([&battle] { battle.Get<dungeon::SetEnableAISignal>()->Dispatch(true); });
}

// Gives null while there is no board, so a caller can ask from the first frame on. The records
// stay the battle's own; the caller just reads them.
const dungeon::RaidBattleData* RecordsOf(app_test::NodeOneBattle& game) {
    return game.Board() ? game.Board()->GetEntry<dungeon::RaidBattleData*>(Keys::RAID_BATTLE_DATA) : nullptr;
}

// The hero is recorded first, the companion once its spawn completes.
TEST(RaidBattleSetUpTest, TheHeroAndItsCompanionSpawnAndAreRecordedInTurn) {
    test_support::LogCapture log;
    app_test::NodeOneBattle game;
    ASSERT_NO_FATAL_FAILURE(StartRoom601WithBo(game));
    const dungeon::RaidBattleData* records = nullptr;
    for (int frame = 0; frame < 3000 && game.Errors().empty(); ++frame) {
        game.Frame();
        // Read again on each frame, because the board and its records turn up at some point during
        // the loop. Both contributors present ends the wait early.
        records = RecordsOf(game);
        if (records != nullptr && records->GetContributorRecords().size() == 2) break;
    }
    // Errors come first, since they explain a missing record better than the later checks would.
    // The message is built on failure alone, which is when Errors() has a front element.
    ASSERT_TRUE(game.Errors().empty()) << game.Errors().front() << "\n" << log.Text();
    ASSERT_NE(records, nullptr) << log.Text();
    // The size must hold before the two records are taken by index below.
    ASSERT_EQ(records->GetContributorRecords().size(), 2u) << log.Text();
    const auto& hero = records->GetContributorRecords()[0];
    const auto& bo = records->GetContributorRecords()[1];
    EXPECT_EQ(hero.name, game.Hero().GetDisplayName());
    // The record's id is also the entity's id in the world, which the lookups below rely on.
    EXPECT_EQ(records->MainCharacterId(), hero.id);
    EXPECT_EQ(bo.name, "Bo");
    auto* world = game.Board()->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    ASSERT_NE(world, nullptr);
    const core::Entity* heroEntity = world->GetEntity(hero.id);
    const core::Entity* boEntity = world->GetEntity(bo.id);
    ASSERT_NE(heroEntity, nullptr);
    ASSERT_NE(boEntity, nullptr);
    EXPECT_EQ(records->GetMainCharacterRank(), 2) << "no damage dealt yet: the hero ranks last";
}

// On auto-play from the battle's start, the hero and its companion both
// fight the boss: each has dealt damage within a minute.
TEST(RaidBattleSetUpTest, OnAutoPlayTheHeroAndItsCompanionBothHitTheBoss) {
    test_support::LogCapture log;
    app_test::NodeOneBattle game;
    ASSERT_NO_FATAL_FAILURE(StartRoom601WithBo(game));
    bool listening = false;
    // There is no early exit here: at 50 frames a second, 3000 frames are the 60 seconds in which
    // both fighters must land a hit.
    for (int frame = 0; frame < 3000 && game.Errors().empty(); ++frame) {
        game.Frame();
        // The listener has to be in place before the start signal is sent; added later, it would
        // miss it and auto-play would stay off.
        AutoPlayOnceTheBattleStarts(game, listening);
    }
    ASSERT_TRUE(game.Errors().empty()) << game.Errors().front();
    const dungeon::RaidBattleData* records = RecordsOf(game);
    ASSERT_NE(records, nullptr);
    // Without this check an empty list would pass the loop below with nothing tested.
    ASSERT_EQ(records->GetContributorRecords().size(), 2u);
    for (const auto& record : records->GetContributorRecords()) EXPECT_GT(record.totalDamage, 0.0f) << record.name;
}

#ifdef GAME_DEVELOPER_TOOLS
// A developer build's raid battle carries the boss panels on its interface:
// the overlay reads the boss and the hit counts the raid sized it by, and
// the health field sets the boss to half its maximum.
TEST(RaidBattleSetUpTest, TheDeveloperBossPanelsReadAndSetTheRaidsBoss) {
    test_support::LogCapture log;
    app_test::NodeOneBattle game;
    ASSERT_NO_FATAL_FAILURE(StartRoom601WithBo(game));
    features::ShowBossStatsTest* overlay = nullptr;
    for (int frame = 0; frame < 3000 && game.Errors().empty(); ++frame) {
        game.Frame();
        platform::engine::SceneObject* found = platform::ui::FindByPath(game.Scene(), kOverlayPath);
        overlay = found ? found->GetComponent<features::ShowBossStatsTest>() : nullptr;
        // Finding the overlay is not enough: its original stats are filled in once the boss has
        // been seen, and the checks below read what comes from it.
        if (overlay != nullptr && overlay->originalBossStats) break;
    }
    ASSERT_TRUE(game.Errors().empty()) << game.Errors().front() << "\n" << log.Text();
    ASSERT_NE(overlay, nullptr) << log.Text();
    ASSERT_TRUE(overlay->originalBossStats) << "the boss was seen";
    EXPECT_GE(overlay->hitCountToKillHero, 1);
    EXPECT_GE(overlay->hitCountUntilDie, 1);

    platform::engine::SceneObject* field = platform::ui::FindByPath(game.Scene(), kHealthFieldPath);
    ASSERT_NE(field, nullptr);
    // The value is a percentage of the maximum: for a maximum of 1000, "50" leaves 500. The health
    // is compared before another frame runs, so Submit must take effect within the call.
    field->GetComponent<platform::ui::InputField>()->SetValue("50");
    field->GetComponent<platform::ui::InputField>()->Submit();
    auto* world = game.Board()->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    const auto* health = world->TagManager().GetEntity(battle::BattleUtils::BOSS_TAG)->GetComponent<battle::HealthComponent>();
    EXPECT_FLOAT_EQ(health->CurHealth(), health->MaxHealth() / 2.0f);
    // The overlay's text is compared after one more frame, unlike the health itself, which changes
    // at once.
    game.Frame();
    EXPECT_EQ(overlay->curBossStats->hp, features::BossStatsTest::Text(health->MaxHealth() / 2.0f));
}

// A raid won on auto-play (the boss set to 1% through the health field)
// ends in the raid's win popup, whose lobby asks for the main scene
// (whose load takes a raid entered from a test scene back to that scene).
TEST(RaidBattleSetUpTest, ARaidWonShowsItsWinPopupWhoseLobbyAsksForTheMainScene) {
    test_support::LogCapture log;
    app_test::NodeOneBattle game;
    int mainSceneLoads = 0;
    platform::inject::InjectionBinder& application = game.Application();
    ASSERT_NO_FATAL_FAILURE(StartRoom601WithBo(game));
    // Listens on the application's binder rather than the battle's. It counts the requests and
    // ignores their arguments.
    application.Get<dungeon::CheckAndLoadMainSceneSignal>()->AddListener(
        [&mainSceneLoads](bool, std::function<void()>, int32_t) { ++mainSceneLoads; });
    bool listening = false;
    bool bossLow = false;
    platform::engine::SceneObject* lobby = nullptr;
    // Allows 6000 frames, 120 seconds at 50 a second, and stops as soon as the lobby button is
    // showing.
    for (int frame = 0; frame < 6000 && game.Errors().empty() && lobby == nullptr; ++frame) {
        game.Frame();
        AutoPlayOnceTheBattleStarts(game, listening);
        auto* world = game.Board() ? game.Board()->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) : nullptr;
        platform::engine::SceneObject* field = platform::ui::FindByPath(game.Scene(), kHealthFieldPath);
        // The field, the world and the boss may appear in different frames, so all three are
        // awaited. The flag keeps this to one submit; repeating it would set the boss back to 1%
        // on every frame and undo the damage dealt.
        if (!bossLow && field != nullptr && world != nullptr && world->TagManager().GetEntity(battle::BattleUtils::BOSS_TAG)) {
            bossLow = true;
            field->GetComponent<platform::ui::InputField>()->SetValue("1");
            field->GetComponent<platform::ui::InputField>()->Submit();
        }
        platform::engine::SceneObject* found = platform::ui::FindByPath(game.Scene(), kWinLobbyPath);
        // The popup's objects may be in the scene while hidden, so being found does not yet mean
        // the raid was won.
        if (found != nullptr && found->ActiveInHierarchy()) lobby = found;
    }
    ASSERT_TRUE(game.Errors().empty()) << game.Errors().front();
    ASSERT_NE(lobby, nullptr) << "the win popup was not shown\n" << log.Text();
    // The click calls the button directly, and the count is read right after it, so the request
    // must go out within this call, exactly once.
    lobby->GetComponent<platform::ui::Button>()->OnUiClick();
    EXPECT_EQ(mainSceneLoads, 1);
}
#endif

}  // namespace GAME_FILE_LOCAL
