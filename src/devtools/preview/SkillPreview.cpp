/*
 * Runs a fighter stand-alone by chaining callbacks: Start binds the input record, which also
 * fetches the monster table, then InitForMonster makes a Fighter and starts the template preload,
 * whose completion leads to OnPreloaded, the effect pool build and OnEffectPool. The Fighter
 * struct owns the doubles, services and skill objects that the later steps wire together by
 * reference or raw pointer. Its state machine is created last, so a non-null machine is the sign
 * that Update and CastSkill use for a finished set-up. CastSkill only presses a key on the
 * scripted input; a later Update lets the machine see it and then releases it.
 */
#include "devtools/preview/SkillPreview.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/SeededDraws.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/control/MonsterStateMachine.h"
#include "battle/control/StateName.h"
#include "battle/damage/AttackComponent.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/ColliderManager.h"
#include "battle/movement/EntityReference.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "battle/templates/MonsterConfigToSkillFactoryMonsterConfig.h"
#include "battle/templates/MonsterSkillRecords.h"
#include "config/fighters/HeroData.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/ConfigSubSystem.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesLoader.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "devtools/doubles/DoNothingMonsterSpawner.h"
#include "devtools/doubles/NoFighters.h"
#include "devtools/doubles/PreviewDoubles.h"
#include "devtools/doubles/ShownAsIs.h"
#include "devtools/doubles/TestProjectileEntityFactory.h"
#include "devtools/preview/EffectPoolBuilder.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Input.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/DefaultCollision.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/EntityEnvironment.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillAssetPaths.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "skills/engine/frames/DefaultBuffFactory.h"

namespace devtools::preview {
namespace {

// The preview's fighter plays its skills at their authored speed: its stat
// block is empty, so it has no attack-speed bonus (and the skeleton's
// double has no clip lengths to scale by).
class PreviewSkillFactory final : public skills::DefaultSkillFactory {
public:
    using DefaultSkillFactory::DefaultSkillFactory;
    // Zero means no bonus on top of the authored speed; it is not a factor of zero that would stop
    // the animation.
    float BonusTimeScale(const skills::SkillConfig&) override { return 0.0f; }
};

// The group and sub-id a fighter model's name starts with ("4005_1_Prefab").
std::pair<int32_t, int32_t> IdsOfModelName(const std::string& name) {
    // Each pass takes the text up to the next '_' and drops it with its separator. For
    // "4005_1_Prefab" the first piece is "4005", leaving "1_Prefab", and the second is "1", which
    // gives {4005, 1}.
    int32_t ids[2] = {0, 0};
    std::string_view rest = name;
    for (int32_t& id : ids) {
        const std::string_view piece = rest.substr(0, rest.find('_'));
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece has to be a number that fits: "4005_1x" fails because parsing stops at
        // the 'x', "4005" fails because its second piece is empty, and a number too large for
        // int32_t fails through the error code.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            throw core::FormatError(fmt::format(
                "The fighter object's name '{0}' does not start with its group and sub-id joined by '_'", name));
        }
        // The last piece may have no '_' after it, as in "4005_1"; the min then keeps the cut
        // within the text, since removing more than its size is undefined.
        rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    }
    return {ids[0], ids[1]};
}

// Reads the table through the application's registered sub-systems and not through the registry
// given to Supply, so both have to be in place before a fighter is bound.
std::shared_ptr<const config::MonsterConfig> MonsterTableOfTheApplication() {
    const auto system = core::Service::Get<core::DefaultSystem>();
    if (!system) throw core::NullReferenceError("There are no sub-systems to read the monster table from");
    const auto configs = system->GetSubSystem<config::ConfigSubSystem>().GetConfigManager();
    if (!configs) throw core::NullReferenceError("The configuration sub-system has no registry yet");
    return configs->GetConfig<config::MonsterConfig>();
}

}  // namespace

// The stand-alone fighter and everything it is built over, in build order;
// the machine goes first, as its states leave the doubles' lists.
struct SkillPreview::Fighter {
    // Only a reference to the model is kept, so the scene object has to stay alive as long as this
    // struct uses it.
    explicit Fighter(platform::engine::SceneObject& model) : model(model) {}
    // After this body the members are destroyed in reverse order of declaration. A part therefore
    // has to be declared below whatever it refers to, as the colliders are below ownPhysics and
    // the character is below the animation, mediator and movement it is given.
    ~Fighter() { entityStateMachine.reset(); }

