/*
 * Runs one AI action through awake, prepare, execute and exit, as its config record describes.
 * Build makes its values, buffs, triggers and conditions; from then on AwakeCondition tells
 * whether the action may start, SetAwakeState starts it, and Process moves it on tick by tick
 * until it exits. Exiting draws new points and sets the local and global cooldowns, which hold
 * back the next choice. The state setters also pass the change on to the buffs, conditions, visual
 * effects and the AI component, and the order of those calls matters to what their receivers see.
 */
#include "battle/ai/actions/AbsAction.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/FighterControls.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/conditions/AbsCondition.h"
#include "battle/ai/buffs/AIBuffs.h"
#include "battle/ai/buffs/AbsAIBuff.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/effects/ActionWarningEffectController.h"
#include "battle/ai/effects/TweenMaterialFloat.h"
#include "battle/ai/log/GameAILog.h"
#include "battle/ai/triggers/AbsTrigger.h"
#include "battle/ai/triggers/TriggerFactory.h"
#include "battle/ai/tools/AITools.h"
#include "battle/BattleUtils.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/StateName.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/FighterSkillLookup.h"
#include "battle/input/InputParameters.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/DLog.h"
#include "core/BattleLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

// The text maker is handed on only when there is a log, so without one nothing is formatted. A
// maker must therefore have no side effects the action depends on.
template <typename MakeText>
void AbsAction::LogChangeState(MakeText&& makeText) const {
    if (const GameAILog* log = aiComponent->Context().Log()) log->LogAIChangeState(makeText);
}

AbsAction::AbsAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config)
    : config(&config),
      aiComponent(&aiComponent),
      warningEffectController(
          std::make_unique<ActionWarningEffectController>(aiComponent, config.warningEffect, GetEffectOffsetDistance())) {
    // Starting out exited makes the first SetAwakeState an ordinary exit-to-awake move, and lets
    // Process skip the state steps until then.
    stateMachine.SetState(&exitState);
}

AbsAction::~AbsAction() {
    // The triggers end here, first to last, as the list's own end would
    // have them; what they subscribed to is still there.
    triggerList.clear();
}

// The config values are mapped before the triggers and conditions are made, because those receive
// this action and should find its values in place. Triggers and conditions are appended to their
// lists, so a second call would add them again.
void AbsAction::Build(std::string_view className) {
    className_ = className;
    requiresTarget_ = IsRequireTarget();
    overridesTarget_ = config->overrideTarget;
    MapValue(*config);
    GenerateBuff();
    GenerateTrigger();
    GenerateConditions(config->awakeConditions, awakeConditions);
    GenerateConditions(config->exitConditionConfigs, exitConditions);
}

const ai::Transitions& AbsAction::ActionTransitions() {
    using namespace ai;
    // Execute can be entered only from prepare, and exit leads only back to awake. An interrupted
    // action has no state of its own in this table: it goes to ExitState with isInterupt set.
    static const Transitions transitions = Transitions()
                                               .Allow<AwakeState, PrepareState>()
                                               .Allow<AwakeState, ExitState>()
                                               .Allow<PrepareState, ExcuteState>()
                                               .Allow<PrepareState, ExitState>()
                                               .Allow<ExcuteState, ExitState>()
                                               .Allow<ExitState, AwakeState>();
    return transitions;
}

const RecordTunables<ActionConfig, AbsAction>& AbsAction::Fields() {
    using R = ActionConfig;
    // The table of field pairs is built on the first call and then applied to every action,
    // whatever its record.
    static const auto fields = RecordTunables<ActionConfig, AbsAction>()
                                   .Copy("actionLevel", &R::actionLevel, &AbsAction::actionLevel)
                                   .Copy("flagEnable", &R::flagEnable, &AbsAction::flagEnable)
                                   .Copy("id", &R::id, &AbsAction::id)
                                   .Copy("score", &R::score, &AbsAction::score)
                                   .View("basicPoint", &R::basicPoint, &AbsAction::basicPoint)
                                   .View("originalStartupTime", &R::originalStartupTime, &AbsAction::originalStartupTime)
                                   .Copy("originalLocalCooldown", &R::originalLocalCooldown,
                                          &AbsAction::originalLocalCooldown)
                                   .Copy("globalCooldown", &R::globalCooldown, &AbsAction::globalCooldown)
                                   .Copy("bypassCheckState", &R::bypassCheckState, &AbsAction::bypassCheckState)
                                   .Copy("bypassSkillState", &R::bypassSkillState, &AbsAction::bypassSkillState);
    return fields;
}

