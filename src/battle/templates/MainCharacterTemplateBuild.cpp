/*
 * Builds the hero's skill side on an entity that already carries its battle components.
 * GetHeroStateMachine drives the work: SkillSourcesOf gathers configs and saved loadout, the
 * merged records fill the slots, and a skill factory with its parts goes to a skill character that
 * the entity's new SkillComponent ends up owning. The state machine is made last, because it takes
 * the finished character and slots. Run-wide state comes from the dungeon blackboard, while the
 * hero's own data comes from the template arguments. A missing prerequisite is mostly met with an
 * exception rather than a half-configured hero.
 */
#include <fmt/format.h>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/animation/CharacterAnimation.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/effects/EffectPool.h"
#include "battle/input/CharacterInput.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/ColliderManager.h"
#include "battle/templates/BoardMonsterSpawner.h"
#include "battle/movement/MovementComponent.h"
#include "battle/templates/HeroRunData.h"
#include "battle/templates/HeroSkillSources.h"
#include "battle/templates/HeroStateMachineType.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "battle/templates/MonsterConfigToSkillFactoryMonsterConfig.h"
#include "config/economy/equipment/EquipmentGenerationConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/ParticleSystem.h"
#include "skills/assembly/CharacterStateListener.h"
#include "skills/assembly/DefaultCollision.h"
#include "skills/assembly/HeroSkillFactory.h"
#include "skills/engine/MonsterSpawner.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "userdata/MainCharacterData.h"

namespace battle {

namespace {

// What one hero's skill factory works with, alive as long as the factory:
// the skill character holds the factory through this record.
struct HeroSkillAssembly {
    // The initialisers follow the declaration order of the members, which is the order C++ uses
    // whatever is written here: collision is built from colliders and characters, and
    // projectileFactory from collision.
    HeroSkillAssembly(const platform::physics::PhysicsWorld2D& physics, EffectPool* effectPool,
                      const core::BlackBoard& dungeonBlackBoard)
        : colliders(physics),
          collision(colliders, characters),
          projectileFactory(collision, effectPool),
          projectileEntityFactory(dungeonBlackBoard),
          monsterSpawner(dungeonBlackBoard) {}

