/*
 * Turns a caller's model and argument record into a wired fighter entity. BuildEntity remembers
 * the world and runs Base, which checks the inputs, adds the components in dependency order, asks
 * the subclass for its state machine and then runs the closing hooks. The parts refer to one
 * another by reference, so each must exist before the part that takes it, and must keep its
 * address afterwards. The stored arguments and world belong to the latest build and are replaced
 * by the next one. When a build throws, OnBuildFailed receives the arguments and the exception
 * goes on to the caller.
 */
#include "battle/templates/BaseEntityTemplate.h"

#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "battle/DungeonBlackBoardName.h"
#include "battle/DungeonObserverManager.h"
#include "battle/TerrainGround.h"
#include "battle/ai/EntityActionListenerComponent.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/HeroStateMachine.h"
#include "battle/control/presentation/PresentationServices.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "battle/control/presentation/SoundEffectsPlayer.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/InputLogDataComponent.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/EntityReference.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "battle/templates/CharacterControlsComponent.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "battle/view/ModifierCacheComponent.h"
#include "battle/view/PetListComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "config/stats/StatsCap.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

namespace {

// The pointer form of any_cast answers null on a type mismatch instead of throwing, so an empty
// array, a wrong type and a stored null all give null. The type must match exactly: a shared_ptr
// to a non-const or derived record does not count and has to be converted before it is put in the
// array.
std::shared_ptr<const BaseHeroTemplateArgs> ArgumentsOf(const core::TemplateArgs& args) {
    const auto* first = args.empty() ? nullptr : std::any_cast<std::shared_ptr<const BaseHeroTemplateArgs>>(&args[0]);
    return first ? *first : nullptr;
}

// Checks up front the three pointers that Base dereferences without further tests.
std::shared_ptr<const BaseHeroTemplateArgs> BuildArguments(const core::TemplateArgs& args) {
    auto first = ArgumentsOf(args);
    if (!first) throw core::ArgumentError("A fighter template takes its BaseHeroTemplateArgs first");
    const BaseHeroTemplateArgs& record = *first;
    if (!record.heroData) throw core::NullReferenceError("heroData is null");
    if (!record.abilities) throw core::NullReferenceError("abilities is null");
    if (!record.instance) throw core::NullReferenceError("instance is null");
    return first;
}

std::shared_ptr<const config::HeroBasicStats> BasicStatsOf(config::AbsHeroData& heroData) {
    auto basic = heroData.GetHeroBasicStats();
    if (!basic) {
        throw core::NullReferenceError(
            fmt::format("Basic stats of fighter {0}_{1} are missing", heroData.GroupId(), heroData.SubId()));
    }
    return basic;
}

const BasicMoveUnlocks& BasicMoveUnlocksOf(const TemplateServices& services) {
    if (!services.basicMoveUnlocks) throw core::NullReferenceError("Basic move unlocks are null");
    return *services.basicMoveUnlocks;
}

}  // namespace

BaseEntityTemplate::BaseEntityTemplate(TemplateServices services) : services(std::move(services)) {}

BaseEntityTemplate::~BaseEntityTemplate() = default;

core::Entity& BaseEntityTemplate::BuildEntity(core::Entity& entity, core::EntityWorld& entityWorld,
                                              const core::TemplateArgs& args) {
    // Must be set before Base runs, because ListenOnCastSkill reads it.
    world = &entityWorld;
    try {
        Base(entity, args);
    } catch (...) {
        // Reads the record from the argument array, not from the member: a throw before Base
        // assigns the member would leave the previous build's record there. The record may be the
        // very one that failed validation, so an override has to expect null fields.
        if (const auto failed = ArgumentsOf(args)) OnBuildFailed(*failed);
        throw;
    }
    return entity;
}

std::unique_ptr<CharacterInput> BaseEntityTemplate::GetCharacterInput(config::ConfigManager&, int32_t, int32_t) {
    return std::make_unique<CharacterInput>();
}

void BaseEntityTemplate::OnBuildFailed(const BaseHeroTemplateArgs&) {}

// These three defaults are empty, so a direct subclass need not call them. Final below does real
// work, and an override that skips it must place the fighter itself.
void BaseEntityTemplate::OnBuild(core::Entity&, const BaseHeroTemplateArgs&) {}
void BaseEntityTemplate::FinishSetupBase(core::Entity&, const BaseHeroTemplateArgs&) {}
void BaseEntityTemplate::OverrideSetupFromTemplate(core::Entity&, const BaseHeroTemplateArgs&) {}

