#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster2000001 {

// Boss 2000001's stone form: the boss vanishes behind the stone effect (the
// effect frame whose template carries the not-auto-spawn marker), the stone
// plays its break clip, and the boss comes back at a chosen frame of its
// clip. Times are divided by the skill's scaleTime. However the skill ends,
// a boss still hidden is shown again.
class Monster2000001DefSkill : public DefaultMeleeSkill {
public:
    struct SkillInfo {
        float delayTransform = 0.0f;
        float delayDetransform = 0.0f;
        // Replaced by the skill's animation name at construction.
        std::string breakAnimName;
        float delayPlayBreakAnim = 0.0f;
        int32_t frameAnimDetransform = 0;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster2000001DefSkill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee finish, then the boss is shown again.
    void OnFinish(skills::Character& caster) override;
    // The melee interruption, then the boss is shown again.
    void Interrupt() override;
    // The melee update, then the break clip, the vanishing and the return,
    // each once when its time comes.
    void OnUpdate(float dt) override;
    // The marked effect is the stone; its skeleton plays the break clip.
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;

    // Shows the boss at its clip speed unless it came back already and is
    // not hidden again (a return before the vanishing leaves it hidden).
    void ForceDetransform();

    const SkillInfo& Info() const { return info; }
    bool PlayedBreak() const { return playedBreak; }
    bool IsTransformed() const { return isTransformed; }
    bool IsDetransformed() const { return isDetransformed; }
    // None until the stone was shown, and once it is gone.
    platform::anim::SkeletonAnimation* StoneSkeletonAnimation() const;

private:
    void ShowBoss(skills::Character& boss);

    SkillInfo info;
    platform::engine::ObjectHandle stoneObject;
    bool playedBreak = false;
    bool isTransformed = false;
    bool isDetransformed = false;
    // Hidden now: vanished and not shown since.
    bool isHidden = false;
    float scaleTime;
};

}  // namespace skills::Monster2000001
