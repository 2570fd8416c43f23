#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ai/config/RecordTunables.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AIStateMachine.h"
#include "battle/ai/config/AIEnums.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/ActionEffectConfigs.h"
#include "battle/ai/config/FloatPair.h"
#include "battle/input/ActionType.h"
#include "core/ListenerList.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledFamily.h"

namespace core {
class Entity;
}

namespace platform::engine {
class Material;
}

namespace battle {

class AbsAIBuff;
class AbsCondition;
class ActionWarningEffectController;
class TweenMaterialFloat;
class AbsTrigger;
class ICallBack;
struct ConditionConfig;

// One thing a computer-driven fighter can do on its own. The base keeps
// what every action shares: the points that triggers lower, the awake and
// exit conditions, the state machine awake -> prepare -> execute -> exit
// (an interrupt is an exit), the startup time and the cooldowns. A concrete
// action overrides the virtual steps.
//
// Two phases: the constructor stores its arguments and builds the state
// machine; Build(), which the AI component calls right after, copies the
// record's tunables (MapValue, virtual) and builds the triggers and
// conditions, which may subscribe to battle events.
// Actions are made by the dozen at each spawn: their memory is recycled.
class AbsAction : public platform::memory::RecycledFamily {
public:
    // In record order; their room is recycled as the actions' memory is.
    using Conditions = platform::memory::ObjectList<std::unique_ptr<AbsCondition>>;

    // Ticks an action runs at least before it can exit.
    static constexpr int32_t DELAY_CAN_EXIT = 1;
    static constexpr float DELAY_EXCUTE_AFTER_BREAK_ACTION = 0.1f;

    AbsAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config);
    AbsAction(const AbsAction&) = delete;
    AbsAction& operator=(const AbsAction&) = delete;
    virtual ~AbsAction();

    // The second phase of construction; className is the short name the
    // action was made under, kept as a view: the class tables that name it
    // outlive every action.
    void Build(std::string_view className);

    // The class's name without the namespace, for log lines.
    std::string_view ToString() const { return className_; }
    virtual void MapValue(const ActionConfig& config);
    virtual void OnChangeToAwake(bool cancelAnimation) {}
    virtual void OnChangeToPrepare() {}
    virtual bool IsEnable() const { return !forceDisable; }
    // Once, on entering the execute state.
    virtual void OnExcute() = 0;
    // Every tick spent running in the execute state.
    virtual void OnExcute(float deltaTime) = 0;
    virtual void OnExit();
    virtual void OnTakenDamage(float damage) {}
    virtual void OnPrepare(float deltaTime) { ReducePreparetime(deltaTime); }
    virtual bool IsExit() const { return exitConditions.empty(); }
    // An override tests the base's first: with points left an action does
    // not wake, and the AI system skips the call then.
    virtual bool AwakeCondition();
    virtual bool IsInterupt() const;
    virtual float GetEffectOffsetDistance() const { return 0.0f; }
    // A constant of the action's kind: Build reads it once, for HasTarget.
    virtual bool IsRequireTarget() const { return true; }

    // The base's tunables, by record field.
    static const RecordTunables<ActionConfig, AbsAction>& Fields();

    // Not required to act, or no target needed; the flag available; IsEnable.
    bool Enable() { return HasTarget() && IsAllowed(); }
    // No target needed, or one found.
    bool HasTarget() const { return !requiresTarget_ || GetCurrentTarget(false) != nullptr; }
    // Enable's checks after the target's: the flag available, and IsEnable.
    // The decision loop asks HasTarget first and then this, so that each
    // action's target is looked up once per pass.
    bool IsAllowed() const;
    // Whether the action's target is the default one that a decision keeps:
    // once HasTarget has run in a decision, asking for it again only reads.
    bool TargetIsDecisionsDefault() const { return requiresTarget_ && !overridesTarget_; }
    core::Entity* GetCurrentTarget(bool isForceUpdate) const {
        if (overridesTarget_) return aiComponent->GetTarget(config->group, config->tag, true);
        return aiComponent->GetDefaultTarget(isForceUpdate);
    }

