/*
 * Checks skill records of the tower monsters for faults that decoding alone does not show. Each
 * rule decodes the extras as the Info of its skill class, then tests the values and the event
 * frames that the skill relies on. The first fault found is returned as a sentence fragment about
 * the record, and nullopt means that no fault was found.
 */
#include "skills/monsters/TowerMonsterExtrasRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventType.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/monsters/Monster75002/Monster75002Skill1.h"
#include "skills/monsters/Monster75005/Monster75005Skill2.h"
#include "skills/monsters/Monster75009/Monster75009Skill1.h"
#include "skills/monsters/Monster75009/Monster75009Skill2.h"

namespace skills {

namespace {

// The record stores the event type as a plain integer, so the enum is cast to compare. One
// matching frame is enough, and a record without frames has none of any type.
bool HasFrameOfType(const SkillConfig& skill, EventType type) {
    return std::any_of(skill.eventFrameConfigs.begin(), skill.eventFrameConfigs.end(),
                       [type](const EventFrameConfig& frame) { return frame.eventType == static_cast<int32_t>(type); });
}

}  // namespace

std::optional<std::string> DrainFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster75002::Monster75002Skill1::Info>(skill.extras);
    // The skill's own parser decides which names count, so this rule accepts what the skill can
    // read. The names in the message are written out by hand and must follow the parser.
    if (!Monster75002::Monster75002Skill1::ParseTargetBodypart(info.targetBodypart)) {
        return fmt::format("its targetBodypart '{0}' is none of Head, Body and Feet", info.targetBodypart);
    }
    if (!HasFrameOfType(skill, EventType::Damage)) return std::string("it has no damage frame for its drain hits");
    if (!HasFrameOfType(skill, EventType::VfxFollowBone)) return std::string("it has no bone-following frame for its beam");
    if (!HasFrameOfType(skill, EventType::Vfx)) return std::string("it has no effect frame for its souls");
    return std::nullopt;
}

std::optional<std::string> ShadowSlashesFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster75005::Monster75005Skill2::Info>(skill.extras);
    // Tested before the frames: with an empty list there would be nothing to draw from, whatever
    // frames exist.
    if (info.slashes.empty()) return std::string("it has no slash to draw its slashes from");
    if (!HasFrameOfType(skill, EventType::Damage)) return std::string("it has no damage frame for the slashes' box");
    if (!HasFrameOfType(skill, EventType::Vfx)) return std::string("it has no effect frame for the slashes");
    return std::nullopt;
}

std::optional<std::string> NumberedAttackFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster75009::Monster75009Skill1::Info>(skill.extras);
    // Equal ends are allowed: 3 to 3 is a range of one index, while 4 to 3 is reported.
    if (info.fromIndex <= info.toIndex) return std::nullopt;
    return fmt::format("its fromIndex {0} is above its toIndex {1}", info.fromIndex, info.toIndex);
}

std::optional<std::string> CurvingShotsFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Monster75009::Monster75009Skill2::Info>(skill.extras);
    // Without shots there is nothing to fire, so neither a damage frame nor a trajectory is asked
    // for.
    if (info.phase1.shots.empty()) return std::nullopt;
    if (!HasFrameOfType(skill, EventType::Damage)) return std::string("its shots have no damage frame");
    if (info.phase2.trajectories.empty()) return std::string("its shots have no trajectory to curve on");
    return std::nullopt;
}

}  // namespace skills
