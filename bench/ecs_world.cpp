// A battle-sized entity world (10,000 entities) under the workloads a battle
// puts on it: passes over components, a system that sees few of many
// entities, entities leaving and coming inside an update and between
// updates, and look-ups by id and by entity. Each workload is timed beside a
// plain loop doing the same work on packed arrays (removal by swap-and-pop, a
// direct index from handle to place), for as many steps in the same run, and
// reports "plain_us" (its processor time per step), "vs_plain" (the ratio of
// the two) and the world's heap allocations per step (zero once the world is
// built).
//
// Times on a shared machine swing with the load and with where the build put
// the code, so the two sides are timed in turns and each keeps its best turn.
// The instructions each side runs do not swing: every turn runs in
// RunTurn<WorldTurn> or RunTurn<PlainTurn>, so a callgrind run collecting
// only those (--toggle-collect='*RunTurn*', benchmark filter EntityWorld)
// and callgrind_annotate --inclusive=yes give both sides' counts per workload
// (the same number of steps each), whose ratio is the steady yardstick.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/ecs/EntityWorld.h"
#include "core_AllocationCounter.h"

namespace GAME_FILE_LOCAL {

constexpr int kEntities = 10000;
constexpr int kChurnPerStep = 100;  // entities that leave and come each step of the churn workloads
constexpr int kSparseEvery = 100;   // one entity in this many is seen by the sparse system
constexpr float kStep = 0.02f;
// Steps run before measuring: every entity of a churn workload has been
// replaced once, so the world has taken all the memory it keeps reusing.
constexpr int kWarmUpSteps = kEntities / kChurnPerStep;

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
struct Burning : core::IComponent {
    explicit Burning(float rate) : rate(rate) {}
    float rate;
};
// Steps left before the entity leaves the world.
struct Lifetime : core::IComponent {
    explicit Lifetime(int steps) : steps(steps) {}
    int steps;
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

class BurnSystem final : public core::ComponentProcessingSystem<BurnSystem, Position, Burning> {
public:
    BurnSystem() : ComponentProcessingSystem(true) {}
    void Process(Entity&, Position& p, const Burning& b, float dt) { p.y -= b.rate * dt; }
};

// Deletes the entities whose lifetime ran out.
class ReaperSystem final : public core::ComponentProcessingSystem<ReaperSystem, Lifetime> {
public:
    ReaperSystem() : ComponentProcessingSystem(true) {}
    void Process(Entity& entity, Lifetime& life, float) {
        if (--life.steps == 0) entity.Delete();
    }
};

// A mover of the churn workloads: it lives `steps` steps.
Entity& MakeMover(core::EntityWorld& world, int seed, int steps) {
    Entity& e = world.CreateEntity();
    e.AddComponent(Position(static_cast<float>(seed)));
    e.AddComponent(Velocity(static_cast<float>(seed % 7)));
    e.AddComponent(Lifetime(steps));
    return e;
}

// Makes kChurnPerStep movers each step, so the population stays the same
// while the reaper takes as many.
class SpawnSystem final : public core::EntitySystemWithTime {
public:
    void Process(float) override {
        for (int i = 0; i < kChurnPerStep; ++i) MakeMover(World(), i, kEntities / kChurnPerStep);
    }
};

// The plain loop's store: the components of one kind in a packed array, and
// a direct index from an entity's handle to its place. Removal moves the last
// entity into the gap; handles are reused.
template <class Row>
class PackedStore {
public:
    PackedStore() {
        rows_.reserve(kEntities + kChurnPerStep);
        owners_.reserve(kEntities + kChurnPerStep);
        placeOf_.reserve(kEntities + kChurnPerStep);
        freeHandles_.reserve(kEntities + kChurnPerStep);
    }

    uint32_t Add(const Row& row) {
        uint32_t handle;
        if (freeHandles_.empty()) {
            handle = static_cast<uint32_t>(placeOf_.size());
            placeOf_.push_back(0);
        } else {
            handle = freeHandles_.back();
            freeHandles_.pop_back();
        }
        placeOf_[handle] = static_cast<int32_t>(rows_.size());
        rows_.push_back(row);
        owners_.push_back(handle);
        return handle;
    }

