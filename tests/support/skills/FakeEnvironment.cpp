/*
 * Answers a skill's world queries from fighters and obstacles placed by hand, and turns sound,
 * camera and effect requests into log lines a test can compare. Target searches measure to a
 * fighter's position and apply the finding filter, while collision queries test a collider against
 * boxes without it. Fighters are held by plain pointer and their positions are read at each query,
 * so moving one needs no update here, but it must outlive the queries.
 */
#include "support/skills/FakeEnvironment.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "battle/camera/CameraComponent.h"
#include "platform/camera/Camera2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/Scene.h"
#include "skills/engine/Character.h"
#include "skills/engine/FindingFilter.h"
#include "skills/engine/events/EventFrame.h"

namespace skills::testing {

namespace {

struct Box {
    Vector2 center;
    Vector2 half;
};

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Separating-axis test of a turned rectangle against an axis-aligned box.
bool RectOverlaps(const HitShape& rect, const Box& box) {
    const float angle = rect.rotation * kDegreesToRadians;
    const Vector2 u{std::cos(angle), std::sin(angle)};
    const Vector2 v{-u.y, u.x};
    const Vector2 half{rect.size.x * 0.5f, rect.size.y * 0.5f};
    const Vector2 d{box.center.x - rect.center.x, box.center.y - rect.center.y};
    const std::array<Vector2, 4> axes{Vector2{1.0f, 0.0f}, Vector2{0.0f, 1.0f}, u, v};
    // One axis on which the centres lie further apart than both extents together proves a miss.
    // The turned axes are needed: a 2x2 rectangle at 45 degrees and a 1x1 box offset by (1.5, 1.5)
    // overlap on x and y (1.5 against 1.41 + 0.5), yet along u the distance is 2.12 against 1 +
    // 0.71.
    for (const Vector2& axis : axes) {
        const float rectExtent = half.x * std::abs(u.x * axis.x + u.y * axis.y) + half.y * std::abs(v.x * axis.x + v.y * axis.y);
        const float boxExtent = box.half.x * std::abs(axis.x) + box.half.y * std::abs(axis.y);
        if (std::abs(d.x * axis.x + d.y * axis.y) > rectExtent + boxExtent) return false;
    }
    return true;
}

// Clamps the circle's centre into the box to get the nearest box point, so a centre inside gives
// distance 0. With radius 1 at (2, 0) and a 1x1 box at the origin, that point is (0.5, 0), and
// 2.25 > 1 is a miss. Half-extents must not be negative, as std::clamp needs ordered bounds.
bool CircleOverlaps(const HitShape& circle, const Box& box) {
    const float nearestX = std::clamp(circle.center.x, box.center.x - box.half.x, box.center.x + box.half.x);
    const float nearestY = std::clamp(circle.center.y, box.center.y - box.half.y, box.center.y + box.half.y);
    const float dx = circle.center.x - nearestX;
    const float dy = circle.center.y - nearestY;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

// Any shape other than Rect is tested as a circle.
bool Overlaps(const HitShape& shape, const Box& box) {
    return shape.shape == ColliderShape::Rect ? RectOverlaps(shape, box) : CircleOverlaps(shape, box);
}

}  // namespace

// The counter rises before use, so the first draw is seeded with seed + 1. Integer draws and
// RandomHit advance the same counter, so one extra draw of any kind changes the seed of all later
// ones.
float SeededBattleRandom::RandomRange(float min, float max) {
    platform::engine::Random generator(seed + ++counter);
    return generator.Range(min, max);
}

int32_t SeededBattleRandom::RandomRangeInteger(int32_t min, int32_t max) {
    platform::engine::Random generator(seed + ++counter);
    return generator.Range(min, max);
}

FakeEnvironment::FakeEnvironment(std::shared_ptr<CallLog> log, int32_t battleSeed)
    : log(std::move(log)), random(battleSeed) {}

void FakeEnvironment::AddFighter(Character& fighter, Body body) { fighters.push_back({&fighter, body}); }

// Matches by address, not by id; a fighter added twice yields its first body. The reference points
// into a vector, so a later AddFighter may invalidate it.
FakeEnvironment::Body& FakeEnvironment::BodyOf(const Character& fighter) {
    for (auto& placed : fighters) {
        if (placed.fighter == &fighter) return placed.body;
    }
    throw std::invalid_argument("fighter not placed in the fake environment");
}

// Each obstacle has its own allocation, so the returned reference stays valid while more are
// added.
TestObstacle& FakeEnvironment::AddObstacle(std::string name, Vector2 center, Vector2 size) {
    obstacles.push_back(std::make_unique<TestObstacle>(std::move(name), center, size));
    return *obstacles.back();
}

void FakeEnvironment::SetMap(float leftBound, float rightBound, float ceilY, float groundY) {
    left = leftBound;
    right = rightBound;
    ceil = ceilY;
    ground = groundY;
}

// The offset is added in world axes, without regard to the subject's facing. Distance is taken in
// three dimensions to the fighter's position, limit included.
std::vector<Character*> FakeEnvironment::FindNearbyCharacters(const Character& subject, Vector3 relativePosition,
                                                              float distance, std::span<const FindingFilter> filter) {
    const Vector3 from = subject.Position();
    const Vector3 probe{from.x + relativePosition.x, from.y + relativePosition.y, from.z + relativePosition.z};
    std::vector<Character*> found;
    for (const auto& placed : fighters) {
        if (!PassesFindingFilter(subject, *placed.fighter, filter, placed.body.alive, placed.body.beatable)) continue;
        const Vector3 at = placed.fighter->Position();
        const float dx = at.x - probe.x, dy = at.y - probe.y, dz = at.z - probe.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= distance) found.push_back(placed.fighter);
    }
    return found;
}

// Here center is a world position and size the full extent: (4, 2) reaches 2 to each side and 1 up
// and down, edges included. Depth is ignored.
std::vector<Character*> FakeEnvironment::FindCharactersWithIn(const Character& subject, Vector3 center, Vector2 size,
                                                              std::span<const FindingFilter> filter) {
    std::vector<Character*> found;
    for (const auto& placed : fighters) {
        if (!PassesFindingFilter(subject, *placed.fighter, filter, placed.body.alive, placed.body.beatable)) continue;
        const Vector3 at = placed.fighter->Position();
        if (std::abs(center.x - at.x) <= size.x / 2 && std::abs(center.y - at.y) <= size.y / 2) {
            found.push_back(placed.fighter);
        }
    }
    return found;
}

void FakeEnvironment::PlayCameraFx(Character& caster, const EventFrame& ef) {
    log->Add(fmt::format("env PlayCameraFx {0} by {1}", helpers::EnumToString(ef.CameraFx()->Type()), caster.Id()));
}

void FakeEnvironment::PlaySfx(const EventFrame& ef) {
    log->Add(fmt::format("env PlaySfx {0} {1}", ef.Sfx()->Path(), ef.Sfx()->Speed()));
}

void FakeEnvironment::FadeoutSfx(const std::string& path) { log->Add("env FadeoutSfx " + path); }

void FakeEnvironment::FadeoutSkillSfx(const std::string& path, float seconds) {
    log->Add(fmt::format("env FadeoutSkillSfx {0} {1}", path, seconds));
}

void FakeEnvironment::PlaySkillSfx(const std::string& path, bool loop) {
    log->Add(fmt::format("env PlaySkillSfx {0} {1}", path, loop));
}

platform::engine::SceneObject* FakeEnvironment::InstantiateSceneObject(const ObjectTemplate&) {
    log->Add("env Instantiate template");
    return MakeEffect();
}

platform::engine::SceneObject* FakeEnvironment::InstantiateSceneObject(const std::string& templatePath) {
    log->Add("env Instantiate " + templatePath);
    return effectsByPath ? MakeEffect() : nullptr;
}

// The number rises only when a scene is set, and template and path requests share it. The prepare
// hook runs before the caller gets the object.
platform::engine::SceneObject* FakeEnvironment::MakeEffect() {
    if (!effectScene) return nullptr;
    platform::engine::SceneObject& effect = effectScene->CreateObject(fmt::format("vfx {0}", ++effectsMade));
    if (prepareEffect) prepareEffect(effect);
    return &effect;
}

// Logs the request but yields no object, even when an effect scene is set.
platform::engine::SceneObject* FakeEnvironment::InstantiateSceneObject(const std::string& templatePath,
                                                                       const ObjectTemplate&) {
    log->Add("env Instantiate " + templatePath + " or template");
    return nullptr;
}

void FakeEnvironment::RecycleVfx(platform::engine::SceneObject& vfx) {
    log->Add(effectScene ? "env RecycleVfx " + vfx.Name() : std::string("env RecycleVfx"));
}

void FakeEnvironment::StopCameraFromTrackingTargets() {
    log->Add("env StopCameraFromTrackingTargets");
    if (battleCamera != nullptr && battleCamera->Camera2D() != nullptr) battleCamera->Camera2D()->RemoveAllCameraTargets();
}

void FakeEnvironment::StartCameraToTrackPosition(Vector2 position) {
    log->Add(fmt::format("env StartCameraToTrackPosition {0} {1}", position.x, position.y));
}

void FakeEnvironment::StartCameraToTrackEntity(int32_t entityId) {
    log->Add(fmt::format("env StartCameraToTrackEntity {0}", entityId));
}

// The control is owned by the parameter, so it is destroyed once the call ends.
void FakeEnvironment::CinematicControl(std::unique_ptr<CameraControl>) { log->Add("env CinematicControl"); }

void FakeEnvironment::StopCameraFromTrackingOnYAxis() { log->Add("env StopCameraFromTrackingOnYAxis"); }

void FakeEnvironment::StartCameraToTrackingOnYAxis() { log->Add("env StartCameraToTrackingOnYAxis"); }

Character* FakeEnvironment::FindCharacter(int32_t id) {
    for (const auto& placed : fighters) {
        if (placed.fighter->Id() == id) return placed.fighter;
    }
    return nullptr;
}

// The alive and beatable flags are not consulted, so a dead fighter is still reported. A default
// body at (3, 0) becomes a box spanning x 2.5 to 3.5 and y 0 to 1.
void FakeEnvironment::FindCharactersCollideWith(const Collider& collider, std::vector<Character*>& result) {
    result.clear();
    const HitShape shape = HitShape::Of(collider);
    for (const auto& placed : fighters) {
        const Vector3 at = placed.fighter->Position();
        const Box box{{at.x + placed.body.offset.x, at.y + placed.body.offset.y},
                      {placed.body.size.x * 0.5f, placed.body.size.y * 0.5f}};
        if (Overlaps(shape, box)) result.push_back(placed.fighter);
    }
}

void FakeEnvironment::FindObstaclesCollideWith(const Collider& collider, Collision::ObstacleList& result) {
    result.clear();
    const HitShape shape = HitShape::Of(collider);
    for (const auto& obstacle : obstacles) {
        if (Overlaps(shape, Box{obstacle->center, {obstacle->size.x * 0.5f, obstacle->size.y * 0.5f}})) {
            result.push_back(obstacle.get());
        }
    }
}

}  // namespace skills::testing
