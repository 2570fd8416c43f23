#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "skills/engine/triggers/TriggerWorld.h"

namespace platform::engine {
class TimeSource;
}

namespace skills {
class FighterEntities;
}

namespace battle {

class FighterModifierEntity;
class FighterWorld;

// The battle as passive event triggers reach it, over the fighter world
// that holds it:
// stats, health, hits and dash ends of the fighters' entities, the effect
// table and pool, the game clock, the fighters' skill slots and input. The
// damage system reports each resolved hit through NotifyHpChange. What the
// battle does not have yet answers as a battle without it: no status icons,
// no raid boss, no monster ids; a fighter's first companion lends the final
// attack and defence of the build arguments cached on its entity; potions are asked of the potion handler the
// dungeon binds (without one the request is logged as refused). The fighter
// world, the frame runners' access and the clock must outlive it.
class FighterTriggerWorld final : public skills::TriggerWorld {
public:
    using PotionHandler = std::function<void(int32_t count)>;

    // The frame runners' access gives the skill slots and the cast input.
    FighterTriggerWorld(FighterWorld& fighters, skills::FighterEntities& fighterEntities,
                        const platform::engine::TimeSource& time);

    // Called by the damage step for every resolved hit that is not a wind
    // box.
    void NotifyHpChange(const skills::ResolvedHit& hit);
    void BindPotionHandler(PotionHandler handler) { potionHandler = std::move(handler); }

    skills::FighterStats* StatsOf(const skills::Character& fighter) override;
    float CurHealth(const skills::Character& fighter) override;
    void ReceiveDamage(skills::Character& target, const skills::TriggerHit& hit) override;
    core::ListenerHandle ListenOnEntityTakeHpChange(HitListener listener) override;
    void UnlistenOnEntityTakeHpChange(core::ListenerHandle handle) override;
    core::ListenerHandle ListenToDashEnd(skills::Character& fighter, DashEndListener listener) override;
    void UnlistenToDashEnd(int32_t fighterId, core::ListenerHandle handle) override;
    float GameTime() const override;

    skills::HackToolsForEffector& Effects() override;
    skills::ModifierVfxTarget* VfxTargetOf(skills::Character& fighter) override;
    platform::engine::SceneObject* SpawnEffect(const std::string& path, skills::Vector3 position) override;
    skills::Vector3 AnchorPosition(skills::Character& fighter, skills::StatusEffectLayer layer) override;
    skills::StatusIcon* GetModifierVisualInfo(skills::Character& fighter, skills::ModifierVisualType type) override;

    bool IsMainCharacter(const skills::Character& fighter) override;
    void UseHpPotion(int32_t count) override;
    bool IsRaidBossBattle() override { return false; }
    std::optional<skills::PetStats> FirstPetStats(const skills::Character& fighter) override;
    std::string MonsterIdOf(const skills::Character& fighter) override;
    std::string ActiveEquippedSkillId(const skills::Character& fighter, int32_t skillOrder) override;
    void CastSkillInput(skills::Character& fighter, int32_t skillOrder, const std::string& skillId) override;
    std::vector<std::string> ComboSkillIds(const skills::Character& hero) override;
    skills::DamageSource DamageSourceOf(const skills::Skill& skill) override;

private:
    // Fails with "Fighter '{0}' has no battle entity" when none has its id.
    FighterModifierEntity& EntityOf(const skills::Character& fighter);

    FighterWorld& fighters;
    skills::FighterEntities& fighterEntities;
    const platform::engine::TimeSource& time;
    core::ListenerList<void(const skills::ResolvedHit&)> hpChangeListeners;
    PotionHandler potionHandler;
};

}  // namespace battle
