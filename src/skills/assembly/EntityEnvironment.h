#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/camera/Camera2D.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/Environment.h"

namespace av {
class SoundManager;
}

namespace battle {
class CameraComponent;
class EffectPool;
class UserInput;
}  // namespace battle

namespace core {
class BlackBoard;
class Entity;
class EntityWorld;
class RoutineRunner;
struct ScaleGameTimeSignal;
}  // namespace core

namespace platform::engine {
class Scene;
class TimeSource;
}  // namespace platform::engine

namespace skills {

class FighterCharacterLookup;
class SlowMotionTimeScale;

// What the environment works through; all of it belongs to the battle and
// outlives the environment. The loader, the hero's input and the sound
// manager may be absent.
struct EntityEnvironmentServices {
    core::EntityWorld& entityWorld;
    core::RoutineRunner& routineRunner;
    core::ResourcesLoader* resourcesLoader = nullptr;
    battle::UserInput* userInput = nullptr;
    // The battle's blackboard: the camera entity, the effect pool, the map's
    // configuration, each read when it is used, so the environment may be
    // made before the battle's set-up has stored them.
    const core::BlackBoard& dungeonBlackBoard;
    const FighterCharacterLookup& characters;
    skills::BattleRandom& battleRandom;
    core::ScaleGameTimeSignal& scaleGameTime;
    const platform::engine::TimeSource& time;
    av::SoundManager* soundManager = nullptr;
    // Where the follow object "cameraTarget" is made.
    platform::engine::Scene& scene;
};

// The battle world as skills see it: fighters are the entities with a skill
// character, the camera is the blackboard's camera entity, effects come from
// the blackboard's effect pool (an effect asked for before the pool is there
// fails with "The battle has no effect pool"). One per battle.
class EntityEnvironment final : public Environment {
public:
    // Takes the engine's current time scale as the one slow motion returns
    // to.
    explicit EntityEnvironment(const EntityEnvironmentServices& services);
    ~EntityEnvironment() override;

    Character* FindCharacter(int32_t id) override;
    std::vector<Character*> FindNearbyCharacters(const Character& subject, Vector3 relativePosition, float distance,
                                                 std::span<const FindingFilter> filter) override;
    std::vector<Character*> FindCharactersWithIn(const Character& subject, Vector3 center, Vector2 size,
                                                 std::span<const FindingFilter> filter) override;
    float MostLeftOfMap() const override;
    float MostRightOfMap() const override;
    // Fails with "The map has no terrain to take the ceiling from" before a
    // map is loaded.
    float CeilOfMap() const override;
    float GroundOfMap(float positionOnXAxis) const override;
    // Slow motions last their duration in real time, whatever the scale,
    // and nest: the last one to end gives back the saved time scale.
    void PlayCameraFx(Character& caster, const EventFrame& ef) override;
    void PlaySfx(const EventFrame& ef) override;
    void FadeoutSfx(const std::string& path) override;
    void FadeoutSkillSfx(const std::string& path, float seconds) override;
    void PlaySkillSfx(const std::string& path, bool loop) override;
    // Templates are SceneObjectTemplate; another kind fails with "Effect
    // template is not a scene object template".
    platform::engine::SceneObject* InstantiateSceneObject(const ObjectTemplate& objectTemplate) override;
    // Loads the template at the path through the loader.
    platform::engine::SceneObject* InstantiateSceneObject(const std::string& templatePath) override;
    platform::engine::SceneObject* InstantiateSceneObject(const std::string& templatePath,
                                                          const ObjectTemplate& objectTemplate) override;
    void RecycleVfx(platform::engine::SceneObject& vfx) override;
    core::ResourcesLoader* ResourcesLoader() override { return services.resourcesLoader; }
    ViewPortBoundary ViewPortBoundaryInWorldPosition() const override;
    void StopCameraFromTrackingTargets() override;
    void StartCameraToTrackPosition(Vector2 position) override;
    void StartCameraToTrackEntity(int32_t entityId) override;
    // The control must be one of the battle camera's controls.
    void CinematicControl(std::unique_ptr<CameraControl> control) override;
    battle::CameraComponent* BattleCamera() const override { return Camera(); }
    bool IsHoldingAttack() const override;
    void StopCameraFromTrackingOnYAxis() override;
    void StartCameraToTrackingOnYAxis() override;
    Vector3 ClampPositionToGround(Vector3 position) const override;
    skills::BattleRandom& BattleRandom() override { return services.battleRandom; }
    DecodedHitRuleLists& HitRuleLists() override { return *hitRuleLists; }
    const core::BlackBoard* DungeonBlackBoard() const override { return &services.dungeonBlackBoard; }
    // The fighter world's table, read from the blackboard when asked.
    HackToolsForEffector* EffectPaths() const override;
    // The hero run data's mode, read from the blackboard when asked.
    std::optional<config::BattleMode> CurrentBattleMode() const override;

    // At the end of the battle: a slow motion still running ends now and
    // gives back the saved time scale; the camera follows again what it
    // followed before skills stopped it, vertically too.
    void EndBattle();

    float SavedTimeScale() const { return savedTimeScale; }
    // The battle's one keeper of slow motions, which fighters' animation
    // effects share with the skills.
    SlowMotionTimeScale& SlowMotion() { return *slowMotion; }

private:
    template <class InArea>
    std::vector<Character*> FindWhere(const Character& subject, std::span<const FindingFilter> filter,
                                      const InArea& inArea);
    core::Entity* CameraEntity() const;
    battle::CameraComponent* Camera() const;
    platform::camera::Camera2D* Camera2D() const;
    battle::EffectPool& Effects() const;

    EntityEnvironmentServices services;
    float savedTimeScale;
    platform::engine::ObjectHandle cameraTarget;
    float targetInfluenceV = 1.0f;
    bool verticalTrackingStopped = false;
    // What the camera followed when skills stopped its tracking.
    std::vector<platform::camera::CameraTarget> stoppedTargets;
    std::unique_ptr<SlowMotionTimeScale> slowMotion;
    std::unique_ptr<DecodedHitRuleLists> hitRuleLists;
};

}  // namespace skills
