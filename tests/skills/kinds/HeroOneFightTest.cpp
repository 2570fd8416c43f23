// Hero 1_1 fights the two goblins of the first map with its shipped combo
// attack, its first melee skill and its first ranged skill. The skills come
// from the shipped skill records and hero table through the hero's skill
// factory and the skill class registry; hits are found by the battle's
// collision over the fighters' body colliders, and sword waves fly on entities
// of the battle's projectile template with their effects from the battle's
// effect pool. What the fight leaves is the damage requests on the goblins.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "av/AvComponents.h"
#include "battle/BattleComponents.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/ColliderManager.h"
#include "battle/movement/EntityReference.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/MonsterConfigToSkillFactoryMonsterConfig.h"
#include "battle/templates/TemplateServices.h"
#include "config/TableFixtures.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/monsters/MonsterConfig.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/LayerMask.h"
#include "skills/assembly/DefaultCollision.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/HeroSkillFactory.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillAssetPaths.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/skills/FakeTriggerWorld.h"
#include "support/skills/FightServices.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/ShippedSkillRecords.h"
#include "support/skills/SkillCharacterDoubles.h"
#include "support/skills/SkillTestWorld.h"
#include "userdata/SkillEquippedData.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

std::string ShippedTable(const std::string& name) {
    std::ifstream file(GAME_SOURCE_DIR "/data/config/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A shipped model's skill records, their record kinds registered first.
std::shared_ptr<SkillEventFrameConfig> ShippedRecords(const std::string& model) {
    RegisterSkillRecordTypes();
    return testing::ShippedSkillRecords("Characters/" + model);
}

constexpr float kHeroAttack = 100.0f;

// Hero 1_1 at level 1 facing right at the origin, the goblin grunt 1002_1
// one unit ahead and the goblin slinger 1002_2 two units ahead, each goblin
// with a 1 x 1 body collider at its middle. The hero's skills are built by
// its skill factory from the shipped records and tables.
class HeroOneFightTest : public ::testing::Test {
protected:
    HeroOneFightTest() {
        core::KRELCoroutiner::UseTime(time);
        resources.StartUp();
        environment.SetMap(-10.0f, 10.0f, 6.0f, 0.0f);
        environment.SetEffectScene(&world.scene);
        board.SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, effects.get());
        board.SetEntry<battle::EntityTemplateManager*>(battle::DungeonBlackBoardName::ENTITY_TEMPLATE, &templates);
        templates.Init(world.world);
        PreloadTheHerosEffects();

        grunt = &Goblin({1.0f, 0.0f, 0.0f}, "Group_1002/1/1002_1_Prefab");
        slinger = &Goblin({2.0f, 0.0f, 0.0f}, "Group_1002/2/1002_2_Prefab");
        hero = &Hero();
    }

    ~HeroOneFightTest() override { core::KRELCoroutiner::DestroyHost(); }

    void PreloadTheHerosEffects() {
        for (const auto& path : CollectSkillAssetPaths(records->skillConfigs)) {
            const std::string text = testing::ShippedTemplateText(path);
            if (text.empty()) continue;  // sound paths
            store->Add(platform::engine::SceneTemplate::Parse(path, text).Value());
            effectPaths.push_back(path);
        }
        preload = std::make_unique<PreloadPool>(resources, [](const std::vector<std::string>&) {}, effectPaths);
        preload->Preload();
        store->DeliverAll();
        std::vector<battle::PrefabItem> prefabs;
        for (const auto& path : effectPaths) prefabs.push_back({path, preload->GetAssetByPath(path)});
        av::RegisterComponents(world.registry);
        battle::RegisterBattleComponents(world.registry);
        effects->UpdateList(prefabs);
    }

    // A goblin of the shipped model facing left, whose skills the plain
    // factory builds from its shipped records.
    core::Entity& Goblin(Vector3 at, const std::string& model) {
        core::Entity& goblin = world.AddFighter(at);
        goblin.SetGroup("e");
        config::EntityAbilities abilities;
        abilities.HP = 300;
        goblin.AddComponent(battle::HealthComponent(fighterRows, abilities, nullptr));
        battle::AttackComponent& attack = goblin.AddComponent(battle::AttackComponent(fighterRows, abilities, nullptr));
        attack.originalAttackDamage = 40.0f;
        platform::engine::SceneObject& body = *goblin.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
        body.SetLayer(platform::physics::LayerMask::NameToLayer("NormalEntity"));
        auto& box = body.AddComponent<platform::physics::BoxCollider>();
        box.SetSize({1, 1, 1});
        box.SetCenter({0, 0.5f, 0});
        body.AddComponent<battle::EntityReference>().Attach(&goblin);

        DefaultSkillFactory::Services services = Services(attack);
        services.monsterConfig = &goblinSkills;
        services.hd = &fighterRows;
        services.skillEventFrameConfig = ShippedRecords(model);
        auto factory = std::make_shared<DefaultSkillFactory>(std::move(services));
        DefaultSkillCharacter& character = AddSkillCharacter(goblin, factory, &fighterRows, "e");
        character.SetFacingDirectionToLeft();
        return goblin;
    }

    DefaultSkillFactory::Services Services(const battle::AttackComponent& attack) {
        DefaultSkillFactory::Services services = fight.FactoryServices(attack);
        services.projectileEntityFactory = &projectileEntities;
        services.preloadPool = preload.get();
        return services;
    }

    DefaultSkillCharacter& AddSkillCharacter(core::Entity& entity, std::shared_ptr<DefaultSkillFactory> factory,
                                             const config::AbsHeroData* rows, const std::string& group) {
        DefaultSkillCharacter& made = fight.AddSkillCharacter(entity, std::move(factory), rows, group);
        environment.AddFighter(made);
        return made;
    }

    core::Entity& Hero() {
        core::Entity& entity = world.AddFighter({0.0f, 0.0f, 0.0f});
        entity.SetGroup("hero");
        config::EntityAbilities abilities;
        abilities.HP = 1000;
        entity.AddComponent(battle::HealthComponent(fighterRows, abilities, nullptr));
        battle::AttackComponent& attack = entity.AddComponent(battle::AttackComponent(fighterRows, abilities, nullptr));
        attack.originalAttackDamage = kHeroAttack;

        DefaultSkillFactory::Services services = Services(attack);
        services.skillEventFrameConfig = records;
        services.hc = heroes;
        services.monsterConfig = &goblinSkills;
        HeroSkillFactory::HeroSources sources{&loadout, &heroData, equipment, config::BattleMode::Adventure, relics,
                                              enhancement};
        heroCharacter = &AddSkillCharacter(
            entity, std::make_shared<HeroSkillFactory>(std::move(services), std::move(sources)), &heroData, "hero");
        for (const char* skill : {"1_1_1", "1_1_1001", "1_1_1003"}) {
            testing::SkillTestWorld::AllowCasting(*heroCharacter, skill);
        }
        heroCharacter->SetFacingDirectionToRight();
        return entity;
    }

    // Casts the skill and steps the hero and the battle's routines until it
    // ended; the hits it left on each goblin, grunt first.
    std::shared_ptr<Skill> CastAndPlayOut(const std::string& skillId) {
        std::shared_ptr<Skill> skill = heroCharacter->CastSkill(skillId);
        for (int step = 0; step < 150 && !heroCharacter->GetOngoingSkills().empty(); ++step) {
            heroCharacter->Update(battle::testing::MovementTestWorld::kStep);
            routines.Tick();
            time.Advance(battle::testing::MovementTestWorld::kStep);
            world.scene.Update(battle::testing::MovementTestWorld::kStep);
            core::KRELCoroutiner::Host().ResumeFrame();
            world.scene.FlushDestroyed();
        }
        return skill;
    }

    static std::vector<battle::DamageInfo> Hits(core::Entity& goblin) {
        std::vector<battle::DamageInfo> hits;
        auto& health = *goblin.GetComponent<battle::HealthComponent>();
        while (health.HasPendingDamage()) hits.push_back(health.PopPendingDamage());
        return hits;
    }

    // The battle's services come first: the skills the hero keeps in the
    // world point at them.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources{[this] {
        auto made = std::make_unique<test_support::QueuedAssetStore>();
        store = made.get();
        return made;
    }};
    std::vector<std::string> effectPaths;
    std::unique_ptr<PreloadPool> preload;
    testing::SkillTestWorld skills;
    testing::FakeEnvironment environment{skills.log, 11};
    SkillComponentLookup lookup;
    testing::LivingHeroBattleFacts facts;
    testing::FakeTriggerWorld triggers{skills.log};
    battle::testing::RecordingAnimation animation;
    battle::CharacterEvent events;
    test_support::SteppedRoutineRunner routines;
    std::shared_ptr<const config::HeroConfig> heroes =
        config_test::LoadTable<config::HeroConfig>(ShippedTable("HeroConfig"));
    std::shared_ptr<const config::JsonEquipmentDropConfig> equipment =
        config_test::LoadTable<config::JsonEquipmentDropConfig>(ShippedTable("JsonEquipmentDropConfig"));
    std::shared_ptr<const config::AncientEquipmentConfig> relics =
        config_test::LoadTable<config::AncientEquipmentConfig>(ShippedTable("AncientEquipmentConfig"));
    std::shared_ptr<const config::AncientEnhancementConfig> enhancement =
        config_test::LoadTable<config::AncientEnhancementConfig>(ShippedTable("AncientEnhancementConfig"));
    std::shared_ptr<SkillEventFrameConfig> records = ShippedRecords("Group_1/1/1_1_Prefab");
    userdata::SkillEquippedData loadout;
    config::HeroData heroData{1, 1, 1, nullptr};
    testing::BeatableFighterRows fighterRows;
    // The shipped monster table as the skill factories read it.
    battle::MonsterConfigToSkillFactoryMonsterConfig goblinSkills{
        config_test::LoadTable<config::MonsterConfig>(ShippedTable("MonsterConfig"))};
    core::BlackBoard board;
    battle::testing::MovementTestWorld world;
    std::shared_ptr<battle::EffectPool> effects = battle::EffectPool::Create(world.scene, {});
    battle::EntityTemplateManager templates{battle::TemplateServices{board}};
    battle::ColliderManager colliders{world.physics};
    DefaultCollision collision{colliders, lookup};
    ProjectileFactory projectiles{collision, effects.get()};
    ProjectileEntityFactory projectileEntities{board};
    core::Entity* grunt = nullptr;
    core::Entity* slinger = nullptr;
    core::Entity* hero = nullptr;
    DefaultSkillCharacter* heroCharacter = nullptr;
    const testing::FightServices fight{&projectiles, &environment, &facts, &triggers, &skills.monsterSpawner,
                                       &routines, &world.world, &events, &animation, &board};
};

