#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/damage/CorpsePool.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/DamageInfo.h"
#include "battle/damage/DamagePresentation.h"
#include "battle/damage/EntityDeathSystem.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/skills/RecordingFighter.h"

// A battle world for the damage pipeline: fighters with health, attack and
// status components, each with a recording skill character and a battle
// entity that delivers the engine's hits onto its health as the fighter's
// binding does; the damage system in layer 5 with a presentation that
// records what it was asked to show.
namespace battle::testing {

// The rows of a fighter: basic stats only.
class DamageFighterRows final : public config::AbsHeroData {
public:
    DamageFighterRows();
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basicStats; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }

    std::shared_ptr<config::HeroBasicStats> basicStats;
};

// Current values straight from the fighter's components; the knock weights
// are settable.
class DamageFighterStats final : public skills::FighterStats {
public:
    explicit DamageFighterStats(core::EntityWorld& world, int32_t entityId) : world(world), entityId(entityId) {}
    float Current(skills::FighterStat stat) const override;
    float Base(skills::FighterStat stat) const override { return Current(stat); }
    skills::StatChangeId AddChange(skills::FighterStat stat, float amount) override;
    bool RemoveChange(skills::StatChangeId id) override { return true; }

    float knockbackWeight = 0.0f;
    float knockdownWeight = 0.0f;

private:
    core::EntityWorld& world;
    int32_t entityId;
    skills::StatChangeId lastId = 0;
};

class DamageFighterMotion final : public skills::FighterMotion {
public:
    void SetVelocity(skills::Vector2) override {}
    int32_t Direction() const override { return 1; }
    void AddMovingRequest(const skills::DashRequest& request) override { dashes.push_back(request); }
    void AddMovingRequest(const skills::RunRequest&) override {}
    int32_t AddVelocityModifier(skills::Vector2, skills::Vector2, skills::VelocityModifierType) override { return 1; }
    bool RemoveVelocityModifier(int32_t) override { return true; }

    std::vector<skills::DashRequest> dashes;
};

class DamageTestModifierWorld;

// A fighter's battle entity as modifiers reach it: its hits go onto the
// entity's health, its health is the component's.
class DamageFighterEntity final : public skills::ModifierEntity {
public:
    DamageFighterEntity(DamageTestModifierWorld& world, core::EntityWorld& entities, int32_t id,
                        skills::testing::RecordingFighter* fighter);

    int32_t Id() const override { return id; }
    bool IsMainCharacter() const override;
    skills::ModifierWorld& World() override;
    skills::Character* SkillCharacter() override { return fighter; }
    bool IsGrounded() const override { return true; }
    skills::Vector3 Position() const override;
    int32_t FacingDirection() const override;
    bool IsClampedToGround() const override { return false; }
    skills::FighterStats& Stats() override { return stats; }
    const skills::FighterStats& Stats() const override { return stats; }
    float CurHealth() const override;
    void SetCurHealth(float health) override;
    void ReceiveDamage(const skills::DamageInfo& hit) override;
    void RefreshHealthBar() override {}
    skills::FighterMotion& Motion() override { return motion; }
    skills::Vector3 TorsoJointPosition() const override { return Position(); }
    void RestartParticles(platform::engine::SceneObject&, float) override {}
    void PlayParticles(platform::engine::SceneObject&) override {}
    void SetLinePoints(platform::engine::SceneObject&, std::span<const skills::Vector3>) override {}
    skills::MaterialConfig* Materials() override { return nullptr; }
    skills::CharacterObjectCaching* ObjectCaching() override { return nullptr; }
    skills::DodgeShadow* PrepareDodgeShadow(const std::string&) override { return nullptr; }
    core::ListenerHandle ListenToDashEnd(std::function<void()>) override { return {}; }
    void UnlistenToDashEnd(core::ListenerHandle) override {}

    int32_t GroupId() const override { return 1; }
    int32_t SubId() const override { return 1; }
    skills::Vector3 FootPivotPosition() const override { return Position(); }
    skills::Vector3 BodyPosition() const override { return Position(); }
    skills::Vector3 HeadPivotPosition() const override { return Position(); }
    platform::engine::SceneObject* FindBone(const std::string&) override { return nullptr; }
    skills::Vector3 PositionOf(const platform::engine::SceneObject&) const override { return Position(); }
    // Effects are recorded by path, never made.
    platform::engine::SceneObject* SpawnEffect(const std::string& path, skills::Vector3) override;
    void SetPosition(platform::engine::SceneObject&, skills::Vector3) override {}
    void SetFirstChildLocalPosition(platform::engine::SceneObject&, skills::Vector3) override {}
    void SetFirstChildLocalScale(platform::engine::SceneObject&, skills::Vector3) override {}
    void ReturnToPool(platform::engine::SceneObject&) override {}

    DamageFighterStats stats;
    DamageFighterMotion motion;
    std::vector<std::string> spawnedEffects;

private:
    DamageTestModifierWorld& world;
    core::EntityWorld& entities;
    int32_t id;
    skills::testing::RecordingFighter* fighter;
};

// The effect table names every entry "fx<index>".
class DamageTestModifierWorld final : public skills::ModifierWorld {
public:
    DamageTestModifierWorld();
    skills::ModifierEntity* GetEntity(int32_t id) override;
    skills::HackToolsForEffector& EffectTable() override { return effectTable; }
    const skills::SkillTables& SkillTables() const override;
    skills::RunRecord* RunRecord() override { return nullptr; }

    std::map<int32_t, std::unique_ptr<DamageFighterEntity>> entities;

private:
    skills::HackToolsForEffector effectTable;
};

