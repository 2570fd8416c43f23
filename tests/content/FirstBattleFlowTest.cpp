#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/camera/CameraComponent.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/damage/HealthComponent.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "features/tutorial/BaseTutorialGroup.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialSignals.h"
#include "features/tutorial/TutorialTools.h"
#include "features/tutorial/groups/TutorialGroups.h"
#include "features/worldmap/WorldMapAdventureMode.h"
#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "support/app/NodeOneBattle.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using battle::ActionType;

// Takes each stage as the player does at once: a line tapped through, a
// pointer's control used.
class TappingContainer final : public features::TutorialStageScreen {
public:
    void Show(features::TutorialStage& stage) override {
        shown.push_back(&stage);
        stage.OnComplete();
    }
    void Hide(const features::TutorialStage&) override {}
    void Hide() override {}

    std::vector<const features::TutorialStage*> shown;
};

// The hero's player: runs at the nearest enemy and attacks it, runs right
// when there is none.
class SimplePlayer {
public:
    void Play(dungeon::DungeonService& board, int frame) {
        using Keys = battle::DungeonBlackBoardName;
        auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
        auto* world = board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
        auto* input = world ? world->SystemManager().GetSystem<battle::UniversalInputSystem>() : nullptr;
        const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
        if (input == nullptr || mediator == nullptr) return;
        const float x = mediator->GetSceneObject()->GetTransform().Position().x;
        float nearest = 1e9f;
        for (core::Entity* enemy : world->GroupManager().GetEntities(battle::BattleUtils::ENEMY_GROUP)) {
            const auto* body = enemy->GetComponent<battle::CharacterMediatorComponent>();
            const auto* health = enemy->GetComponent<battle::HealthComponent>();
            if (!battle::BattleUtils::IsValidEntity(enemy) || body == nullptr || health == nullptr ||
                health->CurHealth() <= 0.0f)
                continue;
            const float ex = body->GetSceneObject()->GetTransform().Position().x;
            if (std::abs(ex - x) < std::abs(nearest - x)) nearest = ex;
        }
        const int id = hero->Id();
        if (nearest < 1e8f && std::abs(nearest - x) < 2.0f) {
            input->PlayerCallBack(ActionType::JOYSTICK_END, battle::JoyStickMoveEndParameter(id));
            input->PlayerCallBack(frame % 2 == 0 ? ActionType::ATTACK : ActionType::ATTACK_RELEASE,
                                  battle::EmptyParameter(id));
            return;
        }
        // A held attack keeps the hero swinging where it stands.
        input->PlayerCallBack(ActionType::ATTACK_RELEASE, battle::EmptyParameter(id));
        const float toward = nearest < 1e8f ? (nearest > x ? 1.0f : -1.0f) : 1.0f;
        input->PlayerCallBack(ActionType::JOYSTICK_MOVE, battle::JoyStickMoveParameter(id, {toward, 0.0f}));
    }
};

// The last row: the way out to the hub.
constexpr int kExitRow = 47;
// Row 29 ends the dash lesson, row 32 is the skill lesson's pointer.
constexpr int kDashDoneRow = 29;
constexpr int kSkillPointerRow = 32;
// The skill lesson's furthest spawn in stage 2.
constexpr float kSkillWaveFarX = 62.0f;

// The battle camera's right edge limit, or 0 when there is none.
float CameraRightLimit(dungeon::DungeonService& board) {
    auto* camera = board.GetEntry<core::Entity*>(battle::DungeonBlackBoardName::ENTITY_CAMERA);
    auto* component = camera ? camera->GetComponent<battle::CameraComponent>() : nullptr;
    const auto* limits = component ? component->Camera2DNumericBoundaries() : nullptr;
    return limits ? limits->rightBoundary : 0.0f;
}

