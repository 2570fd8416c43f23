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
#include "battle/DungeonLoseReason.h"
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
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Json.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/status/Modifier.h"
#include "skills/engine/status/ModifierType.h"
#include "support/app/NodePopupEntry.h"
#include "support/config/ContentCopy.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;
using Reason = battle::DungeonLoseReason;

dungeon::DungeonContext* BattleContext(platform::engine::Scene& scene) {
    platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    auto* view = root != nullptr ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
    return view != nullptr ? view->GetContext() : nullptr;
}

// What the battle of the node being played shows each frame.
struct Battle {
    explicit Battle(platform::inject::InjectionBinder& binder) : binder(binder) {
        const auto mode = binder.TryGet<dungeon::IBattleModeLogic>();
        node = mode ? mode->CurrentlyEnterDungeonId() : 0;
        board = binder.TryGet<dungeon::DungeonService>();
        world = board ? board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) : nullptr;
        hero = board ? board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
        dungeon = board ? board->GetEntry<dungeon::Dungeon*>(Keys::DUNGEON_MONITOR) : nullptr;
    }
    bool Running() const { return world && hero && dungeon && dungeon->IsStarted(); }
    battle::HealthComponent* Health() const { return hero->GetComponent<battle::HealthComponent>(); }
    void KillHero() const { Health()->ChangeToDeath(battle::DeathReason::InstantKill); }
    void KillMonsters() const {
        for (core::Entity* entity : world->EntityManager().ActiveEntities()) {
            if (!battle::BattleUtils::IsValidEntity(entity) || entity->Group() != battle::BattleUtils::ENEMY_GROUP) continue;
            if (auto* health = entity->GetComponent<battle::HealthComponent>(); health && health->IsAlive())
                health->ChangeToDeath(battle::DeathReason::InstantKill);
        }
    }
    // The seconds left of the hero's immunity; none without one.
    std::optional<float> ImmunityLeft() const {
        auto* skills = hero->GetComponent<skills::SkillComponent>();
        if (skills == nullptr || !skills->Character().HasOngoingModifierOfType(skills::ModifierType::Immune))
            return std::nullopt;
        return skills->Character().FindOngoingModifierOfType(skills::ModifierType::Immune).TimeRemaining();
    }

    platform::inject::InjectionBinder& binder;
    int32_t node = 0;
    std::shared_ptr<dungeon::DungeonService> board;
    core::EntityWorld* world = nullptr;
    core::Entity* hero = nullptr;
    dungeon::Dungeon* dungeon = nullptr;
};

// Runs the game headless and fast on the content for `frames` frames, with
// `afterFrame` called with the battle's binder while a battle is there; the
// lose popups asked for are counted by reason and the resurrection offers.
class LossWatch {
public:
    int Run(const std::filesystem::path& content, int frames) {
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        // Straight into node 1, past the hub and the world map.
        options.node = 1;
        options.dataDir = (data.Path() / "save").string();
        options.frames = frames;
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, content, out, [this](platform::engine::Scene& scene) {
            dungeon::DungeonContext* context = BattleContext(scene);
            if (context == nullptr) return;
            platform::inject::InjectionBinder& binder = context->Injection();
            // A battle's signals, not its binder's address, tell it from the
            // last: the next battle's binder may be made in the same memory.
            const auto losePopups = binder.Get<dungeon::ShowDungeonLosePopupSignal>();
            if (listenedTo.lock() != losePopups) {
                listenedTo = losePopups;
                binder.Get<dungeon::ShowdDungeonResurrectionPopupSignal>()->AddListener([this] { ++offers; });
                losePopups->AddListener(
                    [this](dungeon::ShowDungeonLosePopupParameters parameters) {
                        ++(parameters.Reason == Reason::OutOfTime ? timeOutPopups : deathPopups);
                        videoOffered = parameters.enableVideo;
                    });
            }
            afterFrame(binder);
        });
        err = testing::internal::GetCapturedStderr();
        return status;
    }

    test_support::TempFolder data;
    std::function<void(platform::inject::InjectionBinder&)> afterFrame;
    std::weak_ptr<dungeon::ShowDungeonLosePopupSignal> listenedTo;
    std::ostringstream out;
    std::string err;
    int offers = 0;
    int deathPopups = 0;
    int timeOutPopups = 0;
    bool videoOffered = false;
};

