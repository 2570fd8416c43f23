/*
 * Checks a 2D physics world's ray casts, circle casts, overlaps and closest points against tables
 * of worked answers, and against other ways of asking the same question. Table rows go into a
 * fresh world, so no row depends on another. Later tests change one world step by step and ask
 * again after each change, because the world keeps lists, placed shapes and found components
 * between queries, and a stale one would show there. Shapes are met in x and y alone, while z is
 * carried through to the answer.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace GAME_FILE_LOCAL {

using platform::engine::Quaternion;
using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::physics::ColliderId;
using platform::physics::ColliderShape;
using platform::physics::LayerMask;
using platform::physics::PhysicsWorld2D;
using platform::physics::DistanceTo;
using platform::physics::OverlapsBox;
using platform::physics::PlacedShape;
using platform::physics::RaycastHit;

// Two different layers: queries here mostly ask for kSolid, and a collider on kOther must then
// stay unseen.
constexpr int kSolid = 3;
constexpr int kOther = 4;
const LayerMask kSolidMask = LayerMask::Of(kSolid);

// Box takes full sizes, so this one spans -1 to 1 on x and y.
const ColliderShape kBox = ColliderShape::Box({0, 0, 0}, {2, 2, 1});
const ColliderShape kCircle = ColliderShape::Circle({0, 0, 0}, 1.0f);
// Core from y -1 to 1, ends at y -1.5 and 1.5.
const ColliderShape kCapsule = ColliderShape::Capsule({0, 0, 0}, 0.5f, 3.0f);

// How AddFor places a case's collider. Disabled and OtherLayer must hide it from a masked query;
// Trigger must not, since these queries report triggers too.
enum class Setup { Plain, Disabled, Trigger, OtherLayer };

// One cast at one collider with its expected answer. The distance, normal and point count only
// when `hits` is true, so rows for a miss leave them zero or empty.
struct CastCase {
    std::string name;
    ColliderShape shape;
    Vector3 origin;
    Vector3 direction;
    float radius;  // 0 for a ray
    float maxDistance;
    Setup setup;
    bool hits;
    // Travel of the ray's origin or of the circle's centre, measured in the x-y plane.
    float distance;
    Vector3 normal;
    // The place touched on the collider, not the circle's centre. Its z is that of the origin.
    Vector3 point;
};

// Centre x of a circle of radius 0.5, moving right at y 1.25, when it touches the box corner at
// (-1, 1). The centre is 0.25 above the corner, so it is sqrt(0.25 - 0.0625) = 0.433 left of it,
// at x -1.433. From x -5 that is a travel of 3.567, and the normal is (-0.433, 0.25) / 0.5 =
// (-0.866, 0.5).
const float kCornerX = -1.0f - std::sqrt(0.25f - 0.0625f);

// Must stay below the shapes and kCornerX, as globals in one source file are initialised in order
// and the rows copy them. The rows fix the edge rules: a graze is a hit, a start inside or
// touching the shape finds nothing, and an entry beyond maxDistance is a miss (4 away with a limit
// of 3.9). In RayIgnoresDepth the direction (1, 0, 3) still gives distance 4, because the z part
// is dropped before measuring. CastHitsBoxSide stops at 3.5, with the centre at x -1.5 and the
// touched point at x -1.
const std::vector<CastCase> kCastCases = {
    {"RayHitsBoxSide", kBox, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Plain, true, 4, {-1, 0, 0}, {-1, 0, 0}},
    {"RayMissesBox", kBox, {-5, 1.01f, 0}, {1, 0, 0}, 0, 100, Setup::Plain, false, 0, {}, {}},
    {"RayGrazesBoxEdge", kBox, {-5, 1, 0}, {1, 0, 0}, 0, 100, Setup::Plain, true, 4, {-1, 0, 0}, {-1, 1, 0}},
    {"RayFromInsideBox", kBox, {0.5f, 0, 0}, {1, 0, 0}, 0, 100, Setup::Plain, false, 0, {}, {}},
    {"RayShortOfBox", kBox, {-5, 0, 0}, {1, 0, 0}, 0, 3.9f, Setup::Plain, false, 0, {}, {}},
    {"RayIgnoresDepth", kBox, {-5, 0, 7}, {1, 0, 3}, 0, 100, Setup::Plain, true, 4, {-1, 0, 0}, {-1, 0, 7}},
    {"RayDisabledBox", kBox, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Disabled, false, 0, {}, {}},
    {"RayTriggerBox", kBox, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Trigger, true, 4, {-1, 0, 0}, {-1, 0, 0}},
    {"RayBoxOnOtherLayer", kBox, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::OtherLayer, false, 0, {}, {}},
    {"RayHitsCircle", kCircle, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Plain, true, 4, {-1, 0, 0}, {-1, 0, 0}},
    {"RayMissesCircle", kCircle, {-5, 1.01f, 0}, {1, 0, 0}, 0, 100, Setup::Plain, false, 0, {}, {}},
    {"RayGrazesCircle", kCircle, {-5, 1, 0}, {1, 0, 0}, 0, 100, Setup::Plain, true, 5, {0, 1, 0}, {0, 1, 0}},
    {"RayFromInsideCircle", kCircle, {0.5f, 0, 0}, {-1, 0, 0}, 0, 100, Setup::Plain, false, 0, {}, {}},
    {"RayDisabledCircle", kCircle, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Disabled, false, 0, {}, {}},
    {"RayTriggerCircle", kCircle, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Trigger, true, 4, {-1, 0, 0}, {-1, 0, 0}},
    {"RayCircleOnOtherLayer", kCircle, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::OtherLayer, false, 0, {}, {}},
    {"RayHitsCapsuleSide", kCapsule, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Plain, true, 4.5f, {-1, 0, 0}, {-0.5f, 0, 0}},
    {"RayHitsCapsuleEnd", kCapsule, {0, -5, 0}, {0, 1, 0}, 0, 100, Setup::Plain, true, 3.5f, {0, -1, 0}, {0, -1.5f, 0}},
    {"RayMissesCapsule", kCapsule, {-5, 1.6f, 0}, {1, 0, 0}, 0, 100, Setup::Plain, false, 0, {}, {}},
    {"RayGrazesCapsuleEnd", kCapsule, {-5, 1.5f, 0}, {1, 0, 0}, 0, 100, Setup::Plain, true, 5, {0, 1, 0}, {0, 1.5f, 0}},
    {"RayFromInsideCapsule", kCapsule, {0, 1.2f, 0}, {0, 1, 0}, 0, 100, Setup::Plain, false, 0, {}, {}},
    {"RayDisabledCapsule", kCapsule, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Disabled, false, 0, {}, {}},
    {"RayTriggerCapsule", kCapsule, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::Trigger, true, 4.5f, {-1, 0, 0}, {-0.5f, 0, 0}},
    {"RayCapsuleOnOtherLayer", kCapsule, {-5, 0, 0}, {1, 0, 0}, 0, 100, Setup::OtherLayer, false, 0, {}, {}},
    {"CastHitsBoxSide", kBox, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 3.5f, {-1, 0, 0}, {-1, 0, 0}},
    {"CastMissesBox", kBox, {-5, 1.51f, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, false, 0, {}, {}},
    {"CastOnBoxCorner", kBox, {-5, 1.25f, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 5 + kCornerX,
     {-std::sqrt(0.75f), 0.5f, 0}, {-1, 1, 0}},
    {"CastGrazesBoxCorner", kBox, {-5, 1.5f, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 4, {0, 1, 0}, {-1, 1, 0}},
    {"CastFromTouchingBox", kBox, {-1.2f, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, false, 0, {}, {}},
    {"CastDownOntoBox", kBox, {0, 3, 0}, {0, -1, 0}, 0.5f, 100, Setup::Plain, true, 1.5f, {0, 1, 0}, {0, 1, 0}},
    {"CastDisabledBox", kBox, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Disabled, false, 0, {}, {}},
    {"CastTriggerBox", kBox, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Trigger, true, 3.5f, {-1, 0, 0}, {-1, 0, 0}},
    {"CastBoxOnOtherLayer", kBox, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::OtherLayer, false, 0, {}, {}},
    {"CastHitsCircle", kCircle, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 3.5f, {-1, 0, 0}, {-1, 0, 0}},
    {"CastMissesCircle", kCircle, {-5, 1.51f, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, false, 0, {}, {}},
    {"CastGrazesCircle", kCircle, {-5, 1.5f, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 5, {0, 1, 0}, {0, 1, 0}},
    {"CastFromTouchingCircle", kCircle, {1.4f, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, false, 0, {}, {}},
    {"CastDisabledCircle", kCircle, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Disabled, false, 0, {}, {}},
    {"CastTriggerCircle", kCircle, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Trigger, true, 3.5f, {-1, 0, 0}, {-1, 0, 0}},
    {"CastCircleOnOtherLayer", kCircle, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::OtherLayer, false, 0, {}, {}},
    {"CastHitsCapsuleSide", kCapsule, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 4, {-1, 0, 0}, {-0.5f, 0, 0}},
    {"CastOnCapsuleEnd", kCapsule, {0, 5, 0}, {0, -1, 0}, 0.5f, 100, Setup::Plain, true, 3, {0, 1, 0}, {0, 1.5f, 0}},
    {"CastMissesCapsule", kCapsule, {-5, 2.01f, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, false, 0, {}, {}},
    {"CastGrazesCapsule", kCapsule, {-5, 2, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 5, {0, 1, 0}, {0, 1.5f, 0}},
    {"CastFromTouchingCapsule", kCapsule, {0.9f, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, false, 0, {}, {}},
    {"CastDisabledCapsule", kCapsule, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Disabled, false, 0, {}, {}},
    {"CastTriggerCapsule", kCapsule, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Trigger, true, 4, {-1, 0, 0}, {-0.5f, 0, 0}},
    {"CastCapsuleOnOtherLayer", kCapsule, {-5, 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::OtherLayer, false, 0, {}, {}},
};

// Adds the case's collider and returns its id. Disabling needs that id, so it is a second step
// after Add.
ColliderId AddFor(PhysicsWorld2D& world, const ColliderShape& shape, Setup setup) {
    const ColliderId id = world.Add(shape, setup == Setup::OtherLayer ? kOther : kSolid, setup == Setup::Trigger);
    if (setup == Setup::Disabled) world.SetEnabled(id, false);
    return id;
}

// Fixture for the cast table. Three parameterised tests use it, so a new row is run by each of
// them.
class Casts : public testing::TestWithParam<CastCase> {};

TEST_P(Casts, FindTheNearestEntryOrNothing) {
    const CastCase& c = GetParam();
    PhysicsWorld2D world;
    const ColliderId id = AddFor(world, c.shape, c.setup);
    RaycastHit hit;
    // Radius 0 selects Raycast, which lets one table cover both calls.
    const bool hits = c.radius > 0 ? world.SphereCast(c.origin, c.radius, c.direction, c.maxDistance, kSolidMask, hit)
                                   : world.Raycast(c.origin, c.direction, c.maxDistance, kSolidMask, hit);
    // Must be an ASSERT: if the answer differs from the table, either the hit or the row's
    // expected values mean nothing.
    ASSERT_EQ(hits, c.hits);
    if (!hits) return;
    EXPECT_EQ(hit.collider, id);
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f);
    // z is compared exactly, as the normal has no z and the point takes the origin's unchanged. x
    // and y come from roots and divisions and get a tolerance.
    EXPECT_EQ(hit.normal.z, 0.0f);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-5f);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-5f);
    EXPECT_EQ(hit.point.z, c.point.z);
}

// Against one collider: what a cast over a world holding that collider alone
// on the mask finds, whatever the collider's layer, past a nearer collider
// made first.
TEST_P(Casts, AgainstOneColliderFindWhatTheCollidersAloneWouldGive) {
    const CastCase& c = GetParam();
    PhysicsWorld2D world;
    // The length includes z, so for the direction (1, 0, 3) the x part of `unit` is about 0.316
    // and the extra circle sits closer to the origin.
    const Vector3 unit = c.direction * (1.0f / c.direction.Magnitude());
    // A decoy in the path. From (-5, 0) going right it is centred at x -3.5 and would stop a ray
    // after 1.3, well before the box at 4. A cast that looked at the whole world would report it.
    world.Add(ColliderShape::Circle({c.origin.x + unit.x * 1.5f, c.origin.y + unit.y * 1.5f, 0}, 0.2f), kSolid, false);
    const ColliderId id = AddFor(world, c.shape, c.setup);
    PhysicsWorld2D alone;
    // SphereCastAgainst takes no mask, so it sees a collider on another layer. The comparison
    // world is asked with kSolidMask, so there the shape has to be on kSolid. Disabled is kept,
    // since both calls must then miss.
    const ColliderId aloneId = AddFor(alone, c.shape, c.setup == Setup::OtherLayer ? Setup::Plain : c.setup);
    RaycastHit hit;
    RaycastHit expected;
    const bool hits = world.SphereCastAgainst(id, c.origin, c.radius, c.direction, c.maxDistance, hit);
    // Radius 0 rows go through SphereCast here as well, unlike in the test above.
    ASSERT_EQ(hits, alone.SphereCast(c.origin, c.radius, c.direction, c.maxDistance, kSolidMask, expected));
    if (!hits) return;
    EXPECT_EQ(hit.collider, id);
    EXPECT_EQ(expected.collider, aloneId);
    // Exact comparison: both calls must give the same floats, not merely close ones.
    EXPECT_EQ(hit.distance, expected.distance);
    EXPECT_EQ(hit.normal, expected.normal);
    EXPECT_EQ(hit.point, expected.point);
}

// Whether a cast reaches the collider, asked without a hit, answers what the
// cast with its hit answers: at the case's distance, at no or a NaN distance,
// and at each float step about the entry, where the nearest entry decides.
void ExpectReachesAsTheCastAnswers(const CastCase& c) {
    PhysicsWorld2D world;
    const ColliderId id = AddFor(world, c.shape, c.setup);
    // Asks both ways with one limit and returns the cast's distance, which is the entry distance
    // when the cast hit.
    const auto same = [&](float maxDistance) {
        RaycastHit hit;
        const bool hits = world.SphereCastAgainst(id, c.origin, c.radius, c.direction, maxDistance, hit);
        EXPECT_EQ(world.SphereCastReaches(id, c.origin, c.radius, c.direction, maxDistance), hits)
            << c.name << " within " << maxDistance;
        return hit.distance;
    };
    const float entry = same(c.maxDistance);
    // No entry can lie within a negative limit, and comparisons with NaN are false, so a shortcut
    // that tests the limit the other way round would differ here.
    same(-1.0f);
    same(std::nanf(""));
    float below = entry;
    float above = entry;
    // Sixteen neighbouring floats on each side of the entry. Around 4 the steps are about 2.4e-7
    // below and 4.8e-7 above, far finer than the 1e-5 tolerance of the table test, so a different
    // rounding in either query shows up.
    for (int step = 0; step < 16; ++step) {
        below = std::nextafter(below, -1.0f);
        above = std::nextafter(above, 1e9f);
        same(below);
        same(above);
    }
}

// Runs the comparison on the whole table, rays included, as casts of radius 0.
TEST_P(Casts, ReachingOneColliderAnswersWhatTheCastAgainstItAnswers) { ExpectReachesAsTheCastAnswers(GetParam()); }

// Rays that meet a shape's parts more than once, the nearest entry found
// after a further one: past a box's side into its rounded corner, and
// through a capsule's end circle before its straight side; and a ray from a
// place that is not a number, whose first entry is not one either.
TEST(PhysicsWorld2D, ReachingAShapeMetMoreThanOnceAnswersWhatTheCastAnswers) {
    // The zero distances with `hits` set to true are placeholders that the helper does not read.
    // What matters is the path: at y 0.8 the circle meets the box side at x -1.5 and also crosses
    // the circle around the corner at (-1, 1), and the earlier entry has to win.
    const CastCase cases[] = {
        {"BoxSideThenCorner", kBox, {-5, 0.8f, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 0, {}, {}},
        {"CapsuleEndThenSide", kCapsule, {-5, 0.9f, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 0, {}, {}},
        {"CapsuleEndThenSideDown", kCapsule, {-5, -0.95f, 0}, {1, 0.01f, 0}, 0.3f, 100, Setup::Plain, true, 0, {}, {}},
        {"TurnedBox", ColliderShape::Box({0, 0, 0}, {2, 1, 1}, 30), {-5, 0.7f, 0}, {1, 0, 0}, 0.25f, 100,
         Setup::Plain, true, 0, {}, {}},
        {"FromNoNumber", kBox, {std::nanf(""), 0, 0}, {1, 0, 0}, 0.5f, 100, Setup::Plain, true, 0, {}, {}},
    };
    for (const CastCase& c : cases) ExpectReachesAsTheCastAnswers(c);
}

// The box lies in the path, 3.5 away, so a query that fell back to other colliders for an unknown
// id would report it. Both calls answer false instead of throwing.
TEST(PhysicsWorld2D, ACastAgainstAnUnknownColliderFindsNothing) {
    PhysicsWorld2D world;
    world.Add(kBox, kSolid, false);
    RaycastHit hit;
    EXPECT_FALSE(world.SphereCastAgainst(7, {-5, 0, 0}, 0.5f, {1, 0, 0}, 100, hit));
    EXPECT_FALSE(world.SphereCastReaches(7, {-5, 0, 0}, 0.5f, {1, 0, 0}, 100));
}

// The name becomes part of the test's name, so GoogleTest needs it unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, Casts, testing::ValuesIn(kCastCases),
                         [](const auto& info) { return info.param.name; });

// One overlap query at one collider. The halfExtents field also selects the query: all zero means
// a circle of `radius`, anything else a box turned by boxDegrees.
struct OverlapCase {
    std::string name;
    ColliderShape shape;
    Vector3 center;
    float radius;             // of the circle, when halfExtents is zero
    Vector3 halfExtents;      // of the box
    float boxDegrees;
    Setup setup;
    bool found;
};

// Spans x -1 to 1 and y -0.5 to 0.5. Being unequal, its sides show up swapped axes.
const ColliderShape kWideBox = ColliderShape::Box({0, 0, 0}, {2, 1, 1});

// Touching counts as overlapping: a circle of 0.5 at x 1.5 meets the side at 1. At (1.4, 1.4) it
// is 0.566 from the corner and stays apart, though the bounds overlap. TurnedBoxOverlapsBox
// reaches left to 2.05 - 1.5 * 0.707 = 0.989, just inside the edge at 1; unturned it would stop at
// 1.05. TurnedBoxApartFromBox has overlapping bounds too, and is separated only along the thin
// box's own short axis: 1.768 - 0.05 is more than 1.061.
const std::vector<OverlapCase> kOverlapCases = {
    {"CircleOverlapsBox", kBox, {1.4f, 0, 0}, 0.5f, {}, 0, Setup::Plain, true},
    {"CircleTouchesBox", kBox, {1.5f, 0, 0}, 0.5f, {}, 0, Setup::Plain, true},
    {"CircleApartFromBox", kBox, {1.51f, 0, 0}, 0.5f, {}, 0, Setup::Plain, false},
    {"CircleNearBoxCornerIsApart", kBox, {1.4f, 1.4f, 0}, 0.5f, {}, 0, Setup::Plain, false},
    {"CircleInsideBox", kBox, {0.2f, 0.1f, 0}, 0.1f, {}, 0, Setup::Plain, true},
    {"CircleOverTurnedBox", ColliderShape::Box({0, 0, 0}, {2, 2, 1}, 45), {1.8f, 0, 0}, 0.5f, {}, 0, Setup::Plain, true},
    {"CircleDisabledBox", kBox, {0, 0, 0}, 0.5f, {}, 0, Setup::Disabled, false},
    {"CircleTriggerBox", kBox, {0, 0, 0}, 0.5f, {}, 0, Setup::Trigger, true},
    {"CircleBoxOnOtherLayer", kBox, {0, 0, 0}, 0.5f, {}, 0, Setup::OtherLayer, false},
    {"CircleOverlapsCircle", kCircle, {1.4f, 0, 0}, 0.5f, {}, 0, Setup::Plain, true},
    {"CircleApartFromCircle", kCircle, {1.51f, 0, 0}, 0.5f, {}, 0, Setup::Plain, false},
    {"CircleOverlapsCapsuleEnd", kCapsule, {0, 1.9f, 0}, 0.5f, {}, 0, Setup::Plain, true},
    {"CircleApartFromCapsule", kCapsule, {1.01f, 0, 0}, 0.5f, {}, 0, Setup::Plain, false},
    // The box of a 2 x 1 rectangle spans x +- 1 and y +- 0.5 around its centre.
    {"BoxReachesPastRightEdge", ColliderShape::Circle({1.05f, 0, 0}, 0.1f), {0, 0, 0}, 0, {1, 0.5f, 1}, 0, Setup::Plain, true},
    {"BoxStopsAtRightEdge", ColliderShape::Circle({1.15f, 0, 0}, 0.1f), {0, 0, 0}, 0, {1, 0.5f, 1}, 0, Setup::Plain, false},
    {"BoxReachesPastTopEdge", ColliderShape::Circle({0, 0.55f, 0}, 0.1f), {0, 0, 0}, 0, {1, 0.5f, 1}, 0, Setup::Plain, true},
    {"BoxStopsAtTopEdge", ColliderShape::Circle({0, 0.65f, 0}, 0.1f), {0, 0, 0}, 0, {1, 0.5f, 1}, 0, Setup::Plain, false},
    {"TurnedBoxReachesCircle", ColliderShape::Circle({0, 1.05f, 0}, 0.1f), {0, 0, 0}, 0, {1, 0.5f, 1}, 90, Setup::Plain, true},
    {"BoxOverlapsBox", kWideBox, {1.9f, 0.9f, 0}, 0, {1, 0.5f, 1}, 0, Setup::Plain, true},
    {"BoxApartFromBox", kWideBox, {2.1f, 0, 0}, 0, {1, 0.5f, 1}, 0, Setup::Plain, false},
    {"TurnedBoxOverlapsBox", kWideBox, {2.05f, 0, 0}, 0, {1, 0.5f, 1}, 45, Setup::Plain, true},
    {"TurnedBoxApartFromBox", kWideBox, {1.5f, 1.0f, 0}, 0, {1, 0.05f, 1}, -45, Setup::Plain, false},
    {"BoxOverlapsCapsule", kCapsule, {1.4f, 1.4f, 0}, 0, {1, 0.5f, 1}, 0, Setup::Plain, true},
    {"BoxApartFromCapsuleEnd", kCapsule, {0, 2.05f, 0}, 0, {1, 0.5f, 1}, 0, Setup::Plain, false},
    {"BoxAroundCapsule", kCapsule, {0, 0, 0}, 0, {5, 5, 1}, 0, Setup::Plain, true},
    {"BoxDisabledCapsule", kCapsule, {0, 0, 0}, 0, {1, 0.5f, 1}, 0, Setup::Disabled, false},
    {"BoxTriggerCapsule", kCapsule, {0, 0, 0}, 0, {1, 0.5f, 1}, 0, Setup::Trigger, true},
    {"BoxCapsuleOnOtherLayer", kCapsule, {0, 0, 0}, 0, {1, 0.5f, 1}, 0, Setup::OtherLayer, false},
};

class Overlaps : public testing::TestWithParam<OverlapCase> {};

TEST_P(Overlaps, FindTheTouchedColliders) {
    const OverlapCase& c = GetParam();
    PhysicsWorld2D world;
    const ColliderId id = AddFor(world, c.shape, c.setup);
    std::array<ColliderId, 4> found{};
    // The case's zero half extents choose the circle query. A box row must therefore have a
    // nonzero half extent.
    const int count = c.halfExtents == Vector3{}
                          ? world.OverlapSphere(c.center, c.radius, kSolidMask, found)
                          : world.OverlapBox(c.center, c.halfExtents, Quaternion::AngleAxis(c.boxDegrees, {0, 0, 1}),
                                             kSolidMask, found);
    // Exactly one, not at least one: the world holds a single collider and must not report it
    // twice.
    ASSERT_EQ(count, c.found ? 1 : 0);
    if (c.found) {
        EXPECT_EQ(found[0], id);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Overlaps, testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return info.param.name; });

// A circle asked among the colliders listed on the mask finds what the
// circle asked over the whole world finds, with a collider on another layer
// made before the one of the case, and after colliders are disabled or
// removed once the list was made.
TEST(PhysicsWorld2D, OverlapsAmongTheListedCollidersFindWhatTheWorldFinds) {
    for (const OverlapCase& c : kOverlapCases) {
        // The rows with a box have no counterpart in OverlapSphereAmong.
        if (c.halfExtents != Vector3{}) continue;
        SCOPED_TRACE(c.name);
        PhysicsWorld2D world;
        // Made first and off the mask, so a listed collider's place in the list differs from its
        // place in the world.
        world.Add(kBox, kOther, false);
        const ColliderId solid = world.Add(kBox, kSolid, false);
        AddFor(world, c.shape, c.setup);
        // Copied out because the world keeps the list behind the span and later changes may
        // rebuild it. The copy also goes stale on purpose: it still names `solid` after that is
        // disabled and removed.
        const std::vector<ColliderId> listed(world.CollidersOn(kSolidMask).begin(), world.CollidersOn(kSolidMask).end());
        const std::span<const ColliderId> candidates(listed);
        // Comparing whole arrays also checks order and that the unused places stay untouched. The
        // ASSERT leaves just this lambda, so the steps after it still run.
        const auto same = [&] {
            std::array<ColliderId, 4> among{};
            std::array<ColliderId, 4> whole{};
            const int amongCount = world.OverlapSphereAmong(candidates, c.center, c.radius, among);
            ASSERT_EQ(amongCount, world.OverlapSphere(c.center, c.radius, kSolidMask, whole));
            EXPECT_EQ(among, whole);
        };
        same();
        // Ids in the old list that no longer count must be passed over without an error.
        world.SetEnabled(solid, false);
        same();
        world.Remove(solid);
        same();
    }
}

// A collider on no object and the shape the world places for it: the exact
// tests on that shape are what the overlap queries must answer.
struct PlacedCollider {
    std::string name;
    ColliderShape shape;
    PlacedShape placed;
};

// ColliderShape takes full sizes and PlacedShape half sizes: 3 by 2 becomes 1.5 by 1. Both forms
// must describe the same box, or the two sides of the comparison would disagree for no fault of
// the world.
PlacedCollider BoxAt(Vector2 center, Vector2 size, float degrees) {
    return {fmt::format("Box{0}", degrees), ColliderShape::Box({center.x, center.y, 0}, {size.x, size.y, 1}, degrees),
            PlacedShape::Box(center, {size.x * 0.5f, size.y * 0.5f}, degrees)};
}

// Sets the kind, centre and radius; the segment ends a and b are left at their defaults, as a
// circle has no core.
PlacedCollider CircleAt(Vector2 center, float radius) {
    PlacedShape placed;
    placed.kind = ColliderShape::Kind::Circle;
    placed.center = center;
    placed.radius = radius;
    return {"Circle", ColliderShape::Circle({center.x, center.y, 0}, radius), placed};
}

// Upright, its core height - 2 radius long.
PlacedCollider CapsuleAt(Vector2 center, float radius, float height) {
    PlacedShape placed;
    placed.kind = ColliderShape::Kind::Capsule;
    placed.center = center;
    placed.radius = radius;
    // Half the core's length, from the centre to either end. Radius 0.5 and height 3 give 1, so
    // the core runs from 1 below to 1 above.
    const float core = height * 0.5f - radius;
    placed.a = {center.x, center.y - core};
    placed.b = {center.x, center.y + core};
    return {"Capsule", ColliderShape::Capsule({center.x, center.y, 0}, radius, height), placed};
}

// Queries that come towards a collider along x or along y, near and far
// from the origin, find it exactly when the exact test on its placed shape
// does, also in the float steps around the point where they first touch it:
// passing over far colliders without the exact test changes no answer.
TEST(PhysicsWorld2D, OverlapsOnTheEdgeOfAColliderAnswerWhatTheExactTestsAnswer) {
    constexpr float kRadius = 0.75f;
    const Vector2 kHalf{0.6f, 0.4f};
    // The query box in the form the exact test takes, unturned and at the origin. It is moved by
    // setting its centre, which is enough since its size and angle do not change.
    const PlacedShape unitBox = PlacedShape::Box({}, kHalf, 0.0f);
    // Far from the origin floats lie further apart: about 0.0005 at 4321 and 0.0078 at 98765.
    // Bounds that pass over colliders must allow for that rounding, or they would drop one that
    // the exact test still finds.
    for (const float offset : {0.0f, -4321.125f, 98765.5f}) {
        for (const bool alongY : {false, true}) {
            // The offset is on the axis of approach, and the other coordinate stays at 7.5.
            const Vector2 at = alongY ? Vector2{7.5f, offset} : Vector2{offset, 7.5f};
            // The point `along` on the axis of approach, `across` off the
            // collider's centre on the other axis.
            const auto pointAt = [&](float along, float across) {
                return alongY ? Vector2{at.x + across, along} : Vector2{along, at.y + across};
            };
            const float start = alongY ? at.y : at.x;
            const std::vector<PlacedCollider> colliders = {
                BoxAt(at, {3, 2}, 0),  BoxAt(at, {3, 2}, 30),    BoxAt(at, {3, 2}, 90),
                BoxAt(at, {3, 2}, -135), CircleAt(at, 1.25f), CapsuleAt(at, 0.5f, 3.0f),
            };
            for (const PlacedCollider& c : colliders) {
                PhysicsWorld2D world;
                const ColliderId id = world.Add(c.shape, kSolid, false);
                for (const bool box : {false, true}) {
                    // The reference answer, from the placed shape alone without a world.
                    const auto exact = [&](Vector2 point) {
                        if (!box) return DistanceTo(c.placed, point) <= kRadius;
                        PlacedShape query = unitBox;
                        query.center = point;
                        return OverlapsBox(c.placed, query);
                    };
                    // The buffer has room for two, so a collider reported twice gives a count of 2
                    // and fails here.
                    const auto found = [&](Vector2 point) {
                        std::array<ColliderId, 2> out{};
                        const Vector3 center{point.x, point.y, 0};
                        const int count = box ? world.OverlapBox(center, {kHalf.x, kHalf.y, 1}, Quaternion::Identity(),
                                                                 kSolidMask, out)
                                              : world.OverlapSphere(center, kRadius, kSolidMask, out);
                        return count == 1 && out[0] == id;
                    };
                    for (const float side : {1.0f, -1.0f}) {
                        // Off-centre approaches meet rounded and turned parts at other angles.
                        // Along y the shift is 1.0 rather than 1.2, because the query box is 0.6
                        // wide to each side: at 1.2 it would reach only to 0.6 and pass the
                        // capsule, whose side is at 0.5.
                        for (const float rise : {0.0f, alongY ? 1.0f : 1.2f}) {
                            SCOPED_TRACE(fmt::format("{0} at {1} along {2}, {3}, side {4}, off by {5}", c.name, offset,
                                                     alongY ? "y" : "x", box ? "box" : "circle", side, rise));
                            // The first touching place between far away
                            // (apart) and the collider's centre (touching), to
                            // the float.
                            float apart = start + side * 50.0f;
                            float touching = start;
                            // The halving below needs one end apart and the other touching. These
                            // two checks establish that, and the loop keeps it by replacing the
                            // end that gave the same answer as the middle.
                            ASSERT_FALSE(exact(pointAt(apart, rise)));
                            ASSERT_TRUE(exact(pointAt(touching, rise)));
                            for (;;) {
                                const float middle = apart + (touching - apart) * 0.5f;
                                // When the middle rounds to one of the ends there is no float
                                // between them, so `touching` is the outermost place that touches
                                // and `apart` its neighbour. This also ends the loop.
                                if (middle == apart || middle == touching) break;
                                (exact(pointAt(middle, rise)) ? touching : apart) = middle;
                            }
                            float along = touching;
                            for (int step = 0; step < 16; ++step) along = std::nextafter(along, apart);
                            for (int step = 0; step < 33;
                                 ++step, along = std::nextafter(along, touching - side * 50.0f)) {
                                const Vector2 point = pointAt(along, rise);
                                // ASSERT stops at the first mismatch, so one wrong edge does not
                                // flood the log with its neighbours.
                                ASSERT_EQ(found(point), exact(point)) << fmt::format("at {0}", along);
                            }
                            EXPECT_FALSE(found(pointAt(apart, rise)));
                            // Checks the far start as well, where the collider can be passed over
                            // by its bounds.
                            EXPECT_FALSE(found(pointAt(start + side * 50.0f, rise)));
                        }
                    }
                }
            }
        }
    }
}

// A scene with an object and its child, for colliders on objects.
struct BodyAndArm {
    // The members build on each other in this order: the scene takes the registry, and the arm
    // takes the body as its parent.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& body = scene.CreateObject("body");
    platform::engine::SceneObject& arm = scene.CreateObject("arm", &body);
};

TEST(PhysicsWorld2D, ListsOfCollidersOnAMaskAreInCreationOrderAndAmongFillsOnlyTheBuffer) {
    PhysicsWorld2D world;
    const ColliderId a = world.Add(kBox, kSolid, false);
    world.Add(kBox, kOther, false);
    const ColliderId b = world.Add(kCircle, kSolid, true);
    // Disabled straight after being made, so it has to be absent from the list even though its
    // layer matches.
    world.SetEnabled(world.Add(kCircle, kSolid, false), false);
    const ColliderId c = world.Add(kCapsule, kSolid, false);
    const std::span<const ColliderId> all = world.CollidersOn(kSolidMask);
    EXPECT_EQ(std::vector<ColliderId>(all.begin(), all.end()), (std::vector<ColliderId>{a, b, c}));
    // The circle touches all three listed colliders, but the buffer holds one. The count is what
    // was written, not what was touched, and the earliest collider gets the place.
    std::array<ColliderId, 1> one{};
    ASSERT_EQ(world.OverlapSphereAmong(all, {0, 0, 0}, 1, one), 1);
    EXPECT_EQ(one[0], a);
}

// The list of a mask is kept between asks: each change that decides which
// colliders are on the mask must be seen by the next ask, whoever makes it,
// and asking another mask in between keeps both right.
TEST(PhysicsWorld2D, ListsOfCollidersOnAMaskFollowEveryChangeThatDecidesThem) {
    BodyAndArm tree;
    platform::engine::SceneObject& body = tree.body;
    platform::engine::SceneObject& arm = tree.arm;
    // Both objects start on kOther, so at first the fixed collider is alone on the solid mask.
    body.SetLayer(kOther);
    arm.SetLayer(kOther);
    PhysicsWorld2D world;
    const ColliderId fixed = world.Add(kBox, kSolid, false);
    // The first collider has a layer of its own. The next two are given an object instead and take
    // their layer from it.
    const ColliderId onBody = world.Add(kCircle, body, false);
    const ColliderId onArm = world.Add(kCircle, arm, false);
    // Returns a copy, so that a result stays usable after the world is asked for another mask.
    const auto listed = [&](LayerMask mask) {
        const std::span<const ColliderId> ids = world.CollidersOn(mask);
        return std::vector<ColliderId>(ids.begin(), ids.end());
    };
    // Filled in by the "added" step. Until then Contains is false for it and the loop below skips
    // it.
    ColliderId added = platform::physics::kNoCollider;
    // The expected list is a function because it may name `added`, whose id is not known while the
    // table is being built.
    struct Step {
        const char* label;
        std::function<void()> change;
        std::function<std::vector<ColliderId>()> solid;
    };
    // The steps build on each other and cannot be reordered alone. For example, after the body's
    // layer is passed down all three are solid; moving onBody and then `fixed` to kOther leaves
    // onArm, and disabling that leaves none.
    const Step steps[] = {
        {"at first", [] {}, [&] { return std::vector{fixed}; }},
        {"an object's layer set", [&] { arm.SetLayer(kSolid); }, [&] { return std::vector{fixed, onArm}; }},
        {"a parent's layer set with its children",
         [&] { body.SetLayer(kSolid, true); }, [&] { return std::vector{fixed, onBody, onArm}; }},
        {"the same layer set again", [&] { body.SetLayer(kSolid); }, [&] { return std::vector{fixed, onBody, onArm}; }},
        {"a layer set through the world", [&] { world.SetLayer(onBody, kOther); },
         [&] { return std::vector{fixed, onArm}; }},
        {"a fixed collider's layer set", [&] { world.SetLayer(fixed, kOther); }, [&] { return std::vector{onArm}; }},
        {"disabled", [&] { world.SetEnabled(onArm, false); }, [&] { return std::vector<ColliderId>{}; }},
        {"enabled", [&] { world.SetEnabled(onArm, true); }, [&] { return std::vector{onArm}; }},
        {"added", [&] { added = world.Add(kCapsule, kSolid, false); }, [&] { return std::vector{onArm, added}; }},
        {"removed", [&] { world.Remove(onArm); }, [&] { return std::vector{added}; }},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(listed(kSolidMask), step.solid()) << step.label;
        // Worked out from the single-collider queries, going through the ids in creation order,
        // which is the order the list must have.
        std::vector<ColliderId> others;
        for (const ColliderId id : {fixed, onBody, onArm, added}) {
            if (world.Contains(id) && world.IsEnabled(id) && world.Layer(id) == kOther) others.push_back(id);
        }
        EXPECT_EQ(listed(LayerMask::Of(kOther)), others) << step.label;
        // The kOther query in between must not leave its list behind as the answer for the solid
        // mask.
        EXPECT_EQ(listed(kSolidMask), step.solid()) << step.label << ", asked again";
    }
}

// A point and the place on the collider's outline that is nearest to it. The expected z is the
// point's own.
struct ClosestCase {
    std::string name;
    ColliderShape shape;
    Vector3 point;
    Vector3 expected;
};

// A point inside is moved out to the outline, not returned as it is: (0.7, 0.2) is 0.3 from the
// right side and 0.8 from the top, so it goes to x 1. At the centre of a circle no direction is
// nearer than another, and the answer is fixed as straight up.
const std::vector<ClosestCase> kClosestCases = {
    {"OutsideBoxSide", kBox, {3, 0.5f, 2}, {1, 0.5f, 2}},
    {"OutsideBoxCorner", kBox, {3, 4, 0}, {1, 1, 0}},
    {"InsideBoxNearestSide", kBox, {0.7f, 0.2f, 0}, {1, 0.2f, 0}},
    {"InsideBoxNearBottom", kBox, {0.2f, -0.9f, 0}, {0.2f, -1, 0}},
    {"TurnedBoxCorner", ColliderShape::Box({0, 0, 0}, {2, 2, 1}, 45), {0, 3, 0}, {0, std::sqrt(2.0f), 0}},
    {"OutsideCircle", kCircle, {0, -3, 0}, {0, -1, 0}},
    {"InsideCircle", kCircle, {0.5f, 0, 0}, {1, 0, 0}},
    {"CircleCentre", kCircle, {0, 0, 0}, {0, 1, 0}},
    {"CapsuleSide", kCapsule, {2, 0.5f, 0}, {0.5f, 0.5f, 0}},
    {"CapsuleEnd", kCapsule, {0, 4, 0}, {0, 1.5f, 0}},
    {"InsideCapsule", kCapsule, {-0.2f, 0, 0}, {-0.5f, 0, 0}},
};

class ClosestPoints : public testing::TestWithParam<ClosestCase> {};

TEST_P(ClosestPoints, LieOnTheOutline) {
    const ClosestCase& c = GetParam();
    PhysicsWorld2D world;
    const ColliderId id = world.Add(c.shape, kSolid, false);
    const Vector3 closest = world.ClosestPoint(id, c.point);
    EXPECT_NEAR(closest.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(closest.y, c.expected.y, 1e-5f);
    // Exact, since z is handed through without arithmetic.
    EXPECT_EQ(closest.z, c.expected.z);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClosestPoints, testing::ValuesIn(kClosestCases),
                         [](const auto& info) { return info.param.name; });

TEST(PhysicsWorld2D, EqualDistancesGoToTheLowerIdAndNearerWins) {
    PhysicsWorld2D world;
    // Has the lowest id but starts at x 4, 9 from the ray's origin, while the twins start at 4. If
    // ids were weighed before distances, this one would win.
    const ColliderId far = world.Add(ColliderShape::Box({5, 0, 0}, {2, 2, 1}), kSolid, false);
    const ColliderId first = world.Add(kBox, kSolid, false);
    const ColliderId twin = world.Add(kBox, kSolid, false);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({-5, 0, 0}, {1, 0, 0}, PhysicsWorld2D::kUnlimited, kSolidMask, hit));
    EXPECT_EQ(hit.collider, first);
    // With the lower id gone the tie is gone too, and the twin behind it must be found at once.
    world.Remove(first);
    ASSERT_TRUE(world.Raycast({-5, 0, 0}, {1, 0, 0}, PhysicsWorld2D::kUnlimited, kSolidMask, hit));
    EXPECT_EQ(hit.collider, twin);
    EXPECT_NE(far, twin);
}

// Removing colliders moves the ones made after them: each id must still lead
// to its own collider, and a removed id to none.
TEST(PhysicsWorld2D, IdsFindTheirOwnCollidersThroughEveryRemoval) {
    PhysicsWorld2D world;
    std::vector<ColliderId> ids;
    // A different layer for each collider marks which one an id leads to: the i-th must always
    // answer 10 + i.
    for (int layer = 10; layer < 16; ++layer) ids.push_back(world.Add(kBox, layer, false));
    std::vector<bool> removed(ids.size(), false);
    // Takes one from the middle, one further on, the first and the last, then repeats #4 to show
    // that removing a collider twice changes nothing.
    for (const std::size_t gone : {1u, 4u, 0u, 5u, 4u}) {
        world.Remove(ids[gone]);
        removed[gone] = true;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "after removing #" << gone << ", collider #" << i);
            EXPECT_EQ(world.Contains(ids[i]), !removed[i]);
            if (removed[i]) {
                // Asking a removed id for its layer throws, whereas Remove on an unknown id
                // returns quietly.
                EXPECT_THROW(world.Layer(ids[i]), platform::Error);
            } else {
                EXPECT_EQ(world.Layer(ids[i]), 10 + static_cast<int>(i));
            }
        }
    }
    // Six were made and four different ones removed; #2 and #3 remain.
    EXPECT_EQ(world.ColliderCount(), 2);
    for (const ColliderId unknown : {platform::physics::kNoCollider, ColliderId{99}}) {
        EXPECT_FALSE(world.Contains(unknown));
        world.Remove(unknown);
    }
    // The highest id so far belonged to #5, which is removed, so a counter derived from the
    // remaining colliders would give it out again.
    const ColliderId next = world.Add(kBox, 20, false);
    EXPECT_GT(next, ids.back()) << "ids are not reused";
    EXPECT_EQ(world.Layer(next), 20);
}

TEST(PhysicsWorld2D, OverlapsComeInCreationOrderAndFillOnlyTheBuffer) {
    PhysicsWorld2D world;
    const ColliderId a = world.Add(kBox, kSolid, false);
    const ColliderId b = world.Add(kCircle, kOther, false);
    const ColliderId c = world.Add(kCapsule, kSolid, true);
    // The circle touches all three shapes and the mask takes every layer, so order and buffer size
    // alone decide the results.
    std::array<ColliderId, 3> all{};
    ASSERT_EQ(world.OverlapSphere({0, 0, 0}, 1, LayerMask::All(), all), 3);
    EXPECT_EQ(all, (std::array<ColliderId, 3>{a, b, c}));
    std::array<ColliderId, 2> two{};
    // A full buffer ends the search: the count is 2 and the third collider is dropped without an
    // error.
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1, LayerMask::All(), two), 2);
    EXPECT_EQ(two, (std::array<ColliderId, 2>{a, b}));
    // An empty buffer is allowed and gives 0, even though colliders are touched.
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1, LayerMask::Of(kSolid) | LayerMask::Of(kOther), std::span<ColliderId>()),
              0);
}

TEST(PhysicsWorld2D, BadDirectionsAndIdsAreRefusedClearly) {
    PhysicsWorld2D world;
    const ColliderId id = world.Add(kBox, kSolid, false);
    RaycastHit hit;
    // A direction along z has no x or y part, so the cast has nowhere to go and misses instead of
    // dividing by a zero length.
    EXPECT_FALSE(world.Raycast({-5, 0, 0}, {0, 0, 1}, 100, kSolidMask, hit)) << "no direction in the plane";
    EXPECT_FALSE(world.Raycast({-5, 0, 0}, {1, 0, 0}, -1, kSolidMask, hit));
    // Reading the closest point of an unknown id gives a zero vector, while changing such a
    // collider throws.
    EXPECT_EQ(world.ClosestPoint(id + 7, {3, 3, 0}), Vector3{});
    EXPECT_THROW(world.SetEnabled(id + 7, false), platform::Error);
    // Layers run from 0 to 31, so 32 and -1 are the first values outside at either end.
    EXPECT_THROW(world.Add(kBox, 32, false), platform::Error);
    EXPECT_THROW(world.SetLayer(id, -1), platform::Error);
    // The refused calls must leave the collider usable.
    world.SetLayer(id, kOther);
    EXPECT_EQ(world.Layer(id), kOther);
}

// A fixed scene queried along a sweep of rays and casts: two builds give the
// same bits.
std::vector<uint32_t> SweepBits() {
    PhysicsWorld2D world;
    // A floor from x -10 to 60 with its top at y 0, long enough to lie under the whole sweep.
    world.Add(ColliderShape::Box({25, -0.5f, 0}, {70, 1, 1}), kSolid, false);
    world.Add(ColliderShape::Box({30, 2, 0}, {1, 4, 1}, 17), kSolid, false);
    world.Add(ColliderShape::Circle({12.3f, 1.7f, 0}, 0.8f), kSolid, false);
    world.Add(ColliderShape::Capsule({-3.1f, 1, 0}, 0.4f, 2.5f, ColliderShape::Axis::X), kSolid, false);
    std::vector<uint32_t> bits;
    for (int i = 0; i < 200; ++i) {
        // 200 steps of 0.0314159 make about one full turn. The origins move right at the same
        // time, from x -8 to 53.69 at y 3, so the casts come at the shapes from many angles.
        const float angle = static_cast<float>(i) * 0.0314159f;
        const Vector3 origin{-8.0f + static_cast<float>(i) * 0.31f, 3.0f, 0.0f};
        const Vector3 direction{std::cos(angle), -std::sin(angle) - 0.2f, 0.0f};
        RaycastHit hit;
        if (world.SphereCast(origin, 0.4975f, direction, PhysicsWorld2D::kUnlimited, kSolidMask, hit)) {
            // Bits are stored rather than floats, so a 0 against a -0 counts as a difference. A
            // miss adds nothing, which makes a change from hit to miss show as well.
            for (float value : {hit.distance, hit.point.x, hit.point.y, hit.normal.x, hit.normal.y}) {
                bits.push_back(std::bit_cast<uint32_t>(value));
            }
        }
        if (world.Raycast(origin, direction, 40, kSolidMask, hit)) bits.push_back(std::bit_cast<uint32_t>(hit.distance));
    }
    return bits;
}

TEST(PhysicsWorld2D, TheSameSceneGivesBitIdenticalResults) {
    const std::vector<uint32_t> first = SweepBits();
    // Up to six values come from one step, 1200 in all. The lower bound keeps the test from
    // passing on two nearly empty lists.
    EXPECT_GT(first.size(), 400u);
    EXPECT_EQ(first, SweepBits());
}

// Placed shapes are kept between queries: each change that moves a collider
// must be seen by the next query.
TEST(PhysicsWorld2D, CollidersOnObjectsAreFoundWhereTheyStandAfterEveryMove) {
    BodyAndArm tree;
    platform::engine::SceneObject& body = tree.body;
    platform::engine::SceneObject& arm = tree.arm;
    // The collider is on the arm and takes its layer, so the body's layer plays no part.
    arm.SetLayer(kSolid);
    PhysicsWorld2D world;
    const ColliderId id = world.Add(kCircle, arm, false);
    // The circle of 0.1 finds the collider up to 1.1 from its centre while the radius is 1. With
    // room for one id, the collider must also be the one found.
    auto hitAt = [&](float x) {
        std::array<ColliderId, 1> found{};
        return world.OverlapSphere({x, 0, 0}, 0.1f, kSolidMask, found) == 1 && found[0] == id;
    };
    // Asked from far to the left, so the answer is the centre's x minus the radius as scaled at
    // the time.
    auto closestX = [&] { return world.ClosestPoint(id, {-10, 0, 0}).x; };
    // These first queries make the world place the shape before anything moves, so that a kept
    // placement exists for the steps to outdate.
    ASSERT_TRUE(hitAt(0));
    EXPECT_FLOAT_EQ(closestX(), -1.0f);

    struct Step {
        const char* label;
        std::function<void()> change;
        float standsAt;     // the circle's centre after the change
        float closestLeft;  // its leftmost point
    };
    // The steps add up: the body at 5, plus the arm's 2, gives 7. Scaling the body by 2 gives 5 +
    // 2 * 2 = 9 and a radius of 2, so the left end is 7. Detaching with `false` keeps the arm's
    // local position, so it stands at 2 with radius 1 again. The new shape is centred 1 to the
    // right, at 3, and ends at 2.5.
    const Step steps[] = {
        {"parent moved", [&] { body.GetTransform().SetLocalPosition({5, 0, 0}); }, 5, 4},
        {"object moved under it", [&] { arm.GetTransform().SetLocalPosition({2, 0, 0}); }, 7, 6},
        {"parent scaled", [&] { body.GetTransform().SetLocalScale({2, 2, 1}); }, 9, 7},
        {"object put at the root", [&] { arm.SetParent(nullptr, false); }, 2, 1},
        {"shape changed", [&] { world.SetShape(id, ColliderShape::Circle({1, 0, 0}, 0.5f)); }, 3, 2.5f},
    };
    for (const Step& step : steps) {
        step.change();
        // Both kinds of query are asked after a change, as either could be answered from an old
        // placement.
        EXPECT_TRUE(hitAt(step.standsAt)) << step.label;
        EXPECT_FLOAT_EQ(closestX(), step.closestLeft) << step.label;
    }
}

// A found component is kept per collider: each change of the owner's
// components must be seen by the next look-up.
struct Marker : platform::engine::Component {
    int tag = 0;
};
// A second kind of component, so that an addition can happen that does not concern the first
// finder.
struct OtherMarker : platform::engine::Component {};

// OwnerComponent takes the look-up as a plain function, so these two are told apart by their
// addresses. Either returns null when the owner has no such component.
platform::engine::Component* FirstMarker(const platform::engine::SceneObject& owner) {
    return owner.GetComponent<Marker>();
}
platform::engine::Component* FirstOtherMarker(const platform::engine::SceneObject& owner) {
    return owner.GetComponent<OtherMarker>();
}

TEST(PhysicsWorld2D, AnOwnersKeptComponentFollowsEveryComponentAdded) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    platform::engine::SceneObject& body = scene.CreateObject("body");
    PhysicsWorld2D world;
    const ColliderId id = world.Add(kCircle, body, false);
    const ColliderId loose = world.Add(kCircle, kSolid, false);
    // Asked before any marker exists, so a kept "nothing found" has to give way once one is added.
    EXPECT_EQ(world.OwnerComponent(id, &FirstMarker), nullptr);
    // A collider without an object has no components and gives null; an id that was never given
    // out throws.
    EXPECT_EQ(world.OwnerComponent(loose, &FirstMarker), nullptr);
    EXPECT_THROW(world.OwnerComponent(999, &FirstMarker), platform::Error);

    body.AddComponent<OtherMarker>();
    EXPECT_EQ(world.OwnerComponent(id, &FirstMarker), nullptr) << "another kind added";
    Marker& first = body.AddComponent<Marker>();
    EXPECT_EQ(world.OwnerComponent(id, &FirstMarker), &first) << "the kind added after a miss";
    // GetComponent gives the first of two markers, so the answer must stay the same after the
    // second is added.
    body.AddComponent<Marker>().tag = 2;
    EXPECT_EQ(world.OwnerComponent(id, &FirstMarker), &first) << "a second one added";
    // What was kept for one finder must not be returned to the other, in either direction.
    EXPECT_EQ(world.OwnerComponent(id, &FirstOtherMarker), body.GetComponent<OtherMarker>()) << "another finder";
    EXPECT_EQ(world.OwnerComponent(id, &FirstMarker), &first) << "back to the first finder";
}

}  // namespace
