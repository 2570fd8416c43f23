/*
 * Tests the scene that plays when a memory shard drops, from the rules for its flight to the popup
 * at its end. The command turns the HUD camera off, holds back the win, preloads the popup and
 * queues five loads. Once they are answered the shard flies, the popup is shown, and closing it
 * releases the win. DropScene provides the battle, run record and recording popup, and the tests
 * steer the course by answering, failing or withholding loads and by stepping the battle. The last
 * test covers the trackers that supply death positions.
 */
#include "dungeon/memoryshard/ShowDropMemoryShardEffectCmd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/camera/CameraComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/effects/EaseMove.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/stats/EntityAbilities.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/memoryshard/PositionTrackingCommands.h"
#include "dungeon/ports/MemoryShardBattleScreensPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/RunCommandDoubles.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/skills/ShippedSkillRecords.h"

namespace GAME_FILE_LOCAL {

using dungeon::ShowDropMemoryShardEffectCmd;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// The offset counts by its size and not its sign. A hero at 0.7 sends the shard left, 10 - 3 = 7;
// heroes at 0.55 and below send it right, 10 + 3 = 13. The height is 4 + 2 = 6 in both directions.
// The depth is the offset's own, so the camera's -10 never enters the result.
TEST(MemoryShardDropRulesTest, TheShardHeadsAboveTheViewsCentreAwayFromTheHero) {
    struct Case {
        float heroViewportX;
        Vector3 offset;
        Vector3 expected;
    };
    const Vector3 centre{10.0f, 4.0f, -10.0f};
    const Case cases[] = {
        {0.7f, {3.0f, 2.0f, 0.0f}, {7.0f, 6.0f, 0.0f}},
        {0.55f, {3.0f, 2.0f, 0.0f}, {13.0f, 6.0f, 0.0f}},
        {0.2f, {3.0f, 2.0f, 0.0f}, {13.0f, 6.0f, 0.0f}},
        {0.7f, {-3.0f, -2.0f, 0.0f}, {7.0f, 6.0f, 0.0f}},
        {0.55f, {-3.0f, -2.0f, 0.0f}, {13.0f, 6.0f, 0.0f}},
        {0.3f, {1.0f, 1.0f, 2.5f}, {11.0f, 5.0f, 2.5f}},
    };
    for (const Case& c : cases) {
        const Vector3 at = ShowDropMemoryShardEffectCmd::Destination({c.heroViewportX, 0.5f, 0.0f}, centre, c.offset);
        EXPECT_EQ(at, c.expected) << "hero at " << c.heroViewportX << ", offset x " << c.offset.x;
    }
}

// Groups 2, 4 and 5 share one variant, while 1 and 3 have their own. A group without a variant
// gets null, and the caller has a message to log for it.
TEST(MemoryShardDropRulesTest, EachHeroGroupFliesWithItsOwnVariant) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    struct Case {
        int32_t groupId;
        const std::type_info& flight;
    };
    const Case cases[] = {{1, typeid(battle::EaseMove)},      {2, typeid(battle::EaseMoveChar2)},
                          {3, typeid(battle::EaseMoveChar3)}, {4, typeid(battle::EaseMoveChar2)},
                          {5, typeid(battle::EaseMoveChar2)}};
    for (const Case& c : cases) {
        SceneObject& shard = scene.CreateObject("Shard");
        const battle::EaseMove* flight = ShowDropMemoryShardEffectCmd::AddFlightOfGroup(shard, c.groupId);
        ASSERT_NE(flight, nullptr) << "group " << c.groupId;
        // Compares the type of the object itself, since the returned pointer is of the base type
        // for all variants.
        EXPECT_EQ(typeid(*flight), c.flight) << "group " << c.groupId;
    }
    SceneObject& shard = scene.CreateObject("Shard");
    EXPECT_EQ(ShowDropMemoryShardEffectCmd::AddFlightOfGroup(shard, 6), nullptr);
    EXPECT_EQ(ShowDropMemoryShardEffectCmd::NoFlightMessage(6), "EaseMove for character of group id '6' has not been configured");
}

