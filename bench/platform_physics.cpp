// Queries of the physics world over a battle-sized scene of 40 colliders
// (boxes, circles, capsules, some turned): time per query, and no
// allocation.
#include <benchmark/benchmark.h>

#include <array>

#include "core_AllocationCounter.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace GAME_FILE_LOCAL {

using platform::engine::Quaternion;
using platform::engine::Vector3;
using platform::physics::ColliderId;
using platform::physics::ColliderShape;
using platform::physics::LayerMask;
using platform::physics::PhysicsWorld2D;
using platform::physics::RaycastHit;

// Lays the colliders from x = -10 to 58.25 in steps of 1.75, their heights cycling through five
// values from 0 to 3.2. For example, i = 4 is a circle at (-3, 3.2). Boxes fall on the multiples
// of three, so their turn runs from 0 to 273.
void Fill(PhysicsWorld2D& world) {
    for (int i = 0; i < 40; ++i) {
        const float x = -10.0f + static_cast<float>(i) * 1.75f;
        const float y = static_cast<float>(i % 5) * 0.8f;
        switch (i % 3) {
            case 0: world.Add(ColliderShape::Box({x, y, 0}, {1.2f, 0.6f, 1}, static_cast<float>(i * 7)), i % 4, false); break;
            case 1: world.Add(ColliderShape::Circle({x, y, 0}, 0.45f), i % 4, false); break;
            default: world.Add(ColliderShape::Capsule({x, y, 0}, 0.3f, 1.6f), i % 4, false); break;
        }
    }
}

// Runs the query from points swept along the scene, counting its answers.
template <class Query>
void Sweep(benchmark::State& state, Query query) {
    PhysicsWorld2D world;
    Fill(world);
    int answers = 0;
    float x = -12.0f;
    // Constructed after the world is filled, so the allocations of building the scene come before
    // it.
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        answers += query(world, x);
        // The start passes 60 before it returns to -12, so a sweep covers both ends of the scene
        // in about 195 steps.
        x = x > 60.0f ? -12.0f : x + 0.37f;
    }
    // Keeps the summed answers in use, so that the compiler cannot drop the queries as dead work.
    benchmark::DoNotOptimize(answers);
}

void BM_PhysicsRaycast(benchmark::State& state) {
    // The hit lives in the lambda's capture, so one object serves all the iterations; writing to
    // it is what needs the mutable.
    Sweep(state, [hit = RaycastHit{}](const PhysicsWorld2D& world, float x) mutable {
        return world.Raycast({x, 5, 0}, {0.3f, -1, 0}, PhysicsWorld2D::kUnlimited, LayerMask::All(), hit) ? 1 : 0;
    });
}
BENCHMARK(BM_PhysicsRaycast);

void BM_PhysicsSphereCast(benchmark::State& state) {
    Sweep(state, [hit = RaycastHit{}](const PhysicsWorld2D& world, float x) mutable {
        return world.SphereCast({x, 5, 0}, 0.4975f, {0, -1, 0}, PhysicsWorld2D::kUnlimited, LayerMask::All(), hit) ? 1
                                                                                                                   : 0;
    });
}
BENCHMARK(BM_PhysicsSphereCast);

void BM_PhysicsOverlapSphere(benchmark::State& state) {
    Sweep(state, [found = std::array<ColliderId, 32>{}](const PhysicsWorld2D& world, float x) mutable {
        // Adds the number the query returns, where the two casts add 1 or 0.
        return world.OverlapSphere({x, 1, 0}, 1.5f, LayerMask::All(), found);
    });
}
BENCHMARK(BM_PhysicsOverlapSphere);

void BM_PhysicsOverlapBox(benchmark::State& state) {
    // Made once before the sweep, so building the turn is not part of the timed loop.
    const Quaternion turn = Quaternion::AngleAxis(30, {0, 0, 1});
    Sweep(state, [turn, found = std::array<ColliderId, 32>{}](const PhysicsWorld2D& world, float x) mutable {
        return world.OverlapBox({x, 1, 0}, {1.5f, 0.5f, 1}, turn, LayerMask::All(), found);
    });
}
BENCHMARK(BM_PhysicsOverlapBox);

}  // namespace