// Only x and y come from the spawn position; its z is dropped in favour of the stats' depth. A
// position of (4, 2, 9) with an offsetZ of 3 puts the fighter at (4, 2, 3).
void BaseEntityTemplate::Final(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    const auto basic = BasicStatsOf(*args.heroData);
    entity.GetComponent<CharacterMediatorComponent>()->SetPosition(
        {args.pos.x, args.pos.y, static_cast<float>(basic->offsetZ)});
}

core::RoutineRunner& BaseEntityTemplate::RoutineRunner() const {
    auto* runner = services.dungeonBlackBoard.GetEntry<core::RoutineRunner*>(DungeonBlackBoardName::ROUTINE_RUNNER);
    if (!runner) throw core::NullReferenceError("Routine runner is null");
    return *runner;
}

// The registry is asked for at each call and not stored, so a build uses whichever one is current.
// An unset provider and a provider answering null give the same error.
std::shared_ptr<config::ConfigManager> BaseEntityTemplate::ConfigManager() const {
    auto manager = services.configManager ? services.configManager() : nullptr;
    if (!manager) throw core::NullReferenceError("Config manager is null");
    return manager;
}

std::shared_ptr<const config::HeroConfig> BaseEntityTemplate::Heroes(config::ConfigManager& configManager) {
    auto heroes = configManager.GetConfig<config::HeroConfig>();
    if (!heroes) throw core::NullReferenceError("HeroConfig is null");
    return heroes;
}

