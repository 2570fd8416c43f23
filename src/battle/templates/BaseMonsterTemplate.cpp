/*
 * Builds monsters: obtains the model, equips skills, AI and a state machine, and gives the model
 * up again if the build fails. GetHeroStateMachine turns the monster's skill ids into equipped
 * skills, cooldowns and casting requirements, served by one skill factory that shares a memory
 * block with the objects it works through. OnBuild adds AI, buffs and the summon link and sets
 * gravity and facing, while AddMonsterParts adds the ids and the material. Pools and the entity
 * world are looked up on the dungeon blackboard. The movement and mediator components must be on
 * the entity before the skills are built or OnBuild runs.
 */
#include "battle/templates/BaseMonsterTemplate.h"

#include <fmt/format.h>

#include <any>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/SpawnedMonsterComponents.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/fighter/FighterSummonedMonster.h"
#include "battle/ai/tools/AITools.h"
#include "battle/templates/BoardMonsterSpawner.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/camera/MonsterIndicatorComponent.h"
#include "battle/camera/MonsterNavigatorComponent.h"
#include "battle/control/MonsterStateMachine.h"
#include "battle/damage/AttackComponent.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/templates/MonsterSkillRecords.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "battle/templates/pool/MonsterPool.h"
#include "config/dungeon/raw/MonsterId.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/assembly/CharacterStateListener.h"
#include "skills/assembly/DefaultCollision.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/Conditions.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace battle {
namespace {

using platform::engine::SceneObject;

// One monster's skill factory and what it works through and owns: its
// collision queries, its projectile factories and its table view, in one
// block. The factory is the last member, so it goes first.
struct MonsterSkillParts {
    // Missing colliders or characters throw while the first member is being built, so no half-made
    // block is left behind.
    MonsterSkillParts(const FighterBuildServices& services, const core::BlackBoard& dungeonBlackBoard,
                      std::unique_ptr<skills::DefaultSkillFactory::FactoryMonsterConfig> monsterConfig)
        : collision(Required(services.colliders, "colliders"), Required(services.characters, "characters")),
          projectiles(collision, dungeonBlackBoard.GetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL)),
          projectileEntities(dungeonBlackBoard),
          monsterSpawner(dungeonBlackBoard),
          monsterConfig(std::move(monsterConfig)) {}

    // Names the missing service in the error, where dereferencing the null pointer would be
    // undefined behaviour.
    template <class T>
    static const T& Required(const T* service, std::string_view name) {
        if (!service) throw core::NullReferenceError(fmt::format("{0} is null", name));
        return *service;
    }

    // Must stay declared above projectiles, which is constructed from it: members are built in the
    // order of declaration.
    skills::DefaultCollision collision;
    skills::ProjectileFactory projectiles;
    skills::ProjectileEntityFactory projectileEntities;
    BoardMonsterSpawner monsterSpawner;
    std::unique_ptr<skills::DefaultSkillFactory::FactoryMonsterConfig> monsterConfig;
    // Optional because the factory takes pointers to the members above, which have their final
    // addresses only once the block exists. GetHeroStateMachine fills it in afterwards.
    std::optional<skills::DefaultSkillFactory> factory;
};

// The skill component keeps the state listener in its std::any, which keeps
// anything bigger than a pointer in memory of its own: this holder takes
// that memory from an ended monster's.
struct KeptStateListener : platform::memory::RecycledObject<KeptStateListener> {
    std::shared_ptr<skills::CharacterStateListener> listener;
};

// Throws with the component's name when it is missing, so callers can use the returned reference
// without a check of their own.
template <class Component>
Component& ComponentOf(core::Entity& entity, std::string_view name) {
    auto* component = entity.GetComponent<Component>();
    if (!component) throw core::NullReferenceError(fmt::format("The monster has no {0}", name));
    return *component;
}

MovementComponent& MovementOf(core::Entity& entity) { return ComponentOf<MovementComponent>(entity, "MovementComponent"); }

CharacterMediatorComponent& MediatorOf(core::Entity& entity) {
    return ComponentOf<CharacterMediatorComponent>(entity, "CharacterMediatorComponent");
}

}  // namespace

BaseMonsterTemplate::BaseMonsterTemplate(TemplateServices services, FighterBuildServices buildServices)
    : BaseEntityTemplate(std::move(services)), buildServices(std::move(buildServices)) {
    // Made with the battle's templates rather than with its first monster.
    MonsterStateMachine::MakeSharedParts();
}

BaseMonsterTemplate::~BaseMonsterTemplate() = default;

