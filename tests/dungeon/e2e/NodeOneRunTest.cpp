#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"

namespace GAME_FILE_LOCAL {

// A minute and a half of game time at most.
constexpr int kFrameLimit = 4500;
// How near, in front of the hero, a monster is fought rather than walked to.
constexpr float kReach = 2.0f;

// Every event of the run with the battle frame it happened on.
struct RunRecord {
    std::vector<std::string> events;
    bool won = false;
    bool failed = false;
    int32_t spawns = 0;
    int32_t kills = 0;
    int32_t gatesOpened = 0;
    std::vector<int32_t> stagesEntered;
};

// The hero's controls as a player would work them: walk to the nearest live
// monster (right while there is none), and once it is in reach face it (a
// step towards it when it is behind) and hold attack (pressed and let go on
// alternate frames). Everything goes through the battle's input queue.
class ScriptedPlayer {
public:
    ScriptedPlayer(core::EntityWorld& world, battle::UniversalInputSystem& input, core::Entity& hero)
        : world(world), input(input), heroId(hero.Id()) {}

    void OnFrame(int32_t frame) {
        core::Entity* hero = world.GetEntity(heroId);
        if (!battle::BattleUtils::IsValidEntity(hero)) return;
        const std::optional<float> offset = NearestMonsterOffset(*hero);
        const float direction = offset && *offset < 0.0f ? -1.0f : 1.0f;
        if (offset && std::abs(*offset) < kReach) {
            if (facing != direction) {
                // One step towards a monster behind turns the hero round.
                input.CallBack(battle::ActionType::ATTACK_RELEASE, battle::EmptyParameter(heroId));
                input.CallBack(battle::ActionType::JOYSTICK_MOVE,
                               battle::JoyStickMoveParameter(heroId, {direction, 0.0f}));
                walking = facing = direction;
                return;
            }
            if (walking != 0.0f) input.CallBack(battle::ActionType::JOYSTICK_END, battle::EmptyParameter(heroId));
            walking = 0.0f;
            input.CallBack(frame % 2 == 0 ? battle::ActionType::ATTACK : battle::ActionType::ATTACK_RELEASE,
                           battle::EmptyParameter(heroId));
            return;
        }
        if (walking != direction) {
            input.CallBack(battle::ActionType::ATTACK_RELEASE, battle::EmptyParameter(heroId));
            input.CallBack(battle::ActionType::JOYSTICK_MOVE,
                           battle::JoyStickMoveParameter(heroId, {direction, 0.0f}));
        }
        walking = facing = direction;
    }

private:
    static platform::engine::Vector3 PositionOf(const core::Entity& entity) {
        const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
        return mediator ? mediator->Position() : platform::engine::Vector3{};
    }

    // How far the nearest live monster stands along x (negative: behind).
    std::optional<float> NearestMonsterOffset(const core::Entity& hero) const {
        const float heroX = PositionOf(hero).x;
        std::optional<float> nearest;
        for (core::Entity* entity : world.EntityManager().ActiveEntities()) {
            if (!battle::BattleUtils::IsValidEntity(entity) || entity->Group() != battle::BattleUtils::ENEMY_GROUP)
                continue;
            const auto* health = entity->GetComponent<battle::HealthComponent>();
            if (!health || !health->IsAlive()) continue;
            const float offset = PositionOf(*entity).x - heroX;
            if (!nearest || std::abs(offset) < std::abs(*nearest)) nearest = offset;
        }
        return nearest;
    }

    core::EntityWorld& world;
    battle::UniversalInputSystem& input;
    int32_t heroId;
    // The stick's x while walking; 0 while standing.
    float walking = 0.0f;
    // The way the hero was last walked; it starts facing right.
    float facing = 1.0f;
};

// Node 1 as the game plays it, with the scripted player from the run's
// start, recording what the battle reports until the win, a failure or the
// frame limit.
class NodeOneRun {
public:
    RunRecord Play() {
        battle.Start();
        while (battle.Frames() < kFrameLimit && !record.won && !record.failed) {
            battle.Frame();
            Attach();
        }
        return record;
    }

private:
    int32_t Frame() const {
        dungeon::BattleField* field = battle.Field();
        return field ? field->frame.GetCurrentFrame() : -1;
    }

    void Note(const std::string& event) { record.events.push_back(std::to_string(Frame()) + " " + event); }

