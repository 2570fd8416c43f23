#pragma once

#include <memory>
#include <string>

#include "skills/engine/events/BuffValueKinds.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that act on a fighter's skills rather than its stats.
namespace skills {

class BuffMakers;
class ModifierEntity;

// Shortens or lengthens, once, the remaining cooldown of the fighter's
// active and ancient skills; the skill that applied it (Source) keeps its
// own. It is done at attach and leaves at the fighter's next update; the
// adjustment stays.
class CooldownModifier : public TimedModifier {
public:
    using Mode = CooldownModifierMode;

    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual CooldownModifier::Mode Mode() const = 0;
        // Fraction of the remaining cooldown.
        virtual float Percentage() const = 0;
        // Seconds.
        virtual float RawValue() const = 0;
        virtual bool ShouldPlayVfx() const = 0;
        // The id of the skill that applied it.
        virtual std::string Source() const = 0;
    };

    CooldownModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Cooldown; }
    float Duration() const override { return 0.0f; }
    // A buff when it shortens.
    bool IsBuff() const override;
    void Update(float dt) override {}
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override {}
    bool IsFinish() const override { return true; }
    float TimeRemaining() const override { return 0.0f; }
    std::vector<std::any> Cookies() const override;

private:
    bool ShouldAdjust(const std::string& skillId) const;

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
};

// Scales the full cooldown length of every skill while it lasts.
class ActiveSkillCooldownModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        // A multiplier of cooldown length, above 0: 0.8 makes every cooldown
        // 80 % as long.
        virtual float Ratio() const = 0;
    };

    explicit ActiveSkillCooldownModifier(std::unique_ptr<const Info> info);

    ModifierType Type() const override { return ModifierType::ActiveSkillCooldown; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    // A ratio of 0 or less is refused with an error in the log and changes
    // nothing.
    void OnAttach(Character& character) override;
    // Replaced or ended, it divides by the ratio it multiplied by, so runes
    // in a row never compound.
    void OnBeReplaced(Character& character) override { Restore(character); }
    void OnDetach(Character& character) override { Restore(character); }
    std::vector<std::any> Cookies() const override;

private:
    void Restore(Character& character);

    std::unique_ptr<const Info> info;
    // The ratio applied at attach; none when nothing was applied.
    float appliedRatio = 0.0f;
};

// The arena's arcane rune.
class ArenaRuneArcaneModifier : public ActiveSkillCooldownModifier {
public:
    using ActiveSkillCooldownModifier::ActiveSkillCooldownModifier;
    ModifierType Type() const override { return ModifierType::ArenaRuneArcane; }
};

// Lengthens the skill that applied it each time a fighter dies.
class DarkArcaneModifier : public TimedModifier {
public:
    class Info {
    public:
        Info(float duration, bool isLifeCycleDependOnParentSkill, float skillDurationExtensionPerKill)
            : duration(duration),
              isLifeCycleDependOnParentSkill(isLifeCycleDependOnParentSkill),
              skillDurationExtensionPerKill(skillDurationExtensionPerKill) {}
        float Duration() const { return duration; }
        bool IsLifeCycleDependOnParentSkill() const { return isLifeCycleDependOnParentSkill; }
        // Seconds.
        float SkillDurationExtensionPerKill() const { return skillDurationExtensionPerKill; }

    private:
        float duration;
        bool isLifeCycleDependOnParentSkill;
        float skillDurationExtensionPerKill;
    };

    explicit DarkArcaneModifier(std::unique_ptr<const Info> info);

    ModifierType Type() const override { return ModifierType::DarkArcane; }
    float Duration() const override;
    bool IsBuff() const override { return true; }
    void OnAttach(Character& character) override {}
    void OnDetach(Character& character) override {}
    bool IsFinish() const override;
    std::vector<std::any> Cookies() const override;
    // Remembers the skill as long as it runs; a skill that has ended is
    // never lengthened.
    void OnCreateAsBuffFromSkill(Skill& parentSkill) override;
    void OnCharacterDeath(Character& deadCharacter) override;

private:
    std::unique_ptr<const Info> info;
    std::weak_ptr<Skill> parentSkill;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterCooldownBuffs(BuffMakers& makers);

}  // namespace skills