void AbsAction::MapValue(const ActionConfig& record) {
    Fields().Apply(record, *this);
    // The draw reads basicPoint, so it has to follow Apply.
    ResetPoint();
}

void AbsAction::GenerateBuff() {
    buffList.clear();
    for (const AIBuffConfig& record : config->buff) {
        if (auto buff = CreateAIBuff(*aiComponent, record, aiComponent->Context().Services())) {
            buffList.push_back(std::move(buff));
        }
    }
}

void AbsAction::ActiveBuff(ActionStateExcuteBuff state) {
    // The index and the size read on each pass keep the loop valid should an Enter add to the
    // list.
    for (std::size_t i = 0; i < buffList.size(); ++i) {
        if (buffList[i]->GetStateExcuteBuff() == state) buffList[i]->Enter();
    }
    // A one-time buff leaves the list once it has run, so later cycles of this action do not enter
    // it again; buffs of other types stay for the next cycle.
    std::erase_if(buffList, [](const std::shared_ptr<AbsAIBuff>& buff) {
        return buff->HasExcute() && buff->GetBuffType() == AIBuffType::ONE_TIME;
    });
}

void AbsAction::CheckBuffExitWithAction() {
    // Buffs bound to the action end last to first, the reverse of the order in which ActiveBuff
    // enters those of one state. Those that have not run are passed over.
    for (auto it = buffList.rbegin(); it != buffList.rend(); ++it) {
        if ((*it)->HasExcute() && (*it)->GetBuffType() == AIBuffType::PER_ACTION) (*it)->SetExitByAction();
    }
}

void AbsAction::GenerateTrigger() {
    const AIBattleServices& services = aiComponent->Context().Services();
    triggerList.reserve(config->trigger.size());
    for (const ActionTriggerConfig& record : config->trigger) {
        // Only ArgumentError is absorbed here; any other exception leaves Build.
        try {
            triggerList.push_back(CreateTrigger(*aiComponent, *this, record, services));
        } catch (const core::ArgumentError&) {
            // A kind without a trigger class is left out.
        }
    }
}

void AbsAction::RemoveAllTriggers() {
    for (const auto& trigger : triggerList) trigger->OnRemove();
}

void AbsAction::RemoveConditionSubscriptions() {
    for (const auto& condition : awakeConditions) condition->DropSubscriptions();
    for (const auto& condition : exitConditions) condition->DropSubscriptions();
}

void AbsAction::GenerateConditions(const std::vector<ConditionConfig>& records, Conditions& into) {
    const AIBattleContext& context = aiComponent->Context();
    // Counts the enabled records alone, as the disabled ones produce no condition.
    into.reserve(into.size() + static_cast<std::size_t>(std::count_if(
                                   records.begin(), records.end(), [](const ConditionConfig& record) { return record.enable; })));
    for (const ConditionConfig& record : records) {
        if (!record.enable) continue;
        try {
            const std::string& className = context.ConditionClassName(record);
            std::unique_ptr<AbsCondition> condition = helpers::Utils::CreateInstance<AbsCondition, AbsCondition, AbsAction&, NewMonsterAIComponent&, const ConditionConfig&>(
                context.Classes().conditions, AIClassFamilies::CONDITION_NAMESPACE, className, *this, *aiComponent,
                record);
            // Build runs before the condition joins the list, so one that throws is logged and
            // left out while the remaining records are still handled.
            condition->Build();
            into.push_back(std::move(condition));
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("generate awakeCondition error: {0}", error.what()));
        }
    }
}

bool AbsAction::IsAllowed() const { return aiComponent->HasFlag(flagEnable) && IsEnable(); }

core::Entity& AbsAction::Self() const { return aiComponent->Self(); }

// With bypassSkillState set this answers false even during a skill; IsFighterInSkillState gives
// the plain answer.
bool AbsAction::IsInSkillState() const { return !bypassSkillState && IsFighterInSkillState(); }

bool AbsAction::IsFighterInSkillState() const {
    const auto* machine = Self().GetComponent<CharacterStateMachineComponent>();
    return machine != nullptr && machine->GetCurrentStateName() == StateName::SKILL;
}

