/*
 * Builds a fighter's actions from its records, groups them by flag for the decision step, and
 * picks the fighter's target by scoring the battle's entities. Start has to run first, since the
 * flag groups and the interrupt table both point into the action list it fills. Target look-ups
 * hand back the current target while it stands and its delay runs; otherwise a scoring gathers,
 * sorts and filters candidates and restarts that delay. Between BeginDecision and EndDecision the
 * first look-up and the gap measured to its target are reused. Interrupting and removing both take
 * the running action through its own state changes.
 */
#include "battle/ai/NewMonsterAIComponent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/BattleUtils.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/tools/AITools.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/actions/StatusActions.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/NewAIAdvanceConfig.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "helpers/EnumNames.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

namespace {

std::size_t FlagIndex(AIFlag flag) { return static_cast<std::size_t>(flag); }

// What std::stable_sort does, without the buffer it takes: the lists sorted
// here are short and made by the hundred in a battle.
template <class List, class Before>
void StableInsertionSort(List& list, Before before) {
    // The front part, up to i, is sorted at each turn. The element is moved out first, leaving a
    // slot that larger-ranked neighbours shift into, which also works for move-only values such as
    // unique_ptr. Equal elements do not pass each other as long as the comparison is strict:
    // scores 5a, 9, 5b sorted highest first become 9, 5a, 5b.
    for (std::size_t i = 1; i < list.size(); ++i) {
        typename List::value_type moving = std::move(list[i]);
        std::size_t j = i;
        for (; j > 0 && before(moving, list[j - 1]); --j) list[j] = std::move(list[j - 1]);
        list[j] = std::move(moving);
    }
}

// Room for the candidates of a crowded wave (a battle's fighters, the hero's
// side included), so that the list does not grow by steps as waves swell.
constexpr std::size_t kScoringRoom = 64;

// The candidates a scoring gathers, shared by every fighter's AI on this
// thread: a scoring fills, sorts and reads them before it returns, so the
// list grows to a battle's most candidates once rather than per fighter. Its
// room is of the thread's recycled blocks, which a battle's first scoring
// takes without asking the allocator.
struct ScoringCandidates {
    // Reserved once per thread; later scorings clear the list but go on using its room.
    ScoringCandidates() { list.reserve(kScoringRoom); }
    platform::memory::ObjectList<NewMonsterAIComponent::EntityScore> list;
};

}  // namespace

NewMonsterAIComponent::NewMonsterAIComponent(AIBattleContext& context, core::Entity& self,
                                             ActionRecords actionConfigs, DelaySettings delayConfig,
                                             AdvanceSettings newAiAdvanceConfig, std::string mobType,
                                             std::vector<int32_t> skillEquipped)
    : mobType(std::move(mobType)),
      skillEquipped(std::move(skillEquipped)),
      context_(&context),
      self(&self),
      actionConfigs_(std::move(actionConfigs)),
      aiDelayEnableConfig(std::move(delayConfig)),
      newAiAdvanceConfig(std::move(newAiAdvanceConfig)) {
    if (!actionConfigs_) throw core::NullReferenceError("A fighter's AI has no action records");
    // The member has to be named through this->, because the parameter of the same name hides it
    // and has already been moved from, so testing the parameter would always throw.
    if (!aiDelayEnableConfig || !this->newAiAdvanceConfig) {
        throw core::NullReferenceError("A fighter's AI has no settings");
    }
    targetList.reserve(kTargetsHeld);
}

// The moves are defaulted here, where AbsAction is a complete type, since the header only declares
// it and the action list owns its elements. Actions are built with a reference to this component,
// so a move belongs before Start.
NewMonsterAIComponent::NewMonsterAIComponent(NewMonsterAIComponent&&) noexcept = default;
NewMonsterAIComponent& NewMonsterAIComponent::operator=(NewMonsterAIComponent&&) noexcept = default;

NewMonsterAIComponent::~NewMonsterAIComponent() {
    // The actions end here, first to last, as the list's own end would
    // have them; what they reach of the component is still there.
    actions.clear();
}

void NewMonsterAIComponent::Start() {
    if (started_) throw core::InvalidOperationError("The AI of a fighter is started once");
    started_ = true;
    // The actions must exist and be sorted before they are grouped by flag, because the groups
    // hold raw pointers to them in that order.
    SetupAction();
    SetupDictionaryActionWithFlag();
    flags.reserve(2);  // the current flag, then ALL
    flags.push_back(AIFlag::ALL);
    // The list holds only ALL at this point, so the early return in AddFlag does not apply and the
    // flags become NORMAL, ALL.
    AddFlag(AIFlag::NORMAL);
    const platform::engine::Vector2 delay = newAiAdvanceConfig->delayEnable;
    // Enable() answers false while this drawn time is above zero, whatever the enable switch says.
    timeEnable = context_->Random().RandomRange(delay.x, delay.y);
}

