/*
 * Carries out what skills ask of the battle around them: finding fighters, map limits, camera
 * work, sounds and pooled effects. The camera, effect pool and terrain are looked up on the
 * dungeon blackboard at each call rather than kept. Both area searches go through one filter loop
 * and differ only in their area test. Camera tracking does leave state behind, namely the targets
 * taken off the camera and the vertical influence of its first target. EndBattle puts that state
 * back and ends slow motion, so it has to run while the camera still exists.
 */
#include "skills/assembly/EntityEnvironment.h"

#include <fmt/format.h>

#include <cmath>

#include "av/sound/SoundGroup.h"
#include "av/sound/SoundManager.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/TerrainGround.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/EntityBattleCamera.h"
#include "battle/control/UserInput.h"
#include "battle/damage/HealthComponent.h"
#include "battle/effects/EffectPool.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/HeroRunData.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/Camera.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/BattleCameraControl.h"
#include "skills/assembly/FighterCharacterLookup.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/assembly/SlowMotionTimeScale.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/CameraFx.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/frames/CameraFxPlayer.h"
#include "skills/kinds/DecodedHitRules.h"

namespace skills {

namespace {

// The scene template of either kind of effect template: one loaded under its
// path, or one preloaded for the skill factory's frames.
const std::shared_ptr<const platform::engine::SceneTemplate>& SceneTemplateOf(const ObjectTemplate& objectTemplate) {
    // The result refers to a pointer held by the template object, so it must not be used after
    // that object is gone.
    if (const auto* byPath = dynamic_cast<const SceneObjectTemplate*>(&objectTemplate)) return byPath->SharedTemplate();
    const auto* preloaded = dynamic_cast<const SkillObjectTemplate*>(&objectTemplate);
    // Covers both a template of some other kind and a preloaded one that holds no scene template.
    if (!preloaded || !preloaded->Template()) throw core::ArgumentError("Effect template is not a scene object template");
    return preloaded->Template();
}

}  // namespace

// The time scale read here becomes the base speed for slow motion and camera effects. If the scale
// is 0.5 at this moment, 0.5 is what they take as the base, so construct it while the game runs at
// normal speed. savedTimeScale must be declared before slowMotion, which reads it during
// initialisation.
EntityEnvironment::EntityEnvironment(const EntityEnvironmentServices& services)
    : services(services),
      savedTimeScale(services.time.TimeScale()),
      slowMotion(std::make_unique<SlowMotionTimeScale>(services.routineRunner, services.scaleGameTime, services.time,
                                                       savedTimeScale)),
      hitRuleLists(std::make_unique<DecodedHitRuleLists>()) {}

// Defined here, where the types behind the unique_ptr members are complete, as deleting them
// requires.
EntityEnvironment::~EntityEnvironment() = default;

// Null stands for an entity that is not valid as well as for one without a character, so callers
// have to test the result.
Character* EntityEnvironment::FindCharacter(int32_t id) {
    const core::Entity* entity = services.entityWorld.GetEntity(id);
    return battle::BattleUtils::IsValidEntity(entity) ? services.characters.CharacterOf(*entity) : nullptr;
}

// Passes each active entity through the tests in turn, with the health component fetched before
// the filter because the filter needs its answers. Results keep the order of the entity list and
// are not sorted by distance. The loop itself does not leave out the subject; that is up to the
// filter.
template <class InArea>
std::vector<Character*> EntityEnvironment::FindWhere(const Character& subject, std::span<const FindingFilter> filter,
                                                     const InArea& inArea) {
    const auto& entities = services.entityWorld.EntityManager().ActiveEntities();
    // A list a caller handed back when there is one (a query asked at
    // every aim gives its answer back), grown only past its room; else one
    // allocation per query, with room for every entity.
    std::vector<Character*> found = platform::memory::TakeSpareList<Character*>();
    if (found.capacity() == 0) found.reserve(static_cast<std::size_t>(entities.Count()));
    for (core::Entity* entity : entities) {
        if (!battle::BattleUtils::IsValidEntity(entity)) continue;
        Character* candidate = services.characters.CharacterOf(*entity);
        if (!candidate) continue;
        // A fighter without health can never be hit.
        const auto* health = entity->GetComponent<battle::HealthComponent>();
        if (!health) continue;
        if (!PassesFindingFilter(subject, *candidate, filter, health->IsAlive(), health->IsBeatable())) continue;
        if (!inArea(candidate->Position())) continue;
        if (found.size() == found.capacity()) platform::memory::GrowIntoSpareRoom(found);
        found.push_back(candidate);
    }
    return found;
}

// The centre is offset from the subject's position. Squared values are compared to avoid a root:
// with distance 5 a fighter at a squared distance of exactly 25 is included. Squaring also makes a
// negative distance act like its positive value.
std::vector<Character*> EntityEnvironment::FindNearbyCharacters(const Character& subject, Vector3 relativePosition,
                                                                float distance, std::span<const FindingFilter> filter) {
    const Vector3 centre = subject.Position() + relativePosition;
    const float squareDistance = distance * distance;
    return FindWhere(subject, filter, [&](Vector3 position) {
        return battle::BattleUtils::SquareDistance(position, centre) <= squareDistance;
    });
}

// The size is the full width and height, edges included: centre (10, 0) with size (4, 2) covers x
// from 8 to 12 and y from -1 to 1. Depth is ignored, and the subject matters only to the filter,
// not to the area.
std::vector<Character*> EntityEnvironment::FindCharactersWithIn(const Character& subject, Vector3 center, Vector2 size,
                                                                std::span<const FindingFilter> filter) {
    return FindWhere(subject, filter, [&](Vector3 position) {
        return std::abs(center.x - position.x) <= size.x / 2.0f && std::abs(center.y - position.y) <= size.y / 2.0f;
    });
}

core::Entity* EntityEnvironment::CameraEntity() const {
    return services.dungeonBlackBoard.GetEntry<core::Entity*>(battle::DungeonBlackBoardName::ENTITY_CAMERA);
}

// Null means either no camera entity or one without the component. Tracking methods then do
// nothing, while map and view queries go through Required and throw.
battle::CameraComponent* EntityEnvironment::Camera() const {
    core::Entity* camera = CameraEntity();
    return camera ? camera->GetComponent<battle::CameraComponent>() : nullptr;
}

battle::EffectPool& EntityEnvironment::Effects() const {
    auto* pool = services.dungeonBlackBoard.GetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL);
    if (!pool) throw core::InvalidOperationError("The battle has no effect pool");
    return *pool;
}