bool AbsAction::IsAvailableInputMove() const {
    return battle::IsAvailableInputMove(Self(), aiComponent->Context().Skills());
}

// The value comes from an integer draw, so it falls on steps between low and high. Each call takes
// a number from the battle's random source, and adding or removing a call changes what later draws
// receive.
float AbsAction::DrawTenthStep(float low, float high) const {
    return DrawBetween(low, high, aiComponent->Context().Random().RandomRangeInteger(0, 10));
}

float AbsAction::DrawTenthStep(PairView pair) const {
    return DrawFromPair(pair, aiComponent->Context().Random().RandomRangeInteger(0, 10));
}

void AbsAction::ResetPoint() {
    // The triggers work on point, while randomBasicPoint keeps the number that was drawn.
    point = randomBasicPoint = DrawTenthStep(basicPoint);
}

void AbsAction::ResetStartupTime() {
    // startupTime is counted down during prepare; randomStartupTime keeps the full draw for the
    // trace.
    startupTime = randomStartupTime = DrawTenthStep(originalStartupTime);
    LogChangeState([&] {
        return fmt::format("---------RESET PREPARE TIME:{0}{1} {2} original {3} --------------", GetAITag(), ToString(),
                           startupTime, randomStartupTime);
    });
}

void AbsAction::SetNewTimeToFinishLocalCooldown() { SetNewTimeToFinishLocalCooldown(originalLocalCooldown); }

void AbsAction::SetNewTimeToFinishLocalCooldown(float newCooldown) {
    // This is a moment on the AI's life clock, not a countdown: at life time 12 a cooldown of 3
    // stores 15. That clock also advances while the AI is disabled, so the cooldown keeps running
    // out then.
    timeToFinishRecovery = aiComponent->GetLifeTime() + newCooldown;
    LogChangeState([&] {
        return fmt::format("-------SET RECOVERY TIME:{0}{1} {2}--------", GetAITag(), ToString(), newCooldown);
    });
}

void AbsAction::SetNewTimeToFinishCooldown() {
    // The global cooldown is stored in the AI component, so an action that exits holds back the
    // fighter's other actions as well as itself.
    aiComponent->SetNewTimeToResetCooldown(aiComponent->GetLifeTime() + globalCooldown);
    LogChangeState([&] {
        return fmt::format("-------SET COOLDOWN TIME:{0}{1} {2}--------", GetAITag(), ToString(), globalCooldown);
    });
}

void AbsAction::ReducePreparetime(float value) {
    // Once the time has run out it is left alone. The last reduction may go below 0, for example
    // 0.05 less 0.1 gives -0.05, so callers test for 0 or less rather than for equality.
    if (startupTime <= 0.0f) return;
    startupTime -= value;
    if (const GameAILog* log = aiComponent->Context().Log()) {
        log->LogAIPrepare([&] {
            return fmt::format("ONPREPARE : {0}{1} excute after: {2}original: {3}", GetAITag(), ToString(),
                               AITools::Round(startupTime), randomStartupTime);
        });
    }
}

void AbsAction::BeDealDamage(int32_t entityId, float damage) {
    // Damage arrives as a negative number; zero and positive amounts, other fighters' damage and
    // hits on an exited action are ignored.
    if (IsInExitState() || entityId != Self().Id() || damage >= 0.0f) return;
    const auto* health = Self().GetComponent<HealthComponent>();
    if (health == nullptr || health->MaxHealth() <= 0.0f) return;
    // Adds up percentages of maximum health since the action awoke: a hit of -50 on a fighter with
    // a maximum of 200 adds 25.
    damageTaken += std::fabs(damage) / health->MaxHealth() * 100.0f;
    OnTakenDamage(damage);
}

ICallBack& AbsAction::GetInput() const { return aiComponent->Context().Input(); }

ActionName AbsAction::GetActionName() const { return config->actionName; }

std::string AbsAction::GetAITag() const { return fmt::format(" ( {0} ) ", aiComponent->mobType); }