void NewMonsterAIComponent::SetupAction() {
    actions.clear();
    interuptTransition.clear();
    const auto enabled = std::count_if(actionConfigs_->begin(), actionConfigs_->end(),
                                       [](const ActionConfig& record) { return record.enableAction; });
    // An upper bound: records that fail to build below leave some of the room unused.
    actions.reserve(static_cast<std::size_t>(enabled));
    for (const ActionConfig& record : *actionConfigs_) {
        if (!record.enableAction) continue;
        // Caught per record, so a failing one costs the fighter that action alone. Build runs
        // before AddAction, so an action whose Build throws is destroyed with its unique_ptr and
        // never enters the list.
        try {
            const std::string& className = context_->ActionClassName(record);
            std::unique_ptr<AbsAction> action = helpers::Utils::CreateInstance<AbsAction, AbsAction, NewMonsterAIComponent&, const ActionConfig&>(
                context_->Classes().actions, AIClassFamilies::ACTION_NAMESPACE, className, *this, record);
            action->Build(className);
            AddAction(std::move(action));
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("generate awakeCondition error: {0}", error.what()));
        }
    }
    // Actions of equal score keep the order of their records. Searches that return the first
    // match, such as GetAction, therefore prefer the highest score and then the earliest record.
    StableInsertionSort(actions, [](const auto& a, const auto& b) { return a->score > b->score; });
}

void NewMonsterAIComponent::AddAction(std::unique_ptr<AbsAction> action) { actions.push_back(std::move(action)); }

void NewMonsterAIComponent::SetupDictionaryActionWithFlag() {
    static_assert(kFlagCount == static_cast<std::size_t>(AIFlag::ALL) + 1);
    flagListEnds_.fill(0);
    // A counting sort: the counts per flag value are summed up into end positions. Four actions
    // with flag values 0, 1, 1 and 5 give counts 1, 2, 0, 0, 0, 1 and ends 1, 3, 3, 3, 3, 4, so
    // value 1 owns positions 1 and 2 and value 2 owns none.
    for (const auto& action : actions) ++flagListEnds_[FlagIndex(action->flagEnable)];
    for (std::size_t flag = 1; flag < kFlagCount; ++flag) flagListEnds_[flag] += flagListEnds_[flag - 1];
    // Filled from the back, so that each flag's list keeps `actions` order.
    actionsByFlag_.assign(actions.size(), nullptr);
    // A working copy, since the fill counts each end down to its group's start while ActionsOfFlag
    // still needs the ends themselves.
    std::array<std::size_t, kFlagCount> next = flagListEnds_;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
        // Decremented before use because an end lies one past its group: with an end of 3, the
        // last action of that flag goes to position 2 and the one before it to position 1.
        actionsByFlag_[--next[FlagIndex((*action)->flagEnable)]] = action->get();
    }
    flagListsBuilt_ = true;
}

std::span<AbsAction* const> NewMonsterAIComponent::ActionsOfFlag(AIFlag flag) const {
    const std::size_t index = FlagIndex(flag);
    const std::size_t begin = index == 0 ? 0 : flagListEnds_[index - 1];
    return std::span<AbsAction* const>(actionsByFlag_).subspan(begin, flagListEnds_[index] - begin);
}

// Replaces the current flag instead of adding to a set: a fighter under one flag that is given
// another loses the first, and ALL stays behind the new one.
void NewMonsterAIComponent::AddFlag(AIFlag flag) {
    if (!flags.empty() && flags.front() == flag && flags.size() == 2) return;
    flags = {flag, AIFlag::ALL};
}