void BaseEntityTemplate::Base(core::Entity& entity, const core::TemplateArgs& worldArgs) {
    // Both shared pointers are held for the whole build, which keeps the configuration alive even
    // if a hook causes it to be replaced. These lookups come before the member is assigned, so
    // when one throws, Args() still answers the previous record.
    const std::shared_ptr<config::ConfigManager> configManager = ConfigManager();
    const std::shared_ptr<const config::HeroConfig> heroConfig = Heroes(*configManager);
    core::RoutineRunner& routineRunner = RoutineRunner();

    args = BuildArguments(worldArgs);
    const std::shared_ptr<const BaseHeroTemplateArgs> built = args;  // hooks may start another build
    config::AbsHeroData& heroData = *built->heroData;
    const config::EntityAbilities& abilities = *built->abilities;
    const int32_t groupId = heroData.GroupId();
    const int32_t subId = heroData.SubId();
    const auto basic = BasicStatsOf(heroData);

    entity.SetGroup(GetGroup());
    entity.SetTag(GetTag());

    platform::engine::SceneObject& object = *built->instance;
    std::unique_ptr<CharacterInput> characterInput = GetCharacterInput(*configManager, groupId, subId);
    auto characterEvent = std::make_unique<CharacterEvent>();

    entity.AddComponent(CacheTemplateArgsComponent(built));
    // This reference is used again after many more AddComponent calls, and its address goes into
    // the fall listener, so components must not move when others are added.
    auto& controls = entity.AddComponent(CharacterControlsComponent());
    // The move gets a reference to the input object itself. Moving the unique_ptr into its
    // component later changes the owner but not the object's address, so the reference stays good.
    controls.move = std::make_unique<CharacterMove>(object, entity, *characterInput);
    controls.jump = std::make_unique<CharacterJump>(entity, MaxJumpCharge(groupId),
                                                    HeroLevel{groupId, subId, heroData.level}, BasicMoveUnlocksOf(services));
    characterEvent->ListenToFallEnd(FallEndListener(&controls, &CharacterControlsComponent::RefillAfterFall));

    object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(basic->rotateZ)});
    auto& mediator = entity.AddComponent(CharacterMediatorComponent(built->pos, object, "NormalEntity"));
    // The dungeon cache is optional; without it the mediator simply gets no terrain ground.
    if (const auto* cache = services.dungeonBlackBoard.GetEntry<DungeonConfigCache*>(
            DungeonBlackBoardName::DUNGEON_CACHE_CONFIG)) {
        mediator.SetTerrainGround(cache->GetDungeonTerrainCollider());
    }
    entity.AddComponent(ModifierCacheComponent());

    const auto* movementConfig = object.GetComponent<SimpleMovementConfigData>();
    if (!movementConfig) {
        throw core::NullReferenceError(fmt::format("SimpleMovementConfigData is missing on '{0}'", object.Name()));
    }
    // The model's speed is only the fallback. A stats cap replaces it outright instead of taking
    // the smaller value: a model speed of 5 becomes 7 with a cap of 7, and 3 with a cap of 3.
    float maxRunSpeed = movementConfig->MaxMoveSpeed();
    std::optional<config::StatsCap> statsCap;
    if (config::StatsCap cap; heroConfig->FindStatsCap(groupId, subId, cap)) {
        maxRunSpeed = static_cast<float>(cap.MoveSpeed());
        // Copied out because the cap declared in the condition ends with the if, while the pointer
        // below is needed after it.
        statsCap = cap;
    }
    // The model owns its configuration; the movement only reads it while the
    // fighter lives.
    const std::shared_ptr<const SimpleMovementConfigData> movementData(std::shared_ptr<const void>(), movementConfig);
    auto& movement = entity.AddComponent(MovementComponent(movementData, static_cast<float>(abilities.FinalBonusMovSpd()),
                                                           Direction::Right, basic->movable,
                                                           basic->clampPositionToGround, maxRunSpeed));
    // Null stands for a fighter without a cap. Otherwise it points into a local of this function
    // and is valid only until Base returns.
    const config::StatsCap* cap = statsCap ? &*statsCap : nullptr;
    entity.AddComponent(HealthComponent(heroData, abilities, cap));
    entity.AddComponent(AttackComponent(heroData, abilities, cap));

    entity.AddComponent(CharacterStatusComponent());
    entity.AddComponent(InputValidatorComponent());
    // The local unique_ptr is empty after this line, so the rest of the build goes through the
    // reference taken from the component. The event below is handled the same way.
    CharacterInput& input = *entity.AddComponent(CharacterInputComponent(std::move(characterInput))).characterInput;
    auto& eventComponent = entity.AddComponent(CharacterEventComponent(std::move(characterEvent)));
    CharacterEvent& event_ = *eventComponent.characterEvent;
    entity.AddComponent(PetListComponent());
    entity.AddComponent(InputLogDataComponent());
    auto& caching = entity.AddComponent(CachingComponent(GetCachingObject(mediator)));
    if (const auto* styles = services.dungeonBlackBoard.GetEntry<const HUDConfig*>(DungeonBlackBoardName::HUD_STYLE)) {
        if (CharacterObjectCaching* cache = caching.Cache()) cache->UseFlashStyles(*styles);
    }

    // Has to precede the state machine, which takes the animation by reference.
    controls.animation = CreateAnimationController(heroData, abilities, entity, object, routineRunner);
    // The input and the jump are each passed twice: the input as UserInput and CharacterInput, the
    // jump as Hero and CharacterJump. Both parameters of a pair are the same object seen through
    // different interfaces.
    std::unique_ptr<HeroStateMachine> machine = GetHeroStateMachine(
        object, entity, input, *controls.animation, *controls.move, event_, *controls.jump, *built, input, *controls.jump);
    if (!machine) throw core::NullReferenceError("The fighter's state machine is null");
    HeroStateMachine& stateMachine = *entity.AddComponent(CharacterStateMachineComponent(std::move(machine))).heroStateMachine;

    // Passed twice below, so the fighter's bar starts full.
    const auto maxHealth = static_cast<float>(abilities.FinalHp());
    auto& hud =
        entity.AddComponent(HUDMediatorComponent(maxHealth, maxHealth, caching.GetHeadPivot(), built->HpBarType, false));
    // The on-screen bar is optional, but the component is added either way, so hooks that look it
    // up find it even when the battle has no factory.
    if (auto* huds = services.dungeonBlackBoard.GetEntry<FighterHUDFactory*>(DungeonBlackBoardName::FIGHTER_HUD)) {
        hud.Attach(huds->Build(maxHealth, maxHealth, caching.GetHeadPivot(), built->HpBarType, false));
    }
    movement.UpdateDirection(Direction::Right);
    mediator.UpdateDirection(Direction::Right);
    entity.AddComponent(EntityActionListenerComponent());

    platform::engine::SceneObject& model = *mediator.GetSceneObject();
    // Links the model back to its entity. A model that already carries a reference has it pointed
    // at this entity and gets no second one.
    auto* reference = model.GetComponent<EntityReference>();
    (reference ? *reference : model.AddComponent<EntityReference>()).Attach(&entity);

    ListenOnCastSkill(entity);
    // The hooks see the components added so far, but not the sound player, which is added after
    // them. Final comes last, so its position overrides any set by an earlier hook.
    OnBuild(entity, *built);
    FinishSetupBase(entity, *built);
    OverrideSetupFromTemplate(entity, *built);
    Final(entity, *built);
    ListenMoveState(entity);

    // Only a model that carries the sound configuration gets a player.
    if (const auto* sounds = object.GetComponent<SoundEffectFollowCharacterState>()) {
        entity.AddComponent(SoundEffectsPlayerComponent(
            std::make_unique<SoundEffectsPlayer>(stateMachine, *sounds, routineRunner, event_,
                                                 PresentationServices::Of(services.dungeonBlackBoard))));
    }
}

