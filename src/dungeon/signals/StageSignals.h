#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/signals/DungeonSpawnSignals.h"
#include "core/signals/Signal.h"
#include "dungeon/spawn/MobSpawnInfo.h"

namespace core {
class Entity;
}

namespace dungeon {

// One goal of a stage's objective list, kept by the run's objective manager.
struct StageGoal;

// Stages, waves, spawning and objectives. The finished spawn and the boss
// warning (battle::FinishSpawnMonsterSignal, battle::StartBossWarningEffectSignal)
// live with the battle's spawn signals. Stage and wave numbers are orders
// counted from 1.

struct OnEnterDungeonStageSignal : core::Signal<int32_t> {};
struct OnEnterDungeonStageSuccessSignal : core::Signal<> {};
struct OnDungeonStageClearSignal : core::Signal<int32_t> {};
struct ChangeDungeonWaveSignal : core::Signal<int32_t> {};
struct OnChangeDungeonWaveSignal : core::Signal<int32_t> {};
// The request and what runs with the new monster.
struct SpawnMonsterSignal : core::Signal<MobSpawnInfo, std::function<void(core::Entity*)>> {};
// The boss's name, then the seconds to wait before showing it.
struct ShowBossNamePopupSignal : core::Signal<std::string, float> {};
struct HideBossNamePopupSignal : core::Signal<> {};
// True shows the go-next-stage effect.
struct ShowDungeonEffectGoNextStageSignal : core::Signal<bool> {};
struct UpdateDungeonObjectiveListStageSignal : core::Signal<std::vector<std::shared_ptr<StageGoal>>> {};
struct UpdateDungeonObjectiveStageItemViewSignal : core::Signal<std::shared_ptr<StageGoal>> {};

}  // namespace dungeon