TEST_F(HeroOneFightTest, ComboMeleeAndRangedSkillsLeaveTheirDamageRequestsOnTheGoblins) {
    struct Case {
        const char* skill;
        // The skill's scale power in the hero table (a signature skill's
        // without its level values, which the hero has none of) x the hero's
        // attack x the damage frame's multiplier.
        float damage;
        bool ranged;
        size_t gruntHits;
        size_t slingerHits;
    };
    // The combo's and the slash's hitboxes reach both goblins; the sword
    // wave is spent on the first it meets.
    const std::vector<Case> cases{
        {"1_1_1", 1.0f * kHeroAttack * 1.0f, false, 1, 1},
        {"1_1_1001", 1.5f * kHeroAttack * 1.6f, false, 1, 1},
        {"1_1_1003", 2.0f * kHeroAttack * 1.4f, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        const std::shared_ptr<Skill> skill = CastAndPlayOut(c.skill);
        ASSERT_NE(skill, nullptr);
        if (c.ranged) {
            EXPECT_NE(dynamic_cast<DefaultRangerSkill*>(skill.get()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<DefaultMeleeSkill*>(skill.get()), nullptr);
        }
        const auto gruntHits = Hits(*grunt);
        const auto slingerHits = Hits(*slinger);
        ASSERT_EQ(gruntHits.size(), c.gruntHits);
        ASSERT_EQ(slingerHits.size(), c.slingerHits);
        for (const auto* hits : {&gruntHits, &slingerHits}) {
            for (const battle::DamageInfo& hit : *hits) {
                EXPECT_EQ(hit.casterId, hero->Id());
                EXPECT_FLOAT_EQ(hit.damage, c.damage);
            }
        }
        for (const battle::DamageInfo& hit : gruntHits) EXPECT_EQ(hit.targetId, grunt->Id());
        for (const battle::DamageInfo& hit : slingerHits) EXPECT_EQ(hit.targetId, slinger->Id());
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
