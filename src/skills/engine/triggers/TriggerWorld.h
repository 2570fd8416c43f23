#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "skills/engine/EngineTypes.h"
#include "config/enums/SkillEnums.h"
#include "skills/engine/modifiers/FighterStats.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/engine/status/ModifierVisualType.h"

namespace skills {

class Character;
class ModifierVfxTarget;
class Skill;

// A hit a trigger deals, as the battle's damage step takes it.
struct TriggerHit {
    // A knockback the hit carries.
    struct Knockback {
        float successRate = 1.0f;
        float dashDistance = 0.0f;
        float dashDuration = 0.0f;
        int32_t level = 0;
    };

    DamageSource source = DamageSource::Skill;
    config::DamageType type = config::DamageType::Physical;
    Character* caster = nullptr;
    float damage = 0.0f;
    Vector3 position;
    Vector3 velocity;
    Vector2 size;
    bool isCcImmune = false;
    bool playBeHitVfx = true;
    bool ignoreDef = false;
    // Whether the damage number is shown.
    bool enableHud = true;
    std::optional<Knockback> knockback;
};

// A hit the damage step resolved, on any fighter.
struct ResolvedHit {
    int32_t targetId = 0;
    // None for a hit without one.
    Character* caster = nullptr;
    Character* target = nullptr;
    config::DamageType damageType = config::DamageType::Physical;
    bool isHealer = false;
    bool isCrit = false;
    // Not dodged, missed or met by immunity.
    bool dealtSuccessfully = false;
    float finalHealthChange = 0.0f;
};

// One status icon of a fighter.
class StatusIcon {
public:
    virtual ~StatusIcon() = default;
    virtual void UpdateRemainingTime(float seconds) = 0;
};

// The stats a companion lends.
struct PetStats {
    float finalAttack = 0.0f;
    float finalDef = 0.0f;
};

// What passive event triggers reach of the battle beyond the fighters and
// the environment: stats, the damage step and its reports, the scaled game
// clock, effects, icons and a few facts about fighters and the battle. The
// battle world implements it; it outlives every skill of the battle.
class TriggerWorld {
public:
    using HitListener = std::function<void(const ResolvedHit&)>;
    using DashEndListener = std::function<void()>;

    virtual ~TriggerWorld() = default;

    // None when the fighter's entity has no stats.
    virtual FighterStats* StatsOf(const Character& fighter) = 0;
    // 0 once the fighter is dead.
    virtual float CurHealth(const Character& fighter) = 0;
    // Queues the hit on the target when it can be hit at the moment; drops it
    // otherwise.
    virtual void ReceiveDamage(Character& target, const TriggerHit& hit) = 0;
    // The listener hears every resolved hit, wind-box hits excepted.
    virtual core::ListenerHandle ListenOnEntityTakeHpChange(HitListener listener) = 0;
    virtual void UnlistenOnEntityTakeHpChange(core::ListenerHandle handle) = 0;
    // The listener hears every end of the fighter's dashes.
    virtual core::ListenerHandle ListenToDashEnd(Character& fighter, DashEndListener listener) = 0;
    // By the fighter's id: a trigger lets go while its fighter is being
    // destroyed, when the fighter can no longer be asked anything.
    virtual void UnlistenToDashEnd(int32_t fighterId, core::ListenerHandle handle) = 0;
    // Seconds of the scaled game clock since the application started; it
    // stands still while the game is paused.
    virtual float GameTime() const = 0;

    virtual HackToolsForEffector& Effects() = 0;
    // Where status effects are drawn on the fighter; none without a view.
    virtual ModifierVfxTarget* VfxTargetOf(Character& fighter) = 0;
    // A pooled effect of the path at the position; fails with an error when
    // it cannot.
    virtual platform::engine::SceneObject* SpawnEffect(const std::string& path, Vector3 position) = 0;
    // The fighter's anchor point of the layer (a joint layer answers the head).
    virtual Vector3 AnchorPosition(Character& fighter, StatusEffectLayer layer) = 0;
    // The first status icon of the type on the fighter, or none.
    virtual StatusIcon* GetModifierVisualInfo(Character& fighter, ModifierVisualType type) = 0;

    // Whether the fighter is the player's hero (its entity carries the main
    // character tag).
    virtual bool IsMainCharacter(const Character& fighter) = 0;
    // Asks the battle's potion command for that many potions.
    virtual void UseHpPotion(int32_t count) = 0;
    virtual bool IsRaidBossBattle() = 0;
    // The first companion's stats, when the fighter has a collected and
    // spawned one whose data gives them.
    virtual std::optional<PetStats> FirstPetStats(const Character& fighter) = 0;
    // The monster configuration id of the fighter, "" for none.
    virtual std::string MonsterIdOf(const Character& fighter) = 0;
    // The active skill equipped in the slot, "" for none.
    virtual std::string ActiveEquippedSkillId(const Character& fighter, int32_t skillOrder) = 0;
    // A cast input for the slot, as player or AI input would give it.
    virtual void CastSkillInput(Character& fighter, int32_t skillOrder, const std::string& skillId) = 0;
    // The skill ids of the hero's combo attacks.
    virtual std::vector<std::string> ComboSkillIds(const Character& hero) = 0;
    // Whether the skill's hits count as basic attacks or as a skill's.
    virtual DamageSource DamageSourceOf(const Skill& skill) = 0;
};

}  // namespace skills
