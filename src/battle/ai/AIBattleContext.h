#pragma once

#include <string>
#include <string_view>

#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/AIBattleServices.h"

namespace core {
class BlackBoard;
class Entity;
class EntityWorld;
}  // namespace core

namespace skills {
class BattleRandom;
}

namespace platform::physics {
class PhysicsWorld2D;
}

namespace battle {

class AIEditorTools;
class ICallBack;
class FighterSkillLookup;

// What the AI of one battle reaches of the battle around it: the entity
// world its fighters live in, the battle's seeded draws (every AI draw goes
// through them, so a battle replays), the universal input that its actions
// press like the player's controls, the fighters' skill slots, the battle
// camera entity whose bounds the wandering actions read, the classes that
// action and condition records may name and the table naming them, and the
// battle events triggers listen to. Made by the battle's set-up,
// kept in the battle blackboard under BLACKBOARD_NAME, and outliving every
// AI component of the battle. Whatever the AI needs of the dungeon runtime
// is added here as an interface of battle/ that the dungeon implements.
class AIBattleContext {
public:
    static constexpr std::string_view BLACKBOARD_NAME = "aiBattleContext";

    // Every reference must outlive the context. The camera entity may be set
    // later (SetCameraEntity) and may be none.
    AIBattleContext(core::EntityWorld& world, skills::BattleRandom& random, ICallBack& input,
                    const FighterSkillLookup& skills, const AIClassFamilies& classes, const AIEditorTools& tools);

    // The context in the blackboard; throws core::InvalidOperationError when
    // the battle has none.
    static AIBattleContext& From(const core::BlackBoard& dungeonBlackBoard);

    core::EntityWorld& World() const { return world_; }
    skills::BattleRandom& Random() const { return random_; }
    ICallBack& Input() const { return input_; }
    const FighterSkillLookup& Skills() const { return skills_; }
    const AIClassFamilies& Classes() const { return classes_; }
    // The AI configuration asset with its class-name tables.
    const AIEditorTools& Tools() const { return tools_; }
    // A rate draw (an integer from 0 to 99) that `rate` percent reaches;
    // every call advances the battle's draws.
    bool RatePasses(float rate) const;
    // The short class names an action record and a condition record build;
    // throw core::ArgumentError naming the value the tables have no row for.
    const std::string& ActionClassName(const ActionConfig& record) const;
    const std::string& ConditionClassName(const ConditionConfig& record) const;
    // The battle's event lists, modifier world and trace the triggers and
    // buffs reach; none until set, which is done before fighters are built.
    const AIBattleServices& Services() const { return services_; }
    void SetServices(AIBattleServices services) { services_ = services; }
    // The AI's developer trace; none writes nothing.
    const GameAILog* Log() const { return services_.log; }
    core::Entity* CameraEntity() const { return cameraEntity_; }
    void SetCameraEntity(core::Entity* camera) { cameraEntity_ = camera; }
    // The battle's colliders the AI casts rays through; none hits nothing.
    const platform::physics::PhysicsWorld2D* Physics() const { return physics_; }
    void SetPhysics(const platform::physics::PhysicsWorld2D* physics) { physics_ = physics; }

private:
    core::EntityWorld& world_;
    skills::BattleRandom& random_;
    ICallBack& input_;
    const FighterSkillLookup& skills_;
    const AIClassFamilies& classes_;
    const AIEditorTools& tools_;
    AIBattleServices services_;
    core::Entity* cameraEntity_ = nullptr;
    const platform::physics::PhysicsWorld2D* physics_ = nullptr;
};

}  // namespace battle
