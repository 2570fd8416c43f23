#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListenerList.h"
#include "core/ecs/IComponent.h"
#include "platform/memory/ObjectList.h"

namespace core {
class Entity;
}

namespace battle {

class AbsAction;
class AIBattleContext;
class CharacterMediatorComponent;
class InteruptAction;
struct ActionConfig;
struct NewAIAdvanceConfig;
struct NewAIDelayEnableConfig;
struct TargetScore;
enum class AIFlag : int32_t;

// The AI of one computer-driven fighter: its actions, its flag, its target
// and its clocks. NewMonsterAISystem decides and runs one action at a time.
//
// Made in two phases: the constructor keeps the fighter's own copies of its
// records; Start(), called once the component sits in its entity (its
// address no longer changes), builds the actions and draws the enabling
// delay. Remove() unsubscribes everything the actions subscribed to.
class NewMonsterAIComponent final : public core::IComponent {
public:
    // One scored candidate target.
    struct EntityScore {
        int32_t score = 0;
        core::Entity* entity = nullptr;
        // Squared x/y distance between the fighter and the candidate.
        float distance = 0.0f;
    };

    static constexpr float kDelayUpdateTarget = 2.0f;

    // A fighter's action records, read only: the fighters of one monster
    // type share one set.
    using ActionRecords = std::shared_ptr<const std::vector<ActionConfig>>;

    // Its settings, read only and shared the same way.
    using DelaySettings = std::shared_ptr<const NewAIDelayEnableConfig>;
    using AdvanceSettings = std::shared_ptr<const NewAIAdvanceConfig>;

    // skillEquipped: the skill numbers an AI-driven hero has equipped, empty
    // for monsters. Throws core::NullReferenceError without records or
    // settings.
    NewMonsterAIComponent(AIBattleContext& context, core::Entity& self, ActionRecords actionConfigs,
                          DelaySettings delayConfig, AdvanceSettings newAiAdvanceConfig, std::string mobType,
                          std::vector<int32_t> skillEquipped);
    NewMonsterAIComponent(NewMonsterAIComponent&&) noexcept;
    NewMonsterAIComponent& operator=(NewMonsterAIComponent&&) noexcept;
    ~NewMonsterAIComponent() override;

    // Builds the actions from the records (a record that cannot be built is
    // logged and left out), the per-flag lists, the flags, and draws the
    // enabling delay. Once.
    void Start();

    // Actions.
    void AddAction(std::unique_ptr<AbsAction> action);
    void AddFlag(AIFlag flag);
    bool HasFlag(AIFlag flag) const;
    bool HasExcuteFlag(AIFlag flag) const;
    // The current flag's actions by score, then those of ALL; into `out`
    // (cleared first), so a step allocates nothing once it has grown.
    void GetActions(std::vector<AbsAction*>& out) const;
    std::vector<AbsAction*> GetActions() const;
    // What GetActions lists, as the lists it joins, in order: for the usual
    // flags (one, then ALL) the flag's list and that of ALL, without a copy;
    // else `scratch`, made by GetActions.
    using ActionLists = std::array<std::span<AbsAction* const>, 2>;
    ActionLists ActionsToDecide(std::vector<AbsAction*>& scratch) const;
    std::vector<AbsAction*> GetActionsWithType(int32_t actionName) const;
    AbsAction* GetAction(int32_t actionId) const;
    const platform::memory::ObjectList<std::unique_ptr<AbsAction>>& Actions() const { return actions; }

    // Targets. The bag is shared: valid until the next scoring.
    // During a decision the default target is looked up once (see
    // BeginDecision); bypassDelay always looks it up afresh.
    core::Entity* GetDefaultTarget(bool bypassDelay) {
        if (decisionKept_.targetKept && !bypassDelay) return decisionKept_.target;
        return LookUpDefaultTarget(bypassDelay);
    }
    // The step's own look-up of the default target, into currentTarget
    // (currentTarget = GetDefaultTarget(false), outside a decision). Answers
    // whether it kept the current target, found standing with its delay
    // running.
    bool TakeStepTarget();
    core::Entity* GetTarget(const std::vector<TargetScore>& group, const std::vector<TargetScore>& tag,
                            bool bypassDelay);
    // Fighters are made by the dozen: their AI's lists take the room ended
    // ones left.
    using Targets = platform::memory::ObjectList<core::Entity*>;
    const Targets& GetTargetList(const std::vector<TargetScore>& group, const std::vector<TargetScore>& tag);
    const Targets& GetTargetList();
    // Null when the fighter cannot score or the candidate is out of range,
    // dead or unbeatable.
    const EntityScore* GetEntityScore(core::Entity& entity, const std::vector<TargetScore>& scores, bool isGroup);