    platform::engine::SceneObject& model;
    int32_t groupId = 0;
    int32_t subId = 0;
    // The position in this list is the cast order less one, and CastSkill relies on that.
    std::vector<std::string> activeSkills;
    // Nobody presses the event double's keys: its frame steps are not run.
    platform::engine::Input noKeyboard;
    std::unique_ptr<TestUserInput> userInput;
    std::unique_ptr<TestEvent> event_;
    core::RoutineRunnerSubSystem animationRunner;
    std::unique_ptr<TestSkeletalAnimation> animation;
    std::shared_ptr<const skills::SkillEventFrameConfig> skillEventFrameConfig;
    std::unique_ptr<skills::PreloadPool> preloadPool;
    // Set by the preload's callback. It lets InitForMonster notice a preload that completed inside
    // the pool's constructor, when the callback could not go on by itself.
    bool preloaded = false;
    // Owned here so that it goes with the fighter; an answer arriving afterwards is dropped and
    // cannot call back into a fighter that is gone.
    std::unique_ptr<EffectPoolBuilder> effectPoolBuilder;
    std::shared_ptr<battle::EffectPool> effectPool;

    // The time source is built over this clock, so the clock has to be declared first.
    // SkillPreview::Update moves the source on by the frame's delta.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    // Stays null when the scene already has a physics world. It is declared above the colliders
    // because they may be working on it.
    std::unique_ptr<platform::physics::PhysicsWorld2D> ownPhysics;
    std::unique_ptr<battle::ColliderManager> colliders;
    NoFighters fighters;
    std::unique_ptr<skills::DefaultCollision> collision;
    std::unique_ptr<skills::ProjectileFactory> projectileFactory;
    std::unique_ptr<TestProjectileEntityFactory> projectileEntityFactory;
    std::unique_ptr<battle::MonsterConfigToSkillFactoryMonsterConfig> monsterTableView;
    DoNothingMonsterSpawner monsterSpawner;
    core::RoutineRunnerSubSystem skillRunner;
    battle::CharacterEvent characterEvent;
    core::BlackBoard board;
    battle::SeededDraws draws;
    core::ScaleGameTimeSignal scaleGameTime;
    std::unique_ptr<skills::EntityEnvironment> environment;
    std::unique_ptr<skills::DefaultBuffFactory> buffFactory;
    std::shared_ptr<config::HeroData> heroData;
    config::EntityAbilities abilities;
    std::unique_ptr<battle::AttackComponent> attack;
    std::unique_ptr<battle::CharacterMediatorComponent> mediator;
    std::unique_ptr<battle::MovementComponent> movement;
    battle::CharacterInput characterInput;
    std::unique_ptr<skills::DefaultSkillCharacter> character;
    TestMovement testMovement;
    TestHero testHero;
    std::unique_ptr<battle::HeroStateMachine> entityStateMachine;
    // The slot of the cast asked for, held until the fighter stands.
    int32_t castOrder = 0;
};

SkillPreview::SkillPreview() = default;

SkillPreview::~SkillPreview() = default;

std::shared_ptr<const skills::EquippedSkill> SkillPreview::CreateEquipSkill(
    const std::string& skillId, const std::shared_ptr<const skills::SkillEventFrameConfig>& sefc) {
    // Without a bonus the hero's slot has the same timing at 30 frames a second.
    const auto timed = battle::MainCharacterTemplate::CreateEquipSkill(skillId, sefc, 0.0f);
    // Only the two timings are taken over from the hero's slot; the null in the last place is what
    // leaves the frame record out.
    return std::make_shared<const skills::EquippedSkill>(skillId, timed->IgnoreInputWindow(), timed->AnimationFrame(),
                                                         nullptr);
}

// The world and the registry are shared, while the loader and the effect table are kept as plain
// pointers. InitForMonster refuses to run while one of the four is missing.
void SkillPreview::Supply(std::shared_ptr<core::EntityWorld> world, std::shared_ptr<config::ConfigManager> configs,
                          core::ResourcesLoader& resources, const skills::HackToolsForEffector& effects) {
    entityWorld = std::move(world);
    configManager = std::move(configs);
    resourcesSubSystem = &resources;
    effectTable = &effects;
}

// The scripted input is made in the first set-up step, so it can be non-null while the character
// and the machine are still missing. Use EntityStateMachine to tell whether the fighter is
// complete.
TestUserInput* SkillPreview::UserInput() const { return fighter ? fighter->userInput.get() : nullptr; }

