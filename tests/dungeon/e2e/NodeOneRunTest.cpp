#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"
#include "support/dungeon/BattleEventLog.h"

namespace GAME_FILE_LOCAL {

// A minute and a half of game time at most.
constexpr int kFrameLimit = 4500;
// How near, in front of the hero, a monster is fought rather than walked to.
constexpr float kReach = 2.0f;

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
    NodeOneRun() {
        log.onRunStart = [this](dungeon::DungeonContext& context) {
            core::EntityWorld& world = *battle.Field()->entityWorld;
            auto* input = world.SystemManager().GetSystem<battle::UniversalInputSystem>();
            auto* hero = context.Injection().Get<dungeon::DungeonService>()->GetEntry<core::Entity*>(
                dungeon::DungeonService::Keys::MAIN_CHARACTER);
            if (!input || !hero) return;
            player = std::make_unique<ScriptedPlayer>(world, *input, *hero);
            input->ListenOnEnterFrame([this](int32_t frame) { player->OnFrame(frame); });
        };
    }

    const dungeon_test::BattleEventLog& Play() {
        battle.Start();
        while (battle.Frames() < kFrameLimit && !log.won && !log.failed) {
            battle.Frame();
            log.Attach(battle.Context(), battle.Field());
        }
        return log;
    }

private:
    int32_t Frame() const {
        dungeon::BattleField* field = battle.Field();
        return field ? field->frame.GetCurrentFrame() : -1;
    }

    // Written by the battle's listeners until the battle has gone.
    dungeon_test::BattleEventLog log{[this] { return Frame(); }};
    std::unique_ptr<ScriptedPlayer> player;
    app_test::NodeOneBattle battle;
};

TEST(NodeOneRunTest, TheShippedNodeIsFoughtThroughBothStagesToTheWinOnTheSameFramesEachTime) {
    std::vector<std::string> firstEvents;
    {
        // One battle at a time: the game's services are the process's.
        NodeOneRun run;
        const dungeon_test::BattleEventLog& first = run.Play();
        const std::string log = first.Text();
        ASSERT_FALSE(first.failed) << log;
        EXPECT_GT(first.spawns, 0) << log;
        EXPECT_GT(first.kills, 0) << "the hero's own attacks kill\n" << log;
        EXPECT_GT(first.gatesOpened, 0) << "stage 1's gate opens\n" << log;
        EXPECT_EQ(first.stagesEntered, (std::vector<int32_t>{1, 2})) << "stage 2's activator fires on foot\n" << log;
        EXPECT_TRUE(first.won) << log;
        firstEvents = first.Events();
    }
    NodeOneRun second;
    EXPECT_EQ(second.Play().Events(), firstEvents) << "one seed puts every event on the same frame";
}

}  // namespace GAME_FILE_LOCAL