// Every required condition must be met, plus at least one optional condition if there are any.
// With A required and B and C optional, the action wakes on A and (B or C).
bool AbsAction::AwakeCondition() {
    if (point > 0.0f) return false;
    if (!bypassCheckState && !IsAvailableInputMove()) return false;
    if (IsInSkillState()) return false;
    if (awakeConditions.empty()) return true;
    // The scratch list is a member kept for its storage. Collecting the optional conditions in it
    // makes the required ones go first, wherever they stand in the config.
    optionalScratch_.clear();
    for (const auto& condition : awakeConditions) {
        if (!condition->require) {
            optionalScratch_.push_back(condition.get());
            continue;
        }
        if (!condition->IsMeetCondition()) {
            // Fresh points mean that the triggers usually have to bring them down again before
            // this action is considered once more.
            if (condition->resetPoint) ResetPoint();
            return false;
        }
    }
    for (AbsCondition* condition : optionalScratch_) {
        if (condition->IsMeetCondition()) return true;
        // An unmet optional condition may redraw the points even though a later one is met and the
        // action wakes.
        if (condition->resetPoint) ResetPoint();
    }
    return optionalScratch_.empty();
}

bool AbsAction::IsInterupt() const {
    if (bypassCheckState) return false;
    // A STUN action is exempt, so the loss of movement input does not break it off.
    return config->actionName != ActionName::STUN && !IsAvailableInputMove();
}

// The conditions are read in list order: a met one sets the result, and an unmet required one
// clears it and ends the loop. An optional met condition followed by a required unmet one thus
// gives no exit. That does not keep the action running by itself, since IsExit is asked next.
bool AbsAction::CheckExit() const {
    if (!exitConditions.empty()) {
        bool met = false;
        for (const auto& condition : exitConditions) {
            if (condition->IsMeetCondition()) {
                met = true;
            } else if (condition->require) {
                met = false;
                break;
            }
        }
        if (met) return true;
    }
    return IsExit();
}

void AbsAction::SetAwakeState(bool cancelAnimation) {
    stateMachine.SetState(&awakeState);
    isInterupt = false;
    // Counts calls of Process, not seconds, from the moment of waking.
    time = 0;
    LogChangeState([&] { return fmt::format("---------AWAKE action{0}({1}){2} to Awake----------", GetAITag(), id, ToString()); });
    InitTweenMaterial();
    damageTaken = 0.0f;
    // The warning effect and the awake buffs start before the action's own hook and the onAwake
    // listeners run; the conditions hear of the change last.
    warningEffectController->Awake();
    ActiveBuff(ActionStateExcuteBuff::AWAKE);
    OnChangeToAwake(cancelAnimation);
    onAwake.Raise();
    for (const auto& condition : awakeConditions) condition->OnChangeToAwake();
    for (const auto& condition : exitConditions) condition->OnChangeToAwake();
}

void AbsAction::SetPrepareState() {
    stateMachine.SetState(&prepareState);
    LogChangeState(
        [&] { return fmt::format("-------PREPARE action: {0}({1}){2} to Prepare---------", GetAITag(), id, ToString()); });
    // The startup time is drawn before the hook, so OnChangeToPrepare works with this cycle's
    // value and is not overwritten.
    ResetStartupTime();
    OnChangeToPrepare();
}

void AbsAction::SetExcuteState() {
    stateMachine.SetState(&excuteState);
    ActiveBuff(ActionStateExcuteBuff::EXCUTE);
    PlayMaterialEffect();
    warningEffectController->Excute();
    // Listeners on the component hear of the execution before the action's own OnExcute does its
    // work, and the exit conditions begin only after it.
    aiComponent->InvokeExcuteAction(*this);
    OnExcute();
    for (const auto& condition : exitConditions) condition->OnExcute();
    LogChangeState([&] { return fmt::format("---------EXCUTE action: {0}({1}){2}", GetAITag(), id, ToString()); });
    core::BattleLog::Write([&] {
        return fmt::format("fighter {0} ({1}) AI runs {2} ({3})", aiComponent->Self().Id(), aiComponent->mobType, ToString(),
                           helpers::EnumToString(config->actionName));
    });
}

void AbsAction::SetExitState() {
    stateMachine.SetState(&exitState);
    LogChangeState(
        [&] { return fmt::format("----------EXIT action:{0}({1}){2}[-]---------------", GetAITag(), id, ToString()); });
    // Exit buffs enter before OnChangeToExit, which puts a per-action buff started here within
    // reach of CheckBuffExitWithAction in the same exit.
    ActiveBuff(ActionStateExcuteBuff::EXIT);
    OnChangeToExit();
}

