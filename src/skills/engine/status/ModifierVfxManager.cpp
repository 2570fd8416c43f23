#include "skills/engine/status/ModifierVfxManager.h"

#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "helpers/FrameAndSecondsConverter.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/engine/events/FireTime.h"

namespace skills {

namespace {

const helpers::FrameAndSecondsConverter fasc(kSkillFramesPerSecond);

// The table entry's fields but its joints, its path in the room of an ended
// entry's: statuses are made at nearly every hit, each queuing its effects.
void CopyAllButJoints(const EffectEditorInfo& from, EffectEditorInfo& to) {
    to.path = platform::memory::TakeSpareText(from.path);
    to.effectPos = from.effectPos;
    to.durationInFrames = from.durationInFrames;
    to.startAtFrame = from.startAtFrame;
    to.offsets = from.offsets;
    to.scaleInfos = from.scaleInfos;
}

}  // namespace

ModifierVfxManager::ModifierVfxManager(ModifierVfxTarget& target, HackToolsForEffector& effects)
    : target(target),
      effects(effects),
      groupId(target.GroupId()),
      subId(target.SubId()),
      vfxsToPlay(platform::memory::TakeSpareList<Entry>()) {}

ModifierVfxManager::~ModifierVfxManager() {
    for (Entry& entry : vfxsToPlay) platform::memory::GiveBackText(entry.info.path);
    platform::memory::GiveBackList(vfxsToPlay);
}

void ModifierVfxManager::FollowCharacterFacingDirection(const Character& followed) { character = &followed; }

void ModifierVfxManager::AddVfx(EffectPathIndex epi) {
    const EffectEditorInfo& info = effects.GetEffectEditorInfo(epi);
    if (info.effectPos != StatusEffectLayer::Joints) {
        Entry entry;
        CopyAllButJoints(info, entry.info);
        vfxsToPlay.push_back(std::move(entry));
        return;
    }
    for (const JointInfo& joint : info.jointInfos) {
        Entry entry;
        CopyAllButJoints(info, entry.info);
        entry.info.jointInfos = {joint};
        vfxsToPlay.push_back(std::move(entry));
    }
}

void ModifierVfxManager::Update(float dt) {
    elapsed += dt;
    for (std::size_t i = 0; i < vfxsToPlay.size(); ++i) {
        Entry& entry = vfxsToPlay[i];
        float start = fasc.FramesToSeconds(entry.info.startAtFrame);
        if (start <= elapsed && !entry.played) {
            PlayVfx(entry, entry.vfx);
            entry.info.startAtFrame = fasc.SecondsToFrames(elapsed);
            start = elapsed;
            entry.played = true;
        }
        if (!entry.vfx) continue;
        if (elapsed >= start + fasc.FramesToSeconds(entry.info.durationInFrames)) ReturnVfxToPool(i);
        if (!entry.vfx) continue;
        if (entry.info.effectPos == StatusEffectLayer::Joints) {
            if (entry.bone) target.SetPosition(*entry.vfx, target.PositionOf(*entry.bone));
        } else {
            target.SetPosition(*entry.vfx, GetPos(entry.info.effectPos));
        }
        PlaceOffsetsAndScales(entry);
    }
}

void ModifierVfxManager::PlaceOffsetsAndScales(const Entry& entry) {
    for (const CharOffset& offset : entry.info.offsets) {
        if (offset.groupId != groupId || offset.subId != subId) continue;
        Vector3 local = offset.offset;
        // Offsets are authored for a fighter facing left.
        if (character && character->FacingDirection() != -1.0f) local.x = -local.x;
        target.SetFirstChildLocalPosition(*entry.vfx, local);
    }
    for (const CharScale& scale : entry.info.scaleInfos) {
        if (scale.groupId != groupId || scale.subId != subId) continue;
        target.SetFirstChildLocalScale(*entry.vfx, scale.scale);
    }
}

void ModifierVfxManager::End() {
    for (std::size_t i = 0; i < vfxsToPlay.size(); ++i) ReturnVfxToPool(i);
}

bool ModifierVfxManager::PlayVfx(Entry& entry, platform::engine::SceneObject*& effect) {
    effect = nullptr;
    if (entry.info.path.empty()) return false;
    try {
        Vector3 position;
        if (entry.info.effectPos == StatusEffectLayer::Joints) {
            platform::engine::SceneObject* bone = GetBones(entry);
            if (!bone) return false;
            position = target.PositionOf(*bone);
        } else {
            position = GetPos(entry.info.effectPos);
        }
        effect = target.SpawnEffect(entry.info.path, position);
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
        default:
            return target.HeadPivotPosition();
    }
}

platform::engine::SceneObject* ModifierVfxManager::GetBones(Entry& entry) {
    if (!entry.boneSearched) {
        entry.boneSearched = true;
        if (!entry.info.jointInfos.empty()) entry.bone = target.FindBone(entry.info.jointInfos.front().jointName);
    }
    return entry.bone;
}

void ModifierVfxManager::ReturnVfxToPool(std::size_t index) {
    Entry& entry = vfxsToPlay[index];
    if (!entry.vfx) return;
    target.ReturnToPool(*entry.vfx);
    entry.vfx = nullptr;
}

}  // namespace skills