    // The decision of one AI step: from the first trigger evaluated to the
    // choice of the next action (before any state change), the triggers,
    // conditions and actions only read the battle. They lower points, keep
    // their own clocks, counters, draws and debug shapes; none of them moves a
    // fighter, changes its health, its life, its components, its group or its
    // tag, nor sets currentTarget or lowers timeUpdateTarget (a scoring only
    // sets it back to its delay). So what the first default-target look-up
    // finds is what every later one would find, and the gap on x to that
    // target stays what it was: both are kept until EndDecision. The state
    // changes, which raise events, run after it.
    // currentTargetStands: the caller has found currentTarget standing (as
    // CurrentTargetStands would now) and nothing has touched a fighter since.
    // With its delay running, the first look-up would then hand it back
    // without scoring: it is kept from the start.
    void BeginDecision(bool currentTargetStands = false) {
        decisionKept_ = Decision{};
        decisionKept_.open = true;
        if (currentTargetStands && timeUpdateTarget > 0.0f) {
            decisionKept_.target = currentTarget;
            decisionKept_.targetKept = true;
        }
    }
    void EndDecision() { decisionKept_ = Decision{}; }
    // Whether target is within the square range on x of the fighter
    // (BattleUtils::IsInRangeX); the gap to the kept target is measured once
    // per decision.
    bool InRangeX(const core::Entity* target, float squareRange) {
        if (decisionKept_.gapKept && target != nullptr && target == decisionKept_.target) {
            return decisionKept_.gapKnown && squareRange >= decisionKept_.squareGapX;
        }
        return MeasureInRangeX(target, squareRange);
    }

    // Clocks.
    float GetLifeTime() const { return lifeTime; }
    float GetDelayUpdateTarget() const { return kDelayUpdateTarget; }
    float GetDelayUpdateAction() const { return 0.0f; }
    bool EnableUpdateAction() const { return timeToUpdateAction <= 0.0f; }
    void UpdateActionSuccess();
    float GetLastUpdateTime() const { return lastUpdateTime; }
    void SetNewTimeToResetCooldown(float newTime) { timeToResetCooldown = newTime; }
    float GetTimeToResetCooldown() const { return timeToResetCooldown - lifeTime; }
    bool IsFinishCooldown() const { return GetTimeToResetCooldown() <= 0.0f; }
    void SetCooldownAllSkill(float cooldown) { cooldownUseSkill = cooldown; }
    bool IsFinishCooldownSkill() const { return cooldownUseSkill <= 0.0f; }

    // Switches.
    void SetEnable(bool value) { enable = value; }
    bool Enable() const { return enable && timeEnable <= 0.0f; }

    // The interrupt table: when both classes (short names) have actions,
    // the first action of `fromClass` is interrupted into the first action
    // of `toClass`, which must be an InteruptAction (else no entry).
    void SetupInterupt(std::string_view fromClass, std::string_view toClass);
    // The interrupt action for an action class (full name); none without
    // an entry.
    InteruptAction* GetInteruptAction(std::string_view classFullName) const;
    // Interrupts the current action (its exit step runs) and enters the
    // interrupt action of its class in its place; nothing without an entry.
    void ChangeToInterupt();

    void ManualExitAction();
    // Exits the running action and takes back every trigger's subscriptions,
    // once: a removed AI is not processed again while its fighter stays dead.
    void Remove();
    bool IsRemoved() const { return removed_; }
    // Its fighter lives again: the actions decide again (the triggers that
    // watched events keep their subscriptions taken back).
    void Restore() { removed_ = false; }

    // Events.
    void Moving(float deltaTime) { On_Move.Raise(deltaTime); }
    void InvokeExcuteAction(AbsAction& action) { On_ExcuteAction.Raise(action); }
    void InvokeRunAction(AbsAction& action) { On_RunAction.Raise(action); }
    void InvokeExit(AbsAction& action) { On_ExitAction.Raise(action); }

