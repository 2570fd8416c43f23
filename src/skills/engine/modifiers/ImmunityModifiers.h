#pragma once

#include <memory>

#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/engine/status/TimedModifier.h"

// The shields. They are all buffs: admitted under another shield, replaced
// only by their own kind, spared by purification. What they protect from is
// decided where their presence is tested: the fighter's admission looks at
// its highest-ranked modifier (Immune, HardCcImmune), the hit builder looks
// for Immune, CcImmune and DamageImmune modifiers on the target and reads an
// Immune modifier's record from its cookie 0.
namespace skills {

class BuffMakers;
class ModifierEntity;

// The full shield; hits of the damage types it names count as immune hits.
class ImmuneModifier : public TimedModifier {
public:
    class ImmuneInfo {
    public:
        virtual ~ImmuneInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual bool ShouldPlayLoopVfx() const = 0;
        virtual bool ShouldPlayFlashVfx() const = 0;
        virtual bool Physical() const = 0;
        virtual bool Magical() const = 0;
        virtual bool Pure() const = 0;
        virtual bool IsLifeCycleDependOnParentSkill() const = 0;
    };

    ImmuneModifier(std::unique_ptr<const ImmuneInfo> immuneInfo, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Immune; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    bool IsFinish() const override { return CheckisFinish(); }
    // The record (ImmuneInfo).
    std::vector<std::any> Cookies() const override;

    // Never by time while tied to its skill.
    virtual bool CheckisFinish() const;

private:
    void PlayFlashVfx();
    void Release();

    std::unique_ptr<const ImmuneInfo> info;
    ModifierEntity& target;
    LoopingEffect vfx;
    float immuneFlashElapsed = 0.0f;
    // The length of the first flash; 0 until one ran.
    float immuneFlashPeriod = 0.0f;
};

// The lesser shield: while it is the fighter's highest-ranked modifier, crowd
// control below its rank is refused; debuffs are not.
class HardCcImmuneModifier : public TimedModifier {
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

    explicit HardCcImmuneModifier(std::unique_ptr<const Info> info);

    ModifierType Type() const override { return ModifierType::HardCcImmune; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void OnAttach(Character& character) override {}
    void OnDetach(Character& character) override {}
    bool IsFinish() const override;
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const Info> info;
};

// Hits that land on the fighter carry no on-hit effects; with purification
// it ends the fighter's debuffs at once.
class CcImmuneModifier : public TimedModifier {
public:
    class Info {
    public:
        Info(float duration, bool isLifeCycleDependOnParentSkill, bool isPurification, bool enableVfx)
            : duration(duration),
              isLifeCycleDependOnParentSkill(isLifeCycleDependOnParentSkill),
              isPurification(isPurification),
              enableVfx(enableVfx) {}
        float Duration() const { return duration; }
        bool IsLifeCycleDependOnParentSkill() const { return isLifeCycleDependOnParentSkill; }
        bool IsPurification() const { return isPurification; }
        bool EnableVfx() const { return enableVfx; }

    private:
        float duration;
        bool isLifeCycleDependOnParentSkill;
        bool isPurification;
        bool enableVfx;
    };

    CcImmuneModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::CcImmune; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    bool IsFinish() const override;
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const Info> info;
    ModifierVfxManager vfxManager;
};

// Skill hits pass the fighter by.
class DamageImmuneModifier : public TimedModifier {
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

    explicit DamageImmuneModifier(std::unique_ptr<const Info> info);

    ModifierType Type() const override { return ModifierType::DamageImmune; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void OnAttach(Character& character) override {}
    void OnDetach(Character& character) override {}
    bool IsFinish() const override;
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const Info> info;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterImmunityBuffs(BuffMakers& makers);

}  // namespace skills