platform::camera::Camera2D* EntityEnvironment::Camera2D() const {
    battle::CameraComponent* component = Camera();
    return component ? component->Camera2D() : nullptr;
}

namespace {

// Used by queries that must return a position and have no sensible value to give without a camera.
const battle::CameraComponent& Required(const battle::CameraComponent* camera) {
    if (!camera) throw core::InvalidOperationError("The battle has no camera");
    return *camera;
}

}  // namespace

float EntityEnvironment::MostLeftOfMap() const { return Required(Camera()).GetBoundaries().left.position; }

float EntityEnvironment::MostRightOfMap() const { return Required(Camera()).GetBoundaries().right.position; }

// A missing dungeon cache and a cache without terrain end in the same error.
float EntityEnvironment::CeilOfMap() const {
    const auto* cache =
        services.dungeonBlackBoard.GetEntry<battle::DungeonConfigCache*>(battle::DungeonBlackBoardName::DUNGEON_CACHE_CONFIG);
    const battle::TerrainGround* terrain = cache ? cache->GetDungeonTerrainCollider() : nullptr;
    if (!terrain) throw core::InvalidOperationError("The map has no terrain to take the ceiling from");
    return terrain->CeilHeight();
}

// Clamps a point at height 0 and keeps only the resulting y.
float EntityEnvironment::GroundOfMap(float positionOnXAxis) const {
    return ClampPositionToGround({positionOnXAxis, 0.0f, 0.0f}).y;
}

Vector3 EntityEnvironment::ClampPositionToGround(Vector3 position) const {
    return battle::BattleUtils::ClampPositionToGround(services.dungeonBlackBoard, position);
}

// Slow motion is taken out first because it changes time and needs no camera, so it works even in
// a battle without one. Other effects throw when the camera is missing.
void EntityEnvironment::PlayCameraFx(Character& caster, const EventFrame& ef) {
    if (!ef.CameraFx()) throw core::ArgumentError("Event frame carries no camera fx");
    if (const auto* slow = dynamic_cast<const CameraSlowMotion*>(ef.CameraFx())) {
        slowMotion->Play(slow->TimeScale(), slow->Duration());
        return;
    }
    core::Entity* camera = CameraEntity();
    if (!camera) throw core::InvalidOperationError("The battle has no camera");
    battle::EntityBattleCamera battleCamera(*camera, services.scaleGameTime, services.routineRunner);
    // The player gets the scale saved at construction, not the current one, so an effect started
    // during slow motion still receives the base speed.
    CameraFxPlayer(battleCamera, savedTimeScale).Play(caster, ef);
}