    // Keep this order when adding members. They are constructed top to bottom and destroyed bottom
    // to top, so the listener and the factory go away before the parts the factory was given
    // pointers to.
    ColliderManager colliders;
    skills::SkillComponentLookup characters;
    skills::DefaultCollision collision;
    skills::ProjectileFactory projectileFactory;
    skills::ProjectileEntityFactory projectileEntityFactory;
    BoardMonsterSpawner monsterSpawner;
    // The monster table, for the monster skills a hero's records may name.
    std::unique_ptr<MonsterConfigToSkillFactoryMonsterConfig> monsterConfig;
    // Empty until GetHeroStateMachine fills it, since the factory's services need the addresses of
    // the members above first.
    std::unique_ptr<skills::HeroSkillFactory> factory;
    // Filled after the skill character exists, and kept here so that it lives as long as the
    // factory does.
    std::unique_ptr<skills::CharacterStateListener> stateListener;
};

// Turns a missing physics world into an error that names the object, because the assembly takes
// the world by reference and has no way to express its absence.
const platform::physics::PhysicsWorld2D& PhysicsOf(const platform::engine::SceneObject& entityObject) {
    const auto* physics = platform::physics::PhysicsWorld2D::Of(entityObject.OwnerScene());
    if (!physics) throw core::NullReferenceError(fmt::format("The scene of '{0}' has no physics world", entityObject.Name()));
    return *physics;
}

// Takes no ownership: the returned reference is good only while something else keeps the object
// alive. The text in what ends up in the exception message.
template <class T>
T& Needed(T* found, const char* what) {
    if (!found) throw core::NullReferenceError(fmt::format("{0} is null", what));
    return *found;
}

// The record of the hero the arguments build: its saved data is needed for
// its loadout and relics.
const MainCharacterTemplateArgs& HeroArgumentsOf(const BaseHeroTemplateArgs& args) {
    // The build methods receive the base argument type, so the cast checks at run time that a
    // hero's arguments came in. After this call MainCharacterData can be dereferenced without
    // another check.
    const auto* hero = dynamic_cast<const MainCharacterTemplateArgs*>(&args);
    if (!hero) throw core::InvalidCastError("A hero template takes MainCharacterTemplateArgs");
    if (!hero->MainCharacterData) throw core::NullReferenceError("MainCharacterData is null");
    return *hero;
}

// A dynamic_cast of a null pointer gives null, so absent hero data and hero data of another type
// both end in the same InvalidCastError.
config::HeroData& HeroDataOf(const BaseHeroTemplateArgs& args) {
    auto* heroData = dynamic_cast<config::HeroData*>(args.heroData.get());
    if (!heroData) throw core::InvalidCastError("A hero template takes a HeroData");
    return *heroData;
}

}  // namespace

// Inside the parentheses buildServices is the parameter, which hides the member of the same name.
// The member is kept for the template's life and copied from at each build.
MainCharacterTemplate::MainCharacterTemplate(TemplateServices services, FighterBuildServices buildServices)
    : BaseEntityTemplate(std::move(services)), buildServices(std::move(buildServices)) {}

std::string MainCharacterTemplate::GetGroup() const { return std::string(BattleUtils::ALLIANCE_GROUP); }
std::string MainCharacterTemplate::GetTag() const { return std::string(BattleUtils::MAIN_CHARACTER_TAG); }

// The format text is not a literal the compiler can check, hence fmt::runtime; a bad pattern would
// show up as an exception at run time. Just the group id is filled in, so the sub id does not
// affect the tab.
std::string MainCharacterTemplate::GetAITab() const {
    return fmt::format(fmt::runtime(CharacterAIName::MAIN_CHARACTER_FORMAT), Needed(Args().get(), "args").heroData->GroupId());
}

// The AI plays the hero only in a run that used the AutoTicket boost item.
bool MainCharacterTemplate::EnableAI() const { return RunData().IsUsedBoostItem(userdata::BoostItemType::AutoTicket); }

std::shared_ptr<userdata::MainCharacterData> MainCharacterTemplate::GetMainCharacterData() const {
    return RunData().MainCharacterData();
}

// Nothing is cached in the template: each call goes back to the dungeon blackboard, and the
// reference is mutable even though this method is const.
HeroRunData& MainCharacterTemplate::RunData() const { return HeroRunData::From(Services().dungeonBlackBoard); }

// Collects in one record what the merge, slot and casting steps read. Many fields are plain
// pointers into configs, saved data and the entity's components, so the record is meant for use
// during the build and must not outlive them.
HeroSkillSources MainCharacterTemplate::SkillSourcesOf(core::Entity& entity, const BaseHeroTemplateArgs& args,
                                                       Animation& animation) const {
    const std::shared_ptr<config::ConfigManager> configManager = ConfigManager();
    HeroRunData& run = RunData();
    userdata::MainCharacterData& saved = *HeroArgumentsOf(args).MainCharacterData;
    config::HeroData& heroData = HeroDataOf(args);

    HeroSkillSources sources;
    sources.groupId = heroData.GroupId();
    sources.subId = heroData.SubId();
    sources.level = heroData.level;
    // Kept as a shared pointer because the cooldown code later builds a second HeroData from it
    // for the arcane form.
    sources.configManager = configManager;
    sources.heroConfig = Heroes(*configManager).get();
    sources.heroData = &heroData;
    sources.skillEquippedData = &run.GetSkillEquippedData(saved);
    sources.equippedActiveSkills = run.GetListActiveSkillEquipped(saved);
    // Each entry brings its level and used charge, from which the casting step derives the
    // cooldown and the starting charges.
    sources.equippedAncients = run.GetListAncientSkillEquipped(saved);
    sources.ancientConfig = &Needed(configManager->GetConfig<config::AncientEquipmentConfig>().get(), "AncientEquipmentConfig");
    sources.ancientEnhancement =
        &Needed(configManager->GetConfig<config::AncientEnhancementConfig>().get(), "AncientEnhancementConfig");
    sources.equipmentConfig = config::EquipmentGenerationConfig::GetEquipmentGenerationConfig(
                                  *configManager, sources.groupId, sources.subId)
                                  .get();
    // The field stays a pointer, so the check runs after the assignment and its result is dropped.
    // Loading the weapon passives dereferences this field without testing it again.
    Needed(sources.equipmentConfig, "Equipment generation config");
    // The component must be on the entity before this runs; its cooldown reduction is read through
    // this pointer when the cooldowns are computed.
    sources.attackComponent = &Needed(entity.GetComponent<AttackComponent>(), "AttackComponent");
    sources.animation = &animation;
    return sources;
}

// The steps run in dependency order, and each takes what the one before produced. The entity needs
// its attack, event, mediator and movement components beforehand. The casts for the arcane swap
// come before AddComponent, so a hero of the wrong kind is refused before it gets a
// SkillComponent. The CharacterJump argument is not used.
std::unique_ptr<HeroStateMachine> MainCharacterTemplate::GetHeroStateMachine(
    platform::engine::SceneObject& entityObject, core::Entity& entity, UserInput& userInput, Animation& animation,
    Movement& movement, Event& event_, Hero& hero, const BaseHeroTemplateArgs& args, CharacterInput& characterInput,
    CharacterJump&) {
    const core::BlackBoard& board = Services().dungeonBlackBoard;
    const std::shared_ptr<config::ConfigManager> configManager = ConfigManager();
    const HeroSkillSources sources = SkillSourcesOf(entity, args, animation);
    userdata::MainCharacterData& saved = *HeroArgumentsOf(args).MainCharacterData;
    config::HeroData& heroData = *sources.heroData;
    core::EntityWorld* world = &Needed(board.GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD), "Entity world");

