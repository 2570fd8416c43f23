/*
 * Runs two kinds of jump on a character. The plain one repeats the frame's jump on a millisecond
 * clock until its count is reached or touching the ground disables it. The corner jump goes
 * through stages on successive updates: leap to a map edge, wait for the landing, cast the skill
 * of the configured slot, then release the input. Its flags skillCasted and castReleased tell
 * OnSkillEnd which part still has to be undone.
 */
#include "skills/engine/frames/Jumps.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/FighterEntities.h"

namespace skills {

namespace {

// The animation the corner jump is timed against.
constexpr const char* kCornerJumpAnimation = "Skill4";

}  // namespace

Jumps::Jump::Jump(EventFrame& eventFrame, Character& character) : eventFrame(eventFrame), character(character) {}

bool Jumps::Jump::IsFinish() const { return isThisJumpDisabled || jumpCount >= eventFrame.Jump()->Count(); }

void Jumps::Jump::Update(float dt) {
    if (IsFinish()) return;
    // The fraction of a millisecond is dropped at each step: two steps of 16.7 ms give 16, then
    // 32, not 33.
    elapsedMilliseconds = static_cast<int64_t>(std::trunc(static_cast<float>(elapsedMilliseconds) + dt * 1000.0f));
    const float elapsed = static_cast<float>(elapsedMilliseconds) / 1000.0f;
    // The first jump never waits.
    if (jumpCount != 0 && elapsed < timeOfNextJump) return;
    const skills::Jump& jump = *eventFrame.Jump();
    // Tested before each jump, the first included, so a caster standing on the ground at that
    // moment ends the whole series.
    if (jump.DisableOnGround() && character.IsOnGround()) {
        isThisJumpDisabled = true;
        return;
    }
    jumpCount += 1;
    character.Jump(jump.Height(), jump.DurationReachMaxHeight(), jump.Distance(), jump.DurationLandGround(),
                   jump.IsFromSignatureSkill(), jump.FloatingDuration(), jump.JumpBackward());
    // The next jump waits for rise and fall only; the floating duration is not counted. A jump at
    // 1.0 with a rise of 0.3 and a fall of 0.2 allows the next from 1.5.
    timeOfNextJump = elapsed + jump.DurationReachMaxHeight() + jump.DurationLandGround();
}

void Jumps::Jump::Interrupt() { character.InterruptJump(); }

Jumps::CornerJump::CornerJump(EventFrame& eventFrame, Character& character, Environment& environment)
    : eventFrame(eventFrame), character(character), environment(environment), entities(EntityWorldOf(eventFrame)) {
    // PerformJump falls back on the last element, so the list must not be empty.
    if (eventFrame.CornerJump()->JumpByDistance().empty()) {
        throw core::ArgumentError("A corner jump frame needs at least one jump element");
    }
    // A skill number that is not a decimal integer is refused when the frame
    // fires, not when the jump lands.
    Slot();
}

int32_t Jumps::CornerJump::Slot() const {
    const std::string& text = eventFrame.CornerJump()->SkillNumber();
    int32_t slot = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    // The whole text has to be consumed: "12" gives 12, while "3a" and an empty text are refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw core::FormatError(fmt::format("Corner jump skill number '{0}' is not a decimal integer", text));
    }
    return slot;
}

void Jumps::CornerJump::Update(float dt) {
    elapsed += dt;
    if (jumpCount == 0) {
        PerformJump();
        return;
    }
    if (elapsed < delay) return;
    FighterInput* input = entities.Input(character.Id());
    // Placed ahead of the cast below, so counting starts on the update after it and the release
    // comes on the third.
    if (skillCasted) {
        frameCount += 1;
        if (frameCount >= framesHoldingCast && input) {
            input->ReleaseCastSkill(Slot());
            castReleased = true;
        }
        if (character.FacingDirection() == static_cast<float>(Direction::Right)) {
            character.SetMovingDirectionToRight();
        } else {
            character.SetMovingDirectionToLeft();
        }
    }
    // Landing needs both the planned time and ground contact, as the caster may still count as
    // grounded just after take-off or be airborne longer than planned.
    if (elapsed >= jumpDuration && character.IsOnGround() && !skillCasted) {
        character.SetAnimationSpeed(1.0f);
        if (input) input->CastSkill(Slot(), entities.ActiveEquippedSkillId(character.Id(), Slot()));
        skillCasted = true;
    }
}

void Jumps::CornerJump::PerformJump() {
    jumpCount += 1;
    float edge = 0.0f;
    // The caster turns round first: one not facing left heads for the left edge, one facing left
    // for the right edge.
    if (character.FacingDirection() != static_cast<float>(Direction::Left)) {
        character.SetMovingDirectionToLeft();
        edge = environment.MostLeftOfMap();
    } else {
        character.SetMovingDirectionToRight();
        edge = environment.MostRightOfMap();
    }
    const float distance = std::fabs(character.Position().x - edge);
    const auto& elements = eventFrame.CornerJump()->JumpByDistance();
    // The first element whose threshold covers the distance wins, so the order of the list
    // matters. With thresholds 3 and 6, a distance of 4 takes the second; a distance of 9 exceeds
    // both and keeps the last.
    const CornerJumpElement* chosen = &elements.back();
    for (const CornerJumpElement& element : elements) {
        if (element.DistanceThreshold() >= distance) {
            chosen = &element;
            break;
        }
    }
    jumpDuration = chosen->DurationReachMaxHeight() + chosen->DurationLandGround();
    // The jump animation is stretched over the time from the cast to the
    // landing; a frame at 0 with an instant jump leaves the speed alone.
    const float untilLanding = eventFrame.Frame() + jumpDuration;
    // With a 1.2 s animation, a frame at 0.2 and a jump of 0.4, the speed becomes 1.2 / 0.6 = 2.
    // Update sets it back to 1 at the cast, or OnSkillEnd does if no cast happened.
    if (untilLanding > 0.0f) character.SetAnimationSpeed(character.AnimationDuration(kCornerJumpAnimation) / untilLanding);
    character.Jump(chosen->Height(), chosen->DurationReachMaxHeight(), distance, chosen->DurationLandGround(), false,
                   0.0f, false);
}

void Jumps::CornerJump::OnSkillEnd() {
    // Before the jump neither animation speed nor input has been touched.
    if (jumpCount == 0) return;
    if (!skillCasted) {
        character.SetAnimationSpeed(1.0f);
        return;
    }
    if (castReleased) return;
    if (FighterInput* input = entities.Input(character.Id())) input->ReleaseCastSkill(Slot());
    castReleased = true;
}

}  // namespace skills