// The first battle's script on the shipped tutorial dungeon, headless, its
// stages taken as the player takes them and the hero played by a simple
// player: the opening, the movement, attack and jump lessons run in the
// real battle, then the dash line, the skills and the boss, out to the hub.
// Among them the stage-1 clear, which the dungeon raises within the three
// frames of row 18.
TEST(FirstBattleFlowTest, TheScriptPlaysTheTutorialDungeonToTheHub) {
    app_test::NodeOneBattle battle;
    const config::Dungeon* tutorial = battle.Configs().GetConfig<config::DungeonConfig>()->GetTutorialDungeon();
    ASSERT_NE(tutorial, nullptr);
    dynamic_cast<app::GameStaticData&>(*battle.Application().Get<dungeon::GameStaticData>())
        .SetCurrentAdventureDungeon(tutorial->id);
    const auto manager = core::Service::Get<features::TutorialManager>();
    ASSERT_NE(manager, nullptr);
    // The group as the game's registry makes it, reading the battle through
    // the sources set on the manager after it was made.
    features::TutorialGroupRegistry classes{"tutorial groups"};
    features::RegisterFirstBattleGroupClass(classes, *manager);
    auto owned = classes.Create(features::TutorialManager::GetGroupClassName(0), "First Dungeon", battle.Hero());
    const auto& group = dynamic_cast<const features::BaseTutorialGroup&>(*owned);
    manager->SetFirstBattleSources({[&battle]() -> platform::inject::InjectionBinder* {
                                        return battle.Context() ? &battle.Context()->Injection() : nullptr;
                                    },
                                    {},
                                    {}});
    manager->AddTutorialGroup(std::move(owned));
    manager->LoadTutorialProgress({});
    manager->SetEnable(true);
    TappingContainer container;
    features::TutorialTools::AttachContainer([&container] { return &container; });
    std::vector<std::pair<int32_t, bool>> completed;
    // Where the group's completion goes, as the game's start-up sets it.
    const auto signals = std::make_shared<core::SignalManager>(battle.Application());
    core::Service::Set(signals);
    signals->Get<features::CompleteTutorialSignal>()->AddListener(
        [&completed](int32_t id, bool reward) { completed.emplace_back(id, reward); });
    int mainSceneLoads = 0;
    battle.Application().Get<dungeon::CheckAndLoadMainSceneSignal>()->AddListener(
        [&mainSceneLoads](bool, std::function<void()>, int32_t) { ++mainSceneLoads; });

    const std::shared_ptr<userdata::MainCharacterData> hero(&battle.Hero(), [](userdata::MainCharacterData*) {});
    battle.Start(app::MakeWorldMapAdventureMode(battle.Application(), *tutorial, hero));
    SimplePlayer player;
    int lastRow = 0;
    // How far right the camera may look while the skill lesson is fought.
    float skillLessonCameraRight = 0.0f;
    for (int frame = 0; frame < 6000 && mainSceneLoads == 0 && battle.Errors().empty(); ++frame) {
        battle.Frame();
        if (dungeon::DungeonService* board = battle.Board()) player.Play(*board, frame);
        const auto& stages = group.TotalStages();
        if (dungeon::DungeonService* board = battle.Board();
            board && stages[kDashDoneRow - 1]->IsComplete && !stages[kSkillPointerRow - 1]->IsComplete)
            skillLessonCameraRight = std::max(skillLessonCameraRight, CameraRightLimit(*board));
        for (std::size_t i = 0; i < stages.size(); ++i)
            if (stages[i]->IsComplete && static_cast<int>(i) + 1 > lastRow) lastRow = static_cast<int>(i) + 1;
    }
    features::TutorialTools::AttachContainer({});
    manager->SetFirstBattleSources({});
    core::Service::Unset<features::TutorialManager>();
    core::Service::Unset<core::SignalManager>();
    EXPECT_TRUE(battle.Errors().empty());
    EXPECT_EQ(lastRow, kExitRow);
    // The dash lesson's sweep opens the view onto the skill lesson's wave,
    // or the hero fights it off the screen.
    EXPECT_GT(skillLessonCameraRight, kSkillWaveFarX);
    EXPECT_EQ(completed, (std::vector<std::pair<int32_t, bool>>{{0, true}}));
    EXPECT_EQ(mainSceneLoads, 1);
}

}  // namespace GAME_FILE_LOCAL