// The new shard popup as the drop sees it: what it was asked, and the close.
class RecordingShardScreens final : public dungeon::MemoryShardBattleScreens {
public:
    // Records the kind of call and ignores the callback for the made object and the shard's info.
    void ShowCollectNewShardPopup(bool isPreload, std::function<void(SceneObject&)>, std::shared_ptr<const config::MemoryShardInfo>,
                                  std::function<void()> onFinish) override {
        calls.push_back(isPreload ? "preload" : "show");
        // Only the real showing hands over a close to keep, so `close` stays empty until the popup
        // is shown and can be tested for that.
        if (!isPreload) close = std::move(onFinish);
    }
    std::vector<std::string> calls;
    std::function<void()> close;
};

std::shared_ptr<const config::EntityAbilities> Sturdy() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000;
    return abilities;
}

// The hero in the battle's systems, the run's record, the HUD's camera, and
// the drop's five assets in the store, answered when the test says.
struct DropScene {
    // The HUD camera is made under this name before the command runs, because the command has to
    // switch it off. An asset without shipped text is left out of the store.
    DropScene() {
        hudCamera = &battle.scene.CreateObject("UI_Camera1");
        for (const std::string& path : Paths()) {
            const std::string text = skills::testing::ShippedTemplateText(path);
            if (!text.empty()) Store().Add(platform::engine::SceneTemplate::Parse(path, text).Value());
        }
    }

    // The four effects in the table's paths, and last the flight template, which has a fixed path
    // of its own.
    std::vector<std::string> Paths() {
        using skills::EffectPathIndex;
        return {battle.effectTable.GetEffectPath(EffectPathIndex::MemoryShardAppear),
                battle.effectTable.GetEffectPath(EffectPathIndex::MemoryShardPiece),
                battle.effectTable.GetEffectPath(EffectPathIndex::MemoryShardHit),
                battle.effectTable.GetEffectPath(EffectPathIndex::MemoryShardAnchor),
                ShowDropMemoryShardEffectCmd::kFlightTemplatePath};
    }
    test_support::QueuedAssetStore& Store() { return dynamic_cast<test_support::QueuedAssetStore&>(battle.resources.Assets()); }

    // Builds the command with the scene's services and executes it at once. The loads are then
    // queued but unanswered. Without screens the popup service is null.
    std::shared_ptr<ShowDropMemoryShardEffectCmd> Drop(bool withScreens = true) {
        auto command = std::make_shared<ShowDropMemoryShardEffectCmd>(ShowDropMemoryShardEffectCmd::Services{
            &battle.board, &battle.resources, &battle.effectTable, &battle.routines, &timeScale,
            dungeon::PopupServices{&battle.scene, &battle.resources, &binder}, nullptr, withScreens ? &screens : nullptr,
            kTimeoutTicks, {}});
        command->Execute(std::make_shared<const config::MemoryShardInfo>(config::MemoryShardInfo{1001, 3, "1_9_NORMAL", 20, {}}));
        return command;
    }
    void Run(float seconds) {
        // Turns seconds into battle steps. Adding a half rounds to the nearest count, so a
        // division that lands just under a whole number does not lose a step.
        for (int i = 0; i < static_cast<int>(seconds / battle::testing::BattleSystemsWorld::kStep + 0.5f); ++i) battle.Step();
    }
    // Until the flight has ended, within a bound.
    void RunUntilPopup() {
        // The preload is the first recorded call and the showing the second. The bound ends the
        // loop if the popup never comes, and the test's own checks then fail.
        for (int i = 0; i < 1000 && screens.calls.size() < 2; ++i) battle.Step();
    }
    // True while the run is told to hold back what follows the win; the drop sets it and must
    // clear it on each way out.
    bool Held() { return run.Get().IsDelayReEnableInputWhenWill(); }
    bool BattleCameraOn() { return battle.camera->GetComponent<battle::CameraComponent>()->camera->Enabled(); }

