#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/json/JsonFwd.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Character32 {

// The arcane ray of hero 3's second form: it lasts exactly as long as the
// attack input is held, lets the hero move, plays the attack clip of the
// hair part of the hero's model and a looping sound while it lasts, and
// mirrors its effects whenever the hero turns. However it ends (release,
// interruption, the hero's death, the battle's end) the loop sound fades out
// and the hair goes back to its idle clip.
class Character32Skill1 : public DefaultMeleeSkill {
public:
    static constexpr const char* kArcaneHairName = "ArcaneHair_Mesh";
    static constexpr const char* arcaneHairAttackAnimationName = "ArcaneHairAttack";
    static constexpr const char* arcaneHairIdleAnimationName = "ArcaneHairIdle";

    struct Info {
        // Read with the record; the skill uses the class's names.
        std::string ArcaneHair_Mesh;
        std::string arcaneHairIdleAnimationName;
        std::string arcaneHairAttackAnimationName;
        std::string arcaneRayLoopSfxPath;
        std::string arcaneRayRecoverySfxPath;
        float arcaneRayLoopSfxFadeoutDuration = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Character32Skill1(const Dependencies& dependencies);
    ~Character32Skill1() override;

    // --- Overrides, in slot order ---
    void OnCast(skills::Character& caster) override;
    bool IsMoveable() const override { return true; }
    void OnFinish(skills::Character& caster) override;
    bool IsFinish() const override;
    bool IsChannelingFinish() const override { return IsFinish(); }
    void Interrupt() override;
    void OnUpdate(float dt) override;
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;
    void OnDeath(skills::Character* attacker) override;

    const Info& GetInfo() const { return info; }
    bool IsHairAttackAnimationPlayed() const { return isHairAttackAnimationPlayed; }
    bool IsLoopSfxPlayed() const { return isLoopSfxPlayed; }
    platform::engine::SceneObject* ArcaneHair() const { return arcaneHair.Get(); }

private:
    void StartLoop(skills::Character& caster);
    void MirrorEffects();
    // Fades the loop out and puts the hair on its idle clip; once.
    void EndLoop();

    Info info;
    bool isInterrupted = false;
    bool isHairAttackAnimationPlayed = false;
    platform::engine::ObjectHandle arcaneHair;
    std::vector<platform::engine::ObjectHandle> vfxs;
    Direction previousFacingDirection = Direction::Left;
    Vector3 localRotation{};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    bool isLoopSfxPlayed = false;
    bool loopEnded = false;
};

}  // namespace skills::Character32
