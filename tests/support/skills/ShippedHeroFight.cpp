/*
 * Sets up a whole battle around one shipped hero and two goblins, then plays the hero's skills
 * through it by hand. The constructor loads tables and records, preloads the effects, and only
 * then adds the fighters, because their skill factories take the preload pool and the records as
 * they stand at that moment. A test casts through CastAndPlayOut, which repeats StepTheHero, and
 * then reads the outcome with Hits and EffectsOut. Time moves only when a step advances the manual
 * clock. The services and fighters hold pointers into the fixture, so its member order and the
 * order of its teardown matter.
 */
#include "support/skills/ShippedHeroFight.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "av/AvComponents.h"
#include "battle/BattleComponents.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/EntityReference.h"
#include "battle/templates/TemplateServices.h"
#include "config/TableFixtures.h"
#include "config/monsters/MonsterConfig.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "core/routines/KRELCoroutiner.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/LayerMask.h"
#include "skills/assembly/HeroSkillFactory.h"
#include "skills/assembly/SkillAssetPaths.h"
#include "support/skills/ShippedSkillRecords.h"

namespace skills::testing {

namespace {

// Reads the whole file into a string. A file that cannot be opened gives an empty string here,
// with no exception.
std::string ShippedTable(const std::string& name) {
    std::ifstream file(GAME_SOURCE_DIR "/data/config/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A shipped model's skill records, their record kinds registered first.
std::shared_ptr<SkillEventFrameConfig> ShippedRecords(const std::string& model) {
    RegisterSkillRecordTypes();
    return ShippedSkillRecords("Characters/" + model);
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here: world
// and board stand before effects and templates, and fight comes last because it gathers the
// addresses of the others. The ids fill the model path, so group 1002 and sub 1 would give
// Group_1002/1/1002_1_Prefab.
ShippedHeroFight::ShippedHeroFight(int32_t groupId, int32_t subId, const std::vector<std::string>& castable,
                                   const std::vector<std::string>& extraRecordTemplates)
    : resources([this] {
          // The resource system takes ownership of the store, while the fixture keeps a plain
          // pointer so it can add templates and deliver them later. That pointer is null until
          // this lambda has run.
          auto made = std::make_unique<test_support::QueuedAssetStore>();
          store = made.get();
          return made;
      }),
      heroes(config_test::LoadTable<config::HeroConfig>(ShippedTable("HeroConfig"))),
      equipment(config_test::LoadTable<config::JsonEquipmentDropConfig>(ShippedTable("JsonEquipmentDropConfig"))),
      relics(config_test::LoadTable<config::AncientEquipmentConfig>(ShippedTable("AncientEquipmentConfig"))),
      enhancement(config_test::LoadTable<config::AncientEnhancementConfig>(ShippedTable("AncientEnhancementConfig"))),
      records(ShippedRecords(fmt::format("Group_{0}/{1}/{0}_{1}_Prefab", groupId, subId))),
      heroData(groupId, subId, 1, nullptr),
      goblinSkills(config_test::LoadTable<config::MonsterConfig>(ShippedTable("MonsterConfig"))),
      effects(battle::EffectPool::Create(world.scene, {})),
      templates(battle::TemplateServices{board}),
      projectiles(collision, effects.get()),
      fight{&projectiles, &environment, &facts, &triggers, &skills.monsterSpawner,
            &routines, &world.world, &events, &animation, &board} {
    // Coroutines run on the fight's manual time from here on, so their waits follow the steps and
    // not the wall clock.
    core::KRELCoroutiner::UseTime(time);
    resources.StartUp();
    environment.SetMap(-10.0f, 10.0f, 6.0f, 0.0f);
    environment.SetEffectScene(&world.scene);
    // The pool and the template manager are reached by name through the board, which holds plain
    // pointers; the fixture keeps both objects alive.
    board.SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, effects.get());
    board.SetEntry<battle::EntityTemplateManager*>(battle::DungeonBlackBoardName::ENTITY_TEMPLATE, &templates);
    templates.Init(world.world);
    for (const std::string& path : extraRecordTemplates) {
        const std::shared_ptr<SkillEventFrameConfig> extra = ShippedSkillRecords(path);
        for (const SkillConfig& record : extra->SkillConfigs()) {
            // The hero's records get a clone, as the loaded extra set goes away at the end of each
            // round. This has to happen before the preload below, which collects asset paths from
            // the records, and before Hero, which hands them to the factory.
            records->EditSkillConfigs().push_back(SkillEventFrameConfig::CloneSkillConfig(record));
        }
    }
    PreloadTheHerosEffects();

    // The goblins join first, so the environment receives grunt, slinger and hero in that order.
    grunt = &Goblin({1.0f, 0.0f, 0.0f}, "Group_1002/1/1002_1_Prefab");
    slinger = &Goblin({2.0f, 0.0f, 0.0f}, "Group_1002/2/1002_2_Prefab");
    hero = &Hero(castable);
}

// Skills still running (a passive runs to the battle's end) go while the
// trigger world they listen to is still there, as the battle's fighters do.
ShippedHeroFight::~ShippedHeroFight() {
    world.world.Clear();
    // The coroutine host is reached through static calls and was given this fight's time source,
    // so it must not outlive the fixture.
    core::KRELCoroutiner::DestroyHost();
}

// Carries the effect templates from disk to the effect pool: each path the records name is parsed
// into the store, requested through the preload pool, delivered, and handed on as a prefab. It
// must run before any fighter is made, since Services passes on preload.get(), which is null until
// then.
void ShippedHeroFight::PreloadTheHerosEffects() {
    for (const auto& path : CollectSkillAssetPaths(records->SkillConfigs())) {
        const std::string text = ShippedTemplateText(path);
        // A path without a template file reads as empty text. It is left out of effectPaths too,
        // so the preload never asks the store for it.
        if (text.empty()) continue;  // sound paths
        store->Add(platform::engine::SceneTemplate::Parse(path, text).Value());
        effectPaths.push_back(path);
    }
    preload = std::make_unique<PreloadPool>(resources, [](const std::vector<std::string>&) {}, effectPaths);
    preload->Preload();
    // The store holds requests back until told to deliver, so this has to stand between Preload
    // and the GetAssetByPath look-ups below.
    store->DeliverAll();
    std::vector<battle::PrefabItem> prefabs;
    for (const auto& path : effectPaths) prefabs.push_back({path, preload->GetAssetByPath(path)});
    // Component types are registered before the pool receives prefabs whose nodes may carry them.
    av::RegisterComponents(world.registry);
    battle::RegisterBattleComponents(world.registry);
    effects->UpdateList(prefabs);
}

// A goblin of the shipped model facing left, whose skills the plain
// factory builds from its shipped records.
core::Entity& ShippedHeroFight::Goblin(Vector3 at, const std::string& model) {
    core::Entity& goblin = world.AddFighter(at);
    goblin.SetGroup("e");
    config::EntityAbilities abilities;
    abilities.HP = 300;
    goblin.AddComponent(battle::HealthComponent(fighterRows, abilities, nullptr));
    battle::AttackComponent& attack = goblin.AddComponent(battle::AttackComponent(fighterRows, abilities, nullptr));
    attack.originalAttackDamage = 40.0f;
    platform::engine::SceneObject& body = *goblin.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
    body.SetLayer(platform::physics::LayerMask::NameToLayer("NormalEntity"));
    // The box reaches from -0.5 to 0.5 in x and from 0 to 1 in y around the body's own origin, so
    // it stands on the fighter's feet and is not centred on them.
    auto& box = body.AddComponent<platform::physics::BoxCollider>();
    box.SetSize({1, 1, 1});
    box.SetCenter({0, 0.5f, 0});
    // Links the scene object back to its entity, so that a collider found on the body can be
    // traced to the goblin.
    body.AddComponent<battle::EntityReference>().Attach(&goblin);

    DefaultSkillFactory::Services services = Services(attack);
    services.monsterConfig = &goblinSkills;
    services.hd = &fighterRows;
    // Each goblin reads a fresh set of records for its own model. Extra templates given to the
    // constructor therefore reach the hero alone.
    services.skillEventFrameConfig = ShippedRecords(model);
    auto factory = std::make_shared<DefaultSkillFactory>(std::move(services));
    DefaultSkillCharacter& character = AddSkillCharacter(goblin, factory, &fighterRows, "e");
    character.SetFacingDirectionToLeft();
    return goblin;
}

// The services goblins and hero have in common; the caller adds its own records and tables to the
// returned copy. The pointers lead to fixture members, and the attack component must already be on
// the entity.
DefaultSkillFactory::Services ShippedHeroFight::Services(const battle::AttackComponent& attack) {
    DefaultSkillFactory::Services services = fight.FactoryServices(attack);
    services.projectileEntityFactory = &projectileEntities;
    services.preloadPool = preload.get();
    services.fighterEntities = &fighterEntities;
    return services;
}

// Goblins and hero both pass through here, so that no character is made without the environment
// knowing it as well.
DefaultSkillCharacter& ShippedHeroFight::AddSkillCharacter(core::Entity& entity,
                                                          std::shared_ptr<DefaultSkillFactory> factory,
                                                          const config::AbsHeroData* rows, const std::string& group) {
    DefaultSkillCharacter& made = fight.AddSkillCharacter(entity, std::move(factory), rows, group);
    environment.AddFighter(made);
    return made;
}

core::Entity& ShippedHeroFight::Hero(const std::vector<std::string>& castable) {
    core::Entity& entity = world.AddFighter({0.0f, 0.0f, 0.0f});
    entity.SetGroup("hero");
    config::EntityAbilities abilities;
    abilities.HP = 1000;
    entity.AddComponent(battle::HealthComponent(fighterRows, abilities, nullptr));
    battle::AttackComponent& attack = entity.AddComponent(battle::AttackComponent(fighterRows, abilities, nullptr));
    attack.originalAttackDamage = kShippedHeroAttack;

    DefaultSkillFactory::Services services = Services(attack);
    // This is the shared set itself, not a copy, so it includes the records cloned from the extra
    // templates.
    services.skillEventFrameConfig = records;
    services.hc = heroes;
    services.monsterConfig = &goblinSkills;
    HeroSkillFactory::HeroSources sources{&loadout, &heroData, equipment, config::BattleMode::Adventure, relics,
                                          enhancement};
    heroCharacter = &AddSkillCharacter(
        entity, std::make_shared<HeroSkillFactory>(std::move(services), std::move(sources)), &heroData, "hero");
    // Only the listed ids get a casting requirement, one with a zero cooldown, so the same skill
    // can be cast again without waiting.
    for (const std::string& skill : castable) SkillTestWorld::AllowCasting(*heroCharacter, skill);
    heroCharacter->SetFacingDirectionToRight();
    return entity;
}

// The loop watches all of the hero's ongoing skills, not just the one cast: a passive that keeps
// running makes it use up maxSteps. When nothing is ongoing after the cast, no step is taken. The
// result is whatever CastSkill returned.
std::shared_ptr<Skill> ShippedHeroFight::CastAndPlayOut(const std::string& skillId, int maxSteps) {
    std::shared_ptr<Skill> skill = heroCharacter->CastSkill(skillId);
    for (int step = 0; step < maxSteps && !heroCharacter->GetOngoingSkills().empty(); ++step) StepTheHero();
    return skill;
}

// The hero and the routines act first, then the clock moves, so the scene and the coroutines see
// the time at the end of the step. The goblins' characters get no Update here. Destroyed objects
// are flushed last, which keeps them in place for everything that runs within the step.
void ShippedHeroFight::StepTheHero() {
    heroCharacter->Update(battle::testing::MovementTestWorld::kStep);
    routines.Tick();
    time.Advance(battle::testing::MovementTestWorld::kStep);
    world.scene.Update(battle::testing::MovementTestWorld::kStep);
    core::KRELCoroutiner::Host().ResumeFrame();
    world.scene.FlushDestroyed();
}

// Looks at scene roots only, and counts those that are active and carry an effect item. Inactive
// objects and effects parented under another object are not counted.
int ShippedHeroFight::EffectsOut() const {
    int out = 0;
    for (int i = 0; i < world.scene.RootCount(); ++i) {
        const platform::engine::SceneObject* root = world.scene.GetRoot(i);
        if (root->ActiveSelf() && root->GetComponent<battle::EffectGameObjectItem>() != nullptr) ++out;
    }
    return out;
}

// Drains the goblin's pending damage, so a second call with no new hit in between returns an empty
// vector. Collect the hits once per cast to keep casts apart.
std::vector<battle::DamageInfo> ShippedHeroFight::Hits(core::Entity& goblin) {
    std::vector<battle::DamageInfo> hits;
    auto& health = *goblin.GetComponent<battle::HealthComponent>();
    while (health.HasPendingDamage()) hits.push_back(health.PopPendingDamage());
    return hits;
}

}  // namespace skills::testing
