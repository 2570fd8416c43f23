/*
 * Runs three waiting states of a fighter: a pause facing the target, a self-inflicted stun and a
 * plain wait. Each takes its length from originalDuration; the pause and the stun load a countdown
 * at waking and spend it per tick, while the wait counts up from 0. The pause can also be refused
 * by a random roll or cut short by a near target. The stun passes its drawn time to a modifier as
 * well as to its own countdown.
 */
#include "battle/ai/actions/StatusActions.h"

#include <memory>
#include <optional>

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/FighterFacts.h"
#include "battle/ai/config/ActionConfig.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/kinds/ModifierInfos.h"

namespace battle {
namespace {

// The high end of a pair; a pair without one reads its low end (the asset
// check reports such a pair).
float HighEnd(PairView pair) {
    if (pair.size() >= 2) return pair[1];
    return pair.empty() ? 0.0f : pair[0];
}

}  // namespace

void InteruptAction::Enter() {
    point = 0.0f;
    SetAwakeState(true);
}

const RecordTunables<ActionConfig, VulnerableAction>& VulnerableAction::Fields() {
    static const auto fields =
        RecordTunables<ActionConfig, VulnerableAction>()
            .Copy("rate", &ActionConfig::rate, &VulnerableAction::rate)
            .Copy("noTargetInRangeX", &ActionConfig::noTargetInRangeX, &VulnerableAction::noTargetInRangeX)
            .View("originalDuration", &ActionConfig::originalDuration, &VulnerableAction::originalDuration);
    return fields;
}

void VulnerableAction::MapValue(const ActionConfig& config) {
    InteruptAction::MapValue(config);
    Fields().Apply(config, *this);
    vulnerableTime = HighEnd(originalDuration);
}

// Ticks spend vulnerableTime, so each waking has to load it again; after a full run the next one
// would otherwise end at once.
void VulnerableAction::OnChangeToAwake(bool) { vulnerableTime = HighEnd(originalDuration); }

bool VulnerableAction::TargetInNoTargetRange() const {
    // noTargetInRangeX is a plain distance while IsInRangeX takes a squared limit, so 3 is passed
    // as 9.
    return IsInRangeX(GetCurrentTarget(false), noTargetInRangeX * noTargetInRangeX);
}

bool VulnerableAction::IsEnable() const {
    const core::Entity* target = GetCurrentTarget(false);
    if (target == nullptr || HeroGroupOf(target) == kRangerHeroGroup) return false;
    // A distance of 0 switches the near-target refusal off.
    return noTargetInRangeX == 0.0f || !TargetInNoTargetRange();
}

bool VulnerableAction::AwakeCondition() {
    if (!InteruptAction::AwakeCondition()) return false;
    // The roll comes only after the base test has passed. At a rate of 30, a roll of 30 or less
    // wakes the action; a higher one resets the points and refuses.
    if (GetAIComponent().Context().Random().RandomRange(0.0f, 100.0f) <= rate) return true;
    ResetPoint();
    return false;
}

void VulnerableAction::OnExcute() { TurnTo(DirectionToTarget(GetCurrentTarget(false))); }

bool VulnerableAction::IsExit() const {
    return exitConditions.empty() && (vulnerableTime <= 0.0f || TargetInNoTargetRange());
}

const RecordTunables<ActionConfig, StunAction>& StunAction::Fields() {
    static const auto fields =
        RecordTunables<ActionConfig, StunAction>()
            .Copy("playFx", &ActionConfig::playFx, &StunAction::playFx)
            .View("originalDuration", &ActionConfig::originalDuration, &StunAction::originalDuration);
    return fields;
}

void StunAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

void StunAction::OnChangeToAwake(bool) {
    randomDuration = DrawTenthStep(originalDuration);
    // IsExit treats a time of 0 as finished, and OnExit leaves it there, so it must be loaded
    // before the exit test.
    time = randomDuration;
}

void StunAction::OnExcute() {
    skills::ModifierWorld* modifiers = GetAIComponent().Context().Services().modifierWorld;
    skills::ModifierEntity* entity = modifiers == nullptr ? nullptr : modifiers->GetEntity(Self().Id());
    auto* skillComponent = Self().GetComponent<skills::SkillComponent>();
    // Without a modifier entity or skill component no stun is added, but the countdown still runs
    // and ends the action.
    if (entity == nullptr || skillComponent == nullptr) return;
    skillComponent->Character().AddModifier(std::make_shared<skills::StunModifier>(
        std::make_unique<skills::DefaultStunInfo>(1.0f, randomDuration, playFx, kAnimTransitionTime), *entity));
}

const RecordTunables<ActionConfig, ImmunityAction>& ImmunityAction::Fields() {
    static const auto fields = RecordTunables<ActionConfig, ImmunityAction>().View(
        "originalDuration", &ActionConfig::originalDuration, &ImmunityAction::originalDuration);
    return fields;
}

void ImmunityAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

// Exit conditions are not consulted here. An empty pair has a high end of 0, so the wait is over
// at the first test.
bool ImmunityAction::IsExit() const { return time >= HighEnd(originalDuration); }

}  // namespace battle