// Each request as one line: "sfx HP_RECOVERY", "vfx <target> BeHitImmune",
// "behit <target>" or "behit-blocked <target>", "behit-sound <target>",
// "text <target> INGAME_STATUS_MISS", "hp <target> <health> <max> <shown>",
// "flash <target> <type>", "shake".
class RecordingDamagePresentation final : public DamagePresentation {
public:
    void PlaySfx(av::UISfx uiSfx) override;
    void PlayVfx(const DamageInfo& hit, skills::EffectPathIndex index) override;
    void PlayBeHitEffect(const DamageInfo& hit, bool blocked) override;
    void PlayBeHitSoundFx(const DamageInfo& hit, skills::BattleRandom& random) override;
    void ShowStatusText(const DamageInfo& hit, HitStatusText text) override;
    void ChangeHp(const DamageInfo& hit, float currentHealth, float maxHpForDisplay, bool displayText) override;
    void SetHitFlash(core::Entity& target, config::DamageType damageType) override;
    void ShakeCamera() override;

    // The lines starting with the prefix.
    std::vector<std::string> Starting(const std::string& prefix) const;

    std::vector<std::string> calls;
};

// The stats a test fighter is built with, set by chained calls
// (FighterSetup().Hp(100).Tag("m")); everything else is 0.
struct FighterSetup {
    FighterSetup& Hp(float value) {
        hp = value;
        return *this;
    }
    FighterSetup& Def(float value) {
        def = value;
        return *this;
    }
    FighterSetup& Attack(float value) {
        attack = value;
        return *this;
    }
    FighterSetup& BossDamageReduction(float value) {
        bossDamageReduction = value;
        return *this;
    }
    FighterSetup& HpRecoveryPerSecond(float value) {
        hpRecoveryPerSecond = value;
        return *this;
    }
    FighterSetup& HpPerHit(float value) {
        hpPerHit = value;
        return *this;
    }
    FighterSetup& LifeSteal(float value) {
        lifeSteal = value;
        return *this;
    }
    FighterSetup& HpPercentPerKill(float value) {
        hpPercentPerKill = value;
        return *this;
    }
    FighterSetup& MissChance(float value) {
        missChance = value;
        return *this;
    }
    FighterSetup& CritChance(float value) {
        critChance = value;
        return *this;
    }
    FighterSetup& CritDamage(float value) {
        critDamage = value;
        return *this;
    }
    FighterSetup& Tag(std::string value) {
        tag = std::move(value);
        return *this;
    }

    float hp = 1000.0f;
    float def = 0.0f;
    float attack = 100.0f;
    float bossDamageReduction = 0.0f;
    float hpRecoveryPerSecond = 0.0f;
    float hpPerHit = 0.0f;
    float lifeSteal = 0.0f;
    float hpPercentPerKill = 0.0f;
    float missChance = 0.0f;
    float critChance = 0.0f;
    float critDamage = 2.0f;
    std::string tag;
};

// Takes back the bodies whose names start with "pooled", in the order given.
class RecordingCorpsePool final : public CorpsePool {
public:
    bool ReturnToPool(platform::engine::SceneObject& body) override;

    std::vector<std::string> returned;
};

// How a fighter's model is set up for its death.
struct BodySetup {
    // No CharacterDeathConfigData when unset.
    std::optional<float> deathDuration;
    bool keepCorpseWhenDie = false;
    // The model's name starts with "pooled" (the corpse pool takes it).
    bool pooled = false;
};

class DamageTestWorld {
public:
    static constexpr float kStep = 0.02f;

    // shownBy replaces the recording presentation (it must outlive the
    // world).
    explicit DamageTestWorld(int32_t seed = 7, config::BattleMode mode = config::BattleMode::Adventure,
                             DamagePresentation* shownBy = nullptr);
    ~DamageTestWorld();

    core::Entity& Fighter(const std::string& group, float x, const FighterSetup& setup = {});
    // Gives the fighter a model (named "<pooled >body <id>") with its
    // mediator, and the basic stats of its build.
    platform::engine::SceneObject& WithBody(core::Entity& entity, const BodySetup& setup = {});
    // A pure skill hit of that raw amount: no defence, dodge or block
    // applies, only the random factor of 0.98 to 1.02 (and a miss when the
    // caster has a miss chance).
    static DamageInfo Hit(const core::Entity& caster, const core::Entity& target, float damage);
    // Onto the target's health.
    static void Receive(core::Entity& target, DamageInfo hit);
    void Push(const core::Entity& caster, core::Entity& target, float damage) {
        Receive(target, Hit(caster, target, damage));
    }
    // A heal of the fighter on itself, as the instant heals give it.
    static void PushHeal(core::Entity& target, float amount) {
        Receive(target, DamageInfo(skills::DamageSource::Skill, config::DamageType::Pure, target.Id(), target.Id(),
                                   amount, /*playBeHitVfx=*/false, /*isHealer=*/true));
    }
    void Step(int steps = 1);

    HealthComponent& Health(core::Entity& entity) const;
    skills::testing::RecordingFighter& CharacterOf(const core::Entity& entity) const;
    DamageFighterEntity& BattleEntityOf(const core::Entity& entity) const;

    test_support::MemoryPreferenceStore preferences;
    SeededDraws random;
    DamageTestModifierWorld modifierWorld;
    RecordingDamagePresentation presentation;
    DamageFighterRows rows;
    RecordingCorpsePool corpsePool;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    std::vector<std::unique_ptr<skills::testing::RecordingFighter>> fighters;
    core::EntityWorld world;
    // Layer 5; the status system in layer 6, the suicide system in 9 and the
    // death system in 10.
    DamageCalculationSystem* system = nullptr;
    EntityDeathSystem* deathSystem = nullptr;
};

}  // namespace battle::testing
