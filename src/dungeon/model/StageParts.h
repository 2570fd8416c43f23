#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Delegate.h"
#include "dungeon/model/CookieReceiver.h"
#include "dungeon/model/DungeonCycles.h"

namespace dungeon {

class Environment;
class Stage;

// What completes a stage.
class Goal {
public:
    virtual ~Goal() = default;
    virtual bool IsAchieved() const = 0;
    virtual void Update(float dt) = 0;
    virtual void OnAddedToStage(Stage& stage) = 0;
    // What is still missing, for logs.
    virtual std::string Reason() const = 0;
};

// What fails a stage.
class LosingCondition {
public:
    virtual ~LosingCondition() = default;
    virtual bool IsMet() const = 0;
    virtual void Update(float dt) = 0;
};

// One step of a challenge. waveOrder is the configured order of the
// challenge's wave, or -1 outside waves.
class Trigger : public CookieReceiver {
public:
    virtual bool IsFinished() const = 0;
    virtual void Update(float dt, int32_t waveOrder) = 0;
    virtual void SetEnv(Environment& environment) = 0;
    virtual std::string UnfinishedReason() const = 0;
};

// A start trigger followed by a main trigger.
class Challenge {
public:
    virtual ~Challenge() = default;
    virtual bool IsFinished() const = 0;
    virtual void Update(float dt, int32_t waveOrder) = 0;
    virtual std::string UnfinishedReason() const = 0;
};

// One stage of a dungeon: its goals, losing conditions and challenges, and
// the waves it announces.
class Stage {
public:
    // (1-based wave position, cycle).
    using WaveListener = core::Delegate<void(int32_t, WaveCycle)>;

    virtual ~Stage() = default;
    virtual void AddGoal(std::unique_ptr<Goal> goal) = 0;
    virtual void AddLosingCondition(std::unique_ptr<LosingCondition> losingCondition) = 0;
    // A negative wave order puts the challenge outside the stage's waves.
    virtual void AddChallenge(int32_t waveOrder, std::unique_ptr<Challenge> challenge) = 0;
    virtual StageResult EvaluationResult() const = 0;
    virtual void ResetResult() = 0;
    virtual void Update(float dt) = 0;
    // An empty listener is ignored.
    virtual void ListenToWaveCycle(WaveListener listener) = 0;
    virtual void UnlistenToWaveCycle(WaveListener listener) = 0;
    virtual std::string ToString() const = 0;
};

// What moves the hero on from one stage to the next once the gate between
// them is open. Every activator turns active once and never back.
class StageActivator {
public:
    virtual ~StageActivator() = default;
    virtual bool IsActive() const = 0;
    virtual void Update(float dt) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace dungeon