// Both cooldowns count from the end of the action, not from its start, so a long action does not
// use up its own cooldown while it runs.
void AbsAction::OnChangeToExit() {
    ResetPoint();
    SetNewTimeToFinishLocalCooldown();
    SetNewTimeToFinishCooldown();
    StopMaterialEffect();
    CheckBuffExitWithAction();
    warningEffectController->Exit();
    aiComponent->InvokeExit(*this);
    // The flag is cleared after InvokeExit, so the component's listeners can still tell an
    // interruption from a normal end, while OnExit finds it false.
    isInterupt = false;
    OnExit();
}

void AbsAction::SetInteruptState() {
    isInterupt = true;
    SetExitState();
    LogChangeState(
        [&] { return fmt::format("----------INTERUPT action:{0}({1}){2}---------------", GetAITag(), id, ToString()); });
}

void AbsAction::OnExit() {
    for (const auto& condition : awakeConditions) condition->OnExitAction();
    for (const auto& condition : exitConditions) condition->OnExitAction();
}

std::string_view AbsAction::StateText() const {
    if (IsInAwakeState()) return "KREL.BattleSystem.AI.AwakeState";
    if (IsInPrepareState()) return "KREL.BattleSystem.AI.PrepareState";
    if (IsInExecuteState()) return "KREL.BattleSystem.AI.ExcuteState";
    return "KREL.BattleSystem.AI.ExitState";
}

namespace {

// The state steps of AbsAction::Process: from awake through prepare to
// execute as far as the step allows, then the execute step.
[[gnu::noinline]] void AdvanceStates(AbsAction& action, float deltaTime) {
    // These are separate tests rather than an else chain, so one tick can pass through several
    // states: with a startup time of 0, an awake action prepares, executes and takes its first
    // execute step in a single call. After an interruption the state is exit and the later tests
    // do nothing.
    if (action.IsInAwakeState()) {
        if (action.IsInterupt()) {
            action.SetInteruptState();
        } else {
            action.SetPrepareState();
        }
    }
    if (action.IsInPrepareState()) {
        if (action.IsInterupt()) {
            action.SetInteruptState();
        } else if (action.startupTime > 0.0f) {
            action.OnPrepare(deltaTime);
            // Tested again after OnPrepare, so the action executes on the very tick its time runs
            // out.
            if (action.startupTime <= 0.0f) action.SetExcuteState();
        } else {
            action.SetExcuteState();
        }
    }
    if (action.IsInExecuteState()) {
        if (action.CheckExit()) {
            // If the exit is due before DELAY_CAN_EXIT ticks have passed, the action waits: on
            // such a tick it neither runs its step nor tests for an interruption.
            if (action.time >= AbsAction::DELAY_CAN_EXIT) action.SetExitState();
        } else if (action.IsInterupt()) {
            action.SetInteruptState();
        } else {
            action.GetAIComponent().InvokeRunAction(action);
            action.OnExcute(deltaTime);
            // The exit conditions are advanced after the step, so the CheckExit of the next tick
            // judges what this one did.
            for (const auto& condition : action.GetExitConditions()) condition->OnExcuteAction(deltaTime);
        }
    }
}

}  // namespace

void AbsAction::Process(float deltaTime) {
    // NewMonsterAISystem processes the action that was current when its step began, so one that
    // takes over from another gets its first Process, and a time of 1, on a later step.
    time += 1;
    if (const GameAILog* log = aiComponent->Context().Log()) {
        log->LogAIState(
            [&] { return fmt::format("----- ACTION: {0}{1}  current state: {2}", GetAITag(), ToString(), StateText()); });
    }
    // An exited action, the usual current one between two choices, only
    // counts its ticks and keeps its warning effect.
    if (!IsInExitState()) AdvanceStates(*this, deltaTime);
    warningEffectController->Update(deltaTime);
}

// Gives null when the fighter has no caching component, renderer or material, and the callers then
// leave the effect out.
std::shared_ptr<platform::engine::Material> AbsAction::BodyMaterial() const {
    const auto* caching = Self().GetComponent<CachingComponent>();
    platform::engine::Renderer* renderer = caching != nullptr ? caching->GetRenderer() : nullptr;
    if (renderer == nullptr || renderer->SharedMaterials().empty()) return nullptr;
    return renderer->SharedMaterials().front();
}