// A pool on the blackboard takes precedence over a new copy in the scene. A copy that fails throws
// with the template's path, as a reference cannot stand for a missing model.
SceneObject& BaseMonsterTemplate::InstantiateFromTemplate(const core::BlackBoard& dungeonBlackBoard,
                                                          platform::engine::Scene& scene,
                                                          const platform::engine::SceneTemplate& monsterTemplate) {
    if (auto* pool = dungeonBlackBoard.GetEntry<MonsterPool*>(DungeonBlackBoardName::MONSTER_ASSET_POOL)) {
        SceneObject& model = pool->Obtain(monsterTemplate, false);
        // Clears any undo action the pooled item still holds, so that none carries over into this
        // use.
        if (auto* item = model.GetComponent<MonsterObjectItem>()) item->SetUndoAction(nullptr);
        return model;
    }
    auto made = scene.Instantiate(monsterTemplate);
    if (!made.Ok()) {
        throw core::InvalidOperationError(
            fmt::format("Monster template '{0}' cannot be copied: {1}", monsterTemplate.Path(), made.ErrorMessage()));
    }
    return *made.Value();
}

// Each step takes what the one before made: the parts block, the factory in it, the character
// using the factory, the skill component owning the character. The state machine comes last
// because it needs the character in its final place.
std::unique_ptr<HeroStateMachine> BaseMonsterTemplate::GetHeroStateMachine(
    SceneObject& entityObject, core::Entity& entity, UserInput& userInput, Animation& animation, Movement& movement,
    Event& event_, Hero& hero, const BaseHeroTemplateArgs& args, CharacterInput& characterInput, CharacterJump&) {
    const auto configManager = ConfigManager();
    // A table view only reads its table: the one the factory gets serves
    // the lists below too, and lives as long as the factory.
    auto monsterConfig = GetFactoryMonsterConfig(*configManager);
    // This reference outlives the move of monsterConfig into the parts below, because moving a
    // unique_ptr leaves the object at its address.
    skills::DefaultSkillFactory::FactoryMonsterConfig& skillTables = *monsterConfig;
    config::AbsHeroData& heroData = *args.heroData;
    // Kept by the tables, which the parts below keep alive.
    const std::span<const std::string> skillIds =
        skillTables.ListAllActiveAndPassiveSkills(heroData.GroupId(), heroData.SubId());

    // The skills, parts, cooldowns and requirements below live as long as the
    // monster: made in the memory ended monsters left, as monsters come by
    // the wave.
    auto equippedSkills = std::make_unique<skills::EquippedSkills>();
    equippedSkills->ReserveActives(skillIds.size());
    for (const std::string& skillId : skillIds) {
        // Only the skill id differs between these entries; the input window and the animation
        // frame are all zeros for monster skills.
        equippedSkills->AddActive(platform::memory::MakeRecycled<skills::EquippedSkill>(
            skillId, ComboAttackState::IgnoreInputWindow{0.0f, 0.0f}, ComboAttackState::AnimationFrame{0.0f, 0.0f, 0.0f},
            nullptr));
    }

    const core::BlackBoard& board = Services().dungeonBlackBoard;
    // monsterConfig is null after this line, so the tables are reached through skillTables or the
    // parts from here on.
    auto parts = platform::memory::MakeRecycled<MonsterSkillParts>(buildServices, board, std::move(monsterConfig));
    skills::DefaultSkillFactory::Services factoryServices;
    // This and the other pointers into parts are valid only as long as the block lives, which is
    // why the factory must not be held apart from it.
    factoryServices.projectileFactory = &parts->projectiles;
    factoryServices.projectileEntityFactory = &parts->projectileEntities;
    factoryServices.entityWorld = board.GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD);
    factoryServices.monsterConfig = parts->monsterConfig.get();
    factoryServices.skillEventFrameConfig = MonsterSkillRecords::For(entityObject);
    factoryServices.preloadPool = board.GetEntry<skills::PreloadPool*>(DungeonBlackBoardName::SKILL_ASSET_POOL);
    factoryServices.monsterSpawner = &parts->monsterSpawner;
    factoryServices.routineRunner = &RoutineRunner();
    factoryServices.loadMaterial = buildServices.loadMaterial;
    // Gives the factory a null pointer when the event object is not a CharacterEvent.
    factoryServices.characterEvent = dynamic_cast<CharacterEvent*>(&event_);
    factoryServices.animation = &animation;
    factoryServices.attackComponent = entity.GetComponent<AttackComponent>();
    factoryServices.hc = Heroes(*configManager);
    factoryServices.hd = &heroData;
    factoryServices.hero = &hero;
    factoryServices.ui = &userInput;
    factoryServices.environment = buildServices.environment;
    factoryServices.triggerWorld = buildServices.triggerWorld;
    factoryServices.fighterEntities = buildServices.fighterEntities;
    factoryServices.battle = buildServices.battle;
    factoryServices.skillClasses = buildServices.skillClasses;
    factoryServices.buffFactory = buildServices.buffFactory;
    // Comes after all the services are set, since they are moved in here and must not be read
    // later. The shared pointer formed next points at the factory but counts references to the
    // whole block, so holding the factory also keeps the collision queries, projectile factories
    // and tables alive.
    parts->factory.emplace(std::move(factoryServices));
    // The factory keeps the parts it works through alive.
    std::shared_ptr<skills::DefaultSkillFactory> factory(parts, &*parts->factory);

    // Both component lookups throw if the movement or mediator is missing, which happens before
    // the skill component is added to the entity.
    auto character = std::make_unique<skills::DefaultSkillCharacter>(
        factory, animation, MovementOf(entity), MediatorOf(entity),
        &heroData, GetGroup(), entity.Id(), characterInput, std::make_unique<MonsterRenderer>(entityObject));

    auto cooldowns = std::make_unique<skills::CooldownsCollection>();
    skills::DefaultSkillFactory::BattleFacts* battle = buildServices.battle;
    character->ReserveSkillCastingRequirements(skillIds.size());
    for (const std::string& skillId : skillIds) {
        auto cooldown = platform::memory::MakeRecycled<skills::TimeCooldown>(skillTables.ShowSkillCooldown(skillId));
        skills::SkillCastingRequirement::Conditions conditions;
        // Without battle facts an empty function is passed, as the lambda would dereference a null
        // pointer. The lambda keeps the raw pointer, so the battle facts must outlive the
        // monster's skills.
        conditions.push_back(std::make_unique<skills::MainCharacterIsAliveCondition>(
            battle ? std::function<bool()>([battle] { return battle->IsMainCharacterAlive(); }) : std::function<bool()>()));
        auto requirement = platform::memory::MakeRecycled<skills::SkillCastingRequirement>(cooldown, std::move(conditions));
        // The casting requirement and the collection share one cooldown object, so they see the
        // same state. When CountCooldown says no, the requirement still holds the cooldown but the
        // collection does not list it.
        if (CountCooldown()) cooldowns->AddCooldown(skillId, cooldown);
        character->AddSkillCastingRequirement(skillId, std::move(requirement));
    }

    // The listener has to be attached before the character is moved into the skill component,
    // since the local pointer is null afterwards.
    auto stateListener = platform::memory::MakeRecycled<skills::CharacterStateListener>(&event_);
    stateListener->ListenToCharacterState(*character);
    skills::SkillComponent& skillComponent = entity.AddComponent(
        skills::SkillComponent(entity, std::move(character), std::move(equippedSkills), nullptr, std::move(cooldowns),
                               nullptr, std::any(KeptStateListener{{}, std::move(stateListener)}), board));
    // The skill component owns the character by now, so the state machine gets it from there and
    // not from the emptied local.
    return HeroStateMachine::Make<MonsterStateMachine>(userInput, animation, movement, event_, hero,
                                                       skillComponent.Character());
}

