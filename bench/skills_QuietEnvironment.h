/*
 * Answers a skill's questions about its surroundings with fixed or empty results and turns its
 * commands into no-ops, so a benchmark's time goes to the skill code itself. Draws are passed on
 * to a source the caller owns, while the hit rule lists live here and keep what is put in them. A
 * subclass overrides just the queries its skills depend on, and an effect object has to be set
 * before the first effect is asked for.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "skills/engine/Environment.h"
#include "skills/kinds/DecodedHitRules.h"

namespace bench {

// A skill environment in which nothing happens: no fighters, a flat map from
// 0 to 10, no sounds or camera, and no effects unless ShowEffectsOn names an
// object every effect is shown on. Benchmarks override what they use.
class QuietEnvironment : public skills::Environment {
public:
    using Vector2 = skills::Vector2;
    using Vector3 = skills::Vector3;

    // Binds the reference without drawing from it, so a derived class may pass a member of its own
    // that is not constructed yet. The source must outlive the last draw.
    explicit QuietEnvironment(skills::BattleRandom& random) : random(random) {}

    skills::Character* FindCharacter(int32_t) override { return nullptr; }
    std::vector<skills::Character*> FindNearbyCharacters(const skills::Character&, Vector3, float,
                                                         std::span<const skills::FindingFilter>) override {
        return {};
    }
    std::vector<skills::Character*> FindCharactersWithIn(const skills::Character&, Vector3, Vector2,
                                                         std::span<const skills::FindingFilter>) override {
        return {};
    }
    float MostLeftOfMap() const override { return 0.0f; }
    float MostRightOfMap() const override { return 10.0f; }
    float CeilOfMap() const override { return 10.0f; }
    float GroundOfMap(float) const override { return 0.0f; }
    void PlayCameraFx(skills::Character&, const skills::EventFrame&) override {}
    void PlaySfx(const skills::EventFrame&) override {}
    void FadeoutSfx(const std::string&) override {}
    // The object outlives the environment's use.
    void ShowEffectsOn(platform::engine::SceneObject* object) { effectObject = object; }
    // Of the three overloads, this one alone hands out the shared effect object. The two that take
    // a path return null even after ShowEffectsOn.
    platform::engine::SceneObject* InstantiateSceneObject(const skills::ObjectTemplate&) override { return effectObject; }
    platform::engine::SceneObject* InstantiateSceneObject(const std::string&) override { return nullptr; }
    platform::engine::SceneObject* InstantiateSceneObject(const std::string&, const skills::ObjectTemplate&) override {
        return nullptr;
    }
    // Leaves the object as it is, since the same one is handed out again for the next effect.
    void RecycleVfx(platform::engine::SceneObject&) override {}
    core::ResourcesLoader* ResourcesLoader() override { return nullptr; }
    skills::ViewPortBoundary ViewPortBoundaryInWorldPosition() const override { return {}; }
    void StopCameraFromTrackingTargets() override {}
    void StartCameraToTrackPosition(Vector2) override {}
    void StartCameraToTrackEntity(int32_t) override {}
    void CinematicControl(std::unique_ptr<skills::CameraControl>) override {}
    bool IsHoldingAttack() const override { return false; }
    void StopCameraFromTrackingOnYAxis() override {}
    void StartCameraToTrackingOnYAxis() override {}
    // The ground is level at 0, as in GroundOfMap, so {3, 2, 1} becomes {3, 0, 1}.
    Vector3 ClampPositionToGround(Vector3 position) const override { return {position.x, 0.0f, position.z}; }
    skills::BattleRandom& BattleRandom() override { return random; }
    skills::DecodedHitRuleLists& HitRuleLists() override { return hitRuleLists; }

private:
    skills::BattleRandom& random;
    skills::DecodedHitRuleLists hitRuleLists;
    // Borrowed, and null until ShowEffectsOn is called.
    platform::engine::SceneObject* effectObject = nullptr;
};

}  // namespace bench