bool NewMonsterAIComponent::HasFlag(AIFlag flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Looks at the front only. Under NORMAL, HasFlag(ALL) is true but HasExcuteFlag(ALL) is false.
bool NewMonsterAIComponent::HasExcuteFlag(AIFlag flag) const { return !flags.empty() && flags.front() == flag; }

void NewMonsterAIComponent::GetActions(std::vector<AbsAction*>& out) const {
    out.clear();
    if (!flagListsBuilt_) return;
    for (const AIFlag flag : flags) {
        const std::span<AbsAction* const> list = ActionsOfFlag(flag);
        out.insert(out.end(), list.begin(), list.end());
    }
}

// The spans refer to this component's flag groups or to scratch, so they are usable only while
// those stay unchanged.
NewMonsterAIComponent::ActionLists NewMonsterAIComponent::ActionsToDecide(std::vector<AbsAction*>& scratch) const {
    if (flags.size() == 2 && flags[1] == AIFlag::ALL && flagListsBuilt_) {
        return {ActionsOfFlag(flags[0]), ActionsOfFlag(AIFlag::ALL)};
    }
    GetActions(scratch);
    return {scratch, {}};
}

std::vector<AbsAction*> NewMonsterAIComponent::GetActions() const {
    std::vector<AbsAction*> out;
    GetActions(out);
    return out;
}

std::vector<AbsAction*> NewMonsterAIComponent::GetActionsWithType(int32_t actionName) const {
    std::vector<AbsAction*> out;
    for (const auto& action : actions) {
        if (static_cast<int32_t>(action->GetActionName()) == actionName) out.push_back(action.get());
    }
    return out;
}

AbsAction* NewMonsterAIComponent::GetAction(int32_t actionId) const {
    for (const auto& action : actions) {
        if (action->id == actionId) return action.get();
    }
    return nullptr;
}

// Zeroing the wait makes EnableUpdateAction true at once, and the time of this update is stamped
// on the fighter's own life clock.
void NewMonsterAIComponent::UpdateActionSuccess() {
    timeToUpdateAction = 0.0f;
    lastUpdateTime = lifeTime;
}

core::Entity* NewMonsterAIComponent::LookUpDefaultTarget(bool bypassDelay) {
    const NewAIAdvanceConfig& advance = *newAiAdvanceConfig;
    // Outside a decision, or when the delay is bypassed, nothing is stored, so a bypassing look-up
    // leaves the kept target as it was.
    if (!decisionKept_.open || bypassDelay) return GetTarget(advance.group, advance.tag, bypassDelay);
    const bool stands = CurrentTargetStands();
    // Suppose currentTarget is A, standing, with its delay at 0, and the scoring finds B. B is
    // returned this once, but A is what gets kept, because the scoring has set the delay back to 2
    // s and a further look-up would hand back A.
    core::Entity* found = stands && timeUpdateTarget > 0.0f ? currentTarget : ScoreTarget(advance.group, advance.tag);
    // After this look-up the delay runs (it ran, or the scoring set it): the
    // next one hands back currentTarget while it stands, else scores the same
    // battle again and finds the same fighter.
    decisionKept_.target = stands ? currentTarget : found;
    decisionKept_.targetKept = true;
    return found;
}

// Answers false whenever a scoring ran, even if that scoring picked the same fighter again.
bool NewMonsterAIComponent::TakeStepTarget() {
    if (timeUpdateTarget > 0.0f && CurrentTargetStands()) return true;
    currentTarget = ScoreTarget(newAiAdvanceConfig->group, newAiAdvanceConfig->tag);
    return false;
}

bool NewMonsterAIComponent::MeasureInRangeX(const core::Entity* target, float squareRange) {
    if (target == nullptr) return false;
    // Only the gap to the kept target is stored; another target is measured afresh and leaves the
    // stored gap alone.
    if (!decisionKept_.targetKept || target != decisionKept_.target) {
        return BattleUtils::IsInRangeX(self, target, squareRange);
    }
    const CharacterMediatorComponent* own = OwnMediator();
    const auto* other = target->GetComponent<CharacterMediatorComponent>();
    if (own != nullptr && other != nullptr) {
        // Stored squared so that later ranges compare without a root: fighters at x 2 and 5 give
        // 9, which is inside a square range of 9 and outside one of 8.
        const float gap = std::abs(own->Position().x - other->Position().x);
        decisionKept_.squareGapX = gap * gap;
        decisionKept_.gapKnown = true;
    }
    // Marked as kept even when a mediator was missing. gapKnown then stays false, and every later
    // InRangeX for this target in the decision answers false without searching again.
    decisionKept_.gapKept = true;
    return decisionKept_.gapKnown && squareRange >= decisionKept_.squareGapX;
}

const CharacterMediatorComponent* NewMonsterAIComponent::OwnMediator() {
    // Only a found mediator is remembered; while there is none, each call asks the entity again.
    if (ownMediator_ == nullptr) ownMediator_ = self->GetComponent<CharacterMediatorComponent>();
    return ownMediator_;
}

// Asks less than Admissible does: a current target that becomes unbeatable still stands, and is
// replaced only once the delay has run out or a look-up bypasses it.
bool NewMonsterAIComponent::CurrentTargetStands() const {
    if (currentTarget == nullptr || currentTarget->DeletingState()) return false;
    const auto* health = currentTarget->GetComponent<HealthComponent>();
    return health != nullptr && health->CurHealth() > 0.0f;
}

core::Entity* NewMonsterAIComponent::GetTarget(const std::vector<TargetScore>& group,
                                               const std::vector<TargetScore>& tag, bool bypassDelay) {
    // The kept target is returned whatever lists were passed in; they count only when a scoring
    // runs.
    if (!bypassDelay && timeUpdateTarget > 0.0f && CurrentTargetStands()) return currentTarget;
    return ScoreTarget(group, tag);
}

core::Entity* NewMonsterAIComponent::ScoreTarget(const std::vector<TargetScore>& group,
                                                 const std::vector<TargetScore>& tag) {
    const Targets& targets = GetTargetList(group, tag);
    const float viewRange = newAiAdvanceConfig->viewRange;
    // The view range is squared to match the squared distances used in scoring: a range of 10 is
    // passed as 100.
    return BattleUtils::GetTarget(*self, targets, viewRange * viewRange);
}

const NewMonsterAIComponent::Targets& NewMonsterAIComponent::GetTargetList() {
    return GetTargetList(newAiAdvanceConfig->group, newAiAdvanceConfig->tag);
}

bool NewMonsterAIComponent::Admissible(core::Entity& entity) const {
    if (entity.DeletingState() || !entity.HasComponent<CharacterMediatorComponent>()) return false;
    const auto* health = entity.GetComponent<HealthComponent>();
    return health != nullptr && health->IsBeatable() && health->IsAlive();
}

const NewMonsterAIComponent::Targets& NewMonsterAIComponent::GetTargetList(const std::vector<TargetScore>& group,
                                                                          const std::vector<TargetScore>& tag) {
    thread_local platform::memory::ThreadLocalObject<ScoringCandidates> candidates;
    // None once the thread has ended its kept objects: a list of its own then.
    ScoringCandidates* kept = candidates.OfThisThread();
    platform::memory::ObjectList<EntityScore> unkept;
    auto& scores = kept ? kept->list : unkept;
    // The list may still hold candidates from another fighter's scoring on this thread.
    scores.clear();
    // Restarted even if no candidate turns up. The delay spares a scoring only while a current
    // target also stands, so a fighter without one scores again at each look-up outside a
    // decision.
    timeUpdateTarget = kDelayUpdateTarget;
    core::EntityWorld& world = context_->World();
    for (const TargetScore& entry : group) {
        const std::string_view groupName = AITools::GetGroupTarget(self->Group(), entry.group);
        for (core::Entity* entity : world.GroupManager().GetEntities(groupName)) {
            if (entity == nullptr || entity == self || !Admissible(*entity)) continue;
            // Copied at once, because the returned pointer refers to scratchScore_, which the next
            // call overwrites.
            if (const EntityScore* score = GetEntityScore(*entity, group, true)) scores.push_back(*score);
        }
    }
    for (const TargetScore& entry : tag) {
        const std::optional<std::string_view> tagName = AITools::GetTagName(entry.tag);
        if (!tagName) continue;
        core::Entity* entity = world.TagManager().GetEntity(*tagName);
        if (entity == nullptr || entity == self || !Admissible(*entity)) continue;
        const int32_t id = entity->Id();
        // A fighter already listed through its group is not added again by its tag, so it keeps
        // the entry made in the group pass.
        if (std::any_of(scores.begin(), scores.end(), [id](const EntityScore& s) { return s.entity->Id() == id; })) {
            continue;
        }
        if (const EntityScore* score = GetEntityScore(*entity, tag, false)) scores.push_back(*score);
    }
    // Scored every 2 s per fighter.
    StableInsertionSort(scores, [](const EntityScore& a, const EntityScore& b) {
        // Higher score first, then the nearer one. Candidates written as score/squared distance
        // 10/25, 10/9 and 30/100 end up as 30/100, 10/9, 10/25.
        if (a.score != b.score) return a.score > b.score;
        return a.distance < b.distance;
    });
    return ListLivingScored(scores);
}

const NewMonsterAIComponent::EntityScore* NewMonsterAIComponent::GetEntityScore(core::Entity& entity,
                                                                                const std::vector<TargetScore>& list,
                                                                                bool isGroup) {
    const CharacterMediatorComponent* own = OwnMediator();
    const auto* other = entity.GetComponent<CharacterMediatorComponent>();
    if (own == nullptr || other == nullptr) return nullptr;
    const float distance = BattleUtils::SquareDistance(own->Position(), other->Position());
    // Group and tag points are summed in both passes; isGroup only chooses which entry supplies
    // the range limit below.
    const int32_t score =
        AITools::GetScoreByGroup(self->Group(), list, entity.Group()) + AITools::GetScoreByTag(list, entity.Tag());
    const TargetScore* rangeEntry = isGroup ? AITools::GetTargetScoreConfigByGroup(self->Group(), list, entity.Group())
                                            : AITools::GetTargetScoreConfigByTag(list, entity.Tag());
    // A range of zero or less sets no limit. A range of 5 is compared as 25, so a squared distance
    // of 25 still scores and 26 does not.
    if (rangeEntry != nullptr && rangeEntry->applyScoreRange > 0.0f &&
        distance > rangeEntry->applyScoreRange * rangeEntry->applyScoreRange) {
        return nullptr;
    }
    const auto* health = entity.GetComponent<HealthComponent>();
    // GetEntityScore can be called directly, without Admissible before it, so it tests health
    // itself.
    if (health == nullptr || !health->IsAlive() || !health->IsBeatable()) return nullptr;
    scratchScore_ = EntityScore{score, &entity, distance};
    return &scratchScore_;
}

const NewMonsterAIComponent::Targets& NewMonsterAIComponent::ListLivingScored(std::span<const EntityScore> scores) {
    // Refills the one list that every GetTargetList call returns by reference, so a caller holding
    // an earlier result sees it change.
    targetList.clear();
    for (const EntityScore& score : scores) {
        if (score.entity == nullptr) continue;
        const auto* health = score.entity->GetComponent<HealthComponent>();
        if (health != nullptr && health->CurHealth() > 0.0f) targetList.push_back(score.entity);
    }
    return targetList;
}

// Takes effect only after Start has built the actions, as both classes are searched for among
// them. Naming the same fromClass again replaces its entry.
void NewMonsterAIComponent::SetupInterupt(std::string_view fromClass, std::string_view toClass) {
    const AbsAction* from = FirstActionOfClass(fromClass);
    AbsAction* to = FirstActionOfClass(toClass);
    if (from == nullptr || to == nullptr) return;
    auto* interupt = dynamic_cast<InteruptAction*>(to);
    // The key carries the namespace prefix that ChangeToInterupt also puts before the class name;
    // the two formats must stay the same or no entry is found.
    if (interupt != nullptr) interuptTransition[fmt::format("{0}.{1}", AIClassFamilies::ACTION_NAMESPACE, fromClass)] = interupt;
}

AbsAction* NewMonsterAIComponent::FirstActionOfClass(std::string_view className) const {
    for (const auto& action : actions) {
        if (action->ToString() == className) return action.get();
    }
    return nullptr;
}

InteruptAction* NewMonsterAIComponent::GetInteruptAction(std::string_view classFullName) const {
    // The map compares with std::less<>, so a string_view is searched for without making a string
    // of it.
    const auto entry = interuptTransition.find(classFullName);
    return entry == interuptTransition.end() ? nullptr : entry->second;
}

void NewMonsterAIComponent::ChangeToInterupt() {
    if (currentAction == nullptr) return;
    InteruptAction* interupt =
        GetInteruptAction(fmt::format("{0}.{1}", AIClassFamilies::ACTION_NAMESPACE, currentAction->ToString()));
    if (interupt == nullptr) return;
    // The old action is interrupted while it is still currentAction; only then is the interrupt
    // action put in its place and entered, so its Enter already sees itself as current.
    currentAction->SetInteruptState();
    currentAction = interupt;
    interupt->Enter();
}

// Unlike Remove, this leaves the condition subscriptions in place and does not mark the AI as
// removed, so it can run more than once.
void NewMonsterAIComponent::ManualExitAction() {
    if (currentAction != nullptr) currentAction->SetExitState();
    for (const auto& action : actions) action->RemoveAllTriggers();
}

void NewMonsterAIComponent::Remove() {
    if (removed_) return;
    // Set before the exit step, so that a call to Remove made during it returns at once. After
    // Restore, a later Remove does the whole work again.
    removed_ = true;
    if (currentAction != nullptr) currentAction->SetExitState();
    for (const auto& action : actions) {
        action->RemoveAllTriggers();
        action->RemoveConditionSubscriptions();
    }
}

}  // namespace battle
