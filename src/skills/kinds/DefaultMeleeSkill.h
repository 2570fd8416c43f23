#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/ObjectList.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultSkill.h"

namespace battle {
class CharacterEvent;
struct EventArgs;
}  // namespace battle

namespace skills {

class MeleeProjectile;

// The standard skill whose damage is dealt by hitboxes around the caster:
// every damage frame makes melee hitboxes at the caster, every effect frame
// shows effect objects placed from the caster, the map centre or the world
// origin (authored for a caster facing left, mirrored for one facing right),
// and while the skill lives the caster's landings play the landing effects
// and sounds of its configuration. Most hero, relic and monster skills build
// on it through its hooks.
class DefaultMeleeSkill : public DefaultSkill {
public:
    // One effect to show for an effect frame; the id comes back to
    // OnVfxPlayed.
    class VfxToPlay {
    public:
        VfxToPlay(int32_t id, TemplateRef go) : id(id), go(std::move(go)) {}
        int32_t Id() const { return id; }
        const TemplateRef& Go() const { return go; }

    private:
        int32_t id;
        TemplateRef go;
    };

    // Pins a hitbox where it stood at its first update, placed from the
    // caster's pose at the skill's first launch.
    class StandStillTrajectory final : public Projectile::Trajectory {
    public:
        Direction AdjustCharacterFacingDirectionParam(Direction,
                                                      Direction directionAtTheTimeOfFirstProjectileCreation) override {
            return directionAtTheTimeOfFirstProjectileCreation;
        }
        Vector3 AdjustCharacterPositionParam(Vector3,
                                             Vector3 characterPositionAtTheTimeOfFirstProjectileCreation) override {
            return characterPositionAtTheTimeOfFirstProjectileCreation;
        }
        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    private:
        Vector3 pos;
        bool isPosInitialized = false;
    };

    // Listens to the caster's landings from here on; the dependencies
    // outlive the skill.
    explicit DefaultMeleeSkill(const Dependencies& dependencies);
    // At a battle's load, on the battle's thread: the spare lists a launch
    // and an effect frame take, with room, so that the first casts of the
    // fight do not grow them.
    static void PrepareForCasts();
    // Stops listening to the landings when the skill ends unfinished.
    ~DefaultMeleeSkill() override;
    // See DefaultSkill: the release also stops listening to the landings,
    // and the restart listens again, as a new skill does.
    void ReleaseCast();
    void RestartCast(const Dependencies& d);

    // --- Overrides, in slot order ---
    void OnCast(skills::Character& caster) override;
    void OnFinish(skills::Character& caster) override;
    // The base each-hit step, then the hitbox's impact effects.
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    void Interrupt() override;
    // A failure is logged; the frame's remaining effects are not shown.
    void PlayVfx(EventFrame& ef) override;
    // Moves the caster-following effects onto the caster.
    void OnUpdate(float dt) override;
    // (boss factor x scale power x attack + skill power) x the frame's
    // multiplier; the boss factor is 1 + the caster's bonus against bosses
    // for a target tagged as the boss, else 1.
    battle::DamageInfo ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                           Projectile& projectile) override;
    // ProjectileCount hitboxes of the frame's melee damage, each created
    // once and announced once (by the engine, when it adds them).
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;

    // --- Hooks added here, in slot order ---
    // Plays the configured animation; a failure is logged.
    virtual void PlayAnimation(skills::Character& caster);
    virtual void OnBeforeFinish() {}
    // Each new hitbox, before it is announced.
    virtual void OnProjectileCreated(Projectile&) {}
    // The frame's one template, under id 0.
    virtual std::vector<VfxToPlay> ListAllVfxToPlay(EventFrame& ef);
    // After each effect object is placed.
    virtual void OnVfxPlayed(EventFrame&, int32_t, platform::engine::SceneObject&) {}
    virtual bool ShouldPlayBeHitVfx(EventFrame&, Projectile&) { return true; }

    // --- The rest ---
    // The landing listener: the OnFallEnd effect and sound rules of the
    // configuration; nothing before the cast.
    void OnFallEnd(const void* source, const battle::EventArgs& args);
    // One impact effect per target, on its body box toward the hitbox; a
    // failure is logged.
    void PlayImpactVfx(MeleeProjectile& projectile, std::span<skills::Character* const> hitTargets);
    // Ends early, back to the pool, every effect object this skill obtained
    // that is still in the life it obtained and did not go back already.
    void CleanVfxs();
    skills::ProjectileFactory* GetProjectileFactory() const { return ProjectileFactory(); }

protected:
    battle::CharacterEvent* CharacterEvent() const { return characterEvent; }

private:
    // An effect object this skill obtained, and the life of its automatic
    // return it was obtained in (none without the component).
    struct ObtainedVfx {
        platform::engine::ObjectHandle handle;
        int32_t lifeId = 0;
        bool hasLife = false;
    };

    // The object while it is still the one this skill obtained: not
    // destroyed, not taken back by the pool, in the same life.
    platform::engine::SceneObject* StillOwned(const ObtainedVfx& vfx) const;
    void PlayOneVfx(EventFrame& ef, const VfxToPlay& element);
    void PlayLandingVfx(const ModifierConfig& rule);
    void StopListeningToFallEnd();

    battle::CharacterEvent* characterEvent;
    bool isListeningToFallEnd = false;
    // Every effect object obtained by PlayVfx, in order; never shrinks. The
    // lists are in blocks ended skills' lists left.
    platform::memory::ObjectList<ObtainedVfx> vfxs;
    // Objects (identity only) that went back to the pool through their undo
    // action.
    platform::memory::ObjectList<const platform::engine::SceneObject*> vfxsAlreadyRecycled;
    // Indexes into vfxs.
    platform::memory::ObjectList<std::size_t> vfxsFollowCasterPosition;
};

}  // namespace skills