    // Whether the fighter's state machine is in "Skill", unless
    // bypassSkillState; IsFighterInSkillState ignores bypassSkillState.
    bool IsInSkillState() const;
    bool IsFighterInSkillState() const;
    // Whether the fighter takes move input (its status and skill state).
    bool IsAvailableInputMove() const;
    float GetTimeToFinishRecovery() const { return timeToFinishRecovery - aiComponent->GetLifeTime(); }
    bool IsFinishLocalCooldown() const { return GetTimeToFinishRecovery() <= 0.0f; }
    // Only while the points are above 0.
    void ReducePoint(float value) {
        if (point > 0.0f) point -= value;
    }
    void ResetPoint();
    void ResetStartupTime();
    void IncreaseLocalCooldown(float value) { timeToFinishRecovery += value; }
    void SetNewTimeToFinishLocalCooldown();
    void SetNewTimeToFinishLocalCooldown(float newCooldown);
    void SetNewTimeToFinishCooldown();
    void ReducePreparetime(float value);
    // Records a hit the fighter took (damage below 0) while the action is not
    // in its exit state, in percent of its maximum health.
    void BeDealDamage(int32_t entityId, float damage);
    void TakenDamage(float damage) { OnTakenDamage(damage); }
    void ResetDamageTaken() { damageTaken = 0.0f; }

    ICallBack& GetInput() const;
    ActionName GetActionName() const;
    const ActionConfig& GetConfig() const { return *config; }
    const platform::memory::ObjectList<std::unique_ptr<AbsTrigger>>& GetListTriggers() const { return triggerList; }
    const std::vector<std::shared_ptr<AbsAIBuff>>& GetBuffs() const { return buffList; }
    const Conditions& GetAwakeConditions() const { return awakeConditions; }
    const Conditions& GetExitConditions() const { return exitConditions; }
    ai::ActionState* GetCurrentState() const { return static_cast<ai::ActionState*>(stateMachine.CurrentState()); }
    // The current state's class full name, for the trace.
    std::string_view StateText() const;
    bool IsInAwakeState() const { return GetCurrentState() == &awakeState; }
    bool IsInPrepareState() const { return GetCurrentState() == &prepareState; }
    bool IsInExecuteState() const { return GetCurrentState() == &excuteState; }
    bool IsInExitState() const { return GetCurrentState() == &exitState; }
    NewMonsterAIComponent& GetAIComponent() const { return *aiComponent; }
    core::Entity& Self() const;
    void ListenOnAwake(std::function<void()> callback) { onAwake.Add(std::move(callback)); }
    // Takes back every trigger's subscriptions.
    void RemoveAllTriggers();
    // Takes back every condition's subscriptions (they last for the battle
    // otherwise).
    void RemoveConditionSubscriptions();
    std::string GetAITag() const;

    // The rim light of the fighter's body while the action executes: a
    // colour set, and a scale tweened back and forth, both put back at the
    // exit. The values put back are those read at the action's first awake.
    static constexpr const char* RIM_LIGHT_COLOR = "_rimlightcolor";
    static constexpr const char* RIM_LIGHT_SCALE = "_rimlightscale";
    // On every awake: reads the material once and readies the scale tween.
    void InitTweenMaterial();
    void PlayMaterialEffect();
    void StopMaterialEffect();
    // The effects are the record's, read in place: a curve per action would
    // be copied for every fighter.
    bool IsEnableTweenMaterialColor() const { return config->materialColorEffect.useEffect; }
    bool IsEnableTweenValue() const { return config->materialFloatEffect.useEffect; }
    // The scale tween on the fighter's body, once readied; none before.
    TweenMaterialFloat* FloatTween() const;
    const ActionWarningEffectController& WarningEffect() const { return *warningEffectController; }

    // State changes. Each first asks the machine to change state; when the
    // change is illegal the state stays and the rest still runs.
    void SetAwakeState(bool cancelAnimation);
    void SetPrepareState();
    void SetExcuteState();
    void SetExitState();
    void SetInteruptState();

    // One step of the action, once per AI step while it is current.
    void Process(float deltaTime);
    // Exit conditions first, then IsExit.
    bool CheckExit() const;

    // Whether the action has its target and is allowed, as the AI system's
    // decision found in its triggers' pass; its choice reuses it. What
    // HasTarget and IsAllowed read holds all through a decision (see
    // NewMonsterAIComponent::BeginDecision; triggers and conditions change
    // points and their own state only). A hand-disabled action skips that
    // pass and is asked at the choice, as it always was.
    enum class Availability : uint8_t { No, Yes, AskAtChoice };
    Availability decisionAvailability = Availability::No;