    // The records, the slots.
    SkillTemplates templates;
    // The hero's own records are read from the live object, while the weapon and ancient skills
    // come as templates that are not instantiated here.
    templates.heroObject = &entityObject;
    templates.weaponPassiveSkillTemplates = args.weaponPassiveSkillTemplates;
    templates.ancientSkillTemplates = args.ancientSkillTemplates;
    templates.comboVfxToReplace = args.ComboVfxToReplace();
    // With this false, the list of combo effects set above has no influence on the merge.
    templates.enableReplaceSkillVfx = RunData().IsEnableVisual(saved, config::EquipmentType::COSMETIC_WEAPON);
    // May be null, and is therefore not wrapped in Needed: the merge then simply adds no arcane
    // form.
    templates.preloadPool = board.GetEntry<skills::PreloadPool*>(DungeonBlackBoardName::SKILL_ASSET_POOL);
    MergedSkillConfig merged = BuildMergedSkillConfig(templates, sources);
    // A read-only view of the merged records, shared by the slots and the factory so that both
    // work from the same set.
    const std::shared_ptr<const skills::SkillEventFrameConfig> records = merged.merged;
    std::unique_ptr<skills::EquippedSkills> equipped = FillEquippedSkills(sources, records);

    // The factory and its parts.
    auto assembly = std::make_shared<HeroSkillAssembly>(
        PhysicsOf(entityObject), board.GetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL), board);
    // Stays null for the other groups, which is what the test near the end of this method relies
    // on.
    std::unique_ptr<DashJumpFrameAdjustment> ownedAdjustment;
    if (sources.groupId == static_cast<int32_t>(CharacterName::Ruzoz))
        ownedAdjustment = std::make_unique<DashJumpFrameAdjustment>();
    // The owner is moved into the services below, so this plain pointer is what remains for
    // handing over the state machine later.
    DashJumpFrameAdjustment* frameAdjustment = ownedAdjustment.get();
    auto renderer = std::make_unique<CharacterRenderer>();
    renderer->AddRenderers(FindRendererComponents(entityObject));
    renderer->AddParticleSystems(FindParticleSystems(entityObject));
    // Taken before the renderer moves into the skill character; the SkillComponent receives this
    // view next to the character that was given the renderer.
    CharacterRenderer* rendererView = renderer.get();

    auto& eventComponent = Needed(entity.GetComponent<CharacterEventComponent>(), "CharacterEventComponent");
    skills::DefaultSkillFactory::Services services;
    // These are plain pointers into the assembly, so the factory may use them only while the
    // assembly lives. The shared pointer made below ties the two together.
    services.projectileFactory = &assembly->projectileFactory;
    services.projectileEntityFactory = &assembly->projectileEntityFactory;
    services.entityWorld = world;
    services.skillEventFrameConfig = records;
    services.preloadPool = templates.preloadPool;
    services.routineRunner = &RoutineRunner();
    services.characterEvent = eventComponent.characterEvent.get();
    services.animation = &animation;
    services.attackComponent = sources.attackComponent;
    services.hc = Heroes(*configManager);
    services.hd = &heroData;
    services.hero = &hero;
    services.ui = &userInput;
    services.frameAdjustment = std::move(ownedAdjustment);
    // Stored in the assembly first, so that the plain pointer given to the services has an owner
    // that lasts.
    assembly->monsterConfig =
        std::make_unique<MonsterConfigToSkillFactoryMonsterConfig>(configManager->GetConfig<config::MonsterConfig>());
    services.monsterConfig = assembly->monsterConfig.get();
    services.monsterSpawner = &assembly->monsterSpawner;
    // Copied rather than moved, so the template can build another hero with the same services.
    services.loadMaterial = buildServices.loadMaterial;
    services.environment = buildServices.environment;
    services.triggerWorld = buildServices.triggerWorld;
    services.fighterEntities = buildServices.fighterEntities;
    services.battle = buildServices.battle;
    services.skillClasses = buildServices.skillClasses;
    services.buffFactory = buildServices.buffFactory;
    // The values are matched by position, so their order must follow HeroSources. The equipment
    // config is fetched again because the sources record kept just its plain pointer.
    skills::HeroSkillFactory::HeroSources heroSources{
        sources.skillEquippedData,
        &heroData,
        config::EquipmentGenerationConfig::GetEquipmentGenerationConfig(*configManager, sources.groupId, sources.subId),
        RunData().BattleMode(),
        configManager->GetConfig<config::AncientEquipmentConfig>(),
        configManager->GetConfig<config::AncientEnhancementConfig>()};
    assembly->factory = std::make_unique<skills::HeroSkillFactory>(std::move(services), std::move(heroSources));
    // An aliasing shared pointer: it points at the factory but counts references on the whole
    // assembly. Whoever holds the factory thus keeps the colliders, projectile factories and
    // listener alive, and the last release frees them together.
    std::shared_ptr<skills::SkillFactory> factory(assembly, assembly->factory.get());

    // The skill character with its casting rules.
    auto& mediator = Needed(entity.GetComponent<CharacterMediatorComponent>(), "CharacterMediatorComponent");
    auto character = std::make_unique<skills::DefaultSkillCharacter>(
        factory, animation, Needed(entity.GetComponent<MovementComponent>(), "MovementComponent"), mediator,
        &heroData, entity.Group(), entity.Id(), characterInput, std::move(renderer));
    // Looks the charges up at call time, because the container is still being filled now and
    // reaches the entity only with the SkillComponent. It captures the id instead of the entity,
    // and gives null when the entity or its component is gone or not there yet.
    skills::AncientChargeLookup findCharges = [world, id = entity.Id()]() -> skills::AncientChargeContainer* {
        core::Entity* self = world->GetEntity(id);
        auto* skills = self ? self->GetComponent<skills::SkillComponent>() : nullptr;
        return skills ? skills->GetAncientChargeContainer() : nullptr;
    };
    // Must run while character still owns the skill character; the pointer is empty after the move
    // into the SkillComponent.
    CastingCooldowns cooldowns =
        RegisterCastingRequirements(*character, hero, sources, merged.activeSkillStatsForCooldowns, findCharges);

    // The arcane form's swap: only a clip-animated hero with the battle's
    // mover can change its model.
    auto* mover = dynamic_cast<CharacterMove*>(&movement);
    auto* clips = dynamic_cast<CharacterAnimation*>(&animation);
    if (!mover || !clips) throw core::InvalidCastError("The hero needs a CharacterMove and a CharacterAnimation");
    // Shared because std::any accepts only copyable values. It is made for each hero, whether or
    // not the hero has an arcane form.
    auto swap = std::make_shared<Character3Skill8Swap>(*mover, mediator, *clips, characterInput);

    // Moving a unique_ptr leaves the object where it is, so these two references stay good after
    // the SkillComponent takes ownership.
    skills::DefaultSkillCharacter& skillCharacter = *character;
    const skills::EquippedSkills& slots = *equipped;
    entity.AddComponent(skills::SkillComponent(entity, std::move(character), std::move(equipped), rendererView,
                                               std::move(cooldowns.cooldownsCollection),
                                               std::move(cooldowns.ancientChargeContainer), std::any(swap), board));
    assembly->stateListener = std::make_unique<skills::CharacterStateListener>(&event_);
    assembly->stateListener->ListenToCharacterState(skillCharacter);

    // Find picks the builder registered for this group and sub id, and the second pair of
    // parentheses calls it at once.
    std::unique_ptr<HeroStateMachine> machine = HeroStateMachineType::Shipped().Find(sources.groupId, sources.subId)(
        userInput, animation, movement, event_, hero, skillCharacter, slots);
    // Closes a circle: the machine needs the character, the character needs the factory, and the
    // factory already took the adjustment. The machine can therefore be supplied only now.
    if (frameAdjustment) frameAdjustment->SetHeroStateMachine(*machine);
    return machine;
}

