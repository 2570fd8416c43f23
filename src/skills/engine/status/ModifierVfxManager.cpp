/*
 * Runs the timed effects of one status on one fighter. AddVfx turns table entries into queued
 * ones, and each Update advances a shared clock, spawns those that are due, returns those that
 * have run out and moves the rest with their anchor. Queued entries are never erased, so the
 * played flag is what stops a finished effect from starting again. End has to be called to return
 * effects that are still live.
 */
#include "skills/engine/status/ModifierVfxManager.h"

#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "helpers/FrameAndSecondsConverter.h"
#include "skills/engine/events/FireTime.h"

namespace skills {

namespace {

const helpers::FrameAndSecondsConverter fasc(kSkillFramesPerSecond);

}  // namespace

// The hero ids are read once here and kept, while target and effects are held by reference and
// must outlive the manager.
ModifierVfxManager::ModifierVfxManager(ModifierVfxTarget& target, HackToolsForEffector& effects)
    : target(target), effects(effects), groupId(target.GroupId()), subId(target.SubId()) {}

void ModifierVfxManager::FollowCharacterFacingDirection(const Character& followed) { character = &followed; }

void ModifierVfxManager::AddVfx(EffectPathIndex epi) {
    // Looked up before anything is queued, so an index the table rejects throws here and not in a
    // later Update.
    const EffectEditorInfo& info = effects.GetEffectEditorInfo(epi);
    if (info.effectPos != StatusEffectLayer::Joints) {
        vfxsToPlay.push_back(Entry{.index = epi, .startAtFrame = info.startAtFrame});
        return;
    }
    for (std::size_t joint = 0; joint < info.jointInfos.size(); ++joint) {
        vfxsToPlay.push_back(Entry{.index = epi, .joint = joint, .startAtFrame = info.startAtFrame});
    }
}

void ModifierVfxManager::Update(float dt) {
    elapsed += dt;
    for (std::size_t i = 0; i < vfxsToPlay.size(); ++i) {
        Entry& entry = vfxsToPlay[i];
        float start = fasc.FramesToSeconds(entry.startAtFrame);
        if (start <= elapsed && !entry.played) {
            // Writes straight into entry.vfx. The result is not needed, because a failed start
            // leaves vfx null and is not tried again.
            PlayVfx(entry, entry.vfx);
            // Makes the duration count from the real start. With start frame 15 (0.5 s), 30 frames
            // of duration and a slow update that arrives at 0.8 s, the effect ends near 1.8 s, not
            // 1.5 s.
            entry.startAtFrame = fasc.SecondsToFrames(elapsed);
            start = elapsed;
            entry.played = true;
        }
        if (!entry.vfx) continue;
        const EffectEditorInfo& info = InfoOf(entry);
        if (elapsed >= start + fasc.FramesToSeconds(info.durationInFrames)) ReturnVfxToPool(i);
        // The line above may just have returned the effect and cleared the pointer.
        if (!entry.vfx) continue;
        if (info.effectPos == StatusEffectLayer::Joints) {
            if (entry.bone) target.SetPosition(*entry.vfx, target.PositionOf(*entry.bone));
        } else {
            target.SetPosition(*entry.vfx, GetPos(info.effectPos));
        }
        PlaceOffsetsAndScales(entry);
    }
}

void ModifierVfxManager::PlaceOffsetsAndScales(const Entry& entry) {
    const EffectEditorInfo& info = InfoOf(entry);
    for (const CharOffset& offset : info.offsets) {
        if (offset.groupId != groupId || offset.subId != subId) continue;
        // A copy, so that mirroring x does not alter the shared table.
        Vector3 local = offset.offset;
        // Offsets are authored for a fighter facing left.
        if (character && character->FacingDirection() != -1.0f) local.x = -local.x;
        target.SetFirstChildLocalPosition(*entry.vfx, local);
    }
    for (const CharScale& scale : info.scaleInfos) {
        if (scale.groupId != groupId || scale.subId != subId) continue;
        target.SetFirstChildLocalScale(*entry.vfx, scale.scale);
    }
}

void ModifierVfxManager::End() {
    for (std::size_t i = 0; i < vfxsToPlay.size(); ++i) ReturnVfxToPool(i);
}

bool ModifierVfxManager::PlayVfx(Entry& entry, platform::engine::SceneObject*& effect) {
    effect = nullptr;
    const EffectEditorInfo& info = InfoOf(entry);
    if (info.path.empty()) return false;
    try {
        Vector3 position;
        if (info.effectPos == StatusEffectLayer::Joints) {
            platform::engine::SceneObject* bone = GetBones(entry);
            if (!bone) return false;
            position = target.PositionOf(*bone);
        } else {
            position = GetPos(info.effectPos);
        }
        effect = target.SpawnEffect(info.path, position);
        return true;
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
        effect = nullptr;
        return false;
    }
}

Vector3 ModifierVfxManager::GetPos(StatusEffectLayer layer) const {
    switch (layer) {
        case StatusEffectLayer::Ground:
            return target.FootPivotPosition();
        case StatusEffectLayer::Body:
            return target.BodyPosition();
        // Head lands here; both callers handle Joints before calling.
        default:
            return target.HeadPivotPosition();
    }
}

platform::engine::SceneObject* ModifierVfxManager::GetBones(Entry& entry) {
    // A failed search is remembered too, so a missing bone costs one search per entry.
    if (!entry.boneSearched) {
        entry.boneSearched = true;
        entry.bone = target.FindBone(InfoOf(entry).jointInfos[entry.joint].jointName);
    }
    return entry.bone;
}

void ModifierVfxManager::ReturnVfxToPool(std::size_t index) {
    Entry& entry = vfxsToPlay[index];
    // Lets End pass over entries that never spawned or were already returned.
    if (!entry.vfx) return;
    target.ReturnToPool(*entry.vfx);
    entry.vfx = nullptr;
}

}  // namespace skills