// Node 1: the hero is struck down once the run is going, is offered the
// resurrection, pays for it (the popup's signal), stands again with full
// health and its immunity, and falls a second time: no offer then, the
// lose popup of a death with its video offer.
TEST(DeathAndLossInTheRunningGameTest, TheFirstDeathIsOfferedAResurrectionTheSecondEndsInTheYouDiedPopup) {
    LossWatch watch;
    enum class Step { Fighting, Dead, Resurrected, DeadAgain } step = Step::Fighting;
    int framesSinceResurrection = 0;
    float healthAfter = 0.0f, maxHealth = -1.0f;
    std::optional<float> immunityLeft;
    bool dungeonTickingAfter = false;
    std::string afterSecondDeath;
    watch.afterFrame = [&](platform::inject::InjectionBinder& binder) {
        const Battle battle(binder);
        if (!battle.Running()) return;
        switch (step) {
            case Step::Fighting:
                battle.KillHero();
                step = Step::Dead;
                return;
            case Step::Dead:
                if (watch.offers == 0) return;
                binder.Get<dungeon::MainCharacterResurrectionSuccessSignal>()->Dispatch();
                step = Step::Resurrected;
                return;
            case Step::Resurrected:
                if (++framesSinceResurrection == 1) immunityLeft = battle.ImmunityLeft();
                if (framesSinceResurrection < 25) return;
                healthAfter = battle.Health()->CurHealth();
                maxHealth = battle.Health()->MaxHealth();
                dungeonTickingAfter = battle.dungeon->Result() == dungeon::DungeonResult::Undefined;
                battle.KillHero();
                step = Step::DeadAgain;
                return;
            case Step::DeadAgain:
                afterSecondDeath = "health " + std::to_string(battle.Health()->CurHealth()) + " result " +
                                   std::to_string(static_cast<int>(battle.dungeon->Result()));
                return;
        }
    };
    ASSERT_EQ(watch.Run(std::filesystem::path(GAME_SOURCE_DIR) / "data", 1500), 0) << watch.out.str() << watch.err;
    ASSERT_EQ(step, Step::DeadAgain) << watch.err;
    EXPECT_EQ(watch.offers, 1) << "one resurrection per run";
    EXPECT_FLOAT_EQ(healthAfter, maxHealth);
    EXPECT_GT(maxHealth, 0.0f);
    ASSERT_TRUE(immunityLeft.has_value()) << "the resurrected hero is immune";
    EXPECT_GT(*immunityLeft, 3.25f) << "for the Spawn clip and 3.25 s";
    EXPECT_TRUE(dungeonTickingAfter) << "the failed stage went on";
    EXPECT_EQ(watch.deathPopups, 1) << afterSecondDeath;
    EXPECT_EQ(watch.timeOutPopups, 0);
    EXPECT_TRUE(watch.videoOffered) << "an adventure loss offers the video";
}

// Node 5's last stage runs out of time while the hero lives: a copy of the
// game's content with that countdown cut to 3 s, node 5 entered from node 1
// through its node popup, the hero walking right through its first two
// stages while their monsters are put to death.
TEST(DeathAndLossInTheRunningGameTest, NodeFivesCountdownRunningOutEndsInTheMissionFailedPopup) {
    test_support::ContentCopy content;
    content.EditJson("config/DungeonConfig.json", [](platform::json::Json& dungeons) {
        platform::json::Json& conditions = dungeons["stages"]["53"]["losingConditions"];
        ASSERT_EQ(conditions[1], "CountdownTimer_120");
        conditions[1] = "CountdownTimer_3";
    });
    LossWatch watch;
    bool nodeFiveAsked = false;
    int32_t lastStage = 0;
    watch.afterFrame = [&](platform::inject::InjectionBinder& binder) {
        const Battle battle(binder);
        if (!battle.Running()) return;
        if (battle.node != 5) {
            if (!nodeFiveAsked) {
                EXPECT_TRUE(app_test::PlayNodeFromItsPopup(*binder.Parent(), 5));
            }
            nodeFiveAsked = true;
            return;
        }
        lastStage = battle.dungeon->CurrentStageOrder();
        if (lastStage >= 3) return;
        battle.KillMonsters();
        if (auto* input = battle.world->SystemManager().GetSystem<battle::UniversalInputSystem>())
            input->CallBack(battle::ActionType::JOYSTICK_MOVE, battle::JoyStickMoveParameter(battle.hero->Id(), {1.0f, 0.0f}));
    };
    ASSERT_EQ(watch.Run(content.WholeFolder(), 4000), 0) << watch.out.str() << watch.err;
    ASSERT_TRUE(nodeFiveAsked) << watch.err;
    EXPECT_EQ(lastStage, 3) << watch.err;
    EXPECT_EQ(watch.timeOutPopups, 1) << watch.err;
    EXPECT_EQ(watch.deathPopups, 0) << "the hero lived through the stage";
    EXPECT_EQ(watch.offers, 0) << "a time-out offers no resurrection";
}

// Node 1 lost headless with nobody playing (the hero left standing, so the
// monsters win): the declining player gives up at the offer and leaves
// through the lose popup, whose node popup it closes for the world map, and
// goes back from the world map to the hub; the run ends there cleanly.
TEST(DeathAndLossInTheRunningGameTest, ALostNodeLeadsThroughTheWorldMapBackToTheHub) {
    test_support::TempFolder data;
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    options.node = 1;
    options.autoPlay = false;
    options.dataDir = (data.Path() / "save").string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << out.str() << err;
    const std::string text = out.str();
    EXPECT_NE(text.find("Result: lost: the hero fell\n"), std::string::npos) << text;
    std::size_t at = 0;
    for (const char* screen : {"Screen: Lose popup\n", "Screen: Node info\n", "Screen: World map\n", "Screen: Hub\n"}) {
        at = text.find(screen, at);
        ASSERT_NE(at, std::string::npos) << screen << "\n" << text;
    }
    EXPECT_NE(err.find("The player taps the world map's back button"), std::string::npos) << err;
    EXPECT_NE(text.find("The player is back at the main scene's hub\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Account saved\n"), std::string::npos) << text;
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
}

}  // namespace GAME_FILE_LOCAL