    const NewAIAdvanceConfig& GetNewAiAdvanceConfig() const { return *newAiAdvanceConfig; }
    const NewAIDelayEnableConfig& GetDelayEnableConfig() const { return *aiDelayEnableConfig; }
    const std::vector<ActionConfig>& ActionConfigs() const { return *actionConfigs_; }
    AIBattleContext& Context() const { return *context_; }
    core::Entity& Self() const { return *self; }

    core::ListenerList<void(float)> On_Move;
    core::ListenerList<void(AbsAction&)> On_ExcuteAction;
    core::ListenerList<void(AbsAction&)> On_RunAction;
    core::ListenerList<void(AbsAction&)> On_ExitAction;

    AbsAction* currentAction = nullptr;
    core::Entity* currentTarget = nullptr;
    std::string mobType;
    // The current flag, then ALL.
    platform::memory::ObjectList<AIFlag> flags;
    std::vector<int32_t> skillEquipped;
    bool enable = true;
    float timeUpdateTarget = 0.0f;
    float timeToUpdateAction = 0.0f;
    float lifeTime = 0.0f;
    float timeToResetCooldown = 0.0f;
    float lastUpdateTime = 0.0f;
    float cooldownUseSkill = 0.0f;
    float timeEnable = 0.0f;

private:
    void SetupAction();
    void SetupDictionaryActionWithFlag();
    // The actions of one flag, by score (empty before Start).
    std::span<AbsAction* const> ActionsOfFlag(AIFlag flag) const;
    // The first action of a class (short name) by score; null without one.
    AbsAction* FirstActionOfClass(std::string_view className) const;
    // The scored fighters still alive, in score order, into targetList.
    const Targets& ListLivingScored(std::span<const EntityScore> scores);
    bool Admissible(core::Entity& entity) const;
    // Whether GetTarget would hand back currentTarget, its delay running.
    bool CurrentTargetStands() const;
    // The best scored fighter of the lists within the view range, or null;
    // the delay starts again.
    core::Entity* ScoreTarget(const std::vector<TargetScore>& group, const std::vector<TargetScore>& tag);
    // GetDefaultTarget's look-up, kept during a decision.
    core::Entity* LookUpDefaultTarget(bool bypassDelay);
    // InRangeX's measure, kept during a decision for the kept target.
    bool MeasureInRangeX(const core::Entity* target, float squareRange);
    // The fighter's own mediator, or null while it has none. Once found it
    // is kept: components stay in their place while their entity lives.
    const CharacterMediatorComponent* OwnMediator();

    AIBattleContext* context_;
    core::Entity* self;
    const CharacterMediatorComponent* ownMediator_ = nullptr;
    // Never null; the actions point into them.
    ActionRecords actionConfigs_;
    DelaySettings aiDelayEnableConfig;
    AdvanceSettings newAiAdvanceConfig;
    // Sorted by score, highest first; the component owns them.
    platform::memory::ObjectList<std::unique_ptr<AbsAction>> actions;
    // Interrupt action by the class full name of the action it replaces.
    std::map<std::string, InteruptAction*, std::less<>> interuptTransition;
    // The actions grouped by flag value, each group in `actions` order, in
    // one list: flag f's group ends at flagListEnds_[f] and starts where the
    // group before it ends.
    // One per AIFlag value, ALL the last (checked where the groups are made).
    static constexpr std::size_t kFlagCount = 6;
    platform::memory::ObjectList<AbsAction*> actionsByFlag_;
    std::array<std::size_t, kFlagCount> flagListEnds_{};
    bool flagListsBuilt_ = false;
    // What GetTargetList hands back, refilled by each call; room for a
    // wave's fighters is made at once.
    static constexpr std::size_t kTargetsHeld = 16;
    Targets targetList;
    EntityScore scratchScore_;
    // What the decision keeps (BeginDecision): the default target, once
    // looked up, and the squared gap on x to it, once measured (none when a
    // fighter has no mediator).
    struct Decision {
        bool open = false;
        bool targetKept = false;
        core::Entity* target = nullptr;
        bool gapKept = false;
        bool gapKnown = false;
        float squareGapX = 0.0f;
    };
    Decision decisionKept_;
    bool started_ = false;
    bool removed_ = false;
};

}  // namespace battle
