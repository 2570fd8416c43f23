// A busy battle step hands out and takes back 1,000 effects: from the
// battle's effect pool, against making and destroying each effect from its
// template.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "av/AvComponents.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "core_AllocationCounter.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

constexpr int kEffectsPerStep = 1000;
constexpr int kTemplates = 20;

// Twenty effect templates: the pool's item on the root and a child with a
// particle system, as the shipped effects are made.
std::vector<battle::PrefabItem> EffectTemplates() {
    std::vector<battle::PrefabItem> prefabs;
    for (int i = 0; i < kTemplates; ++i) {
        const std::string path = "Effect/Fx/Bench" + std::to_string(i);
        auto parsed = platform::engine::SceneTemplate::Parse(
            path, R"({"name": "Bench", "components": [{"type": "EffectGameObjectItem", "initialSize": 2}],
                     "children": [{"name": "Ring", "components": [{"type": "ParticleSystem"}]}]})");
        prefabs.push_back({path, parsed.Value()});
    }
    return prefabs;
}

class EffectScene {
public:
    EffectScene() {
        battle::RegisterEffectPoolComponents(registry);
        av::RegisterComponents(registry);
    }

    // Declared before the scene, which takes it in its initializer; swapping the two would hand
    // the scene a registry that is not yet constructed.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

void BM_EffectPoolObtainAndReturnPerStep(benchmark::State& state) {
    EffectScene world;
    const auto pool = battle::EffectPool::Create(world.scene, EffectTemplates());
    std::vector<std::string> paths;
    // The paths are copied out here so that the step itself builds no strings.
    for (const auto& prefab : pool->EffectPrefabs()) paths.push_back(prefab.prefabPath);
    std::vector<SceneObject*> live;
    // Room for a whole step up front: clear() keeps the capacity, so the list itself adds no
    // allocations to the loop.
    live.reserve(kEffectsPerStep);
    const auto step = [&] {
        // All 1,000 effects are taken before the first goes back, and i % 20 deals the paths in
        // turn, so effects 0, 20, 40 and so on share a path and 50 effects of each template are
        // out at once.
        for (int i = 0; i < kEffectsPerStep; ++i) live.push_back(&pool->Obtain(paths[static_cast<std::size_t>(i % kTemplates)]));
        for (SceneObject* effect : live) pool->Return(*effect);
        live.clear();
    };
    step();  // the instances a step needs exist from here on

    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) step();
    state.SetItemsProcessed(state.iterations() * kEffectsPerStep);
}
BENCHMARK(BM_EffectPoolObtainAndReturnPerStep)->Unit(benchmark::kMicrosecond);

// The counterpart without a pool. The templates are parsed before the loop, so the cost is that of
// instantiating and destroying, not of reading JSON.
void BM_EffectInstantiateAndDestroyPerStep(benchmark::State& state) {
    EffectScene world;
    const std::vector<battle::PrefabItem> prefabs = EffectTemplates();
    std::vector<SceneObject*> live;
    live.reserve(kEffectsPerStep);
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        for (int i = 0; i < kEffectsPerStep; ++i)
            live.push_back(world.scene.Instantiate(*prefabs[static_cast<std::size_t>(i % kTemplates)].prefab).Value());
        for (SceneObject* effect : live) SceneObject::Destroy(*effect);
        // Kept inside the loop so that teardown still pending after Destroy is paid in the
        // iteration that caused it and does not pile up in the scene. The pointers in the list are
        // not used after this and are cleared next.
        world.scene.FlushDestroyed();
        live.clear();
    }
    state.SetItemsProcessed(state.iterations() * kEffectsPerStep);
}
BENCHMARK(BM_EffectInstantiateAndDestroyPerStep)->Unit(benchmark::kMicrosecond);

}  // namespace GAME_FILE_LOCAL