skills::DefaultSkillCharacter* SkillPreview::Character() const { return fighter ? fighter->character.get() : nullptr; }

battle::HeroStateMachine* SkillPreview::EntityStateMachine() const {
    return fighter ? fighter->entityStateMachine.get() : nullptr;
}

// Bind has to come before InitForMonster, because InitInput is where the monster table is fetched
// and InitForMonster throws without it. With no live entity only the process-wide values are
// published.
void SkillPreview::Start() {
    activated = true;
    staticGroupId = groupId;
    staticSubId = subId;
    staticLevel = level;
    if (!entity.Alive()) return;
    Bind();
    InitForMonster();
}

void SkillPreview::Update(float deltaTime) {
    go = Owner().Handle();
    staticGroupId = groupId;
    staticSubId = subId;
    staticLevel = level;
    // Before the first binding a missing fighter is a normal state and the frame ends here,
    // whereas InitInput would throw for it.
    if (!ready && !entity.Alive()) return;
    // Binding again renews the input record only. The stand-alone fighter is made by
    // InitForMonster, which is not called from here.
    if (!ready || entity.Get() != previousEntity.Get()) Bind();
    if (skillPreviewInput) skillPreviewInput->Update();
    // The machine is missing for as long as the preload or the pool build is running, so these
    // frames do nothing more.
    if (!fighter || !fighter->entityStateMachine) return;
    Fighter& f = *fighter;
    f.time.Advance(deltaTime);
    // A fighter still appearing keeps the cast asked for; a standing one
    // answers it in this step, cast or refused.
    const int32_t answered =
        f.entityStateMachine->GetCurrentStateName() == battle::StateName::SPAWN ? 0 : std::exchange(f.castOrder, 0);
    // The state was read before this step. With order 2 asked for during SPAWN, answered is 0 and
    // castOrder stays 2, even if the fighter stands up in this very step. The next step takes the
    // 2, leaves castOrder at 0, and releases the key after the machine has seen it.
    try {
        f.entityStateMachine->Update(deltaTime);
    } catch (...) {
        // Since castOrder is already cleared, nothing else would release this key if the machine
        // throws, and it would stay pressed in the following steps.
        if (answered != 0) f.userInput->ReleaseCastSkill(answered);
        throw;
    }
    if (answered != 0) f.userInput->ReleaseCastSkill(answered);
    f.character->Update(deltaTime);
}

// The two marks are set only once InitInput has returned. If it throws, the entity still counts as
// unbound or changed, and the next Update with a live fighter tries again.
void SkillPreview::Bind() {
    InitInput();
    ready = true;
    previousEntity = entity;
}

// The ids come from the hero data cached on the fighter's entity, not from the component's groupId
// and subId or the model's name. Each link of the chain from model to reference to entity to
// arguments is checked before it is used.
void SkillPreview::InitInput() {
    platform::engine::SceneObject* model = entity.Get();
    if (!model) throw core::NullReferenceError("The skill preview has no fighter object");
    const auto* reference = model->GetComponent<battle::EntityReference>();
    if (!reference || !reference->Entity) {
        throw core::NullReferenceError(fmt::format("The fighter object '{0}' has no entity reference", model->Name()));
    }
    core::Entity& fighterEntity = *reference->Entity;
    const auto* cached = fighterEntity.GetComponent<battle::CacheTemplateArgsComponent>();
    if (!cached || !cached->args || !cached->args->heroData) {
        throw core::NullReferenceError(
            fmt::format("The entity of the fighter object '{0}' has no cached template arguments", model->Name()));
    }
    const int32_t fighterGroup = cached->args->heroData->GroupId();
    const int32_t fighterSub = cached->args->heroData->SubId();
    // Stored in the member for InitForMonster, which lists the active skills from the same table.
    monsterConfig = MonsterTableOfTheApplication();
    const std::span<const std::string> listed = monsterConfig->ListAllActiveAndPassiveSkills(fighterGroup, fighterSub);
    // The table hands out a view, so the ids are copied into a vector that the input record can
    // own.
    std::vector<std::string> skillIds(listed.begin(), listed.end());
    auto* input = fighterEntity.GetComponent<battle::CharacterInputComponent>();
    if (!input || !input->characterInput) {
        throw core::NullReferenceError(
            fmt::format("The entity of the fighter object '{0}' has no character input", model->Name()));
    }
    skillPreviewInput = std::make_unique<SkillPreviewInput>(*input->characterInput, std::move(skillIds));
}

