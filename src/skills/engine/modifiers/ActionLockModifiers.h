#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that lock actions: a silence disables the casting of active
// skills, a jump lock forbids jumping.
namespace skills {

class BuffMakers;
class ModifierEntity;
class SkillCastingRequirement;

// Silences ancient skills, hero active skills and monster skills; combo
// attacks, dashes, jumps, passives and the white-listed skill stay castable.
class SilentModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual bool PlayVfx() const = 0;
    };

    SilentModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Silent; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    // A successor takes the predecessor's effects over, so the silence
    // effect keeps running without starting again.
    void OnReplaceOtherModifiers(Character& character, std::span<const std::shared_ptr<Modifier>> others) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // The effect manager (shared).
    std::vector<std::any> Cookies() const override;

private:
    bool ShouldSilence(const std::string& skillId) const;
    void Activate(const std::shared_ptr<SkillCastingRequirement>& requirement);
    void Deactive();
    void PlayVfx();

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    // The ids a silence never disables.
    std::vector<std::string> whiteList{"3_2_1001"};
    // Shared with the fighter that owns them.
    std::vector<std::shared_ptr<SkillCastingRequirement>> skillCastingRequirements;
    // Shared: a successor silence takes it over through Cookies.
    std::shared_ptr<ModifierVfxManager> vfxManager;
    bool initedFx = false;
};

class DisableJumpModifier : public TimedModifier {
public:
    class Info {
    public:
        Info(float duration, bool isLifeCycleDependOnParentSkill)
            : duration(duration), isLifeCycleDependOnParentSkill(isLifeCycleDependOnParentSkill) {}
        float Duration() const { return duration; }
        bool IsLifeCycleDependOnParentSkill() const { return isLifeCycleDependOnParentSkill; }

    private:
        float duration;
        bool isLifeCycleDependOnParentSkill;
    };

    explicit DisableJumpModifier(std::unique_ptr<const Info> info);

    ModifierType Type() const override { return ModifierType::DisableJump; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    // Never by time while tied to its skill, which removes it when it ends.
    bool IsFinish() const override;
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const Info> info;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterActionLockBuffs(BuffMakers& makers);

}  // namespace skills
