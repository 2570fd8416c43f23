/*
 * Turns a fired buff frame into modifiers on characters. The handler takes the buff from the
 * frame, asks FindBuffTargets whom it reaches, and has the skill's factory create one modifier per
 * target. The search is driven by the buff's mode record: the mode picks a radius or box query and
 * a filter list, and the environment does the actual looking. A mode that cannot be served throws
 * before any modifier of that firing is made.
 */
#include "skills/engine/frames/BuffFrameHandler.h"

#include <array>
#include <memory>

#include "core/Errors.h"
#include "skills/engine/BuffFactory.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/FindingFilter.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/Buff.h"
#include "skills/engine/frames/FrameHandlers.h"
#include "skills/engine/status/Modifier.h"

namespace skills {

namespace {

// Leaves out enemies only, so the caster and the dead of its group stay in the result, unlike with
// the two lists below.
constexpr std::array kGroupFilter{FindingFilter::ExcludeEnemies};
constexpr std::array kAllyFilter{FindingFilter::ExcludeEnemies, FindingFilter::ExcludeDead, FindingFilter::ExcludeMe};
constexpr std::array kEnemyFilter{FindingFilter::ExcludeAllies, FindingFilter::ExcludeDead, FindingFilter::ExcludeMe};

Vector3 Flat(Vector2 offset) { return {offset.x, offset.y, 0.0f}; }

[[noreturn]] void ThrowUnsupportedMode(const BuffTargetModeInfo& info) {
    throw core::ArgumentError("Cannot find buff targets of target mode: " + helpers::EnumToString(info.TargetMode()));
}

// The record of a radius or box mode; a record of another shape naming such
// a mode is refused like an unknown mode.
template <class Shape>
const Shape& ShapeOf(const BuffTargetModeInfo& info) {
    // The pointer form of dynamic_cast gives null on a mismatch; the reference form would throw
    // std::bad_cast, without the mode's name.
    const auto* shape = dynamic_cast<const Shape*>(&info);
    if (!shape) ThrowUnsupportedMode(info);
    return *shape;
}

std::vector<Character*> InRadius(Character& caster, Environment& environment, const BuffTargetModeInfo& info,
                                 std::span<const FindingFilter> filter) {
    const auto& radius = ShapeOf<RadiusBuffTargetModeInfo>(info);
    return environment.FindNearbyCharacters(caster, Flat(radius.RelativePositionToCaster()), radius.Radius(), filter);
}

std::vector<Character*> InBox(Character& caster, Environment& environment, const BuffTargetModeInfo& info,
                              std::span<const FindingFilter> filter) {
    const auto& box = ShapeOf<BoxBuffTargetModeInfo>(info);
    // The radius query gets the bare offset, but this one gets a finished world point: a caster at
    // (3, 1) with offset (2, 0.5) searches at (5, 1.5), with the caster's own z.
    const Vector3 position = caster.Position();
    const Vector2 offset = box.RelativePositionToCaster();
    return environment.FindCharactersWithIn(caster, {position.x + offset.x, position.y + offset.y, position.z},
                                            box.Size(), filter);
}

// Every firing rolls and builds anew for each target; a buff tied to its
// skill is remembered for removal when the skill ends, admitted or not.
class BuffHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        Character& caster = *skill.Caster();
        const Buff& buff = *frame.Buff();
        // The target list is complete before the first modifier is added, so adding one cannot
        // change who else is reached.
        for (Character* target : FindBuffTargets(buff, caster, skill.GetEnvironment())) {
            std::shared_ptr<Modifier> modifier;
            // A false result skips this target only; the others still get their own attempt.
            if (!skill.GetBuffFactory().Create(frame, caster, *target, skill.BuffPower(), modifier)) continue;
            target->AddModifier(modifier);
            if (buff.IsLifeCycleDependOnParentSkill()) skill.AddCharacterAndBuff(modifier, *target);
            // Comes last, so the callback runs after the modifier has been offered to its target
            // and, where asked, recorded with the skill.
            modifier->OnCreateAsBuffFromSkill(skill);
        }
    }
};

}  // namespace

std::vector<Character*> FindBuffTargets(const Buff& buff, Character& caster, Environment& environment) {
    const BuffTargetModeInfo& info = buff.BuffTargetModeInfo();
    switch (info.TargetMode()) {
        case BuffTargetMode::Self:
            // Reads nothing more from info, so the record may have any shape here.
            return {&caster};
        case BuffTargetMode::Aoe:
            return InRadius(caster, environment, info, kGroupFilter);
        case BuffTargetMode::Ally:
            return InRadius(caster, environment, info, kAllyFilter);
        case BuffTargetMode::AllyBox:
            return InBox(caster, environment, info, kAllyFilter);
        case BuffTargetMode::Enemy:
            return InRadius(caster, environment, info, kEnemyFilter);
        case BuffTargetMode::EnemyBox:
            return InBox(caster, environment, info, kEnemyFilter);
    }
    // With no default in the switch, a value outside the enumeration falls through to here, and
    // compilers can warn about a newly added mode left unhandled.
    ThrowUnsupportedMode(info);
}

void RegisterBuffFrameHandler(EventFrameHandlers& handlers) {
    // BuffHandler has no fields, so a single instance can serve every buff frame.
    handlers.Register(EventType::Buff, std::make_unique<BuffHandler>());
}

}  // namespace skills
