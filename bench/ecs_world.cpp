// A battle-sized entity world: 10,000 entities, three systems, 1,000 steps.
// Reports the time per entity per step and the heap allocations per step
// (zero once the world is built), next to a plain loop over the same data.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/ecs/EntityWorld.h"
#include "core_AllocationCounter.h"

namespace {

constexpr int kEntities = 10000;
constexpr int kSteps = 1000;
constexpr float kStep = 0.02f;

using core::Aspect;
using core::Entity;

struct Position : core::IComponent {
    explicit Position(float x) : x(x) {}
    float x;
    float y = 0.0f;
};
struct Velocity : core::IComponent {
    explicit Velocity(float dx) : dx(dx) {}
    float dx;
    float dy = 1.0f;
};
struct Health : core::IComponent {
    explicit Health(int hp) : hp(hp) {}
    int hp;
};

class MoveSystem : public core::EntityProcessingSystemWithTime {
public:
    MoveSystem() : EntityProcessingSystemWithTime(Aspect::All<Position, Velocity>(), true) {}
    void Process(Entity& entity, float dt) override {
        Position& p = *entity.GetComponent<Position>();
        const Velocity& v = *entity.GetComponent<Velocity>();
        p.x += v.dx * dt;
        p.y += v.dy * dt;
    }
};

class DragSystem : public core::EntityProcessingSystemWithTime {
public:
    DragSystem() : EntityProcessingSystemWithTime(Aspect::All<Velocity>(), true) {}
    void Process(Entity& entity, float dt) override {
        Velocity& v = *entity.GetComponent<Velocity>();
        v.dx -= v.dx * 0.1f * dt;
        v.dy -= v.dy * 0.1f * dt;
    }
};

class RegenSystem : public core::EntityProcessingSystemWithTime {
public:
    RegenSystem() : EntityProcessingSystemWithTime(Aspect::All<Health>(), true) {}
    void Process(Entity& entity, float) override {
        Health& h = *entity.GetComponent<Health>();
        h.hp = std::min(h.hp + 1, 1000);
    }
};

void BM_EntityWorldStep(benchmark::State& state) {
    core::EntityWorld world(false, true, false);
    world.SystemManager().SetSystem(std::make_unique<MoveSystem>(), core::GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<DragSystem>(), core::GameLoopType::Update, 1);
    world.SystemManager().SetSystem(std::make_unique<RegenSystem>(), core::GameLoopType::Update, 2);
    for (int i = 0; i < kEntities; ++i) {
        Entity& e = world.CreateEntity();
        e.AddComponent(Position(static_cast<float>(i)));
        e.AddComponent(Velocity(static_cast<float>(i % 7)));
        e.AddComponent(Health(i % 100));
    }
    world.Update(kStep);  // the battle has started
    // Set before counting: adding a counter allocates.
    state.counters["per_entity_step"] =
        benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) world.Update(kStep);
    benchmark::DoNotOptimize(world.GetEntity(kEntities / 2)->GetComponent<Position>()->x);
}
BENCHMARK(BM_EntityWorldStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// The same three passes over plain arrays: the floor the world is measured against.
void BM_PlainLoopStep(benchmark::State& state) {
    struct Fighter {
        float x, y, dx, dy;
        int hp;
    };
    std::vector<Fighter> fighters;
    fighters.reserve(kEntities);
    for (int i = 0; i < kEntities; ++i) fighters.push_back({static_cast<float>(i), 0.0f, static_cast<float>(i % 7), 1.0f, i % 100});

    state.counters["per_entity_step"] =
        benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        for (Fighter& f : fighters) {
            f.x += f.dx * kStep;
            f.y += f.dy * kStep;
        }
        for (Fighter& f : fighters) {
            f.dx -= f.dx * 0.1f * kStep;
            f.dy -= f.dy * 0.1f * kStep;
        }
        for (Fighter& f : fighters) f.hp = std::min(f.hp + 1, 1000);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(fighters[kEntities / 2].x);
}
BENCHMARK(BM_PlainLoopStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