    AIExcuteLevel actionLevel = AIExcuteLevel::DEFAULT;
    AIFlag flagEnable = AIFlag::NORMAL;
    int32_t id = 0;
    float score = 0.0f;
    float point = 0.0f;
    float startupTime = 0.0f;
    float timeToFinishRecovery = 0.0f;
    PairView basicPoint;
    PairView originalStartupTime;
    float originalLocalCooldown = 0.0f;
    float globalCooldown = 0.0f;
    float randomBasicPoint = 0.0f;
    bool manualDisable = false;
    bool bypassCheckState = false;
    bool bypassSkillState = false;
    bool forceDisable = false;
    float randomStartupTime = 0.0f;
    float damageTaken = 0.0f;
    bool isInterupt = false;
    int32_t time = 0;
    platform::engine::Color cacheColor{1.0f, 1.0f, 1.0f, 1.0f};
    float cacheValue = -1.0f;
    bool isInitMaterial = true;

protected:
    // low + (high - low) * k / 10 with k a battle draw from 0 to 9.
    float DrawTenthStep(float low, float high) const;
    // DrawTenthStep between the pair's ends (see DrawFromPair).
    float DrawTenthStep(PairView pair) const;
    // The direction to the target: the sign of the x difference, the own
    // facing at the same x or without a target.
    int32_t DirectionToTarget(const core::Entity* target) const;
    // The opposite sign; the own facing at the same x or without a target.
    int32_t DirectionAwayFromTarget(const core::Entity* target) const;
    // The sign of (target x - own x): 0 at the same x or without a target.
    int32_t SignToTarget(const core::Entity* target) const;
    int32_t Facing() const;
    // Sets the movement direction to the facing.
    void TurnMovementToFacing();
    // Sets the facing and the movement direction.
    void TurnTo(int32_t direction);
    // Whether (dx)^2 <= squareRange; false without a target.
    bool IsInRangeX(const core::Entity* target, float squareRange) const {
        return aiComponent->InRangeX(target, squareRange);
    }
    // Input requests for the fighter: an entity-id-only press, and a stick move.
    void SendInput(ActionType actionType) const;
    void SendJoystickMove(int32_t direction, bool changeFaceDirection) const;
    void SendJoystickEnd() const;

    const ActionConfig* config;
    NewMonsterAIComponent* aiComponent;
    // Shared with the fighter's AIBuffComponent while they run.
    std::vector<std::shared_ptr<AbsAIBuff>> buffList;
    platform::memory::ObjectList<std::unique_ptr<AbsTrigger>> triggerList;
    Conditions awakeConditions;
    Conditions exitConditions;

private:
    // A state-change line of the trace, made only when it is written.
    template <typename MakeText>
    void LogChangeState(MakeText&& makeText) const;
    void GenerateBuff();
    // Enters the buffs bound to the state; a one-time buff entered leaves
    // the list.
    void ActiveBuff(ActionStateExcuteBuff state);
    // At the exit: the entered per-action buffs are to end.
    void CheckBuffExitWithAction();
    void GenerateTrigger();
    // Awake, prepare, execute, exit and round again; any of the first three
    // may exit. Every action's machine follows this one table.
    static const ai::Transitions& ActionTransitions();
    void GenerateConditions(const std::vector<ConditionConfig>& records, Conditions& into);
    void OnChangeToExit();

    // The fighter's body material; none for a fighter that draws nothing.
    std::shared_ptr<platform::engine::Material> BodyMaterial() const;

    std::string_view className_;
    // Build's reading of IsRequireTarget, and the record's overrideTarget
    // (the records are read only): the decision asks them of every action.
    bool requiresTarget_ = true;
    bool overridesTarget_ = false;
    std::unique_ptr<ActionWarningEffectController> warningEffectController;
    // The object that carries the scale tween.
    platform::engine::ObjectHandle floatTweenObject;
    ai::StateMachine stateMachine{ActionTransitions()};
    ai::AwakeState awakeState;
    ai::PrepareState prepareState;
    ai::ExcuteState excuteState;
    ai::ExitState exitState;
    core::ListenerList<void()> onAwake;
    // The optional awake conditions of the test running; kept for its storage.
    std::vector<AbsCondition*> optionalScratch_;
};

}  // namespace battle