    void Remove(uint32_t handle) {
        const auto place = static_cast<std::size_t>(placeOf_[handle]);
        rows_[place] = rows_.back();
        owners_[place] = owners_.back();
        placeOf_[owners_[place]] = static_cast<int32_t>(place);
        rows_.pop_back();
        owners_.pop_back();
        placeOf_[handle] = -1;
        freeHandles_.push_back(handle);
    }

    // Null for a removed or unknown handle.
    Row* Find(uint32_t handle) {
        if (handle >= placeOf_.size() || placeOf_[handle] < 0) return nullptr;
        return &rows_[static_cast<std::size_t>(placeOf_[handle])];
    }

    std::vector<Row>& Rows() { return rows_; }
    uint32_t OwnerAt(std::size_t place) const { return owners_[place]; }

private:
    std::vector<Row> rows_;
    std::vector<uint32_t> owners_;   // the handle of each row
    std::vector<int32_t> placeOf_;   // by handle; -1 when removed
    std::vector<uint32_t> freeHandles_;
};

struct Fighter {
    float x, y, dx, dy;
    int hp;
};
struct Mover {
    float x, y, dx, dy;
    int steps;
};

Fighter MakeFighter(int i) { return {static_cast<float>(i), 0.0f, static_cast<float>(i % 7), 1.0f, i % 100}; }
Mover MakePlainMover(int seed, int steps) { return {static_cast<float>(seed), 0.0f, static_cast<float>(seed % 7), 1.0f, steps}; }

void Move(Mover& m) {
    m.x += m.dx * kStep;
    m.y += m.dy * kStep;
}

// The thread's processor time, so that other work on a shared machine does
// not weigh on one side of a ratio more than on the other.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Names the side a turn runs, so a profile counts each side's instructions
// apart.
struct WorldTurn {};
struct PlainTurn {};

// The processor time of so many steps.
template <class Side, class Step>
[[gnu::noinline]] double RunTurn(benchmark::IterationCount steps, Step& step) {
    const double start = ThreadSeconds();
    for (benchmark::IterationCount i = 0; i < steps; ++i) step();
    return ThreadSeconds() - start;
}

// Turns of steps each side runs after the benchmark's own loop.
constexpr int kTurns = 3;

// Runs the world's step in the benchmark's loop, counting its allocations,
// then as many steps of each side in kTurns turns, world then plain (each
// after kWarmUpSteps steps), and reports the plain loop's best time per step
// and the ratio of the two sides' best times.
template <class WorldStep, class PlainStep>
void MeasureAgainstPlainLoop(benchmark::State& state, WorldStep&& worldStep, PlainStep&& plainStep) {
    // Set before counting: adding a counter allocates.
    state.counters["plain_us"] = 0.0;
    state.counters["vs_plain"] = 0.0;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        worldStep();
        plainStep();
    }
    {
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) worldStep();
    }
    const benchmark::IterationCount steps = state.iterations();
    double worldSeconds = RunTurn<WorldTurn>(steps, worldStep);
    double plainSeconds = RunTurn<PlainTurn>(steps, plainStep);
    for (int turn = 1; turn < kTurns; ++turn) {
        worldSeconds = std::min(worldSeconds, RunTurn<WorldTurn>(steps, worldStep));
        plainSeconds = std::min(plainSeconds, RunTurn<PlainTurn>(steps, plainStep));
    }
    state.counters["plain_us"] = plainSeconds * 1e6 / static_cast<double>(steps);
    state.counters["vs_plain"] = worldSeconds / plainSeconds;
}