TweenMaterialFloat* AbsAction::FloatTween() const {
    // The tween is found through the object's handle each time instead of a kept pointer, so an
    // object that is gone gives null.
    platform::engine::SceneObject* object = floatTweenObject.Get();
    return object != nullptr ? object->GetComponent<TweenMaterialFloat>() : nullptr;
}

void AbsAction::InitTweenMaterial() {
    if (!IsEnableTweenMaterialColor() && !IsEnableTweenValue()) return;
    const std::shared_ptr<platform::engine::Material> material = BodyMaterial();
    if (material == nullptr) return;
    // The resting colour and scale are read on the first successful call only. A later read could
    // pick up a value changed by an effect, and StopMaterialEffect would then restore the wrong
    // one.
    if (IsEnableTweenMaterialColor() && isInitMaterial) cacheColor = material->GetColor(RIM_LIGHT_COLOR);
    if (IsEnableTweenValue()) {
        if (isInitMaterial) cacheValue = material->GetFloat(RIM_LIGHT_SCALE);
        // No null test is needed, because BodyMaterial has already found a material through this
        // component and its renderer.
        const auto* caching = Self().GetComponent<CachingComponent>();
        platform::engine::SceneObject& body = caching->GetRenderer()->Owner();
        const AIMateralFloatEfect& effect = config->materialFloatEffect;
        TweenMaterialFloat& tween =
            TweenMaterialFloat::Begin(body, RIM_LIGHT_SCALE, effect.duration, cacheValue, effect.to);
        tween.curve = platform::tween::KeyframeCurve(effect.animationCurve.Keys());
        tween.style = platform::tween::Tweener::Style::PingPong;
        // The tween is set up at awake but stays off until PlayMaterialEffect starts it at
        // execution.
        tween.SetEnabled(false);
        floatTweenObject = body.Handle();
    }
    // Not reached when the material was missing, so the next awake tries to read the resting
    // values again.
    isInitMaterial = false;
}

void AbsAction::PlayMaterialEffect() {
    if (IsEnableTweenMaterialColor()) {
        // The colour changes in one step; only the scale is moved over time by the tween.
        if (const auto material = BodyMaterial()) material->SetColor(RIM_LIGHT_COLOR, config->materialColorEffect.to);
    }
    if (IsEnableTweenValue()) {
        if (TweenMaterialFloat* tween = FloatTween()) {
            tween->SetEnabled(true);
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
}

// Runs on every exit, including one from awake or prepare where PlayMaterialEffect has not been
// called in this cycle.
void AbsAction::StopMaterialEffect() {
    if (IsEnableTweenMaterialColor()) {
        if (const auto material = BodyMaterial()) material->SetColor(RIM_LIGHT_COLOR, cacheColor);
    }
    if (IsEnableTweenValue()) {
        if (const auto material = BodyMaterial()) material->SetFloat(RIM_LIGHT_SCALE, cacheValue);
        if (TweenMaterialFloat* tween = FloatTween()) tween->SetEnabled(false);
    }
}

int32_t AbsAction::Facing() const { return FacingOf(Self()); }

int32_t AbsAction::DirectionToTarget(const core::Entity* target) const {
    return BattleUtils::GetDirectionToTarget(Self(), target);
}

int32_t AbsAction::DirectionAwayFromTarget(const core::Entity* target) const {
    return battle::DirectionAwayFromTarget(Self(), target);
}

int32_t AbsAction::SignToTarget(const core::Entity* target) const { return battle::SignToTarget(Self(), target); }

void AbsAction::TurnMovementToFacing() {
    if (auto* movement = Self().GetComponent<MovementComponent>()) {
        // A facing above 0 counts as right; anything else, 0 included, as left.
        movement->UpdateDirection(Facing() > 0 ? Direction::Right : Direction::Left);
    }
}

void AbsAction::TurnTo(int32_t direction) { TurnFighter(Self(), direction); }

// The action steers its fighter by sending control input through the context's callback, as the
// joystick methods below do too.
void AbsAction::SendInput(ActionType actionType) const { PressControl(GetInput(), Self(), actionType); }

void AbsAction::SendJoystickEnd() const { EndStick(GetInput(), Self()); }

void AbsAction::SendJoystickMove(int32_t direction, bool changeFaceDirection) const {
    MoveStick(GetInput(), Self(), direction, changeFaceDirection);
}

}  // namespace battle