    // How long the command waits for its loads. The case whose loads never answer runs for one
    // second, which has to be longer than this.
    static constexpr int32_t kTimeoutTicks = 25;
    // Comes before the hero, the time scale and the run record, which are all built from parts of
    // it.
    battle::testing::BattleSystemsWorld battle{11};
    core::Entity& hero = battle.CreateHero(0.0f, Sturdy());
    platform::inject::InjectionBinder binder;
    SceneObject* hudCamera = nullptr;
    dungeon::TimeScaleRequests timeScale{battle.scaleGameTime};
    dungeon_test::RunModeDouble mode;
    dungeon_test::RunRecord run{battle.board, mode.hero};
    RecordingShardScreens screens;
};

// The whole course without a fault. It checks the state after each stage: HUD off and win held at
// the start, flight after the loads, popup after the flight, and everything released by the close.
TEST(MemoryShardDropTest, TheShardFliesFromTheLastDeathIntoThePopupAndItsCloseLetsTheWinGoOn) {
    DropScene scene;
    scene.run.Get().DeathPositionOfLastMonster({5.0f, 1.0f, 0.0f});
    const auto drop = scene.Drop();
    EXPECT_FALSE(scene.hudCamera->ActiveSelf());
    EXPECT_TRUE(scene.Held());
    EXPECT_EQ(scene.screens.calls, std::vector<std::string>{"preload"});
    // All five loads are asked for together and the flight template is the last of them.
    ASSERT_EQ(scene.Store().PendingCount(), 5u);
    EXPECT_EQ(scene.Store().PendingPath(4), ShowDropMemoryShardEffectCmd::kFlightTemplatePath);
    scene.Store().DeliverAll();
    scene.battle.Step();
    ASSERT_TRUE(drop->IsFlying());

    scene.RunUntilPopup();
    ASSERT_EQ(scene.screens.calls, (std::vector<std::string>{"preload", "show"}));
    EXPECT_TRUE(scene.Held());
    EXPECT_EQ(scene.timeScale.OpenCount(), 0u) << "the flight's slow motion has ended with it";
    EXPECT_TRUE(scene.BattleCameraOn());
    // 0.8 s is just past the 0.7 s after which the battle camera is switched off, so the camera is
    // still on before this line and off after it.
    scene.Run(0.8f);
    EXPECT_FALSE(scene.BattleCameraOn()) << "0.7 s after the flight the battle camera goes off";

    // The player's close brings the battle camera back, lets the win go on and finishes the
    // command.
    scene.screens.close();
    EXPECT_TRUE(scene.BattleCameraOn());
    EXPECT_FALSE(scene.Held());
    EXPECT_TRUE(drop->IsFinished());
}

// The close comes 0.2 s after the flight, before the switch at 0.7 s. The further second goes past
// that moment, so a switch still waiting in the routines would turn the camera off with nothing
// left to turn it on.
TEST(MemoryShardDropTest, APopupClosedBeforeTheCameraSwitchLeavesTheCameraOn) {
    DropScene scene;
    scene.Drop();
    scene.Store().DeliverAll();
    scene.RunUntilPopup();
    ASSERT_TRUE(scene.screens.close);
    scene.Run(0.2f);
    scene.screens.close();
    scene.Run(1.0f);
    EXPECT_TRUE(scene.BattleCameraOn());
    EXPECT_FALSE(scene.Held());
}