// Disposes of the model a failed build leaves behind; one that is absent or already destroyed
// needs nothing. It goes back to the pool only if it has a pool item and the battle has a pool,
// and is destroyed otherwise, so it does not linger in the scene.
void BaseMonsterTemplate::OnBuildFailed(const BaseHeroTemplateArgs& args) {
    SceneObject* model = args.instance;
    if (!model || model->IsDestroyed()) return;
    auto* item = model->GetComponent<MonsterObjectItem>();
    auto* pool = Services().dungeonBlackBoard.GetEntry<MonsterPool*>(DungeonBlackBoardName::MONSTER_ASSET_POOL);
    if (item && pool) {
        pool->Return(item, false);
    } else {
        SceneObject::Destroy(*model);
    }
}

// The stats are checked before the first component is added, so a monster without them fails
// before it gets AI, buffs or a summon link.
void BaseMonsterTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    const auto basic = args.heroData->GetHeroBasicStats();
    const auto level = args.heroData->GetHeroLevelStats();
    if (!basic || !level) throw core::NullReferenceError("Basic or level stats of the monster are missing");
    if (args.shouldAddAiComponent) GetNewMonsterAiComponent(entity, level->aiTag);
    entity.AddComponent(AIBuffComponent());
    AttachSummonedMonster(entity, args);
    auto& movement = MovementOf(entity);
    // Both fields get the same value, so the cached setting agrees with the live one from the
    // start.
    movement.isApplyGravity = basic->clampPositionToGround;
    movement.cacheIsApplyGravity = basic->clampPositionToGround;
    // The movement and the mediator are told separately; changing one call without the other would
    // start them with different directions.
    movement.UpdateDirection(Direction::Left);
    MediatorOf(entity).UpdateDirection(Direction::Left);
}

