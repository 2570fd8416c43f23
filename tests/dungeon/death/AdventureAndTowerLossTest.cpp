/*
 * Runs the lose logics of the adventure, the bloody tower and the raid boss against recording
 * services, and checks which steps they take and in what order. Doubles and signal listeners
 * append short texts to the one call log of the rig, so the order across different services can be
 * compared as a plain list. Metric events are kept in a list of their own. LossRig sets up the
 * hero, the tables and the bindings; a test then adjusts switches or bindings before it runs a
 * logic, because the logic gets its services from the binder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/death/OnAdventureLoseLogic.h"
#include "dungeon/death/OnBloodyTowerLoseLogic.h"
#include "dungeon/death/OnRaidBossLoseLogic.h"
#include "dungeon/hell/HellModeLoss.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/RaidBattleResultsPort.h"
#include "dungeon/ports/RaidSessionPort.h"
#include "dungeon/ports/LossPenalties.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/dungeon/RaidServiceDoubles.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/platform/GameLayers.h"
#include "support/dungeon/WinBookingRig.h"
#include "support/skills/FighterEntityWorld.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using Keys = dungeon::DungeonService::Keys;
using Reason = battle::DungeonLoseReason;
using dungeon_test::CallLog;

// Writes down the penalty call; the queries answer with fixed values and leave no trace in the
// log. It holds the log by reference, so the log has to outlive it.
class RecordingHellModeLoss final : public dungeon::HellModeLoss {
public:
    explicit RecordingHellModeLoss(CallLog& calls) : calls(calls) {}
    void OnDungeonLose(int32_t dungeonId) override { calls.push_back("hell " + std::to_string(dungeonId)); }
    bool IsHellModeEnableWithId(int32_t) override { return true; }
    int32_t GetDeathLocationsCount() const override { return 0; }
    bool IsJustRemoveOldestLocation() const override { return false; }
    CallLog& calls;
};

// Notes the node and the whole-number x it is given. The hero passed along is not looked at, so
// the tests here say nothing about the corpse's contents.
class RecordingCorpses final : public dungeon::CorpseRecognition {
public:
    explicit RecordingCorpses(CallLog& calls) : calls(calls) {}
    void Recognize(const userdata::MainCharacterData&, int32_t nodeId, int32_t x) override {
        calls.push_back("corpse " + std::to_string(nodeId) + " at " + std::to_string(x));
    }
    CallLog& calls;
};

// Its entry in the shared log shows where the offer falls among the other steps of a loss.
class RecordingBundleOffer final : public dungeon::DungeonLoseBundleOffer {
public:
    explicit RecordingBundleOffer(CallLog& calls) : calls(calls) {}
    void LoseOnDungeon(int32_t dungeonId) override { calls.push_back("bundle " + std::to_string(dungeonId)); }
    CallLog& calls;
};

// The expected texts spell this node out as 7, so they have to change together with the constant.
constexpr int32_t kNode = run_test::RunRecordTables::kTenKillDungeon;

// A lost run of node 7 over the win bookings' services: the hero stands at
// the x given, last hit by monster "7_1", with two losses recorded before
// the node's first clear; the corpse table sends at the rate given; the
// hell penalty, the bundle offer and the corpse upload are bound unless
// told; the lose popup is heard as "lose popup <reason> <video>".
class LossRig : public dungeon_test::WinBookingRig {
public:
    // The base is built first and supplies the binder, tables, board and call log used below. The
    // constructor ends by placing a hero, so a rig is ready to lose as soon as it exists.
    explicit LossRig(double corpseSendRate = 1.0, bool lossPartsBound = true) : WinBookingRig(kNode) {
        // The row holds nothing but the send rate, under the same spelling, coprseSendRate, as in
        // the upload tests.
        tables.configs->MapConfig<config::CorpseConfig>(
            R"({"info": {"1": {"coprseSendRate": )" + std::to_string(corpseSendRate) + "}}}");
        auto worldMap = std::make_unique<userdata::WorldMapData>();
        userdata::NodeProgress progress;
        progress.nodeId = kNode;
        // Comes back as "try 2" in the adventure's loss event.
        progress.loseBeforeClear = 2;
        worldMap->nodeDict.Set(std::to_string(kNode), progress);
        tables.hero.SetWorldMapData(std::move(worldMap));
        // When false, the three services are left out of the binder altogether, which is how the
        // tests show that a loss gets by without them.
        if (lossPartsBound) {
            binder.Bind<dungeon::HellModeLoss>().ToValue(std::make_shared<RecordingHellModeLoss>(calls));
            binder.Bind<dungeon::CorpseRecognition>().ToValue(std::make_shared<RecordingCorpses>(calls));
            binder.Bind<dungeon::DungeonLoseBundleOffer>().ToValue(std::make_shared<RecordingBundleOffer>(calls));
        }
        // A reason other than OutOfTime is written as death, so the text tells apart just the two
        // reasons used here.
        auto popup = std::make_shared<dungeon::ShowDungeonLosePopupSignal>();
        popup->AddListener([this](dungeon::ShowDungeonLosePopupParameters parameters) {
            calls.push_back(std::string("lose popup ") +
                            (parameters.Reason == Reason::OutOfTime ? "out of time" : "death") +
                            (parameters.enableVideo ? " video" : " no video"));
        });
        binder.Bind<dungeon::ShowDungeonLosePopupSignal>().ToValue(popup);
        PlaceHero(12.7f);
    }

    // May be called again: a second call creates another hero and points the board at it, while
    // the first one stays in the world unused. The position goes to the scene object and to the
    // mediator component alike, so the two agree.
    void PlaceHero(float x) {
        test_support::LoadGameLayers();
        auto& model = scene.CreateObject("Hero");
        model.GetTransform().SetPosition({x, 0.0f, 0.0f});
        hero = &world.CreateEntity();
        hero->AddComponent(battle::CharacterMediatorComponent({x, 0.0f, 0.0f}, model, "NormalEntity"));
        config::EntityAbilities stats;
        stats.HP = 100;
        hero->AddComponent(battle::HealthComponent(heroRows, stats, nullptr));
        // The tower's loss event is expected to name this attacker.
        hero->GetComponent<battle::HealthComponent>()->LastAttacker = "7_1";
        // The board holds a bare pointer; the entity itself belongs to the world.
        board->SetEntry<core::Entity*>(Keys::MAIN_CHARACTER, hero);
    }

    // The logic lives for this one call, so whatever it does later must not lean on the object.
    void LoseAdventure(Reason reason) {
        dungeon::OnAdventureLoseLogic(binder, tables.hero).OnExcute(*metric, *tables.configs, reason);
    }
    void LoseTower(Reason reason) {
        // The floor number is what ends the tower's war line, "war BloodyTower NORMAL 3".
        config::BloodyTowerFloorInfo floor;
        floor.floor = 3;
        dungeon::OnBloodyTowerLoseLogic(floor, binder).OnExcute(*metric, *tables.configs, reason);
    }
    // Looks for an exact text anywhere in the log and says nothing about its order.
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    // Order matters here: the scene is built on the registry and the physics on the scene. The
    // hero's rows stand before the world, so they outlast the entity whose health component was
    // given them.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    skills::testing::BeatableFighterRows heroRows;
    core::EntityWorld world;
    core::Entity* hero = nullptr;
};

// Both reasons must book the same steps in the same order and differ only in the word shown by the
// popup, which comes last.
TEST(OnAdventureLoseLogicTest, ALossBooksItsStepsInOrderAndOpensThePopupWithTheVideoOffer) {
    for (const Reason reason : {Reason::MainCharacterDeath, Reason::OutOfTime}) {
        SCOPED_TRACE(static_cast<int>(reason));
        LossRig rig;
        // These two switches add the quest lines and the adventure loss event. The later test
        // without them expects neither.
        rig.events->questEventOn = true;
        rig.metric->trackingLossInDungeon = true;
        rig.LoseAdventure(reason);
        const std::string popup =
            std::string("lose popup ") + (reason == Reason::OutOfTime ? "out of time" : "death") + " video";
        // The hero stands at 12.7, and the corpse is reported at 12 because the fraction is cut
        // off.
        EXPECT_EQ(rig.calls, (CallLog{"hell 7", "bundle 7", "lose 7", "corpse 7 at 12", "quest 4 1", "quest 0 0",
                                      "war Adventure NORMAL 0", popup}));
        ASSERT_EQ(rig.metric->events.size(), 2u);
        EXPECT_EQ(rig.metric->events[0], "adventure loss '' try 2");
        // rfind with position 0 is a prefix test: the event has to begin with this text, and the
        // rest of it is left open.
        EXPECT_EQ(rig.metric->events[1].rfind("end match 0 lost", 0), 0u) << rig.metric->events[1];
        EXPECT_TRUE(rig.playState->hasLoseInDungeon);
    }
}

// A corpse needs a passing rate, a hero on the board and a bound upload service, and the cases
// take these away one at a time. The x is cut toward zero: -3.6 becomes -3, where rounding down
// would give -4.
TEST(OnAdventureLoseLogicTest, TheCorpseIsLeftByTheSendRateWhereTheHeroFellAndOnlyWhenItCanBeUploaded) {
    struct Case {
        const char* name;
        double rate;
        std::optional<float> heroX;  // none: no hero on the board
        bool lossPartsBound;
        std::optional<std::string> corpse;
    };
    const std::vector<Case> cases{
        {"rate 1", 1.0, 12.7f, true, "corpse 7 at 12"},
        {"rate 1, left of the origin: toward zero", 1.0, -3.6f, true, "corpse 7 at -3"},
        {"rate 0", 0.0, 12.7f, true, std::nullopt},
        {"no hero", 1.0, std::nullopt, true, std::nullopt},
        {"no upload bound", 1.0, 12.7f, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LossRig rig(c.rate, c.lossPartsBound);
        if (c.heroX) {
            // Replaces the hero that the constructor already placed at 12.7.
            rig.PlaceHero(*c.heroX);
        } else {
            // The rig has placed a hero by now, so its entry has to be cleared to get a board
            // without one.
            rig.board->SetEntry<core::Entity*>(Keys::MAIN_CHARACTER, nullptr);
        }
        rig.LoseAdventure(Reason::MainCharacterDeath);
        // Matches any corpse line whatever its place, so a corpse left at a wrong x is noticed in
        // the cases that expect none. The exact text is checked afterwards.
        const bool corpseLeft =
            std::any_of(rig.calls.begin(), rig.calls.end(), [](const std::string& call) { return call.rfind("corpse", 0) == 0; });
        EXPECT_EQ(corpseLeft, c.corpse.has_value());
        if (c.corpse) {
            EXPECT_TRUE(rig.Called(*c.corpse));
        }
        EXPECT_TRUE(rig.Called("lose popup death video")) << "the loss goes on without a corpse";
    }
}

// With rate 0, three services unbound and the switches off, what remains is the recorded loss, the
// war line and the popup, still in that order.
TEST(OnAdventureLoseLogicTest, WithoutTheHellPenaltyOrTheOfferBoundAndNoTrackingTheLossStillEndsInThePopup) {
    LossRig rig(0.0, false);
    rig.LoseAdventure(Reason::MainCharacterDeath);
    EXPECT_EQ(rig.calls, (CallLog{"lose 7", "war Adventure NORMAL 0", "lose popup death video"}));
    ASSERT_EQ(rig.metric->events.size(), 1u) << "only the end of the match";
}

// Hell penalty, bundle offer and corpse upload are all bound with a send rate of 1, so their
// absence from the log is the tower's own doing. Unlike in the adventure, the popup opens before
// the other steps.
TEST(OnBloodyTowerLoseLogicTest, ATowerLossTakesNothingAndOpensThePopupWithoutTheVideoOffer) {
    for (const Reason reason : {Reason::MainCharacterDeath, Reason::OutOfTime}) {
        SCOPED_TRACE(static_cast<int>(reason));
        LossRig rig;
        rig.events->questEventOn = true;
        rig.metric->trackingLossInDungeon = true;
        rig.LoseTower(reason);
        const std::string popup =
            std::string("lose popup ") + (reason == Reason::OutOfTime ? "out of time" : "death") + " no video";
        EXPECT_EQ(rig.calls, (CallLog{popup, "quest 7 1", "quest 0 0", "war BloodyTower NORMAL 3"}));
        ASSERT_EQ(rig.metric->events.size(), 2u);
        // The attacker is the one that PlaceHero set. The try count is 0 although the rig has two
        // losses on record for the node.
        EXPECT_EQ(rig.metric->events[0], "tower loss '7_1' try 0");
        EXPECT_EQ(rig.metric->events[1].rfind("end match 1 lost", 0), 0u) << rig.metric->events[1];
        // The adventure sets this flag on a loss, the tower leaves it alone.
        EXPECT_FALSE(rig.playState->hasLoseInDungeon);
    }
}

using dungeon_test::RecordingRaidSession;
using dungeon_test::WaitingRaidResults;

TEST(OnRaidBossLoseLogicTest, AReportedLossWaitsForTheRaidServiceBeforeThePopupAnUnreportedOneDoesNot) {
    using Case = dungeon_test::RaidReportCase;
    // The expected calls are split at the service's answer: the first list is what happens before
    // it, the second what it sets off. Where an answer is awaited, the popup moves to the second
    // list and the war line comes first; where none is, the popup opens ahead of the war line.
    const std::vector<Case> cases{
        {"offline, single-mode rewards off", false, std::nullopt,
         {"lose popup death no video", "war RaidBoss NORMAL 0"}, {}},
        {"reported, the service answers", true, dungeon_test::SuccessfulAnswer(4),
         {"local time NORMAL 0", "raid result lost", "war RaidBoss NORMAL 0"},
         {"raid progress rank 4", "lose popup death no video"}},
        {"reported, the service fails", true, dungeon_test::FailedAnswer(500),
         {"local time NORMAL 0", "raid result lost", "war RaidBoss NORMAL 0"},
         {"tooltip error 500", "lose popup death no video"}},
        {"reported from a test account, which the service takes nothing from", true, std::nullopt,
         {"local time NORMAL 0", "lose popup death no video", "war RaidBoss NORMAL 0"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LossRig rig;
        auto session = std::make_shared<RecordingRaidSession>(rig.calls);
        session->reported = c.reported;
        auto results = std::make_shared<WaitingRaidResults>(rig.calls);
        results->takesResults = c.takesResults;
        auto tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
        tooltip->AddListener([&rig](dungeon::ShowTooltipParameter shown) { rig.calls.push_back("tooltip " + shown.message); });
        // The raid services are bound before the logic is built, because the plain loss rig does
        // not bind them.
        rig.binder.Bind<dungeon::RaidSession>().ToValue(session);
        rig.binder.Bind<dungeon::RaidBattleResults>().ToValue(results);
        rig.binder.Bind<dungeon::ShowTooltipPopupSignal>().ToValue(tooltip);
        config::RaidBossConfig::Room room;
        room.difficulty = "NORMAL";

        // The logic is a temporary and is gone when this statement ends, while the answer is
        // delivered further down. The waiting callback therefore has to work without it.
        dungeon::OnRaidBossLoseLogic(room, rig.binder).OnExcute(*rig.metric, *rig.tables.configs, Reason::MainCharacterDeath);

        EXPECT_EQ(rig.calls, c.beforeAnswer);
        // A callback is held exactly in the cases that have an answer to give. This also makes
        // sure that the call below does not hit an empty function.
        ASSERT_EQ(static_cast<bool>(results->answer), c.answer.has_value());
        ASSERT_EQ(rig.metric->events.size(), 1u);
        EXPECT_EQ(rig.metric->events[0].rfind("end match 4 lost", 0), 0u) << rig.metric->events[0];
        // Without an answer the case is complete, since the popup already stood in the first list.
        if (!c.answer) continue;
        // Cleared so that the second comparison sees just the calls made by the answer.
        rig.calls.clear();
        // A service answers once and lets go of the callback, as the real one does.
        std::exchange(results->answer, {})(*c.answer);
        EXPECT_EQ(rig.calls, c.afterAnswer);
    }
}

}  // namespace GAME_FILE_LOCAL
