// A stage's wave of 20 goblins (the shipped 1002_1 model) appears and is
// cleared: the models from the dungeon's monster pool, warmed up before the
// battle, against copying each model fresh and destroying it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "battle/templates/pool/MonsterPool.h"
#include "core_AllocationCounter.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

constexpr int kMonstersPerWave = 20;
constexpr const char* kGoblinModel = "Characters/Group_1002/1/1002_1_Prefab";

// Reads the whole model file into memory and parses it. A file that cannot be opened leaves the
// text empty, so it is Parse that decides the outcome, and a failed parse ends the benchmark with
// its message as an exception.
std::shared_ptr<const platform::engine::SceneTemplate> ShippedGoblin() {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/templates/" + kGoblinModel + ".json");
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = platform::engine::SceneTemplate::Parse(kGoblinModel, text.str());
    if (!parsed.Ok()) throw std::runtime_error(parsed.ErrorMessage());
    return parsed.Value();
}

// The order of the members matters: assets takes the queue, the scene takes the registry and
// physics takes the scene, so each must come after what it uses. Destruction runs the other way,
// and physics is gone before the scene it refers to.
class MonsterScene {
public:
    // The body runs once all members exist, so the components are registered after the scene is
    // constructed but before a caller can create a model in it.
    MonsterScene() { battle::RegisterFighterModelComponents(registry, assets); }

    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    // The goblin's body box lives in the scene's physics world.
    platform::physics::PhysicsWorld2D physics{scene};
    std::shared_ptr<const platform::engine::SceneTemplate> goblin = ShippedGoblin();
};

void BM_MonsterWaveFromThePool(benchmark::State& state) {
    MonsterScene world;
    battle::MonsterPool pool(world.scene, {world.goblin});
    // Warms up exactly one wave. The loop below holds all 20 models at once before it returns any,
    // so it needs the full number and could not get by with a single model passed round.
    pool.WarmUp({{world.goblin, kMonstersPerWave}});
    std::vector<SceneObject*> wave;
    // Room for the whole wave is reserved here, and clear() keeps that capacity, so the vector
    // itself adds no allocations to the count.
    wave.reserve(kMonstersPerWave);
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        for (int i = 0; i < kMonstersPerWave; ++i) wave.push_back(&pool.Obtain(*world.goblin, false));
        // The pool takes back the MonsterObjectItem and not the SceneObject, so the component
        // lookup on each monster is part of the measured time.
        for (SceneObject* monster : wave) pool.Return(monster->GetComponent<battle::MonsterObjectItem>(), true);
        wave.clear();
    }
    state.SetItemsProcessed(state.iterations() * kMonstersPerWave);
}
BENCHMARK(BM_MonsterWaveFromThePool)->Unit(benchmark::kMicrosecond);

void BM_MonsterWaveCopiedFresh(benchmark::State& state) {
    MonsterScene world;
    std::vector<SceneObject*> wave;
    wave.reserve(kMonstersPerWave);
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        for (int i = 0; i < kMonstersPerWave; ++i) wave.push_back(world.scene.Instantiate(*world.goblin).Value());
        for (SceneObject* monster : wave) SceneObject::Destroy(*monster);
        // Flushing inside the loop charges the clean-up to the wave that caused it and keeps
        // destroyed models from piling up over the iterations. The pointers in wave are not used
        // after this, only cleared.
        world.scene.FlushDestroyed();
        wave.clear();
    }
    // Counts monsters, as the pool benchmark does, so the two rates compare per model.
    state.SetItemsProcessed(state.iterations() * kMonstersPerWave);
}
BENCHMARK(BM_MonsterWaveCopiedFresh)->Unit(benchmark::kMicrosecond);

}  // namespace GAME_FILE_LOCAL
