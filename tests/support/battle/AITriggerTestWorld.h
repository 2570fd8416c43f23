#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonObserverManager.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/AIBattleServices.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/tools/AIEditorTools.h"
#include "battle/input/InputParameters.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/engine/BattleRandom.h"
#include "support/battle/FakeFighterSkills.h"
#include "support/skills/FighterEntityWorld.h"

namespace test_support {

// Battle draws given in advance: each draw takes the next queued value
// (0 when none is left) and is counted.
class ScriptedDraws final : public skills::BattleRandom {
public:
    float RandomRange(float min, float max) override;
    int32_t RandomRangeInteger(int32_t min, int32_t max) override;
    bool RandomHit(float rate) override { return rate >= RandomRange(0.0f, 1.0f); }

    std::deque<float> next;
    int count = 0;
};

// An action that does nothing of its own: the AI's points, cooldowns and
// events around it are what the tests watch.
class ProbeAction final : public battle::AbsAction {
public:
    using AbsAction::AbsAction;
    void OnExcute() override {}
    void OnExcute(float) override {}
};

// A small AI battle: a monster (group "e") with an AI component and a hero
// (group "a", tag "m") on the ground, with health, positions and the
// battle's event lists. Actions are added from records by hand.
class AITriggerTestWorld {
public:
    static constexpr float kStep = 0.02f;

    AITriggerTestWorld();
    ~AITriggerTestWorld();

    core::Entity& AddFighter(const std::string& group, platform::engine::Vector3 position, float health = 100.0f);
    // The monster's action built from its own copy of the record, with
    // fresh points drawn.
    ProbeAction& AddAction(battle::ActionConfig record);
    void MoveTo(core::Entity& fighter, platform::engine::Vector3 position);
    // Damage as the damage system reports it, after changing the health.
    void Hit(core::Entity& fighter, float damage);
    battle::AIBattleContext& Context() { return *context; }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    core::EntityWorld world;
    ScriptedDraws draws;
    test_support::FakeFighterSkills skills;
    battle::AIClassFamilies classes;
    battle::AIEditorTools tools;
    battle::DungeonObserverManager observer;
    battle::AIBattleServices::BeDealDamage beDealDamage;
    battle::AIBattleServices::EntityDeath entityDeath;
    battle::AIBattleServices::FormChange changeToArcaneForm;
    battle::AIBattleServices::FormChange backToNormalForm;
    battle::AIBattleServices services;

    core::Entity* monster = nullptr;
    core::Entity* hero = nullptr;
    battle::NewMonsterAIComponent* ai = nullptr;

private:
    class NoInput final : public battle::ICallBack {
    public:
        void CallBack(battle::ActionType, battle::InputParameter) override {}
    };

    NoInput input;
    skills::testing::BeatableFighterRows rows;
    std::unique_ptr<battle::AIBattleContext> context;
    std::vector<std::unique_ptr<battle::ActionConfig>> records;
};

}  // namespace test_support