// Everything up to the preload is built in a local Fighter. If a name, skeleton or record problem
// throws there, the fighter held before is left as it was.
void SkillPreview::InitForMonster() {
    platform::engine::SceneObject* model = entity.Get();
    if (!model) throw core::NullReferenceError("The skill preview has no fighter object");
    if (!monsterConfig) throw core::NullReferenceError("The skill preview has not read the monster table yet");
    if (!resourcesSubSystem || !configManager || !entityWorld || !effectTable) {
        throw core::NullReferenceError("The skill preview's scene gave no loader, registry, entity world or effect table");
    }
    // Here the ids are read from the object's name, so renaming the model changes which skills are
    // listed and which hero data is built.
    const auto [fighterGroup, fighterSub] = IdsOfModelName(model->Name());
    const auto skeletons = platform::engine::ComponentsInChildren<platform::anim::SkeletonAnimation>(*model);
    if (skeletons.empty()) {
        throw core::NullReferenceError(fmt::format("The fighter object '{0}' has no skeleton", model->Name()));
    }
    auto made = std::make_unique<Fighter>(*model);
    made->groupId = fighterGroup;
    made->subId = fighterSub;
    made->activeSkills = monsterConfig->ListAllSkillsBy(fighterGroup, fighterSub, true);
    made->userInput = std::make_unique<TestUserInput>(made->activeSkills);
    made->event_ = std::make_unique<TestEvent>(made->noKeyboard);
    made->animation = std::make_unique<TestSkeletalAnimation>(*skeletons.front(), made->animationRunner);
    made->skillEventFrameConfig = battle::MonsterSkillRecords::Merge(*model);
    // The fighter has to be in place before the preload pool is made, because the pool's callback
    // reaches it through this member and may run during construction.
    fighter = std::move(made);
    // A fighter whose skills load nothing completes the preload while the
    // pool is being made, before it is held: the set-up goes on once it is.
    fighter->preloadPool = std::make_unique<skills::PreloadPool>(
        *resourcesSubSystem,
        [this](const std::vector<std::string>& missingPaths) {
            // Missing templates are logged and do not stop the set-up.
            if (!missingPaths.empty()) {
                core::DLog::LogError(fmt::format("The previewed skills miss their templates {0}",
                                                 fmt::join(missingPaths, ", ")));
            }
            fighter->preloaded = true;
            // While make_unique is still running the member is null, so only the flag is set and
            // the check after the construction goes on. Once the pool is held, the callback goes
            // on itself, so OnPreloaded runs once on either path.
            if (fighter->preloadPool) OnPreloaded();
        },
        skills::CollectSkillAssetPaths(fighter->skillEventFrameConfig->SkillConfigs()));
    if (fighter->preloaded) {
        OnPreloaded();
        return;
    }
    fighter->preloadPool->Preload();
}

// The builder is stored before Build is called, since an empty effect table delivers the pool from
// inside that call.
void SkillPreview::OnPreloaded() {
    fighter->effectPoolBuilder = std::make_unique<EffectPoolBuilder>(*fighter->preloadPool, *resourcesSubSystem,
                                                                     *effectTable, Owner().OwnerScene());
    fighter->effectPoolBuilder->Build([this](std::shared_ptr<battle::EffectPool> pool) {
        fighter->effectPool = std::move(pool);
        OnEffectPool();
    });
}

