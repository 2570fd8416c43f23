#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/SkillFactory.h"

namespace devtools {

// The skill character of a bench machine: a body that stands at the origin
// on the ground, facing left, and whose every move id casts a bench skill,
// a skill without frames that lasts kSkillSeconds. Casting is allowed for
// the ids given, each with a cooldown of the seconds given; each cast is told to onCast, where a
// bench moves its doubles as a move's first frame would move the body. The
// body's own moves (dash, jump, animation calls) do nothing, since the
// bench's doubles stand for the body.
class BenchCharacter final : public skills::Character {
public:
    static constexpr float kSkillSeconds = 0.5f;
    using CastListener = std::function<void(const std::string& skillId)>;

    BenchCharacter(const std::vector<std::string>& castableSkillIds, CastListener onCast, float cooldownSeconds = 0.0f);
    ~BenchCharacter() override;

    bool IsCanPlayAnimationRunInTheAir() const override { return false; }
    bool IsOnGround() const override { return true; }
    bool IsInTheAir() const override { return false; }
    void LeaveSkillState() override {}
    CharacterState State() const override { return state; }
    void ChangeToState(CharacterState newState) override { state = newState; }
    skills::Vector3 Position() const override { return {}; }
    skills::Vector3 TorsoPosition() const override { return {}; }
    float FacingDirection() const override { return -1.0f; }
    void PlayAnimation(const std::string&) override {}
    void QueueAnimation(const std::string&) override {}
    void FreezeAnimation(int) override {}
    const config::AbsHeroData* HeroData() const override { return nullptr; }
    const std::string& Group() const override { return group; }
    int32_t Id() const override { return 1; }
    void Dash(float, float, float, bool, bool, bool, bool, const skills::EasingCurve*, float, bool) override {}
    void StopDash() override {}
    void Jump(float, float, float, float, bool, float, bool) override {}
    void InterruptJump() override {}
    void SetMovingDirectionToLeft() override {}
    void SetMovingDirectionToRight() override {}
    void DisplaceBy(skills::Vector3) override {}
    void TurnCollider(bool) override {}
    void AddAnimationSpeed(const std::string&, float) override {}
    void AdjustCurrentAnimationSpeed(float) override {}
    void AdjustAllAnimationSpeed(float) override {}
    float AnimationDuration(const std::string&) const override { return kSkillSeconds; }
    void SetAnimationSpeed(float) override {}
    float GetAnimationSpeed() const override { return 1.0f; }
    void SetFacingDirectionToLeft() override {}
    void SetFacingDirectionToRight() override {}
    void PauseAnimation() override {}
    void UnpauseAnimation() override {}
    void SetPosition(skills::Vector3) override {}
    std::string CurrentAnimationName() const override { return ""; }
    std::vector<std::string> CurrentAnimationNames() const override { return {}; }
    platform::engine::SceneObject* SceneObject() const override { return nullptr; }
    void TurnVisibility(bool) override {}
    void SkipFramesOfCurrentPlayingAnimation(int) override {}
    void JumpToFrame(int) override {}
    void TurnParticles(bool) override {}

private:
    std::string group;
    CharacterState state = CharacterState::Default;
};

}  // namespace devtools
