#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/DungeonObserverManager.h"
#include "battle/SeededDraws.h"
#include "core/BlackBoard.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/conditions/AbsCondition.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/NewAIAdvanceConfig.h"
#include "battle/ai/tools/AIEditorTools.h"
#include "battle/input/InputParameters.h"
#include "platform/engine/Vector3.h"
#include "support/battle/MovementTestWorld.h"
#include "support/skills/FighterEntityWorld.h"

namespace battle {
class AbsAction;
class NewMonsterAIComponent;
class NewMonsterAISystem;
}

namespace battle::testing {

// Every input request an AI sent, in order, with the step it was sent in.
class RecordingAIInput final : public ICallBack {
public:
    struct Sent {
        int32_t step = 0;
        int32_t entityId = 0;
        ActionType actionType = ActionType::NONE;
        InputParameter parameter;
    };

    void CallBack(ActionType actionType, InputParameter parameter) override {
        ++count;
        if (keep) sent.push_back({step, Common(parameter).entityId, actionType, parameter});
    }
    // The action types sent in the step.
    std::vector<ActionType> In(int32_t atStep) const;
    std::vector<ActionType> Types() const;

    int32_t step = 0;
    // Off: requests are only counted (a long run keeps no list).
    bool keep = true;
    int64_t count = 0;
    std::vector<Sent> sent;
};

// A condition whose answer the test sets; it counts how often it is asked.
// The configuration names it for TARGET_IN_RANGE records.
class ScriptedCondition final : public AbsCondition {
public:
    using AbsCondition::AbsCondition;

    void OnChangeToAwake() override { ++awakes; }
    void OnExcute() override {}
    void OnExcuteAction(float) override {}
    void OnExcuteOutOfAction(float) override {}
    void OnExitAction() override { ++exits; }
    bool IsMeetCondition() override {
        ++asked;
        if (throws) throw std::runtime_error("scripted failure");
        return meets;
    }

    bool meets = true;
    bool throws = false;
    int asked = 0;
    int awakes = 0;
    int exits = 0;
};

// The shipped class-name rows: every action name and condition type whose
// class is registered, named as the AI configuration names them.
AIEditorTools ShippedClassNameTools();

// A battle world of AI fighters on the test map: fighters that move, with
// health, the battle's seeded draws, the AI context over a recording input,
// the shipped AI classes, and the AI system at layer 2. Mobs are in group "e"; the hero is in group
// "a" with tag "m".
class AIFighterWorld {
public:
    static constexpr float kStep = MovementTestWorld::kStep;

    explicit AIFighterWorld(int32_t seed = 7);

    core::Entity& AddHero(platform::engine::Vector3 position);
    // A mob whose AI is built from the records and started.
    core::Entity& AddMob(platform::engine::Vector3 position, std::vector<ActionConfig> records,
                         NewAIAdvanceConfig advance = NewAIAdvanceConfig("test"));
    // Gives the fighter an AI buff holder and an AI built from the records,
    // started.
    NewMonsterAIComponent& GiveAI(core::Entity& fighter, std::vector<ActionConfig> records,
                                  NewAIAdvanceConfig advance = NewAIAdvanceConfig("test"));
    NewMonsterAIComponent& AI(core::Entity& mob);
    AbsAction& FirstAction(core::Entity& mob);
    void Kill(core::Entity& fighter);
    float X(const core::Entity& fighter) const;
    void PlaceAt(core::Entity& fighter, float x, float y = 0.0f);
    // The battle camera, its view running from left to right along x.
    void AddCamera(float left, float right);

    // Battle steps: movement at layer 1, the AI at layer 2 (switched on).
    void Step(int steps = 1);

    // Makes the action current and wakes it, as the decision does.
    void Wake(AbsAction& action);
    // Processes the action once per step, as the AI system does for the
    // current action, advancing the AI's clock; input sent is filed under
    // the step's number (counted from 1 over the world's life).
    void Process(AbsAction& action, int steps = 1);

    // A record of the kind with starting points (0, 0) and no startup time.
    static ActionConfig Record(ActionName name, int32_t id = 1);
    // A mob's mix: walk to the target, cast within 6 units, attack on a
    // trigger for 0.3 s, back off when close.
    static std::vector<ActionConfig> MixedMobRecords();
    // A ScriptedCondition record.
    static ConditionConfig Scripted(bool require, bool resetPoint = false);
    // A DurationCondition record of [seconds, seconds].
    static ConditionConfig Duration(float seconds);
    // An advance record scoring the heroes' group alone, 1 each (no tag):
    // the nearest hero first.
    static NewAIAdvanceConfig ScoringHeroes();

    skills::testing::BeatableFighterRows rows;
    // The run's casts the AI hears, through the context's services; made
    // before the fighters, whose AI subscriptions it must outlive.
    DungeonObserverManager observer;
    // The blackboard the camera is made with.
    core::BlackBoard board;
    MovementTestWorld map;
    SeededDraws draws;
    RecordingAIInput input;
    // The shipped classes and ScriptedCondition.
    AIClassFamilies families;
    AIEditorTools tools = ShippedClassNameTools();
    AIBattleContext context;
    NewMonsterAISystem& system;
};

}  // namespace battle::testing
