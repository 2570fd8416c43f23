// Obtaining and returning pooled items allocates nothing once the pool has
// made the items it needs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/pool/Config.h"
#include "core/pool/Pool.h"
#include "core_AllocationCounter.h"

namespace GAME_FILE_LOCAL {

using core::pool::Definition;
using core::pool::Item;

class HitEffect : public Item {
public:
    bool IsActive() const override { return active_; }
    void OnObtain() override { active_ = true; }
    void OnReturn() override { active_ = false; }

private:
    bool active_ = false;
};

class EffectDefinition : public Definition {
public:
    EffectDefinition(int id, int size) : id_(id), size_(size) {}
    int Id() const override { return id_; }
    int Size() const override { return size_; }
    bool Expandable() const override { return true; }
    // Null because nothing here reads it: the factory's Produce ignores the definition and makes
    // each item itself.
    Item* Object() const override { return nullptr; }

private:
    int id_, size_;
};

class HitEffectFactory : public core::pool::ItemFactory {
public:
    std::shared_ptr<Item> Produce(const Definition&, int) override { return std::make_shared<HitEffect>(); }
};

// Obtains state.range(0) items of one id at a time and returns them all.
void BM_PoolObtainAndReturn(benchmark::State& state) {
    core::pool::Config config;
    // Eight ids of size 4, all expandable. A burst of 16 asks for more than that size, so the pool
    // has to grow.
    for (int id = 0; id < 8; ++id) config.AddDefinition(std::make_unique<EffectDefinition>(id, 4));
    core::pool::Pool pool(std::move(config));
    HitEffectFactory factory;
    const auto burst = static_cast<std::size_t>(state.range(0));
    std::vector<HitEffect*> obtained;
    // The list gets its full capacity here and clear() keeps it, so push_back adds no allocations
    // to the count.
    obtained.reserve(burst);
    // The whole burst is held at once before anything is returned, so the pool needs as many items
    // of the id as the burst is long.
    const auto cycle = [&](int id) {
        for (std::size_t i = 0; i < burst; ++i) obtained.push_back(pool.Obtain<HitEffect>(id, &factory));
        for (HitEffect* effect : obtained) pool.Return(effect);
        obtained.clear();
    };
    // One full cycle for every id makes the items beforehand. The counter below starts at its
    // construction, so it must stay after this loop.
    for (int id = 0; id < 8; ++id) cycle(id);

    bench::AllocationsPerIteration allocations(state);
    int id = 0;
    for (auto _ : state) {
        cycle(id);
        // Moves through ids 0 to 7 and back to 0, so each iteration uses a different id from the
        // last.
        id = (id + 1) % 8;
    }
}
BENCHMARK(BM_PoolObtainAndReturn)->Arg(1)->Arg(16);

}  // namespace
