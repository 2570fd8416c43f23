/*
 * Turns the frame numbers of a skill record into the windows, in seconds, of an equipped slot.
 */
#include "battle/templates/MainCharacterTemplate.h"

#include "core/NotNullReference.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {

namespace {

constexpr float FRAMES_PER_SECOND = 30.0f;
constexpr float LEAST_BONUS_SCALE_TIME = 0.001f;

// Example: scaleTime 1.0 with a bonus of 0.5 gives 45, so 30 frames last 0.67 s instead of 1 s. A
// negative bonus also yields 30.
float SlotFrameDivisor(const skills::SkillConfig& sc, float bonusScaleTime) {
    if (bonusScaleTime < LEAST_BONUS_SCALE_TIME) return FRAMES_PER_SECOND;
    return FRAMES_PER_SECOND * (sc.scaleTime + bonusScaleTime) / sc.scaleTime;
}

float FramesToSeconds(int32_t frames, float divisor) { return static_cast<float>(frames) / divisor; }

}  // namespace

skills::EquippedSkills::Slot MainCharacterTemplate::CreateEquipSkill(
    const std::string& skillId, const std::shared_ptr<const skills::SkillEventFrameConfig>& merged,
    float bonusScaleTime) {
    core::NotNullReference::Check(merged, "merged");
    const skills::SkillConfig& sc = merged->FindSkillConfigBySkillStatsId(skillId);
    const float d = SlotFrameDivisor(sc, bonusScaleTime);
    const ComboAttackState::IgnoreInputWindow ignoreInputWindow{FramesToSeconds(sc.RunIgnoreInputWindowStartFrame(), d),
                                                                FramesToSeconds(sc.RunIgnoreInputWindowEndFrame(), d)};
    // The three phases add up to the full animation length. Active frame 10, recovery frame 20 and
    // length 30 give 9, 11 and 10 frames.
    const ComboAttackState::AnimationFrame animationFrame{
        FramesToSeconds(sc.AnimationActiveFrame() - 1, d),
        FramesToSeconds(sc.AnimationRecoveryFrame() - sc.AnimationActiveFrame() + 1, d),
        FramesToSeconds(sc.AnimationLengthInFrame() - sc.AnimationRecoveryFrame(), d)};
    // The aliasing pointer refers to the one record but shares ownership of merged, so the slot
    // keeps the whole record set alive.
    return std::make_shared<const skills::EquippedSkill>(skillId, ignoreInputWindow, animationFrame,
                                                         std::shared_ptr<const skills::SkillConfig>(merged, &sc));
}

}  // namespace battle
