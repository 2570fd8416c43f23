/*
 * Tests where the target or the listed fighters stand relative to the AI fighter, and whether the
 * target is holding an attack. The classes supply their field tables and IsTrigger here; the point
 * loss lies in PerSecondTrigger or, for TargetApproachedTrigger, in its own OnTrigger. Range tests
 * go through InRange and InRangeX, which take plain ranges and pass on squares. No result is
 * stored between calls, so each answer holds just for the moment it is asked.
 */
#include "battle/ai/triggers/DistanceTriggers.h"

#include <array>
#include <optional>
#include <string_view>

#include "battle/BattleUtils.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/ecs/Entity.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace {

using Record = ActionTriggerConfig;

// Other clips do not count as a held attack, even with the button down. A further name needs the
// array size raised with it; a size larger than the list would leave empty names to be tested.
constexpr std::array<std::string_view, 4> kHeldAttackClips = {"Attack1", "Attack2", "Attack3", "Attack4"};

// Squares the range itself, so callers must pass it plain: 3 goes on as 9. The square loses the
// sign, so -3 acts like 3.
bool InRange(const core::Entity& self, const core::Entity* target, float range) {
    return BattleUtils::IsInRange(&self, target, range * range);
}

bool InRangeX(NewMonsterAIComponent& ai, const core::Entity* target, float range) {
    return ai.InRangeX(target, range * range);
}


}  // namespace

const RecordTunables<Record, CloserThanRangeTrigger>& CloserThanRangeTrigger::Fields() {
    static const auto fields = RecordTunables<Record, CloserThanRangeTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointPerSeconds", &Record::pointPerSeconds, &CloserThanRangeTrigger::pointPerSeconds)
        .Copy("range", &Record::range, &CloserThanRangeTrigger::range)
        .Copy("ignoreY", &Record::ignoreY, &CloserThanRangeTrigger::ignoreY);
    return fields;
}

// One fighter in range is enough and ends the loop; an empty list gives false.
bool CloserThanRangeTrigger::IsTrigger() {
    for (core::Entity* fighter : TargetList()) {
        if (ignoreY ? InRangeX(*aiComponent, fighter, range) : InRange(Self(), fighter, range)) return true;
    }
    return false;
}

const RecordTunables<Record, FutherThanRangeTriger>& FutherThanRangeTriger::Fields() {
    static const auto fields = RecordTunables<Record, FutherThanRangeTriger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointPerSeconds", &Record::pointPerSeconds, &FutherThanRangeTriger::pointPerSeconds)
        .Copy("range", &Record::range, &FutherThanRangeTriger::range)
        .Copy("ignoreY", &Record::ignoreY, &FutherThanRangeTriger::ignoreY);
    return fields;
}

// The full test on the target decides first, with or without ignoreY; only when the target is in
// range does ignoreY extend the search to the whole list on x. With range 5, a target 3 away and
// another listed fighter 8 away on x give true with ignoreY and false without. An empty list gives
// false even if a target exists.
bool FutherThanRangeTriger::IsTrigger() {
    core::Entity* target = Target();
    if (target == nullptr) return false;
    const auto& targets = TargetList();
    if (targets.empty()) return false;
    if (!InRange(Self(), target, range)) return true;
    if (!ignoreY) return false;
    for (core::Entity* fighter : targets) {
        if (!InRangeX(*aiComponent, fighter, range)) return true;
    }
    return false;
}

const RecordTunables<Record, CloserThanRangeXTrigger>& CloserThanRangeXTrigger::Fields() {
    static const auto fields = RecordTunables<Record, CloserThanRangeXTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointPerSeconds", &Record::pointPerSeconds, &CloserThanRangeXTrigger::pointPerSeconds)
        .Copy("rangeX", &Record::rangeX, &CloserThanRangeXTrigger::rangeX);
    return fields;
}

bool CloserThanRangeXTrigger::IsTrigger() { return InRangeX(*aiComponent, Target(), rangeX); }

const RecordTunables<Record, FutherThanRangeXTrigger>& FutherThanRangeXTrigger::Fields() {
    static const auto fields = RecordTunables<Record, FutherThanRangeXTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointPerSeconds", &Record::pointPerSeconds, &FutherThanRangeXTrigger::pointPerSeconds)
        .Copy("rangeX", &Record::rangeX, &FutherThanRangeXTrigger::rangeX);
    return fields;
}