// Unlike a missing camera effect, a missing sound is no error: a frame without one, or a battle
// without a sound manager, stays silent.
void EntityEnvironment::PlaySfx(const EventFrame& ef) {
    const skills::Sfx* sfx = ef.Sfx();
    if (!sfx || !services.soundManager) return;
    services.soundManager->PlayGamSfx(av::SoundGroup::SKILL, sfx->Path(), sfx->Speed(), false);
}

void EntityEnvironment::FadeoutSfx(const std::string& path) {
    if (services.soundManager) services.soundManager->fadeOutSfx(path, av::SoundManager::kDefaultFadeTime);
}

void EntityEnvironment::FadeoutSkillSfx(const std::string& path, float seconds) {
    if (services.soundManager) services.soundManager->fadeOutSfx(path, seconds);
}

void EntityEnvironment::PlaySkillSfx(const std::string& path, bool loop) {
    if (services.soundManager) services.soundManager->PlayGameSfx(av::SoundGroup::SKILL, path, loop, 1.0f, false);
}

// A template with a path is requested from the pool under that path, a preloaded one by its scene
// template alone. The result is the address of a pool reference, so it is not null; hand it back
// through RecycleVfx.
platform::engine::SceneObject* EntityEnvironment::InstantiateSceneObject(const ObjectTemplate& objectTemplate) {
    if (const auto* byPath = dynamic_cast<const SceneObjectTemplate*>(&objectTemplate)) {
        return &Effects().Obtain(byPath->Path(), byPath->SharedTemplate());
    }
    return &Effects().Obtain(*SceneTemplateOf(objectTemplate));
}

// The template is loaded before the pool is asked, so a path that cannot be loaded throws even if
// the pool already holds objects for it.
platform::engine::SceneObject* EntityEnvironment::InstantiateSceneObject(const std::string& templatePath) {
    if (!services.resourcesLoader) throw core::InvalidOperationError("The battle has no resources loader");
    const auto loaded = services.resourcesLoader->Assets().Load<platform::engine::SceneTemplate>(templatePath);
    if (!loaded) throw core::ArgumentError(fmt::format("Effect template '{0}' cannot be loaded", templatePath));
    return &Effects().Obtain(templatePath, loaded);
}

platform::engine::SceneObject* EntityEnvironment::InstantiateSceneObject(const std::string& templatePath,
                                                                         const ObjectTemplate& objectTemplate) {
    // Resolved outside the try block, so an unsuitable template throws at once instead of entering
    // the fallback.
    const auto& sceneTemplate = SceneTemplateOf(objectTemplate);
    try {
        return &Effects().Obtain(templatePath, sceneTemplate);
    } catch (const std::exception&) {
        // If the pool fails under the given path, the request is repeated with the template's own
        // identity. A failure of this second attempt reaches the caller.
        return InstantiateSceneObject(objectTemplate);
    }
}

// An object that is not a pool item is logged and otherwise left as it is: it is neither returned
// nor destroyed.
void EntityEnvironment::RecycleVfx(platform::engine::SceneObject& vfx) {
    if (!Effects().IsPoolItem(vfx)) {
        core::DLog::LogError(fmt::format("Vfx name '{0}' does not have component '{1}'. Cannot be return to pool",
                                         vfx.Name(), battle::EffectPool::kItemComponentName));
        return;
    }
    Effects().Return(vfx);
}

ViewPortBoundary EntityEnvironment::ViewPortBoundaryInWorldPosition() const {
    const battle::CameraComponent& component = Required(Camera());
    if (!component.camera) throw core::InvalidOperationError("The battle camera has no scene camera");
    const platform::engine::Camera& view = *component.camera;
    // The distance from the camera to the plane at z 0: a camera at z -10 gives a depth of 10. The
    // two opposite viewport corners are then projected at that depth.
    const float depth = -view.GetTransform().Position().z;
    const Vector3 lowerLeft = view.ViewportToWorldPoint({0.0f, 0.0f, depth});
    const Vector3 upperRight = view.ViewportToWorldPoint({1.0f, 1.0f, depth});
    // The order is left, right, top, bottom.
    return {lowerLeft.x, upperRight.x, upperRight.y, lowerLeft.y};
}

// Saves the complete target records, influences included, before clearing them, so EndBattle can
// restore them. Records are appended, so a second stop also saves targets added since the first.
void EntityEnvironment::StopCameraFromTrackingTargets() {
    platform::camera::Camera2D* follow = Camera2D();
    if (!follow) return;
    for (const auto& target : follow->CameraTargets()) stoppedTargets.push_back(target);
    follow->RemoveAllCameraTargets();
}