// Each case stops the scene in a different way, and the outcome must be the same: finished, win
// released, both cameras on, and the reason logged. Otherwise the run would stay stuck behind a
// scene that cannot play.
TEST(MemoryShardDropTest, EveryWayTheSceneCannotPlayReleasesTheWinAtOnce) {
    struct Case {
        const char* name;
        std::function<void(DropScene&, ShowDropMemoryShardEffectCmd&)> breakIt;
        const char* logged;
    };
    const Case cases[] = {
        {"a failed load", [](DropScene& s, ShowDropMemoryShardEffectCmd&) { s.Store().Fail(2, "broken"); },
         "The memory shard's scene ends early: The memory shard's hit effect could not be loaded: broken"},
        {"loads that never answer", [](DropScene& s, ShowDropMemoryShardEffectCmd&) { s.Run(1.0f); },
         "The memory shard's scene ends early: The memory shard's assets did not load within 25 ticks"},
        {"a flight template without its flight",
         [](DropScene& s, ShowDropMemoryShardEffectCmd& drop) {
             // The template is valid but empty. It is put into the flight slot by hand before the
             // queued loads are answered, so the fault shows when the flight is to begin and not
             // while loading.
             const auto empty = platform::engine::SceneTemplate::Parse("empty", R"({"name": "Empty"})").Value();
             drop.OnLoaded(ShowDropMemoryShardEffectCmd::Slot::Flight, empty);
             s.Store().DeliverAll();
         },
         "has no EaseMove"},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        // A new scene for each case, so the cameras and the held win start from the same state.
        DropScene scene;
        const auto drop = scene.Drop();
        c.breakIt(scene, *drop);
        scene.battle.Step();
        EXPECT_TRUE(drop->IsFinished()) << c.name;
        EXPECT_FALSE(scene.Held()) << c.name;
        EXPECT_TRUE(scene.BattleCameraOn()) << c.name;
        EXPECT_TRUE(scene.hudCamera->ActiveSelf()) << c.name;
        EXPECT_TRUE(log.HasError(c.logged)) << c.name;
        // What answers late changes nothing.
        scene.Store().DeliverAll();
        // Gives anything that was wrongly started by the late answers time to show. The single
        // "preload" proves that no popup followed.
        scene.Run(0.2f);
        EXPECT_EQ(scene.screens.calls, std::vector<std::string>{"preload"}) << c.name;
    }
}

// With no popup there is no close to wait for, so the command must finish by itself when the
// flight ends and still release the win.
TEST(MemoryShardDropTest, WithoutAPopupToShowTheFlightEndsTheSceneLogged) {
    test_support::LogCapture log;
    DropScene scene;
    const auto drop = scene.Drop(false);
    scene.Store().DeliverAll();
    for (int i = 0; i < 1000 && !drop->IsFinished(); ++i) scene.battle.Step();
    EXPECT_TRUE(drop->IsFinished());
    EXPECT_FALSE(scene.Held());
    EXPECT_TRUE(log.HasError("No new shard popup is bound"));
}

// No death position is recorded before the drop, so the flight has to start from a zero position
// and not fail.
TEST(MemoryShardDropTest, ARunWithoutAnEnemyDeathStartsTheShardAtTheOrigin) {
    DropScene scene;
    scene.Drop();
    scene.Store().DeliverAll();
    scene.battle.Step();
    // The shard is found by its root name in the battle's scene, as the command does not hand it
    // out.
    const SceneObject* shard = scene.battle.scene.FindRoot("MemoryShardPiece");
    ASSERT_NE(shard, nullptr);
    const auto* flight = shard->GetComponent<battle::EaseMove>();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->startPosition, (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(flight->tuning.endAtFrame, 80) << "the template's tuning";
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

// The first tracker answers for enemies only and the second only for fighters tagged as bosses;
// for others they give no position. The same goblin is asked before and after it is tagged, so the
// tag alone makes the difference.
TEST(MemoryShardDeathTrackersTest, EnemiesGiveTheLastDeathAndBossesTheBossDeath) {
    using dungeon::BossPositionTrackingCommand;
    using dungeon::LastDeadMonsterPositionTrackingCommand;
    battle::testing::BattleSystemsWorld battle{11};
    core::Entity& hero = battle.CreateHero(0.0f, Sturdy());
    core::Entity& goblin = battle.CreateGoblin(6.0f);
    // The expected position is that of the fighter's model in the scene, reached through its
    // mediator component.
    const auto modelAt = [](const core::Entity& fighter) {
        return fighter.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject()->GetTransform().Position();
    };
    EXPECT_EQ(LastDeadMonsterPositionTrackingCommand::EnemyDeathPosition(goblin), modelAt(goblin));
    EXPECT_EQ(LastDeadMonsterPositionTrackingCommand::EnemyDeathPosition(hero), std::nullopt);
    EXPECT_EQ(BossPositionTrackingCommand::BossDeathPosition(goblin), std::nullopt) << "not tagged a boss";
    goblin.SetTag(battle::BattleUtils::BOSS_TAG);
    EXPECT_EQ(BossPositionTrackingCommand::BossDeathPosition(goblin), modelAt(goblin));
}

}  // namespace GAME_FILE_LOCAL