// Creates an extra parent that carries the template's name and hangs the instance below it. The
// caller gets the instance, not the parent.
platform::engine::SceneObject& MainCharacterTemplate::InstantiateFromTemplate(
    platform::engine::Scene& scene, const platform::engine::SceneTemplate& sceneTemplate) {
    platform::engine::SceneObject& parent = scene.CreateObject(sceneTemplate.Name());
    auto instance = scene.Instantiate(sceneTemplate, &parent);
    if (!instance.Ok()) throw core::InvalidOperationError(instance.ErrorMessage());
    // The root's rotation is put on the parent, so the instance turns with it.
    parent.GetTransform().SetLocalRotationZ(sceneTemplate.Root().rotationZ);
    return *instance.Value();
}

// Feeds the CharacterRenderer, which takes these and the particle systems as two separate lists.
std::vector<std::shared_ptr<platform::engine::Renderer>> MainCharacterTemplate::FindRendererComponents(
    const platform::engine::SceneObject& entityObject) {
    return platform::engine::ComponentsInChildren<platform::engine::Renderer>(entityObject);
}

std::vector<std::shared_ptr<platform::render::ParticleSystem>> MainCharacterTemplate::FindParticleSystems(
    const platform::engine::SceneObject& entityObject) {
    return platform::engine::ComponentsInChildren<platform::render::ParticleSystem>(entityObject);
}

}  // namespace battle
