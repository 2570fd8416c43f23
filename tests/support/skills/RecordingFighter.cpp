/*
 * Writes each body operation as one text line, "fighter", the id, an operation name and the
 * arguments, so tests can search the log by prefix. Only state changes, the played animation and
 * displacement also alter the fighter; the rest leave its values alone. Prefixes need care:
 * "fighter 1" also matches fighter 12, and "fighter 1 Jump" also matches JumpToFrame, unless a
 * space ends the prefix.
 */
#include "support/skills/RecordingFighter.h"

#include <fmt/format.h>

namespace skills::testing {

// A null log is replaced by a private one, so log_ can be dereferenced everywhere without a test.
RecordingFighter::RecordingFighter(std::shared_ptr<skills::SkillFactory> factory, int32_t id, std::string group,
                                   std::shared_ptr<CallLog> log)
    : Character(std::move(factory)), id_(id), group_(std::move(group)), log_(log ? std::move(log) : std::make_shared<CallLog>()) {}

void RecordingFighter::LeaveSkillState() { log_->Add(fmt::format("fighter {0} LeaveSkillState", id_)); }

// The new state is not compared with the old one, so entering the same state twice records two
// changes and two lines. The log shows the state's number.
void RecordingFighter::ChangeToState(CharacterState newState) {
    state_ = newState;
    stateChanges_.push_back(newState);
    log_->Add(fmt::format("fighter {0} ChangeToState {1}", id_, static_cast<int32_t>(newState)));
}

void RecordingFighter::PlayAnimation(const std::string& name) {
    currentAnimation_ = name;
    log_->Add(fmt::format("fighter {0} PlayAnimation {1}", id_, name));
}

void RecordingFighter::QueueAnimation(const std::string& name) {
    // Only logged: CurrentAnimationName still answers the animation last played.
    log_->Add(fmt::format("fighter {0} QueueAnimation {1}", id_, name));
}

void RecordingFighter::FreezeAnimation(int frame) { log_->Add(fmt::format("fighter {0} FreezeAnimation {1}", id_, frame)); }

// The easing curve is the one argument left out of the log. Nothing moves; a test that needs the
// dash's result must place the fighter itself.
void RecordingFighter::Dash(float distance, float duration, float blendTime, bool isInvokedFromEventFrame,
                            bool isFromUserInput, bool ignoreMinSpeedOnAir, bool backward, const EasingCurve*,
                            float maxSpeed, bool ignoreMoveDirection) {
    log_->Add(fmt::format("fighter {0} Dash {1} {2} {3} {4} {5} {6} {7} {8} {9}", id_, distance, duration, blendTime,
                          isInvokedFromEventFrame, isFromUserInput, ignoreMinSpeedOnAir, backward, maxSpeed,
                          ignoreMoveDirection));
}

void RecordingFighter::StopDash() { log_->Add(fmt::format("fighter {0} StopDash", id_)); }

// Neither the height nor the ground and air flags change, so a jumping fighter still reports what
// the test set.
void RecordingFighter::Jump(float height, float durationReachMaxHeight, float distance, float durationLandGround,
                            bool isFromSignatureSkill, float floatingDuration, bool jumpBackward) {
    log_->Add(fmt::format("fighter {0} Jump {1} {2} {3} {4} {5} {6} {7}", id_, height, durationReachMaxHeight,
                          distance, durationLandGround, isFromSignatureSkill, floatingDuration, jumpBackward));
}

void RecordingFighter::InterruptJump() { log_->Add(fmt::format("fighter {0} InterruptJump", id_)); }

// Logged under a shorter name than the method's, and the facing stays as it was.
void RecordingFighter::SetMovingDirectionToLeft() { log_->Add(fmt::format("fighter {0} MoveLeft", id_)); }

void RecordingFighter::SetMovingDirectionToRight() { log_->Add(fmt::format("fighter {0} MoveRight", id_)); }

void RecordingFighter::DisplaceBy(Vector3 d) {
    // The offset is added per axis and the log gets the offset, not the result: from x 2, a move
    // of -1.5 ends at 0.5 and logs -1.5.
    position_ = {position_.x + d.x, position_.y + d.y, position_.z + d.z};
    log_->Add(fmt::format("fighter {0} DisplaceBy {1} {2} {3}", id_, d.x, d.y, d.z));
}

void RecordingFighter::TurnCollider(bool on) { log_->Add(fmt::format("fighter {0} TurnCollider {1}", id_, on)); }

void RecordingFighter::AddAnimationSpeed(const std::string& animationName, float bonus) {
    log_->Add(fmt::format("fighter {0} AddAnimationSpeed {1} {2}", id_, animationName, bonus));
}

void RecordingFighter::AdjustCurrentAnimationSpeed(float speed) {
    // The log is the only trace; GetAnimationSpeed keeps answering what SetAnimationSpeed stored.
    log_->Add(fmt::format("fighter {0} AdjustCurrentAnimationSpeed {1}", id_, speed));
}

void RecordingFighter::AdjustAllAnimationSpeed(float speed) {
    log_->Add(fmt::format("fighter {0} AdjustAllAnimationSpeed {1}", id_, speed));
}

void RecordingFighter::PauseAnimation() { log_->Add(fmt::format("fighter {0} PauseAnimation", id_)); }

void RecordingFighter::UnpauseAnimation() { log_->Add(fmt::format("fighter {0} UnpauseAnimation", id_)); }

void RecordingFighter::TurnVisibility(bool on) { log_->Add(fmt::format("fighter {0} TurnVisibility {1}", id_, on)); }

void RecordingFighter::SkipFramesOfCurrentPlayingAnimation(int frames) {
    // The logged name is SkipFrames, so a search for the full method name finds nothing.
    log_->Add(fmt::format("fighter {0} SkipFrames {1}", id_, frames));
}

void RecordingFighter::JumpToFrame(int frame) { log_->Add(fmt::format("fighter {0} JumpToFrame {1}", id_, frame)); }

void RecordingFighter::TurnParticles(bool on) { log_->Add(fmt::format("fighter {0} TurnParticles {1}", id_, on)); }

}  // namespace skills::testing