// Three systems over every entity.
void BM_EntityWorldPasses(benchmark::State& state) {
    core::EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<MoveSystem>(), core::GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<DragSystem>(), core::GameLoopType::Update, 1);
    world.SystemManager().SetSystem(std::make_unique<RegenSystem>(), core::GameLoopType::Update, 2);
    for (int i = 0; i < kEntities; ++i) {
        Entity& e = world.CreateEntity();
        e.AddComponent(Position(static_cast<float>(i)));
        e.AddComponent(Velocity(static_cast<float>(i % 7)));
        e.AddComponent(Health(i % 100));
    }
    std::vector<Fighter> plain;
    for (int i = 0; i < kEntities; ++i) plain.push_back(MakeFighter(i));
    state.counters["per_entity_step"] =
        benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

    MeasureAgainstPlainLoop(
        state, [&] { world.Update(kStep); },
        [&] {
            for (Fighter& f : plain) {
                f.x += f.dx * kStep;
                f.y += f.dy * kStep;
            }
            for (Fighter& f : plain) {
                f.dx -= f.dx * 0.1f * kStep;
                f.dy -= f.dy * 0.1f * kStep;
            }
            for (Fighter& f : plain) f.hp = std::min(f.hp + 1, 1000);
            benchmark::ClobberMemory();
        });
    benchmark::DoNotOptimize(world.GetEntity(kEntities / 2)->GetComponent<Position>()->x);
}
BENCHMARK(BM_EntityWorldPasses)->Unit(benchmark::kMicrosecond);

// One system whose kinds one entity in kSparseEvery carries.
void BM_EntityWorldSparse(benchmark::State& state) {
    core::EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<BurnSystem>(), core::GameLoopType::Update, 0);
    struct Burn {
        uint32_t position;  // the place of the burning entity's position
        float rate;
    };
    std::vector<Position> positions;
    std::vector<Burn> burns;
    for (int i = 0; i < kEntities; ++i) {
        Entity& e = world.CreateEntity();
        e.AddComponent(Position(static_cast<float>(i)));
        positions.emplace_back(static_cast<float>(i));
        if (i % kSparseEvery == 0) {
            e.AddComponent(Burning(static_cast<float>(i % 5)));
            burns.push_back({static_cast<uint32_t>(i), static_cast<float>(i % 5)});
        }
    }

    MeasureAgainstPlainLoop(
        state, [&] { world.Update(kStep); },
        [&] {
            for (const Burn& b : burns) positions[b.position].y -= b.rate * kStep;
            benchmark::ClobberMemory();
        });
    benchmark::DoNotOptimize(world.GetEntity(0)->GetComponent<Position>()->y);
}
BENCHMARK(BM_EntityWorldSparse)->Unit(benchmark::kMicrosecond);

// Each update moves every entity, the reaper deletes the kChurnPerStep whose
// time is up and the spawner makes as many: they leave when the update ends.
void BM_EntityWorldChurnInsideUpdate(benchmark::State& state) {
    core::EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<MoveSystem>(), core::GameLoopType::Update, 0);
    world.SystemManager().SetSystem(std::make_unique<ReaperSystem>(), core::GameLoopType::Update, 1);
    world.SystemManager().SetSystem(std::make_unique<SpawnSystem>(), core::GameLoopType::Update, 2);
    PackedStore<Mover> plain;
    for (int i = 0; i < kEntities; ++i) {
        const int steps = i / kChurnPerStep + 1;
        MakeMover(world, i, steps);
        plain.Add(MakePlainMover(i, steps));
    }
    std::vector<uint32_t> leaving;
    leaving.reserve(kChurnPerStep);

    MeasureAgainstPlainLoop(
        state, [&] { world.Update(kStep); },
        [&] {
            std::vector<Mover>& movers = plain.Rows();
            for (Mover& m : movers) Move(m);
            for (std::size_t place = 0; place < movers.size(); ++place) {
                if (--movers[place].steps == 0) leaving.push_back(plain.OwnerAt(place));
            }
            for (const uint32_t handle : leaving) plain.Remove(handle);
            leaving.clear();
            for (int i = 0; i < kChurnPerStep; ++i) plain.Add(MakePlainMover(i, kEntities / kChurnPerStep));
            benchmark::ClobberMemory();
        });
    benchmark::DoNotOptimize(world.EntityManager().NextId());
}
BENCHMARK(BM_EntityWorldChurnInsideUpdate)->Unit(benchmark::kMicrosecond);

