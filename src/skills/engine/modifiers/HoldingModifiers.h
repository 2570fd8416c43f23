#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "core/ListenerHandle.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/modifiers/ModifierEffects.h"
#include "skills/engine/status/TimedModifier.h"

// The modifiers that take a fighter out of the fight for a while: stun,
// shackle, blood bond, freeze and vanish. All but vanish change the fighter's
// control state and enter by rank.
namespace skills {

class BuffMakers;
class ModifierEntity;
class Projectile;

class StunModifier : public TimedModifier {
public:
    class StunInfo {
    public:
        virtual ~StunInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual bool PlayVfx() const = 0;
        // Seconds of "BeHit" before "Stun" plays; 0 or less keeps "BeHit".
        virtual float AnimTransitionTime() const = 0;
    };

    StunModifier(std::unique_ptr<const StunInfo> stunInfo, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Stun; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;

private:
    std::unique_ptr<const StunInfo> info;
    ModifierEntity& target;
    Character* targetCharacter = nullptr;
    float animTransitionDuration = 0.0f;
    LoopingEffect vfx;
};

class ShackleModifier : public TimedModifier {
public:
    class ShackleInfo {
    public:
        virtual ~ShackleInfo() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        virtual bool PlayVfx() const = 0;
        // The effect template; empty takes the table's shackle loop.
        virtual std::string GetVfxPath() const = 0;
    };

    ShackleModifier(std::unique_ptr<const ShackleInfo> shackleInfo, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Shackle; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void Update(float dt) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;

protected:
    ModifierEntity& Target() const { return target; }

private:
    void PlayVfx();

    std::unique_ptr<const ShackleInfo> info;
    ModifierEntity& target;
    LoopingEffect vfx;
};

// A shackle that pins the fighter where it stood, draws a link to it and
// drains its health. A second bond on a bonded fighter takes the first one's
// place: it pins the fighter where it stands now, keeps the core effect, adds
// its own link to those drawn, restarts the duration and drains with a stack
// count one higher, the drain interval running on.
class BloodBondModifier : public ShackleModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float SuccessRate() const = 0;
        virtual float Duration() const = 0;
        // Fraction of the target's current health per drain and stack.
        virtual float DamageScale() const = 0;
        virtual float Interval() const = 0;
        // The points the link passes through, from the caster's side.
        virtual std::vector<Vector3> Path() const = 0;
        // The projectile whose hit made the bond; may be none.
        virtual std::weak_ptr<Projectile> CasterProjectile() const = 0;
        virtual bool IsLifeCycleDependOnParentSkill() const = 0;
        virtual std::vector<std::string> JointNames() const = 0;
        virtual config::DamageType DamageType() const = 0;
    };

    // The bond's record seen as a shackle's: no shackle effect.
    class ShackleInfoAdapter : public ShackleInfo {
    public:
        explicit ShackleInfoAdapter(const Info& info) : info(info) {}
        float SuccessRate() const override;
        float Duration() const override;
        bool PlayVfx() const override { return false; }
        std::string GetVfxPath() const override { return {}; }

    private:
        // The record of the bond that holds this one, which outlives it.
        const Info& info;
    };

    // The caster is read here: the bond keeps its id and its body position.
    BloodBondModifier(std::unique_ptr<const Info> info, const ModifierEntity& caster, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::BloodBond; }
    void Update(float dt) override;
    void OnReplaceOtherModifiers(Character& character, std::span<const std::shared_ptr<Modifier>> others) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    bool IsFinish() const override;
    // coreFx (scene object), linkFXs (scene objects), casterProjectiles (weak
    // projectiles), stackCount (int), elapsedSinceLastDamage (float).
    std::vector<std::any> Cookies() const override;

    // Whether the bond, or one it took over, was made by the projectile.
    bool IsCastedByProjectile(const Projectile& projectile) const;
    int32_t StackCount() const { return stackCount; }

private:
    // The core and link effects; a successor bond takes them over.
    struct Visuals {
        platform::engine::SceneObject* coreFx = nullptr;
        std::vector<platform::engine::SceneObject*> linkFXs;
        core::ListenerHandle releaseAfterReplacement;
    };

    void SetupLinkPositions();
    platform::engine::SceneObject* GetJoint();
    void PlayCoreFx();
    void PlayLinkFX();
    static void ClearVfx(ModifierEntity& target, Visuals& visuals);

    std::unique_ptr<const Info> info;
    int32_t casterId;
    Vector3 casterBodyPosition;
    Character* targetCharacter = nullptr;
    Vector3 hookPos;
    float elapsedSinceLastDamage = 0.0f;
    // Shared with the listener that clears what no successor took, which may outlive the bond.
    std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
    std::vector<Vector3> linkPos;
    std::vector<std::weak_ptr<Projectile>> casterProjectiles;
    int32_t stackCount = 1;
};

class FreezeModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
        virtual float SuccessRate() const = 0;
        virtual bool ShouldPlayMaterialVfx() const = 0;
        virtual bool ShouldPlayLockVfx() const = 0;
    };

    FreezeModifier(std::unique_ptr<const Info> info, ModifierEntity& target);

    ModifierType Type() const override { return ModifierType::Freeze; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

private:
    void Release(Character& character);

    std::unique_ptr<const Info> info;
    ModifierEntity& target;
    LoopingEffect vfx;
};

// Hides the fighter. It keeps the fighter's state: a newcomer vanish
// replaces only ongoing vanishes, so the fighter stays hidden in between.
class VanishModifier : public TimedModifier {
public:
    class Info {
    public:
        virtual ~Info() = default;
        virtual float Duration() const = 0;
    };

    explicit VanishModifier(std::unique_ptr<const Info> info);

    ModifierType Type() const override { return ModifierType::Vanish; }
    float Duration() const override;
    bool IsBuff() const override { return false; }
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    std::vector<std::any> Cookies() const override;

private:
    std::unique_ptr<const Info> info;
};

// The freeze record other modifiers build (a frost at its last stack), in
// the memory of ended ones.
class DefaultFreezeInfo : public FreezeModifier::Info, public platform::memory::RecycledObject<DefaultFreezeInfo> {
public:
    DefaultFreezeInfo(float duration, float successRate, bool playMaterialVfx, bool playLockVfx)
        : duration(duration), successRate(successRate), playMaterialVfx(playMaterialVfx), playLockVfx(playLockVfx) {}
    float Duration() const override { return duration; }
    float SuccessRate() const override { return successRate; }
    bool ShouldPlayMaterialVfx() const override { return playMaterialVfx; }
    bool ShouldPlayLockVfx() const override { return playLockVfx; }

private:
    float duration;
    float successRate;
    bool playMaterialVfx;
    bool playLockVfx;
};

// The buff kinds this family builds, registered with the buff factory.
void RegisterHoldingBuffs(BuffMakers& makers);

}  // namespace skills
