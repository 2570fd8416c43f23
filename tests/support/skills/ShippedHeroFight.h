#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "battle/damage/DamageInfo.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/ColliderManager.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/MonsterConfigToSkillFactoryMonsterConfig.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "core/BlackBoard.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "skills/assembly/DefaultCollision.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/EntityFighterEntities.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/skills/FakeTriggerWorld.h"
#include "support/skills/FightServices.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/SkillCharacterDoubles.h"
#include "support/skills/SkillTestWorld.h"
#include "userdata/SkillEquippedData.h"

namespace skills::testing {

// The attack of the hero of a shipped-hero fight.
inline constexpr float kShippedHeroAttack = 100.0f;

// A shipped hero (group_sub) at level 1 facing right at the origin, the
// goblin grunt 1002_1 one unit ahead and the goblin slinger 1002_2 two units
// ahead, each goblin with a 1 x 1 body collider at its middle. The hero's
// skills are built by its skill factory from its shipped records and the
// shipped tables, through the skill class registry; hits are found by the
// battle's collision over the fighters' body colliders, shots fly on
// entities of the battle's projectile template with their effects from the
// battle's effect pool.
class ShippedHeroFight {
public:
    // The hero may cast the skills of these ids; the records of the extra
    // templates (relic skills) join the hero's.
    ShippedHeroFight(int32_t groupId, int32_t subId, const std::vector<std::string>& castable,
                     const std::vector<std::string>& extraRecordTemplates = {});
    ~ShippedHeroFight();

    // Casts the skill and steps the hero and the battle's routines until it
    // ended or `maxSteps` went by.
    std::shared_ptr<Skill> CastAndPlayOut(const std::string& skillId, int maxSteps = 150);
    // One step of the hero and the battle's routines.
    void StepTheHero();
    // The hits left on the goblin, newest first; they are taken.
    static std::vector<battle::DamageInfo> Hits(core::Entity& goblin);
    // Pooled effect objects still out of the pool.
    int EffectsOut() const;

private:
    void PreloadTheHerosEffects();
    core::Entity& Goblin(Vector3 at, const std::string& model);
    DefaultSkillFactory::Services Services(const battle::AttackComponent& attack);
    DefaultSkillCharacter& AddSkillCharacter(core::Entity& entity, std::shared_ptr<DefaultSkillFactory> factory,
                                             const config::AbsHeroData* rows, const std::string& group);
    core::Entity& Hero(const std::vector<std::string>& castable);

public:
    // The battle's services come first: the skills the hero keeps in the
    // world point at them.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
    std::vector<std::string> effectPaths;
    std::unique_ptr<PreloadPool> preload;
    SkillTestWorld skills;
    FakeEnvironment environment{skills.log, 11};
    SkillComponentLookup lookup;
    LivingHeroBattleFacts facts;
    FakeTriggerWorld triggers{skills.log};
    battle::testing::RecordingAnimation animation;
    battle::CharacterEvent events;
    test_support::SteppedRoutineRunner routines;
    std::shared_ptr<const config::HeroConfig> heroes;
    std::shared_ptr<const config::JsonEquipmentDropConfig> equipment;
    std::shared_ptr<const config::AncientEquipmentConfig> relics;
    std::shared_ptr<const config::AncientEnhancementConfig> enhancement;
    std::shared_ptr<SkillEventFrameConfig> records;
    userdata::SkillEquippedData loadout;
    config::HeroData heroData;
    BeatableFighterRows fighterRows;
    // The shipped monster table as the skill factories read it.
    battle::MonsterConfigToSkillFactoryMonsterConfig goblinSkills;
    core::BlackBoard board;
    battle::testing::MovementTestWorld world;
    std::shared_ptr<battle::EffectPool> effects;
    battle::EntityTemplateManager templates;
    battle::ColliderManager colliders{world.physics};
    DefaultCollision collision{colliders, lookup};
    ProjectileFactory projectiles;
    ProjectileEntityFactory projectileEntities{board};
    // What move, jump and drag frames reach the fighters through.
    EntityFighterEntities fighterEntities{world.world};
    core::Entity* grunt = nullptr;
    core::Entity* slinger = nullptr;
    core::Entity* hero = nullptr;
    DefaultSkillCharacter* heroCharacter = nullptr;
    const FightServices fight;
};

}  // namespace skills::testing