// Between updates the kChurnPerStep oldest entities are deleted, each leaving
// at once, and as many are made; the update moves every entity.
void BM_EntityWorldChurnBetweenUpdates(benchmark::State& state) {
    core::EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<MoveSystem>(), core::GameLoopType::Update, 0);
    PackedStore<Mover> plain;
    // Oldest first, as a ring.
    std::vector<Entity*> entities;
    std::vector<uint32_t> handles;
    for (int i = 0; i < kEntities; ++i) {
        entities.push_back(&MakeMover(world, i, 1));
        handles.push_back(plain.Add(MakePlainMover(i, 1)));
    }
    std::size_t oldestEntity = 0;
    std::size_t oldestHandle = 0;

    MeasureAgainstPlainLoop(
        state,
        [&] {
            for (int i = 0; i < kChurnPerStep; ++i) {
                entities[oldestEntity]->Delete();
                entities[oldestEntity] = &MakeMover(world, i, 1);
                oldestEntity = (oldestEntity + 1) % entities.size();
            }
            world.Update(kStep);
        },
        [&] {
            for (int i = 0; i < kChurnPerStep; ++i) {
                plain.Remove(handles[oldestHandle]);
                handles[oldestHandle] = plain.Add(MakePlainMover(i, 1));
                oldestHandle = (oldestHandle + 1) % handles.size();
            }
            for (Mover& m : plain.Rows()) Move(m);
            benchmark::ClobberMemory();
        });
    benchmark::DoNotOptimize(world.EntityManager().NextId());
}
BENCHMARK(BM_EntityWorldChurnBetweenUpdates)->Unit(benchmark::kMicrosecond);

// Every id ever given, in a shuffled order: one in ten has left the world.
// The world and the plain store give the same ids (handles) in the same
// order, so both look up the same set.
struct LookUpWorld {
    LookUpWorld() {
        for (int i = 0; i < kEntities; ++i) {
            Entity& e = world.CreateEntity();
            e.AddComponent(Health(i % 100));
            plain.Add(MakeFighter(i));
            ids.push_back(e.Id());
        }
        for (int i = 0; i < kEntities; i += 10) {
            world.GetEntity(ids[static_cast<std::size_t>(i)])->Delete();
            plain.Remove(static_cast<uint32_t>(i));
        }
        std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
    }

    core::EntityWorld world;
    PackedStore<Fighter> plain;
    std::vector<int32_t> ids;
};

void BM_EntityWorldLookUpById(benchmark::State& state) {
    LookUpWorld lookUp;
    int64_t worldSum = 0;
    int64_t plainSum = 0;
    MeasureAgainstPlainLoop(
        state,
        [&] {
            for (const int32_t id : lookUp.ids) {
                if (const Entity* e = lookUp.world.GetEntity(id)) worldSum += e->GetComponent<Health>()->hp;
            }
            benchmark::DoNotOptimize(worldSum);
        },
        [&] {
            for (const int32_t id : lookUp.ids) {
                if (const Fighter* f = lookUp.plain.Find(static_cast<uint32_t>(id))) plainSum += f->hp;
            }
            benchmark::DoNotOptimize(plainSum);
        });
}
BENCHMARK(BM_EntityWorldLookUpById)->Unit(benchmark::kMicrosecond);

// The component of each living entity, from the entity itself (the plain
// loop: from its handle).
void BM_EntityWorldLookUpByPointer(benchmark::State& state) {
    LookUpWorld lookUp;
    std::vector<const Entity*> entities;
    std::vector<uint32_t> handles;
    for (const int32_t id : lookUp.ids) {
        if (const Entity* e = lookUp.world.GetEntity(id)) {
            entities.push_back(e);
            handles.push_back(static_cast<uint32_t>(id));
        }
    }
    int64_t worldSum = 0;
    int64_t plainSum = 0;
    MeasureAgainstPlainLoop(
        state,
        [&] {
            for (const Entity* e : entities) worldSum += e->GetComponent<Health>()->hp;
            benchmark::DoNotOptimize(worldSum);
        },
        [&] {
            for (const uint32_t handle : handles) plainSum += lookUp.plain.Find(handle)->hp;
            benchmark::DoNotOptimize(plainSum);
        });
}
BENCHMARK(BM_EntityWorldLookUpByPointer)->Unit(benchmark::kMicrosecond);

}  // namespace
