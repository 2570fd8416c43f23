#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "skills/engine/modifiers/ModifierEntity.h"

namespace av {
class HeldLoops;
class SoundManager;
}  // namespace av

namespace core {
class BlackBoard;
class EntityWorld;
class ResourcesLoader;
}  // namespace core

namespace platform::engine {
class TimeSource;
}

namespace skills {
class EntityFighterEntities;
class FighterEntities;
class RenderMaterial;
}  // namespace skills

namespace battle {

class EffectPool;
class FighterModifierEntity;
class FighterTriggerWorld;

// What the fighters of one battle are seen through; all of it belongs to the
// battle. The effect pool is the one the battle's set-up puts on the battle
// blackboard (VFX_POOL), read at each use, since it is built after the
// fighters' world; the blackboard and the loader may be absent (no effects
// are spawned, no materials load); the run record is absent outside a
// dungeon run. The clock is the engine's scaled game time.
struct FighterWorldServices {
    core::EntityWorld& entityWorld;
    skills::HackToolsForEffector& effectTable;
    const skills::SkillTables& skillTables;
    const platform::engine::TimeSource& time;
    skills::RunRecord* runRecord = nullptr;
    const core::BlackBoard* dungeonBlackBoard = nullptr;
    core::ResourcesLoader* resourcesLoader = nullptr;
    // The statuses' loops; none, silent.
    av::SoundManager* sounds = nullptr;
};

// The battle's fighters as the skill engine reaches them: one per battle
// world, kept on the battle blackboard under BLACKBOARD_KEY, through which
// skills and buffs find a fighter's battle entity by id (the modifiers'
// world), passive triggers find the battle (Triggers), frame runners find
// the fighters' movement, body and input (FighterEntities), and skills load
// their materials (LoadMaterial). The view of a
// fighter is made on first use and kept for the life of the battle, so
// modifiers may hold it; it reads the fighter's components at every call, so
// it never outlives what it reads. Modifiers still reach it while their
// fighters leave the world, so the battle clears the entity world before
// this goes; the entity world object itself must outlive it.
class FighterWorld final : public skills::ModifierWorld {
public:
    static constexpr std::string_view BLACKBOARD_KEY = "fighterWorld";

    explicit FighterWorld(const FighterWorldServices& services);
    ~FighterWorld() override;
    FighterWorld(const FighterWorld&) = delete;
    FighterWorld& operator=(const FighterWorld&) = delete;

    // The battle's access point on the blackboard; fails with "The battle
    // blackboard holds no fighter world" when none was put there.
    static FighterWorld& Of(const core::BlackBoard& blackBoard);

    // None when no entity of the world has the id.
    skills::ModifierEntity* GetEntity(int32_t id) override;
    FighterModifierEntity* FindFighter(int32_t id);
    skills::HackToolsForEffector& EffectTable() override { return services.effectTable; }
    const skills::SkillTables& SkillTables() const override { return services.skillTables; }
    skills::RunRecord* RunRecord() override { return services.runRecord; }

    FighterTriggerWorld& Triggers() { return *triggers; }
    skills::FighterEntities& FighterEntities();
    // The scene material of the resource at the path, loaded at once; fails
    // with "No resources loader to load material '{0}'" without a loader.
    std::shared_ptr<const skills::RenderMaterial> LoadMaterial(const std::string& path);

    core::EntityWorld& Entities() const { return services.entityWorld; }
    // The battle's effect pool, none before the set-up has built it.
    EffectPool* Effects() const;
    // A pooled effect of the path at the position; fails with "No effect pool
    // to spawn '{0}' from" when the battle has none.
    platform::engine::SceneObject& SpawnEffect(const std::string& path, skills::Vector3 position);
    // An effect of the pool goes back to it; any other object is destroyed.
    void RecycleEffect(platform::engine::SceneObject& effect);
    core::ResourcesLoader* ResourcesLoader() const { return services.resourcesLoader; }
    // The loop the sound settings give the status effect template, held
    // while any fighter shows it; whatever is held fades out with the
    // battle.
    void HoldStatusLoop(const std::string& effectPath);
    void ReleaseStatusLoop(const std::string& effectPath);

private:
    class Views;

    FighterWorldServices services;
    std::unique_ptr<Views> fighters;
    std::unique_ptr<skills::EntityFighterEntities> fighterEntities;
    std::unique_ptr<FighterTriggerWorld> triggers;
    std::unique_ptr<av::HeldLoops> statusLoops;
};

}  // namespace battle