// A reused model can still carry this component from an earlier monster. It is then bound to the
// new entity's id, so the model does not get a second one.
void BaseMonsterTemplate::AttachSummonedMonster(core::Entity& entity, const BaseHeroTemplateArgs& args) const {
    SceneObject* model = args.instance;
    if (!model) return;
    if (auto* summoned = model->GetComponent<FighterSummonedMonster>()) {
        summoned->Rebind(entity.Id());
        return;
    }
    // The world is needed only to create the component, so its absence is an error here but not
    // when an existing one is bound again.
    auto* world = Services().dungeonBlackBoard.GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD);
    if (!world) throw core::NullReferenceError("Entity world is null");
    model->AddComponent<FighterSummonedMonster>(*world, entity.Id());
}

// One tag selects all three AI configs: the actions, the enable delay and the advance settings.
// OnBuild passes the aiTag of the monster's level stats.
NewMonsterAIComponent& BaseMonsterTemplate::GetNewMonsterAiComponent(core::Entity& entity,
                                                                     const std::string& mobType) const {
    AITools* tools = buildServices.aiTools;
    if (!tools) throw core::NullReferenceError("AI tools are null");
    auto& ai = entity.AddComponent(NewMonsterAIComponent(AIBattleContext::From(Services().dungeonBlackBoard), entity,
                                                         tools->GetActionConfigs(mobType),
                                                         tools->GetDelayEnableConfig(mobType),
                                                         tools->GetAdvanceConfig(mobType), mobType, {}));
    // Started only after AddComponent, on the instance the entity holds and not on the temporary
    // passed in.
    ai.Start();
    return ai;
}

void BaseMonsterTemplate::OverrideSetupFromTemplate(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    const auto level = args.heroData->GetHeroLevelStats();
    // Missing level stats or a speed of zero or less leave the run data as it was.
    if (level && level->MoveSpeed > 0.0) {
        MovementOf(entity).runData = RunData().SetData(static_cast<float>(level->MoveSpeed));
    }
}

std::string BaseMonsterTemplate::GetGroup() const { return std::string(BattleUtils::ENEMY_GROUP); }

// Every call makes a new view that the caller owns; GetHeroStateMachine hands it on to the
// monster's parts block.
std::unique_ptr<skills::DefaultSkillFactory::FactoryMonsterConfig> BaseMonsterTemplate::GetFactoryMonsterConfig(
    config::ConfigManager& configManager) const {
    return std::make_unique<MonsterConfigToSkillFactoryMonsterConfig>(configManager.GetConfig<config::MonsterConfig>());
}

// A model without a pool item counts as not recycled, so ApplyIndividualMaterial still gives it a
// material.
bool BaseMonsterTemplate::IsRecycledPoolObject(const SceneObject& object) const {
    const auto* item = object.GetComponent<MonsterObjectItem>();
    return item && item->IsRecycled();
}

// The level goes into the id along with group and sub id, so the record's level must be set before
// this is called.
std::string BaseMonsterTemplate::MonsterConfigId(const BaseHeroTemplateArgs& args) {
    const config::AbsHeroData& heroData = *args.heroData;
    return config::MonsterId(heroData.GroupId(), heroData.SubId(), heroData.level).RawValue();
}

// The material comes last, and its errors are thrown on: when it fails, the components above are
// already on the entity. Only the indicator is optional.
void BaseMonsterTemplate::AddMonsterParts(core::Entity& entity, const BaseHeroTemplateArgs& args, bool withIndicator) {
    const std::string configId = MonsterConfigId(args);
    entity.AddComponent(MonsterNavigatorComponent(true));
    entity.AddComponent(SpawnedMonsterTicketComponent(args.spawnedTicketId));
    entity.AddComponent(MonsterIdEntityComponent(configId));
    if (withIndicator) entity.AddComponent(MonsterIndicatorComponent(configId));
    ApplyIndividualMaterial(entity, args);
}

}  // namespace battle
