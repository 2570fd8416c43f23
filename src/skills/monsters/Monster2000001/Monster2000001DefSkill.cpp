/*
 * Runs three timed steps on top of the melee skill: the stone's break clip, the hiding of the boss
 * and its return. OnVfxPlayed remembers the stone effect, which OnUpdate later needs to play the
 * clip. Each step has its own flag so that it happens once, while isHidden follows what the boss
 * looks like now. Finish and interruption both go through ForceDetransform, so the boss is not
 * left invisible whichever way the skill ends.
 */
#include "skills/monsters/Monster2000001/Monster2000001DefSkill.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster2000001 {

namespace {

// The stone's break clip plays on its first track.
constexpr int kStoneTrack = 0;

}  // namespace

const platform::json::FieldTable<Monster2000001DefSkill::SkillInfo>& Monster2000001DefSkill::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster2000001DefSkill.SkillInfo")
                                  .Field("delayTransform", &SkillInfo::delayTransform)
                                  .Field("delayDetransform", &SkillInfo::delayDetransform)
                                  .Field("breakAnimName", &SkillInfo::breakAnimName)
                                  .Field("delayPlayBreakAnim", &SkillInfo::delayPlayBreakAnim)
                                  .Field("frameAnimDetransform", &SkillInfo::frameAnimDetransform);
    return table;
}

Monster2000001DefSkill::Monster2000001DefSkill(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      scaleTime(SkillData().SkillConfig()->scaleTime) {
    // This overwrites whatever the extras gave for breakAnimName, so the stone plays the clip
    // named like the boss's own animation.
    info.breakAnimName = SkillData().SkillConfig()->animationName;
}

void Monster2000001DefSkill::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    ForceDetransform();
}

void Monster2000001DefSkill::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    ForceDetransform();
}

void Monster2000001DefSkill::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    skills::Character& boss = Required(Caster(), "caster");
    const float elapsed = Elapsed();
    // Delays are written for normal speed: 1.0 at a scaleTime of 2 falls due after 0.5 s. The flag
    // is set even if there is no stone yet, so a stone shown later does not play the clip.
    if (!playedBreak && elapsed >= info.delayPlayBreakAnim / scaleTime) {
        playedBreak = true;
        if (platform::anim::SkeletonAnimation* stone = StoneSkeletonAnimation(); stone && !info.breakAnimName.empty()) {
            stone->State().SetAnimation(kStoneTrack, info.breakAnimName, false);
        }
    }
    // Hiding is tested before returning, so one long update that passes both times hides the boss
    // and then shows it again, leaving it visible.
    if (!isTransformed && elapsed >= info.delayTransform / scaleTime) {
        isTransformed = true;
        isHidden = true;
        boss.TurnVisibility(false);
        boss.PauseAnimation();
    }
    if (!isDetransformed && elapsed >= info.delayDetransform / scaleTime) {
        isDetransformed = true;
        ShowBoss(boss);
        // The jump comes after ShowBoss has lifted the pause. A forced return does not jump, as
        // the clip is no longer needed at a given frame.
        boss.JumpToFrame(info.frameAnimDetransform);
    }
}

void Monster2000001DefSkill::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    // Effects from unmarked frames are ignored, and so is a marked one without a skeleton. If
    // several qualify, the last one shown is the stone.
    if (!NotAutoSpawnTypeOf(fromEventFrame)) return;
    if (!platform::engine::ComponentsInChildren<platform::anim::SkeletonAnimation>(vfx).empty()) {
        stoneObject = vfx.Handle();
    }
}

void Monster2000001DefSkill::ForceDetransform() {
    // Also runs when the boss never vanished: setting isDetransformed then stops a later OnUpdate
    // from making the timed return. Without a caster only the flag changes.
    if (isDetransformed && !isHidden) return;
    isDetransformed = true;
    if (skills::Character* boss = Caster()) ShowBoss(*boss);
}

platform::anim::SkeletonAnimation* Monster2000001DefSkill::StoneSkeletonAnimation() const {
    // The handle is resolved on each call, because the effect may have been destroyed since it was
    // shown.
    platform::engine::SceneObject* stone = stoneObject.Get();
    if (stone == nullptr) return nullptr;
    const auto found = platform::engine::ComponentsInChildren<platform::anim::SkeletonAnimation>(*stone);
    return found.empty() ? nullptr : found.front().get();
}

// The pause of the vanishing is lifted too: the boss's clip runs again.
void Monster2000001DefSkill::ShowBoss(skills::Character& boss) {
    isHidden = false;
    boss.TurnVisibility(true);
    boss.UnpauseAnimation();
    boss.SetAnimationSpeed(scaleTime);
}

}  // namespace skills::Monster2000001
