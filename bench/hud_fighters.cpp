// The battle HUD of a crowded fight: 40 fighters, each with its HUD (two
// floating-text emitters, a health bar and its trailing bar), hit ten times
// a second for 3,000 ticks of 20 ms. Reported per tick: time and heap
// allocations, which stay at none once the labels of the texts exist;
// beside it the battle step alone under the same hits.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "battle/view/HUDConfig.h"
#include "core_AllocationCounter.h"
#include "support/battle/DamageTestWorld.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDView.h"
#include "dungeon/ui/hud/SubHpBarView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/ProgressBar.h"

namespace GAME_FILE_LOCAL {

constexpr int kFighters = 40;
constexpr int kTicks = 3000;
constexpr float kTick = 0.02f;
// Ten hits a second on every fighter: one every fifth tick.
constexpr int kTicksBetweenHits = 5;

struct HudFight {
    // Builds the styles first, because every view is given a pointer to them before its
    // Initialization call.
    HudFight() {
        // Makes one row for each value from 0 up to kHUDTextTypeCount, which relies on the enum's
        // values being contiguous from zero.
        for (int type = 0; type < battle::kHUDTextTypeCount; ++type)
            rows.emplace_back(static_cast<battle::HUDTextType>(type));
        styles = battle::HUDConfig(rows);
        platform::engine::SceneObject& root = scene.CreateObject("HUDContainerRoot");
        for (int i = 0; i < kFighters; ++i) {
            platform::engine::SceneObject& parent = scene.CreateObject("HUDParent", &root);
            auto& view = parent.AddComponent<dungeon::HUDView>();
            view.damageText = &scene.CreateObject("SpawnDamageText", &parent).AddComponent<dungeon::HUDText>();
            view.effectText = &scene.CreateObject("SpawnEffectText", &parent).AddComponent<dungeon::HUDText>();
            platform::engine::SceneObject& bar = scene.CreateObject("SmallHpBar", &parent);
            bar.AddComponent<platform::ui::ProgressBar>();
            platform::engine::SceneObject& trail = scene.CreateObject("SubHpBar", &bar);
            trail.AddComponent<platform::ui::ProgressBar>();
            // The trail is switched off while SubHpBarView is added and given its target, and
            // switched on afterwards, so the object is never active with that component lacking a
            // target.
            trail.SetActive(false);
            trail.AddComponent<dungeon::SubHpBarView>().target = bar.Handle();
            trail.SetActive(true);
            view.healthBar = bar.Handle();
            // Points at the member of this HudFight, so the object has to stay where it is for as
            // long as its views are in use. Copying or moving it would leave the views pointing at
            // the old styles.
            view.styles = &styles;
            view.blockWord = "Block";
            view.Initialization(1000.0f, 1000.0f, battle::HpBarType::SMALL, false, true);
            views.push_back(&view);
        }
    }

    void Tick() {
        for (int i = 0; i < kFighters; ++i) {
            // Adding the fighter's index spreads the hits over the ticks. At tick 0 fighters 0, 5,
            // 10 up to 35 are hit, at tick 1 fighters 4, 9 up to 39, so every tick carries 8 of
            // the 40 hits and no tick is a spike.
            if ((tick + i) % kTicksBetweenHits != 0) continue;
            float& hp = health[static_cast<std::size_t>(i)];
            // Health falls from 1000 by 17.5 a hit and is exactly 20 after 56 hits. The next hit
            // fails the test and puts it back to 1000, so no fighter reaches zero and the fight
            // can run for any number of ticks.
            hp = hp > 20.0f ? hp - 17.5f : 1000.0f;
            // tick / kTicksBetweenHits rises by one between two hits on the same fighter, which
            // makes every fourth hit critical. Fighter 0 is hit critically at ticks 0, 20, 40 and
            // so on.
            const bool critical = (tick / kTicksBetweenHits + i) % 4 == 0;
            views[static_cast<std::size_t>(i)]->ChangeHp(battle::ChangeHpParameter(
                config::DamageType::Physical, 17.5f, hp, 1000.0f, critical, false, false, false, false, true, 0.0f));
        }
        // Runs after the tick's hits, so the texts and bars they changed are updated within the
        // same tick.
        scene.Update(kTick);
        ++tick;
    }

    // The registry is declared before the scene because the scene is constructed from it and must
    // be destroyed first.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::vector<battle::HUDTextInfo> rows;
    battle::HUDConfig styles;
    std::vector<dungeon::HUDView*> views;
    std::vector<float> health = std::vector<float>(kFighters, 1000.0f);
    int tick = 0;
};

void BM_HudOfFortyFightersUnderHits(benchmark::State& state) {
    HudFight fight;
    for (int i = 0; i < kTicks; ++i) fight.Tick();  // every label made
    // Read only after a full warm-up of 3,000 ticks, in which each fighter takes 600 hits and
    // passes through its whole health cycle about ten times. What is counted from here on is the
    // steady state.
    const std::uint64_t before = bench::AllocationCount();
    double seconds = 0.0;
    int64_t ticks = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTicks; ++i) fight.Tick();
        // The clock is read by hand only for the ns/tick counter. The benchmark's own time is that
        // of an iteration, which is 3,000 ticks.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks += kTicks;
    }
    state.counters["allocs/tick"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(ticks);
    state.counters["ns/tick"] = seconds * 1e9 / static_cast<double>(ticks);
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_HudOfFortyFightersUnderHits)->Unit(benchmark::kMillisecond);

void BM_BattleStepOfFortyFightersUnderHits(benchmark::State& state) {
    battle::testing::DamageTestWorld world;
    core::Entity& hero = world.Fighter("a", 0.0f, battle::testing::FighterSetup().Hp(1e9f));
    std::vector<core::Entity*> mobs;
    // The mobs stand 0.25 apart, from 1.0 to 10.75, all on one side of the hero at 0. Their hit
    // points are huge beside the 17.5 of a push, so this loop has no refill like the one in
    // HudFight.
    for (int i = 0; i < kFighters; ++i)
        mobs.push_back(&world.Fighter("e", 1.0f + 0.25f * static_cast<float>(i), battle::testing::FighterSetup().Hp(1e9f)));
    int tick = 0;
    const auto step = [&] {
        for (int i = 0; i < kFighters; ++i) {
            // The same stagger as in HudFight::Tick, 8 pushes per tick, so that both benchmarks
            // carry an equal load of hits.
            if ((tick + i) % kTicksBetweenHits == 0) world.Push(hero, *mobs[static_cast<std::size_t>(i)], 17.5f);
        }
        world.Step();
        ++tick;
    };
    for (int i = 0; i < kTicks; ++i) step();
    const std::uint64_t before = bench::AllocationCount();
    double seconds = 0.0;
    int64_t ticks = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTicks; ++i) step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks += kTicks;
    }
    state.counters["allocs/tick"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(ticks);
    state.counters["ns/tick"] = seconds * 1e9 / static_cast<double>(ticks);
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_BattleStepOfFortyFightersUnderHits)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
