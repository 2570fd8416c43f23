// A battle-sized entity world: 10,000 entities, three systems, one step per
// iteration. Reports the time per step and per entity and the heap
// allocations per step (zero once the world is built) and, beside them, the
// same three passes written as a plain loop over one array of the same data,
// timed in the same run for as many steps, with the ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/ecs/EntityWorld.h"
#include "core_AllocationCounter.h"

namespace GAME_FILE_LOCAL {

constexpr int kEntities = 10000;
constexpr float kStep = 0.02f;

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

class MoveSystem final : public core::ComponentProcessingSystem<MoveSystem, Position, Velocity> {
public:
    MoveSystem() : ComponentProcessingSystem(true) {}
    void Process(Entity&, Position& p, const Velocity& v, float dt) {
        p.x += v.dx * dt;
        p.y += v.dy * dt;
    }
};

class DragSystem final : public core::ComponentProcessingSystem<DragSystem, Velocity> {
public:
    DragSystem() : ComponentProcessingSystem(true) {}
    void Process(Entity&, Velocity& v, float dt) {
        v.dx -= v.dx * 0.1f * dt;
        v.dy -= v.dy * 0.1f * dt;
    }
};

class RegenSystem final : public core::ComponentProcessingSystem<RegenSystem, Health> {
public:
    RegenSystem() : ComponentProcessingSystem(true) {}
    void Process(Entity&, Health& h, float) { h.hp = std::min(h.hp + 1, 1000); }
};

// The floor the world is measured against: the three passes over plain data.
class PlainLoop {
public:
    PlainLoop() {
        fighters_.reserve(kEntities);
        for (int i = 0; i < kEntities; ++i) {
            fighters_.push_back({static_cast<float>(i), 0.0f, static_cast<float>(i % 7), 1.0f, i % 100});
        }
    }

    void Step() {
        for (Fighter& f : fighters_) {
            f.x += f.dx * kStep;
            f.y += f.dy * kStep;
        }
        for (Fighter& f : fighters_) {
            f.dx -= f.dx * 0.1f * kStep;
            f.dy -= f.dy * 0.1f * kStep;
        }
        for (Fighter& f : fighters_) f.hp = std::min(f.hp + 1, 1000);
        benchmark::ClobberMemory();
    }

    float Probe() const { return fighters_[kEntities / 2].x; }

private:
    struct Fighter {
        float x, y, dx, dy;
        int hp;
    };
    std::vector<Fighter> fighters_;
};

// Seconds for the given number of plain-loop steps, after one warm-up step.
double PlainLoopSeconds(benchmark::IterationCount steps) {
    PlainLoop plain;
    plain.Step();
    const auto start = std::chrono::steady_clock::now();
    for (benchmark::IterationCount i = 0; i < steps; ++i) plain.Step();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(plain.Probe());
    return elapsed.count();
}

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
    state.counters["plain_loop_us"] = 0.0;
    state.counters["vs_plain_loop"] = 0.0;

    const auto start = std::chrono::steady_clock::now();
    {
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) world.Update(kStep);
    }
    const std::chrono::duration<double> worldSeconds = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(world.GetEntity(kEntities / 2)->GetComponent<Position>()->x);

    const double plainSeconds = PlainLoopSeconds(state.iterations());
    state.counters["plain_loop_us"] = plainSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["vs_plain_loop"] = worldSeconds.count() / plainSeconds;
}
BENCHMARK(BM_EntityWorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