    // Each part of the battle is listened to once it exists.
    void Attach() {
        dungeon::DungeonContext* context = battle.Context();
        if (!context) return;
        platform::inject::InjectionBinder& binder = context->Injection();
        if (!signalsHeard) {
            signalsHeard = true;
            binder.Get<battle::FinishSpawnMonsterSignal>()->AddListener([this](core::Entity* monster) {
                const auto* id = monster ? monster->GetComponent<battle::MonsterIdEntityComponent>() : nullptr;
                const auto* ticket = monster ? monster->GetComponent<battle::SpawnedMonsterTicketComponent>() : nullptr;
                Note("spawn " + (id ? id->ConfigId() : std::string("?")) + " ticket " +
                     std::to_string(ticket ? ticket->TicketId() : 0));
                ++record.spawns;
            });
            binder.Get<dungeon::OnEnterDungeonStageSignal>()->AddListener([this](int32_t stage) {
                Note("enter stage " + std::to_string(stage));
                record.stagesEntered.push_back(stage);
            });
            binder.Get<dungeon::OnDungeonStageClearSignal>()->AddListener(
                [this](int32_t stage) { Note("clear stage " + std::to_string(stage)); });
            binder.Get<dungeon::DungeonWinSignal>()->AddListener([this] {
                Note("win");
                record.won = true;
            });
            binder.Get<dungeon::DungeonFailedSignal>()->AddListener([this] {
                Note("failed");
                record.failed = true;
            });
            binder.Get<dungeon::OnDungeonStartSignal>()->AddListener([this] { started = true; });
        }
        dungeon::DungeonService* board = battle.Board();
        dungeon::BattleField* field = battle.Field();
        if (!board || !field || !field->entityWorld) return;
        core::EntityWorld& world = *field->entityWorld;
        if (!deathsHeard) {
            if (auto* damage = world.SystemManager().GetSystem<battle::DamageCalculationSystem>()) {
                deathsHeard = true;
                damage->ListenToEntityDeath([this](core::Entity& entity) {
                    if (entity.Group() != battle::BattleUtils::ENEMY_GROUP) {
                        Note("death of " + entity.Tag());
                        return;
                    }
                    const auto* ticket = entity.GetComponent<battle::SpawnedMonsterTicketComponent>();
                    Note("kill ticket " + std::to_string(ticket ? ticket->TicketId() : 0));
                    ++record.kills;
                });
            }
        }
        if (!gatesHeard) {
            if (auto* dungeon = board->GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR)) {
                gatesHeard = true;
                dungeon->ListenToGateCycle([this](int32_t gate, dungeon::GateCycle cycle) {
                    Note("gate " + std::to_string(gate) + " " + helpers::EnumToString(cycle));
                    if (cycle == dungeon::GateCycle::Opened) ++record.gatesOpened;
                });
            }
        }
        if (started && !player) {
            auto* input = world.SystemManager().GetSystem<battle::UniversalInputSystem>();
            auto* hero = board->GetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER);
            if (input && hero) {
                player = std::make_unique<ScriptedPlayer>(world, *input, *hero);
                input->ListenOnEnterFrame([this](int32_t frame) { player->OnFrame(frame); });
            }
        }
    }

    app_test::NodeOneBattle battle;
    RunRecord record;
    std::unique_ptr<ScriptedPlayer> player;
    bool signalsHeard = false;
    bool deathsHeard = false;
    bool gatesHeard = false;
    bool started = false;
};

std::string Joined(const std::vector<std::string>& events) {
    std::string text;
    for (const std::string& event : events) text += event + "\n";
    return text;
}

TEST(NodeOneRunTest, TheShippedNodeIsFoughtThroughBothStagesToTheWinOnTheSameFramesEachTime) {
    const RunRecord first = NodeOneRun().Play();
    const std::string log = Joined(first.events);
    ASSERT_FALSE(first.failed) << log;
    EXPECT_GT(first.spawns, 0) << log;
    EXPECT_GT(first.kills, 0) << "the hero's own attacks kill\n" << log;
    EXPECT_GT(first.gatesOpened, 0) << "stage 1's gate opens\n" << log;
    EXPECT_EQ(first.stagesEntered, (std::vector<int32_t>{1, 2})) << "stage 2's activator fires on foot\n" << log;
    EXPECT_TRUE(first.won) << log;

    const RunRecord second = NodeOneRun().Play();
    EXPECT_EQ(second.events, first.events) << "one seed puts every event on the same frame";
}

}  // namespace GAME_FILE_LOCAL