// Assembles the parts in dependency order, each one taking references or pointers to those before
// it. They all live in the Fighter, so the raw pointers handed out here are good for as long as it
// is.
void SkillPreview::OnEffectPool() {
    Fighter& f = *fighter;
    // The board gets a plain pointer; the shared pointer in the fighter is what keeps the pool
    // alive.
    f.board.SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, f.effectPool.get());
    f.mediator = std::make_unique<battle::CharacterMediatorComponent>(platform::engine::Vector3{0.0f, 0.0f, 0.0f},
                                                                      f.model, kFighterLayer);
    f.mediator->UpdateDirection(battle::Direction::Left);
    // The game's scene has its physics world; a bare scene gets one of the preview's own.
    platform::physics::PhysicsWorld2D* physics = platform::physics::PhysicsWorld2D::Of(Owner().OwnerScene());
    if (!physics) {
        f.ownPhysics = std::make_unique<platform::physics::PhysicsWorld2D>(Owner().OwnerScene());
        physics = f.ownPhysics.get();
    }
    f.colliders = std::make_unique<battle::ColliderManager>(*physics);
    f.collision = std::make_unique<skills::DefaultCollision>(*f.colliders, f.fighters);
    f.projectileFactory = std::make_unique<skills::ProjectileFactory>(*f.collision, f.effectPool.get());
    f.projectileEntityFactory = std::make_unique<TestProjectileEntityFactory>(*entityWorld, *f.effectPool);
    f.monsterTableView = std::make_unique<battle::MonsterConfigToSkillFactoryMonsterConfig>(monsterConfig);
    f.environment = std::make_unique<skills::EntityEnvironment>(
        skills::EntityEnvironmentServices{.entityWorld = *entityWorld,
                                          .routineRunner = f.skillRunner,
                                          .resourcesLoader = resourcesSubSystem,
                                          .dungeonBlackBoard = f.board,
                                          .characters = f.fighters,
                                          .battleRandom = f.draws,
                                          .scaleGameTime = f.scaleGameTime,
                                          .time = f.time,
                                          .scene = Owner().OwnerScene()});
    f.buffFactory = std::make_unique<skills::DefaultBuffFactory>(f.draws);
    // The skills are built for the fighter itself, so they find their rows.
    f.heroData = std::make_shared<config::HeroData>(f.groupId, f.subId, level, configManager);
    f.attack = std::make_unique<battle::AttackComponent>(*f.heroData, f.abilities, nullptr);

    skills::DefaultSkillFactory::Services services;
    services.projectileFactory = f.projectileFactory.get();
    services.projectileEntityFactory = f.projectileEntityFactory.get();
    services.entityWorld = entityWorld.get();
    services.monsterConfig = f.monsterTableView.get();
    services.skillEventFrameConfig = f.skillEventFrameConfig;
    services.preloadPool = f.preloadPool.get();
    services.monsterSpawner = &f.monsterSpawner;
    services.routineRunner = &f.skillRunner;
    services.characterEvent = &f.characterEvent;
    services.attackComponent = f.attack.get();
    services.hd = f.heroData.get();
    services.environment = f.environment.get();
    services.buffFactory = f.buffFactory.get();
    // The character shares ownership of the factory, but the services inside are raw pointers into
    // the fighter and do not keep anything alive.
    auto factory = std::make_shared<PreviewSkillFactory>(std::move(services));

    f.movement = std::make_unique<battle::MovementComponent>(std::make_shared<const battle::SimpleMovementConfigData>(),
                                                             0.0f, battle::Direction::Left, true, false, 0.0f);
    f.character = std::make_unique<skills::DefaultSkillCharacter>(std::move(factory), *f.animation, *f.movement,
                                                                  *f.mediator, f.heroData.get(), "", 1,
                                                                  f.characterInput, std::make_unique<ShownAsIs>());
    // Each skill gets a cooldown of zero seconds and an empty set of conditions, so neither holds
    // back a repeated cast.
    for (const std::string& skillId : f.activeSkills) {
        f.character->AddSkillCastingRequirement(
            skillId, std::make_shared<skills::SkillCastingRequirement>(
                         std::make_shared<skills::TimeCooldown>(0.0f), skills::SkillCastingRequirement::Conditions{}));
    }
    // Has to stay the last part made: once it is set, Update starts stepping the fighter and
    // CastSkill accepts orders, and both use the parts above without further checks.
    f.entityStateMachine = battle::HeroStateMachine::Make<battle::MonsterStateMachine>(
        *f.userInput, *f.animation, f.testMovement, *f.event_, f.testHero, *f.character);
    ready = true;
}

void SkillPreview::CastSkill(int32_t skillOrder) {
    if (!fighter || !fighter->entityStateMachine) {
        throw core::InvalidOperationError("The previewed fighter is not assembled yet");
    }
    // Orders count from 1. With three active skills 1 to 3 are accepted, and order 2 casts
    // activeSkills[1]; 0, negative numbers and 4 throw.
    if (skillOrder < 1 || static_cast<std::size_t>(skillOrder) > fighter->activeSkills.size()) {
        throw core::ArgumentError(fmt::format("The previewed fighter has no active skill of order {0}", skillOrder));
    }
    // One key is held at a time. If order 1 is still waiting and order 3 is asked for, 1 is
    // released unanswered and 3 takes its place.
    if (fighter->castOrder != 0) fighter->userInput->ReleaseCastSkill(fighter->castOrder);
    fighter->userInput->CastSkill(skillOrder, fighter->activeSkills[static_cast<std::size_t>(skillOrder - 1)]);
    fighter->castOrder = skillOrder;
}

}  // namespace devtools::preview