// The exact negation of the test in CloserThanRangeXTrigger: for the same target and rangeX one of
// the two holds, never both, so a pair with equal limits leaves no gap between them.
bool FutherThanRangeXTrigger::IsTrigger() { return !InRangeX(*aiComponent, Target(), rangeX); }

const RecordTunables<Record, CloserThanRangeXButOutOfRangeTrigger>& CloserThanRangeXButOutOfRangeTrigger::Fields() {
    static const auto fields = RecordTunables<Record, CloserThanRangeXButOutOfRangeTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointPerSeconds", &Record::pointPerSeconds, &CloserThanRangeXButOutOfRangeTrigger::pointPerSeconds)
        .Copy("range", &Record::range, &CloserThanRangeXButOutOfRangeTrigger::range)
        .Copy("rangeX", &Record::rangeX, &CloserThanRangeXButOutOfRangeTrigger::rangeX);
    return fields;
}

// The target is fetched once so that both tests judge the same fighter. They select one that is
// near on x yet far by the full test, such as a target high above.
bool CloserThanRangeXButOutOfRangeTrigger::IsTrigger() {
    core::Entity* target = Target();
    return InRangeX(*aiComponent, target, rangeX) && !InRange(Self(), target, range);
}

const RecordTunables<Record, TargetOnAirTrigger>& TargetOnAirTrigger::Fields() {
    static const auto fields = RecordTunables<Record, TargetOnAirTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointPerSeconds", &Record::pointPerSeconds, &TargetOnAirTrigger::pointPerSeconds)
        .Copy("rangeX", &Record::rangeX, &TargetOnAirTrigger::rangeX);
    return fields;
}

bool TargetOnAirTrigger::IsTrigger() {
    core::Entity* target = Target();
    if (target == nullptr) return false;
    const auto* mediator = target->GetComponent<CharacterMediatorComponent>();
    // The head height is optional: without it, or without the target's mediator, there is nothing
    // to compare and the result is false.
    const std::optional<float> head = HeadHeight(Self());
    if (mediator == nullptr || !head) return false;
    // Equal height counts. With the head at 1.8, a target at y 2 passes this half and must still
    // be within rangeX.
    return mediator->Position().y >= *head && InRangeX(*aiComponent, target, rangeX);
}

const RecordTunables<Record, TargetHoldAttackTrigger>& TargetHoldAttackTrigger::Fields() {
    static const auto fields = RecordTunables<Record, TargetHoldAttackTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointPerSeconds", &Record::pointPerSeconds, &TargetHoldAttackTrigger::pointPerSeconds);
    return fields;
}

// Input and animation must agree: attack input without one of the listed clips gives false, and so
// does a listed clip that plays on without the input.
bool TargetHoldAttackTrigger::IsTrigger() {
    core::Entity* target = Target();
    if (target == nullptr) return false;
    const auto* input = target->GetComponent<CharacterInputComponent>();
    if (input == nullptr || !input->characterInput || !input->characterInput->IsInputAttack()) return false;
    const auto* mediator = target->GetComponent<CharacterMediatorComponent>();
    platform::engine::SceneObject* object = mediator == nullptr ? nullptr : mediator->GetSceneObject();
    const auto* clips = object == nullptr ? nullptr : object->GetComponent<platform::anim::ClipAnimation>();
    if (clips == nullptr) return false;
    for (const std::string_view clip : kHeldAttackClips) {
        if (clips->IsPlaying(clip)) return true;
    }
    return false;
}

const RecordTunables<Record, TargetApproachedTrigger>& TargetApproachedTrigger::Fields() {
    static const auto fields = RecordTunables<Record, TargetApproachedTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("range", &Record::range, &TargetApproachedTrigger::range)
        .Copy("pointDeduct", &Record::pointDeduct, &TargetApproachedTrigger::pointDeduct);
    return fields;
}

// Remembers no earlier approach, so a target that stays in range gives true at each call, not just
// on entry.
bool TargetApproachedTrigger::IsTrigger() { return InRange(Self(), Target(), range); }

}  // namespace battle
