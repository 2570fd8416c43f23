// A raid battle of three minutes (9,000 steps of 20 ms) headless in the
// game's battle scene: room 601 with the hero and one companion (a copy of
// the hero) against the raid's boss, the AI on from the battle's start.
// Reported: nanoseconds and allocations per step of the game's frames,
// beside the adventure's reference battle (battle_adventure.cpp).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "app/raid/RaidBattleMode.h"
#include "app/run/SignatureMoveUnlocks.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/movement/CharacterJump.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "core_AllocationCounter.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "dungeon/raid/RaidBattleData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

constexpr int64_t kRaidSteps = 9000;
// Upper bound on the frames spent waiting for the battle to set up, so a battle that stalls ends
// in an error instead of an endless loop.
constexpr int kSetUpFrames = 3000;

void BM_RaidBattleHeadlessFrames(benchmark::State& state) {
    test_support::LogCapture quiet;
    double seconds = 0;
    uint64_t steps = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        // A fresh game per iteration; building it and setting up the battle happen before the
        // clock starts.
        app_test::NodeOneBattle game;
        const config::RaidBossConfig::Room* room = nullptr;
        if (!game.Configs().GetConfig<config::RaidBossConfig>()->FindRoomById(601, room)) {
            state.SkipWithError("the raid has no room 601");
            return;
        }
        auto team = std::make_shared<dungeon::RaidTeamData>();
        // Aliasing an empty shared_ptr gives a pointer that owns nothing, so releasing the team
        // does not delete the hero, which comes from the game. The team's hero must therefore not
        // be used once the game is gone.
        team->MainCharacterData = std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), &game.Hero());
        // A deep copy, so that renaming the companion leaves the hero's own data alone.
        auto companion = std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(game.Hero()));
        companion->SetDisplayName("Bo");
        team->Companions.push_back({companion, 0});
        // Bound before Start, so the unlocks are in place by the time the battle is built.
        game.Application().Bind<battle::BasicMoveUnlocks>().ToValue(
            std::make_shared<app::SignatureMoveUnlocks>(game.Configs().GetConfig<config::HeroConfig>()));
        game.Start(app::MakeRaidBossMode(game.Application(), *room, team));
        bool listening = false;
        const dungeon::RaidBattleData* records = nullptr;
        for (int frame = 0; frame < kSetUpFrames && game.Errors().empty(); ++frame) {
            game.Frame();
            dungeon::DungeonContext* context = game.Context();
            // The context can be null in the first frames. The flag makes the hook go in once, on
            // the first frame that has a context. It has to be there before the start signal
            // fires, as that signal is what turns the AI on here.
            if (context != nullptr && !listening) {
                listening = true;
                platform::inject::InjectionBinder& battle = context->Injection();
                battle.Get<dungeon::OnDungeonStartSignal>()->AddOnce(
                    [&battle] { battle.Get<dungeon::SetEnableAISignal>()->Dispatch(true); });
            }
            records = game.Board() ? game.Board()->GetEntry<dungeon::RaidBattleData*>(battle::DungeonBlackBoardName::RAID_BATTLE_DATA)
                                   : nullptr;
            // Two records stand for the two fighters on the team, the hero and the companion.
            if (records != nullptr && records->GetContributorRecords().size() == 2) break;
        }
        // The loop above also ends on an error or after 3,000 frames, so its conditions are tested
        // again before the records are used.
        if (!game.Errors().empty() || records == nullptr || records->GetContributorRecords().size() != 2) {
            state.SkipWithError("the raid battle did not set up with its companion");
            return;
        }
        const uint64_t firstStep = game.Steps();
        const uint64_t allocationsBefore = bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        // Counts battle steps, not frames, since the two need not match. The cap of 18,000 frames
        // ends the run if the battle stops stepping; the averages below use the steps really
        // taken.
        for (int frame = 0; game.Steps() - firstStep < static_cast<uint64_t>(kRaidSteps) && frame < 2 * kRaidSteps; ++frame) game.Frame();
        const double iteration = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += bench::AllocationCount() - allocationsBefore;
        steps += game.Steps() - firstStep;
        seconds += iteration;
        state.SetIterationTime(iteration);
        std::printf("raid: damage after %llu steps: hero %.0f, companion %.0f\n",
                    static_cast<unsigned long long>(game.Steps() - firstStep), records->GetContributorRecords()[0].totalDamage,
                    records->GetContributorRecords()[1].totalDamage);
    }
    if (steps == 0) return;
    // For example, 1.8 s over 9,000 steps gives 200,000 ns per step.
    state.counters["ns/step"] = seconds * 1e9 / static_cast<double>(steps);
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    std::printf("raid headless frames: %.0f ns and %.2f allocations per step over %llu steps\n",
                seconds * 1e9 / static_cast<double>(steps), static_cast<double>(allocations) / static_cast<double>(steps),
                static_cast<unsigned long long>(steps));
}
// Manual time leaves the set-up out of the reported figure. The totals are summed over the
// iterations, so the per-step averages still hold if the count is raised.
BENCHMARK(BM_RaidBattleHeadlessFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace GAME_FILE_LOCAL
