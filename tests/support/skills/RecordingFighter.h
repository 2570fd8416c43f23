/*
 * Stands in for a real character by keeping its body as plain members. Tests set those through
 * small setters, skill code reads them through the overridden queries, and acting operations leave
 * a line in a call log that several fighters can share. Simple setters such as SetPosition change
 * a value without logging, so a test checks them through the matching query.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skills/engine/Character.h"
#include "support/skills/CallLog.h"

namespace skills::testing {

// A fighter whose body is a few settable values: position, facing, ground
// contact, group, id, state. Body operations that act (dash, jump, animation,
// collider, visibility) are written to the call log; queries answer the set
// values. Made with std::make_shared, as fighters are owned.
class RecordingFighter : public Character {
public:
    RecordingFighter(std::shared_ptr<skills::SkillFactory> factory, int32_t id, std::string group,
                     std::shared_ptr<CallLog> log);

    // Does the same as SetPosition; neither is logged, in contrast to DisplaceBy.
    void Place(Vector3 position) { position_ = position; }
    void Face(Direction facing) { facing_ = facing; }
    // Ground and air are separate flags and neither updates the other. To put a fighter in the
    // air, call SetOnGround(false) and SetInTheAir(true); otherwise both queries answer true.
    void SetOnGround(bool onGround) { onGround_ = onGround; }
    void SetInTheAir(bool inTheAir) { inTheAir_ = inTheAir; }
    // Hands out a changeable log even from a const fighter, since the fighter only points to it.
    CallLog& Log() const { return *log_; }
    // The states the fighter was put into, in order.
    const std::vector<CharacterState>& StateChanges() const { return stateChanges_; }

    bool IsCanPlayAnimationRunInTheAir() const override { return false; }
    bool IsOnGround() const override { return onGround_; }
    bool IsInTheAir() const override { return inTheAir_; }
    void LeaveSkillState() override;
    CharacterState State() const override { return state_; }
    void ChangeToState(CharacterState newState) override;
    Vector3 Position() const override { return position_; }
    // Half a unit above the position: a fighter at y 0 has its torso at y 0.5.
    Vector3 TorsoPosition() const override { return {position_.x, position_.y + 0.5f, position_.z}; }
    // A sign that can be multiplied into an x offset: -1 for left, 1 for right.
    float FacingDirection() const override { return facing_ == Direction::Left ? -1.0f : 1.0f; }
    void PlayAnimation(const std::string& name) override;
    void QueueAnimation(const std::string& name) override;
    void FreezeAnimation(int frame) override;
    const config::AbsHeroData* HeroData() const override { return heroData_; }
    // The fighter's data; none unless set.
    void SetHeroData(const config::AbsHeroData* data) { heroData_ = data; }
    const std::string& Group() const override { return group_; }
    int32_t Id() const override { return id_; }
    void Dash(float distance, float duration, float blendTime, bool isInvokedFromEventFrame, bool isFromUserInput,
              bool ignoreMinSpeedOnAir, bool backward, const EasingCurve* curve, float maxSpeed,
              bool ignoreMoveDirection) override;
    void StopDash() override;
    void Jump(float height, float durationReachMaxHeight, float distance, float durationLandGround,
              bool isFromSignatureSkill, float floatingDuration, bool jumpBackward) override;
    void InterruptJump() override;
    void SetMovingDirectionToLeft() override;
    void SetMovingDirectionToRight() override;
    void DisplaceBy(Vector3 displacement) override;
    void TurnCollider(bool on) override;
    void AddAnimationSpeed(const std::string& animationName, float bonus) override;
    void AdjustCurrentAnimationSpeed(float speed) override;
    void AdjustAllAnimationSpeed(float speed) override;
    // Each animation lasts 1, whatever its name, even one that was never played.
    float AnimationDuration(const std::string& animationName) const override { return 1.0f; }
    // Stores the value without a log line. The two Adjust methods do the reverse: they log and
    // leave this value unchanged.
    void SetAnimationSpeed(float speed) override { animationSpeed_ = speed; }
    float GetAnimationSpeed() const override { return animationSpeed_; }
    void SetFacingDirectionToLeft() override { facing_ = Direction::Left; }
    void SetFacingDirectionToRight() override { facing_ = Direction::Right; }
    void PauseAnimation() override;
    void UnpauseAnimation() override;
    void SetPosition(Vector3 pos) override { position_ = pos; }
    std::string CurrentAnimationName() const override { return currentAnimation_; }
    // Holds exactly one name. Before the first PlayAnimation that name is an empty string, so the
    // list itself is never empty.
    std::vector<std::string> CurrentAnimationNames() const override { return {currentAnimation_}; }
    platform::engine::SceneObject* SceneObject() const override { return sceneObject_; }
    // The model the camera may follow; none unless set.
    void SetSceneObject(platform::engine::SceneObject* object) { sceneObject_ = object; }
    void TurnVisibility(bool on) override;
    void SkipFramesOfCurrentPlayingAnimation(int frames) override;
    void JumpToFrame(int frame) override;
    void TurnParticles(bool on) override;

private:
    // Not owned, like sceneObject_: whoever sets the pointer must keep the object alive as long as
    // the fighter may be asked for it.
    const config::AbsHeroData* heroData_ = nullptr;
    int32_t id_;
    std::string group_;
    // Never null after construction, as the constructor makes a log when given none.
    std::shared_ptr<CallLog> log_;
    Vector3 position_;
    Direction facing_ = Direction::Right;
    // A new fighter stands on the ground, faces right and is in the default state.
    bool onGround_ = true;
    platform::engine::SceneObject* sceneObject_ = nullptr;
    bool inTheAir_ = false;
    CharacterState state_ = CharacterState::Default;
    // Holds only what ChangeToState was given; the initial Default state is not listed.
    std::vector<CharacterState> stateChanges_;
    float animationSpeed_ = 1.0f;
    std::string currentAnimation_;
};

}  // namespace skills::testing
