#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/Character.h"

namespace battle {
class Animation;
class CharacterInput;
class CharacterMediatorComponent;
class MovementComponent;
}  // namespace battle

namespace skills {

// The skill engine's fighter over a battle entity: every body operation the
// engine leaves open is answered from the entity's components, so a skill
// running in the engine moves, animates and shows a real fighter. One per
// fighter, made by its template and held by its SkillComponent. The
// components must outlive it (they live as long as the entity). Made in the
// memory an ended fighter's left, as monsters come by the wave.
class DefaultSkillCharacter final : public Character,
                                    public platform::memory::RecycledObject<DefaultSkillCharacter> {
public:
    // Shows or hides the fighter and its particles; the hero and monster
    // templates supply one.
    class Renderer {
    public:
        virtual ~Renderer() = default;

        virtual void TurnOn() = 0;
        virtual void TurnOff() = 0;
        virtual void TurnOnParticles() = 0;
        virtual void TurnOffParticles() = 0;
    };

    using StateListener = core::Delegate<void(CharacterState newState)>;

    // The body point of TorsoPosition comes from the body sphere of the
    // model's ColliderConfigData, or the fighter's position without one.
    // heroData may be none (fighters without hero data).
    DefaultSkillCharacter(std::shared_ptr<skills::SkillFactory> skillFactory, battle::Animation& animation,
                          battle::MovementComponent& movementComponent,
                          battle::CharacterMediatorComponent& characterMediatorComponent,
                          const config::AbsHeroData* heroData, std::string group, int32_t id,
                          battle::CharacterInput& characterInput, std::unique_ptr<Renderer> renderer);
    ~DefaultSkillCharacter() override;

    bool IsCanPlayAnimationRunInTheAir() const override;
    bool IsOnGround() const override;
    // Not supported: throws NotImplementedError.
    bool IsInTheAir() const override;
    void LeaveSkillState() override;
    CharacterState State() const override { return state; }
    void ChangeToState(CharacterState newState) override;
    Vector3 Position() const override;
    Vector3 TorsoPosition() const override;
    float FacingDirection() const override;
    // The dedicated play operation of the 28 known names, any other name
    // played as a wildcard clip.
    void PlayAnimation(const std::string& name) override;
    void QueueAnimation(const std::string& name) override;
    void FreezeAnimation(int frame) override;
    const config::AbsHeroData* HeroData() const override { return heroData; }
    const std::string& Group() const override { return group; }
    int32_t Id() const override { return id; }
    // A dash from an event frame asks for user access, clears the horizontal
    // speed when it ends and, with ignoreMinSpeedOnAir, has no minimum air
    // speed; any other asks for high access. A move frame's keyframe
    // curve shapes the speed; any other curve is ignored.
    void Dash(float distance, float duration, float blendTime, bool isInvokedFromEventFrame, bool isFromUserInput,
              bool ignoreMinSpeedOnAir, bool backward, const EasingCurve* curve, float maxSpeed,
              bool ignoreMoveDirection) override;
    void StopDash() override;
    // From the signature skill the jump follows the pending jump input: a
    // jump from a dash goes as given, a jump straight up stays straight up.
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
    float AnimationDuration(const std::string& animationName) const override;
    void SetAnimationSpeed(float speed) override;
    float GetAnimationSpeed() const override;
    void SetFacingDirectionToLeft() override;
    void SetFacingDirectionToRight() override;
    void PauseAnimation() override;
    void UnpauseAnimation() override;
    void SetPosition(Vector3 pos) override;
    std::string CurrentAnimationName() const override;
    std::vector<std::string> CurrentAnimationNames() const override;
    platform::engine::SceneObject* SceneObject() const override;
    void TurnVisibility(bool on) override;
    void SkipFramesOfCurrentPlayingAnimation(int frames) override;
    void JumpToFrame(int frame) override;
    void TurnParticles(bool on) override;

    // Called with the new state on every state change, in the order added.
    void ListenToCharacterState(StateListener listener) { characterStateListenerEvent.Add(listener); }
    // Removing one that is not there changes nothing.
    void UnlistenToCharacterState(const StateListener& listener) { characterStateListenerEvent.Remove(listener); }

private:
    void JumpFromSignatureSkill(float height, float durationReachMaxHeight, float distance, float durationLandGround,
                                float floatingDuration, bool jumpBackward);

    battle::Animation* animation;
    battle::MovementComponent& movementComponent;
    battle::CharacterMediatorComponent& characterMediatorComponent;
    const config::AbsHeroData* heroData;
    std::string group;
    int32_t id;
    battle::CharacterInput& characterInput;
    std::unique_ptr<Renderer> renderer;
    CharacterState state = CharacterState::Default;
    core::ListenerList<void(CharacterState)> characterStateListenerEvent;
};

}  // namespace skills
