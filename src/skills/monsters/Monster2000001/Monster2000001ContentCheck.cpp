/*
 * Walks the skill rows of each node and reports those whose class name starts with the boss's
 * prefix and whose configuration would not run. The extras are decoded into the record of the
 * named class, and the class's own ConfigurationFault judges it together with the counts of event
 * frames in the row. A refusal comes back as text or as an exception from decoding; both end as
 * one finding per row, so the remaining rows are still checked.
 */
#include "skills/monsters/Monster2000001/Monster2000001ContentCheck.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/records/EventFrameConfig.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/monsters/Monster2000001/Monster2000001DefSkill.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1_1.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill2.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill8.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster2000001 {

namespace {

// What a skill's frames offer its class.
struct FrameCounts {
    int32_t damageFrames = 0;
    int32_t shotFrames = 0;
    int32_t meleeFrames = 0;
    int32_t startupEffects = 0;
};

// Templates that fail to load are passed over, and the first marked one in path order decides; a
// frame with no marked template gives nullopt.
std::optional<av::VfxType> FirstMarker(const EventFrameConfig& frame, platform::engine::AssetStore& assets) {
    for (const std::string& path : frame.VfxAssetPaths()) {
        const auto effect = assets.Load<platform::engine::SceneTemplate>(path);
        if (effect == nullptr) continue;
        if (const std::optional<av::VfxType> marked = NotAutoSpawnTypeOf(*effect)) return marked;
    }
    return std::nullopt;
}

FrameCounts CountFrames(const SkillConfig& skill, platform::engine::AssetStore& assets) {
    FrameCounts counts;
    for (const EventFrameConfig& frame : skill.eventFrameConfigs) {
        if (frame.EventTypeValue() == EventType::Damage) {
            ++counts.damageFrames;
            // Each damage frame is either melee or shot, so damageFrames is the sum of the other
            // two: three damage frames with one CastMeleeProjectile give 3, 1 and 2.
            if (frame.actionFrameConfig.ActionTypeValue() == ActionType::CastMeleeProjectile) {
                ++counts.meleeFrames;
            } else {
                ++counts.shotFrames;
            }
        }
        // The type test comes first, so templates are loaded for Vfx frames alone. An unmarked
        // frame gives an empty optional, which equals no marker type.
        if (frame.EventTypeValue() == EventType::Vfx && FirstMarker(frame, assets) == av::VfxType::Startup) {
            ++counts.startupEffects;
        }
    }
    return counts;
}

std::optional<std::string> ScaleTimeFault(const SkillConfig& skill) {
    // Asked as "above 0" rather than "not above 0", so that a NaN scale is refused too.
    if (skill.scaleTime > 0.0f) return std::nullopt;
    return fmt::format("its scaleTime {0} is not above 0, and its times are divided by it", skill.scaleTime);
}

std::optional<std::string> ArcTimesFault(const Monster2000001Skill2::Monster2000001Skill2Info& info) {
    for (std::size_t i = 0; i < info.trajectory.size(); ++i) {
        const auto& arc = info.trajectory[i];
        if (arc.jumpDurationReachMaxHeight <= 0.0f || arc.jumpDurationLandGround <= 0.0f) {
            // Arcs are numbered from 1 in the message: a fault at index 0 is reported as arc 1.
            return fmt::format("arc {0} rises in {1} s and falls in {2} s; both must be above 0", i + 1,
                               arc.jumpDurationReachMaxHeight, arc.jumpDurationLandGround);
        }
    }
    return std::nullopt;
}

// Gives the first fault found, or nullopt when there is none. Extras that do not fit the record
// make the decoding throw, which CheckMonster2000001Skills catches.
std::optional<std::string> FaultOf(const SkillConfig& skill, platform::engine::AssetStore& assets) {
    const std::string_view name = skill.skillClassName;
    if (name == "Monster2000001DefSkill") {
        // The decoded record is dropped: decoding it is itself the check, since it throws when the
        // extras do not fit.
        DecodeSkillExtras<Monster2000001DefSkill::SkillInfo>(skill.extras);
        return ScaleTimeFault(skill);
    }
    if (name == "Monster2000001Skill1") {
        const auto info = DecodeSkillExtras<Monster2000001Skill1::SkillInfo>(skill.extras);
        return Monster2000001Skill1::ConfigurationFault(info, CountFrames(skill, assets).startupEffects);
    }
    // Both class names share one record and one set of rules.
    if (name == "Monster2000001Skill1_1" || name == "Monster2000001Skill1_2") {
        const auto info = DecodeSkillExtras<Monster2000001Skill1_1::SkillInfo>(skill.extras);
        if (auto fault = ScaleTimeFault(skill)) return fault;
        return Monster2000001Skill1_1::ConfigurationFault(info, CountFrames(skill, assets).damageFrames);
    }
    if (name == "Monster2000001Skill2") {
        const auto info = DecodeSkillExtras<Monster2000001Skill2::Monster2000001Skill2Info>(skill.extras);
        if (auto fault = ScaleTimeFault(skill)) return fault;
        // The scale and the arc times are checked before the frames are counted, so a row refused
        // for them loads no effect templates.
        if (auto fault = ArcTimesFault(info)) return fault;
        const FrameCounts counts = CountFrames(skill, assets);
        return Monster2000001Skill2::ConfigurationFault(info, counts.shotFrames, counts.meleeFrames > 0);
    }
    if (name == "Monster2000001Skill8") {
        const auto info = DecodeSkillExtras<Monster2000001Skill8::Info>(skill.extras);
        if (info.mass <= 0.0f) return fmt::format("its mass {0} is not above 0, and steering is divided by it", info.mass);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void CheckMonster2000001Skills(const std::vector<FighterSkillRecords>& model, const std::string& source,
                               platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
    for (const auto& [node, records] : model) {
        for (std::size_t i = 0; i < records->SkillConfigs().size(); ++i) {
            const SkillConfig& skill = records->SkillConfigs()[i];
            if (!skill.skillClassName.starts_with("Monster2000001")) continue;
            std::optional<std::string> fault;
            try {
                fault = FaultOf(skill, assets);
            } catch (const std::exception& error) {
                // An exception becomes the fault text, so one unreadable row does not end the walk
                // over the others.
                fault = error.what();
            }
            if (!fault) continue;
            findings.push_back({source, fmt::format("node '{0}', skill {1} ('{2}'): the configuration of skill class "
                                                    "'{3}' is refused: {4}",
                                                    node, i, skill.skillStatsId, skill.skillClassName, *fault)});
        }
    }
}

}  // namespace skills::Monster2000001