// Moves one helper object to the position and has the camera follow it. Existing targets stay, so
// call StopCameraFromTrackingTargets first if the camera should follow this point alone.
void EntityEnvironment::StartCameraToTrackPosition(Vector2 position) {
    platform::camera::Camera2D* follow = Camera2D();
    if (!follow) return;
    platform::engine::SceneObject* target = cameraTarget.Get();
    // Covers the first use and a helper that has since been destroyed; otherwise the same object
    // is reused.
    if (!target) {
        target = &services.scene.CreateObject("cameraTarget");
        cameraTarget = target->Handle();
    }
    target->GetTransform().SetPosition({position.x, position.y, 0.0f});
    follow->AddCameraTarget(*target);
}

// Follows the entity's model object, so the camera keeps up as it moves. A missing camera, invalid
// entity or absent model is passed over silently.
void EntityEnvironment::StartCameraToTrackEntity(int32_t entityId) {
    platform::camera::Camera2D* follow = Camera2D();
    const core::Entity* entity = services.entityWorld.GetEntity(entityId);
    if (!follow || !battle::BattleUtils::IsValidEntity(entity)) return;
    const auto* mediator = entity->GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    if (model) follow->AddCameraTarget(*model);
}

// A null control fails the cast and throws just like one of the wrong type, whether or not there
// is a camera. The inner control is released to the camera; without a camera, it is destroyed with
// its wrapper on return.
void EntityEnvironment::CinematicControl(std::unique_ptr<CameraControl> control) {
    auto* battleControl = dynamic_cast<BattleCameraControl*>(control.get());
    if (!battleControl) throw core::ArgumentError("Camera control is not a battle camera control");
    battle::CameraComponent* component = Camera();
    if (component) component->AddControl(battleControl->Release());
}

bool EntityEnvironment::IsHoldingAttack() const { return services.userInput && services.userInput->IsHoldingAttack(); }

// Works by setting the first target's vertical influence to 0; other targets keep theirs.
void EntityEnvironment::StopCameraFromTrackingOnYAxis() {
    platform::camera::Camera2D* follow = Camera2D();
    if (!follow || follow->CameraTargets().empty()) {
        core::DLog::LogError("The camera has no target to stop tracking on the y axis");
        return;
    }
    platform::camera::CameraTarget& first = follow->CameraTargets().front();
    // Stopping twice keeps the influence from before the first stop.
    if (!verticalTrackingStopped) targetInfluenceV = first.targetInfluenceV;
    // The flag guards the saved value: with an influence of 0.8, the first stop saves 0.8 and
    // writes 0. A second stop without the flag would save that 0, and tracking could not be
    // restored.
    verticalTrackingStopped = true;
    first.targetInfluenceV = 0.0f;
}

// Call it after a stop, because it writes the saved influence whatever the flag says. The value
// goes to whichever target is first now. If there is no target, the flag stays set, so a later
// call can still restore it.
void EntityEnvironment::StartCameraToTrackingOnYAxis() {
    platform::camera::Camera2D* follow = Camera2D();
    if (!follow || follow->CameraTargets().empty()) {
        core::DLog::LogError("The camera has no target to track on the y axis");
        return;
    }
    follow->CameraTargets().front().targetInfluenceV = targetInfluenceV;
    verticalTrackingStopped = false;
}

// The table belongs to the fighter world; null means the blackboard has no such world.
HackToolsForEffector* EntityEnvironment::EffectPaths() const {
    auto* fighters = services.dungeonBlackBoard.GetEntry<battle::FighterWorld*>(battle::FighterWorld::BLACKBOARD_KEY);
    return fighters != nullptr ? &fighters->EffectTable() : nullptr;
}

std::optional<config::BattleMode> EntityEnvironment::CurrentBattleMode() const {
    const auto* run = services.dungeonBlackBoard.GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME);
    if (run == nullptr) return std::nullopt;
    return run->BattleMode();
}

void EntityEnvironment::EndBattle() {
    // Done before the camera check, so slow motion ends even when the camera is already gone.
    slowMotion->EndAll();
    platform::camera::Camera2D* follow = Camera2D();
    if (!follow) return;
    // Saved targets return only when the camera follows nothing. If a skill has left a target on
    // it, that target stays and the saved ones are dropped.
    if (follow->CameraTargets().empty()) {
        for (const auto& target : stoppedTargets) {
            // Objects may have been destroyed since they were saved, so dead ones are skipped.
            // Pushing the saved record back keeps its influences.
            if (target.target.Alive()) follow->CameraTargets().push_back(target);
        }
    }
    stoppedTargets.clear();
    // Has to follow the restoring of targets, since it writes to the first one and only logs an
    // error when there is none.
    if (verticalTrackingStopped) StartCameraToTrackingOnYAxis();
}

}  // namespace skills
