#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skills/engine/BattleRandom.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/DecodedHitRules.h"
#include "support/skills/CallLog.h"

namespace battle {
class CameraComponent;
}

namespace platform::engine {
class Scene;
}

namespace skills::testing {

// The battle's seeded draws as the battle world makes them: every draw adds
// one to a counter and reseeds the generator with seed + counter first.
class SeededBattleRandom : public BattleRandom {
public:
    explicit SeededBattleRandom(int32_t seed) : seed(seed) {}

    float RandomRange(float min, float max) override;
    int32_t RandomRangeInteger(int32_t min, int32_t max) override;
    bool RandomHit(float rate) override { return rate >= RandomRange(0.0f, 1.0f); }
    int32_t Draws() const { return counter; }

private:
    int32_t seed;
    int32_t counter = 0;
};

// A level obstacle of the fake world: an axis-aligned box.
class TestObstacle : public Obstacle {
public:
    TestObstacle(std::string name, Vector2 center, Vector2 size) : name(std::move(name)), center(center), size(size) {}
    const std::string& Name() const override { return name; }

    std::string name;
    Vector2 center;
    Vector2 size;
};

// A battle world for tests: fighters placed by hand, each with an
// axis-aligned body box, alive and beatable flags; obstacles; map bounds; the
// battle's seeded draws. Sounds, camera and effect calls go to the call log.
// It answers both the environment and the collision queries, in the order
// fighters were added.
class FakeEnvironment : public Environment, public Collision {
public:
    struct Body {
        // Box centre relative to the fighter's position, and its size.
        Vector2 offset{0.0f, 0.5f};
        Vector2 size{1.0f, 1.0f};
        bool alive = true;
        bool beatable = true;
    };

    explicit FakeEnvironment(std::shared_ptr<CallLog> log, int32_t battleSeed = 0);

    // Not owned: the test keeps the fighter alive.
    void AddFighter(Character& fighter) { AddFighter(fighter, Body{}); }
    void AddFighter(Character& fighter, Body body);
    Body& BodyOf(const Character& fighter);
    TestObstacle& AddObstacle(std::string name, Vector2 center, Vector2 size);
    void SetMap(float left, float right, float ceil, float ground);
    void SetHoldingAttack(bool holding) { holdingAttack = holding; }
    // From now on instances made by template are new objects of that scene,
    // named "vfx <n>" (n from 1) and handed to prepare when given, and
    // recycling one logs its name.
    void SetEffectScene(platform::engine::Scene* scene,
                        std::function<void(platform::engine::SceneObject&)> prepare = {}) {
        effectScene = scene;
        prepareEffect = std::move(prepare);
    }
    // From now on instances asked for by path are made like those by
    // template (needs an effect scene); until then they are none.
    void MakeEffectsByPath() { effectsByPath = true; }
    // Not owned.
    void SetEffectPaths(HackToolsForEffector* table) { effectPaths = table; }
    void SetBattleMode(std::optional<config::BattleMode> mode) { battleMode = mode; }
    SeededBattleRandom& Draws() { return random; }

    // Among the fighters added.
    Character* FindCharacter(int32_t id) override;
    std::vector<Character*> FindNearbyCharacters(const Character& subject, Vector3 relativePosition, float distance,
                                                 std::span<const FindingFilter> filter) override;
    std::vector<Character*> FindCharactersWithIn(const Character& subject, Vector3 center, Vector2 size,
                                                 std::span<const FindingFilter> filter) override;
    float MostLeftOfMap() const override { return left; }
    float MostRightOfMap() const override { return right; }
    float CeilOfMap() const override { return ceil; }
    float GroundOfMap(float) const override { return ground; }
    void PlayCameraFx(Character& caster, const EventFrame& ef) override;
    void PlaySfx(const EventFrame& ef) override;
    void FadeoutSfx(const std::string& path) override;
    void FadeoutSkillSfx(const std::string& path, float seconds) override;
    void PlaySkillSfx(const std::string& path, bool loop) override;
    const core::BlackBoard* DungeonBlackBoard() const override { return dungeonBlackBoard; }
    // Not owned; none (the default) is a battle without a blackboard.
    void SetDungeonBlackBoard(const core::BlackBoard* board) { dungeonBlackBoard = board; }
    platform::engine::SceneObject* InstantiateSceneObject(const ObjectTemplate& objectTemplate) override;
    platform::engine::SceneObject* InstantiateSceneObject(const std::string& templatePath) override;
    platform::engine::SceneObject* InstantiateSceneObject(const std::string& templatePath,
                                                          const ObjectTemplate& objectTemplate) override;
    void RecycleVfx(platform::engine::SceneObject& vfx) override;
    core::ResourcesLoader* ResourcesLoader() override { return nullptr; }
    ViewPortBoundary ViewPortBoundaryInWorldPosition() const override { return {left, right, ceil, ground}; }
    void StopCameraFromTrackingTargets() override;
    void StartCameraToTrackPosition(Vector2 position) override;
    void StartCameraToTrackEntity(int32_t entityId) override;
    void CinematicControl(std::unique_ptr<CameraControl> control) override;
    battle::CameraComponent* BattleCamera() const override { return battleCamera; }
    // With a camera, stopping the camera's tracking empties its targets as
    // the battle does.
    void UseBattleCamera(battle::CameraComponent* camera) { battleCamera = camera; }
    bool IsHoldingAttack() const override { return holdingAttack; }
    void StopCameraFromTrackingOnYAxis() override;
    void StartCameraToTrackingOnYAxis() override;
    Vector3 ClampPositionToGround(Vector3 position) const override { return {position.x, ground, position.z}; }
    skills::BattleRandom& BattleRandom() override { return random; }
    DecodedHitRuleLists& HitRuleLists() override { return hitRuleLists; }
    HackToolsForEffector* EffectPaths() const override { return effectPaths; }
    std::optional<config::BattleMode> CurrentBattleMode() const override { return battleMode; }

    void FindCharactersCollideWith(const Collider& collider, std::vector<Character*>& result) override;
    void FindObstaclesCollideWith(const Collider& collider, Collision::ObstacleList& result) override;

private:
    struct Placed {
        Character* fighter;
        Body body;
    };

    // A new object of the effect scene; none without one.
    platform::engine::SceneObject* MakeEffect();

    std::shared_ptr<CallLog> log;
    SeededBattleRandom random;
    DecodedHitRuleLists hitRuleLists;
    std::vector<Placed> fighters;
    std::vector<std::unique_ptr<TestObstacle>> obstacles;
    float left = -10.0f;
    float right = 10.0f;
    float ceil = 10.0f;
    float ground = 0.0f;
    bool holdingAttack = false;
    const core::BlackBoard* dungeonBlackBoard = nullptr;
    battle::CameraComponent* battleCamera = nullptr;
    platform::engine::Scene* effectScene = nullptr;
    std::function<void(platform::engine::SceneObject&)> prepareEffect;
    int effectsMade = 0;
    bool effectsByPath = false;
    HackToolsForEffector* effectPaths = nullptr;
    std::optional<config::BattleMode> battleMode;
};

}  // namespace skills::testing
