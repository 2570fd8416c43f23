/*
 * Overwrites the visual effect paths of merged skill records with those of replacement records.
 * ReplaceSkillVfx matches skills by skillStatsId and passes each match to ReplaceEffectsOf, which
 * handles plain effects, ranged shots, bone effects and melee hits in turn. Within one kind,
 * frames are paired by position, so both records must list their frames in the same order.
 * Replacements apply in list order, and a later one overwrites what an earlier one wrote to the
 * same frame. The public finders use the same filters, so they return the frames a replacement
 * would consider.
 */
#include <algorithm>
#include <exception>
#include <fmt/format.h>

#include "battle/templates/MainCharacterTemplate.h"
#include "core/DLog.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventType.h"

namespace battle {

namespace {

using skills::EventFrameConfig;
using skills::EventType;
using skills::ActionType;

// The timeline entries of a record that match, writable for an own record
// and read-only for a replacement.
template <typename Config, typename Matches>
auto EventFramesWhere(Config& skillConfig, Matches matches) {
    // The element type follows the constness of the record: a const record yields pointers to
    // const frames. front() is only named inside decltype and never runs, so an empty list is
    // fine.
    std::vector<decltype(&skillConfig.eventFrameConfigs.front())> found;
    for (auto& frame : skillConfig.eventFrameConfigs) {
        // The pointers refer to frames inside the record, so the result must not outlive it.
        if (matches(frame)) found.push_back(&frame);
    }
    return found;
}

bool IsPlainEffect(const EventFrameConfig& frame) { return frame.EventTypeValue() == EventType::Vfx; }
bool IsDamageFrame(const EventFrameConfig& frame) { return frame.EventTypeValue() == EventType::Damage; }
// The action type alone is not enough: a frame of another event type with one of these actions
// does not count as a shot.
bool IsRangedShot(const EventFrameConfig& frame) {
    const ActionType action = frame.actionFrameConfig.ActionTypeValue();
    return IsDamageFrame(frame) &&
           (action == ActionType::CastRangerProjectile || action == ActionType::CastRangerPenetrateProjectile);
}
bool IsBoneEffect(const EventFrameConfig& frame) { return frame.EventTypeValue() == EventType::VfxFollowBone; }
bool IsMeleeHit(const EventFrameConfig& frame) {
    return IsDamageFrame(frame) && frame.actionFrameConfig.ActionTypeValue() == ActionType::CastMeleeProjectile;
}

// Each pair of frames at the same position, up to the shorter list.
template <typename Matches, typename Replace>
void ReplacePairwise(skills::SkillConfig& sc, const skills::SkillConfig& r, Matches matches, Replace replace) {
    const auto own = EventFramesWhere(sc, matches);
    const auto replacement = EventFramesWhere(r, matches);
    const std::size_t count = std::min(own.size(), replacement.size());
    // Positions count matching frames only, so other kinds in between do not shift the pairs. With
    // three own effects and two replacements, the first two are replaced and the third keeps its
    // path.
    for (std::size_t i = 0; i < count; ++i) replace(*own[i], *replacement[i]);
}

void ReplacePath(std::string& own, const std::string& replacement) {
    // Logged before the assignment, while the old value can still be read. An empty replacement is
    // written like any other and clears the path.
    MainCharacterTemplate::LogReplace(own, replacement);
    own = replacement;
}

void ReplaceEffectsOf(skills::SkillConfig& sc, const skills::SkillConfig& r) {
    core::DLog::Log("replace skill " + sc.skillStatsId);
    ReplacePairwise(sc, r, IsPlainEffect, [](EventFrameConfig& own, const EventFrameConfig& by) {
        ReplacePath(own.vfxAssetPath, by.vfxAssetPath);
    });
    ReplacePairwise(sc, r, IsRangedShot, [](EventFrameConfig& own, const EventFrameConfig& by) {
        auto* ownShot = own.actionFrameConfig.rangerProjectileConfig.get();
        const auto* byShot = by.actionFrameConfig.rangerProjectileConfig.get();
        // If either side has no projectile config, the pair is skipped and the own shot keeps its
        // three paths.
        if (!ownShot || !byShot) return;
        ReplacePath(ownShot->rangerProjectileDestroyVfxAssetPath, byShot->rangerProjectileDestroyVfxAssetPath);
        ReplacePath(ownShot->rangerProjectileImpactVfxAssetPath, byShot->rangerProjectileImpactVfxAssetPath);
        ReplacePath(ownShot->rangerProjectileAssetPath, byShot->rangerProjectileAssetPath);
    });
    ReplacePairwise(sc, r, IsBoneEffect, [](EventFrameConfig& own, const EventFrameConfig& by) {
        ReplacePath(own.vfxFollowBoneString, by.vfxFollowBoneString);
        // Copied into a new object, so the replacement record keeps its own config. A replacement
        // without one clears the own config, so the bone name and the config come from the same
        // frame.
        own.vfxFollowBoneConfig =
            by.vfxFollowBoneConfig ? std::make_unique<skills::VfxFollowBoneConfig>(*by.vfxFollowBoneConfig) : nullptr;
    });
    ReplacePairwise(sc, r, IsMeleeHit, [](EventFrameConfig& own, const EventFrameConfig& by) {
        // Assigned without ReplacePath, so melee swaps leave no line in the log.
        own.actionFrameConfig.meleeImpactVfxAssetPath = by.actionFrameConfig.meleeImpactVfxAssetPath;
    });
}

}  // namespace

std::vector<EventFrameConfig*> MainCharacterTemplate::FindVfxEventFrameConfigOf(skills::SkillConfig& skillConfig) {
    return EventFramesWhere(skillConfig, IsPlainEffect);
}

std::vector<EventFrameConfig*> MainCharacterTemplate::FindDamageEventFrameConfigWithRangerProjectile(
    skills::SkillConfig& skillConfig) {
    return EventFramesWhere(skillConfig, IsRangedShot);
}

std::vector<EventFrameConfig*> MainCharacterTemplate::FindVfxFollowsBoneEventFrameConfigOf(
    skills::SkillConfig& skillConfig) {
    return EventFramesWhere(skillConfig, IsBoneEffect);
}

std::vector<EventFrameConfig*> MainCharacterTemplate::FindDamageEventFrameConfigWithMeleeProjectile(
    skills::SkillConfig& skillConfig) {
    return EventFramesWhere(skillConfig, IsMeleeHit);
}

void MainCharacterTemplate::LogReplace(const std::string& oldValue, const std::string& newValue) {
    core::DLog::Log(fmt::format("Replace '{0}' with '{1}'", oldValue, newValue));
}

void MainCharacterTemplate::ReplaceSkillVfx(
    skills::SkillEventFrameConfig& merged,
    const std::vector<std::shared_ptr<const skills::SkillEventFrameConfig>>& replacements) {
    // One try covers all the loops: an exception is logged and ends the remaining replacements,
    // while paths already written stay replaced.
    try {
        for (skills::SkillConfig& sc : merged.EditSkillConfigs()) {
            for (const auto& replacement : replacements) {
                if (!replacement) continue;
                for (const skills::SkillConfig& r : replacement->SkillConfigs()) {
                    // The search goes on after a match, so a replacement that lists the same id
                    // twice is applied twice and its last entry prevails.
                    if (r.skillStatsId != sc.skillStatsId) continue;
                    ReplaceEffectsOf(sc, r);
                }
            }
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace battle