void BaseEntityTemplate::ListenOnCastSkill(core::Entity& entity) {
    auto* observer =
        services.dungeonBlackBoard.GetEntry<DungeonObserverManager*>(DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER);
    if (!observer) {
        core::DLog::LogWarning(
            fmt::format("The battle has no observer manager: entity {0} hears no cast notices", entity.Id()));
        return;
    }
    if (!world) throw core::InvalidOperationError("A cast notice is listened to during a build");
    // The listener captures the world through this local and not through "this", so it stays tied
    // to the world of this build when the member changes with the next one. The world must outlive
    // the listener.
    core::EntityWorld& entityWorld = *world;
    // Keeps the id and not the entity, and looks the fighter up again at each notice, so one that
    // is no longer found is skipped. Notices carry the caster's id, and those of other fighters
    // are filtered out first.
    observer->onCastSkillEvent.Add([&entityWorld, id = entity.Id()](int32_t entityId, const std::string& skillId) {
        if (entityId != id || !IsActiveSkillId(skillId)) return;
        core::Entity* self = entityWorld.GetEntity(id);
        if (auto* listener = self ? self->GetComponent<EntityActionListenerComponent>() : nullptr) {
            listener->NotifyAction(EntityAction::CastSkill);
        }
    });
}

// Requires exactly two underscores and a number strictly above the limit. "3_1_1001" passes;
// "3_1_1000" fails on the number, "3_1" and "3_1_1001_2" on the shape. The first two parts are not
// checked for being numbers.
bool BaseEntityTemplate::IsActiveSkillId(std::string_view skillId) {
    const std::size_t first = skillId.find('_');
    if (first == std::string_view::npos) return false;
    const std::size_t second = skillId.find('_', first + 1);
    if (second == std::string_view::npos || skillId.find('_', second + 1) != std::string_view::npos) return false;
    const std::string_view third = skillId.substr(second + 1);
    int32_t number = 0;
    // The whole third part must be consumed, so "1001a" is refused; so are an empty part and a
    // number too large for int32_t.
    const auto [end, error] = std::from_chars(third.data(), third.data() + third.size(), number);
    if (error != std::errc() || end != third.data() + third.size() || third.empty()) return false;
    return number > ACTIVE_SKILL_NUMBER;
}

// Callable only once Base has added both components; it throws otherwise.
void BaseEntityTemplate::ListenMoveState(core::Entity& entity) {
    auto* eventComponent = entity.GetComponent<CharacterEventComponent>();
    auto* movement = entity.GetComponent<MovementComponent>();
    if (!eventComponent || !movement) throw core::InvalidOperationError("A fighter's move state needs its events and movement");
    movement->ListenToExitDash(
        ListenedMoveState::Listeners::Listener(eventComponent, &CharacterEventComponent::NotifyExitDash));
}

int32_t BaseEntityTemplate::MaxJumpCharge(int32_t groupId) { return groupId == 3 ? 2 : 1; }

// Base calls this before it dereferences the mediator's scene object itself, so a missing model is
// reported here by name of the problem.
CharacterObjectCaching& BaseEntityTemplate::GetCachingObject(CharacterMediatorComponent& mediator) {
    platform::engine::SceneObject* model = mediator.GetSceneObject();
    if (!model) throw core::NullReferenceError("The fighter's scene object is gone");
    return CharacterObjectCaching::On(*model);
}

}  // namespace battle
