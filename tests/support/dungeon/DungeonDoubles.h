/*
 * Stands in for the parts around a dungeon, so a test can decide when stages finish, activators
 * fire and spawns complete. The scripted stage and activator count their updates and change state
 * at a chosen one, while the environment supplies a scene, a character and a recording spawner.
 * The event log subscribes to a dungeon and writes what it raises as text lines in order of
 * arrival. Nearly all state is public, so tests can set it up beforehand and read it afterwards.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "dungeon/environment/Environment.h"
#include "dungeon/environment/GameObjectSpawner.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/model/StageParts.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon_test {

// The message of what the call throws, or "accepted" when it throws nothing.
template <class Call>
std::string ErrorMessageOf(Call call) {
    // Only exceptions derived from std::exception become text; anything else thrown passes through
    // to the test.
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "accepted";
}

// A stage that completes (or fails) in its n-th update and, like the real
// stage, is frozen once decided. 0: never decides by itself.
class ScriptedStage final : public dungeon::Stage {
public:
    explicit ScriptedStage(int completeOnUpdate = 1, dungeon::StageResult outcome = dungeon::StageResult::Completed)
        : completeOnUpdate(completeOnUpdate), outcome(outcome) {}

    // Takes ownership and only stores the goal. Neither goals nor losing conditions are consulted
    // by Update, so the script alone decides the outcome.
    void AddGoal(std::unique_ptr<dungeon::Goal> goal) override { goals.push_back(std::move(goal)); }
    void AddLosingCondition(std::unique_ptr<dungeon::LosingCondition> condition) override {
        losingConditions.push_back(std::move(condition));
    }
    void AddChallenge(int32_t waveOrder, std::unique_ptr<dungeon::Challenge> challenge) override {
        // Both lists are pushed together, so the wave order at an index belongs to the challenge
        // at the same index.
        challengeWaveOrders.push_back(waveOrder);
        challenges.push_back(std::move(challenge));
    }
    dungeon::StageResult EvaluationResult() const override { return result; }
    // Clears the result but not steps. With completeOnUpdate 2, a stage that was decided and then
    // reset goes on to step 3, which no longer matches, so it stays undecided unless the test
    // changes the counters.
    void ResetResult() override { result = dungeon::StageResult::Undefined; }
    void Update(float dt) override {
        // Counted before the check for a result, so updates also shows calls that reach a stage
        // already decided.
        ++updates;
        if (result != dungeon::StageResult::Undefined) return;
        ++steps;
        // An exact match on a counter already raised to at least 1, which is why 0 never decides.
        // With completeOnUpdate 2, the first update leaves the result Undefined and the second
        // sets the outcome; a third raises updates to 3 while steps stays 2.
        if (steps == completeOnUpdate) result = outcome;
    }
    void ListenToWaveCycle(WaveListener listener) override { waveListeners.Add(listener); }
    void UnlistenToWaveCycle(WaveListener listener) override { waveListeners.Remove(listener); }
    std::string ToString() const override { return "ScriptedStage"; }

    // Lets the test raise a wave start by hand, as Update never raises one. The position is passed
    // on unchanged.
    void AnnounceWave(int32_t position) { waveListeners.Raise(position, dungeon::WaveCycle::Start); }

    int completeOnUpdate;
    dungeon::StageResult outcome;
    dungeon::StageResult result = dungeon::StageResult::Undefined;
    int updates = 0;
    int steps = 0;
    std::vector<std::unique_ptr<dungeon::Goal>> goals;
    std::vector<std::unique_ptr<dungeon::LosingCondition>> losingConditions;
    std::vector<std::unique_ptr<dungeon::Challenge>> challenges;
    std::vector<int32_t> challengeWaveOrders;
    core::ListenerList<void(int32_t, dungeon::WaveCycle)> waveListeners;
};

// An activator that fires in its n-th update.
class ScriptedActivator final : public dungeon::StageActivator {
public:
    explicit ScriptedActivator(int fireOnUpdate = 1) : fireOnUpdate(fireOnUpdate) {}
    bool IsActive() const override { return active; }
    void Update(float dt) override {
        ++updates;
        // Once set, active stays true through later updates. A fireOnUpdate of 0 acts like 1,
        // because the counter is already 1 at the first check.
        if (updates >= fireOnUpdate) active = true;
    }
    // Only counted: neither Activate nor Deactivate touches active, so a test can check the calls
    // apart from the firing.
    void Activate() override { ++activations; }
    void Deactivate() override { ++deactivations; }

    int fireOnUpdate;
    bool active = false;
    int updates = 0;
    int activations = 0;
    int deactivations = 0;
};

// A character that changes only when the test sets its position or dead flag.
class StandingCharacter final : public dungeon::Character {
public:
    platform::engine::Vector3 Position() const override { return position; }
    bool IsDead() const override { return dead; }
    platform::engine::Vector3 position{};
    bool dead = false;
};

// Records spawn requests; the test completes them.
class RecordingSpawner final : public dungeon::GameObjectSpawner {
public:
    // Holds the arguments of one request. The callback is kept and not called here, so a spawn
    // stays pending until the test invokes it.
    struct Request {
        std::string id;
        float x;
        float y;
        skills::SpawnSource source;
        OnSpawnSuccess onSpawnSuccess;
    };
    void SpawnMonster(const std::string& id, float spawnX, float spawnY, skills::SpawnSource spawnSource,
                      OnSpawnSuccess onSpawnSuccess) override {
        requests.push_back({id, spawnX, spawnY, spawnSource, std::move(onSpawnSuccess)});
    }
    std::vector<Request> requests;
};

// An environment over a scene: gate objects "Gate{id}" and effects made at
// once by a per-index maker (none: nothing is spawned).
class SceneEnvironment final : public dungeon::Environment {
public:
    using EffectMaker = std::function<platform::engine::SceneObject*(platform::engine::Scene&)>;

    // Creates the object in the scene, places it at x on the ground axis origin and remembers it
    // for GetGateById. The name is what ties it to its id: id 3 gives "Gate3".
    platform::engine::SceneObject& AddGateObject(int32_t gateId, float x) {
        auto& gate = scene.CreateObject(fmt::format("Gate{0}", gateId));
        gate.GetTransform().SetPosition({x, 0.0f, 0.0f});
        gates.push_back(&gate);
        return gate;
    }

    bool IsIdle() const override { return true; }
    dungeon::Character& GetCharacter() override { return character; }
    std::span<const dungeon::Monster* const> DeadMonstersSoFar() const override { return {}; }
    std::span<const dungeon::Monster* const> DeadMonstersSoFarIncludingOnesSpawnedByOthers() const override {
        return {};
    }
    float ElapsedTime() const override { return 0.0f; }
    dungeon::GameObjectSpawner& GetGameObjectSpawner() override { return spawner; }
    platform::engine::SceneObject& GetGateById(int32_t gateId) override {
        for (auto* gate : gates) {
            // Compares names, so a gate renamed by the test is no longer found. Only objects added
            // through AddGateObject are searched, not everything in the scene.
            if (gate->Name() == fmt::format("Gate{0}", gateId)) return *gate;
        }
        throw std::runtime_error(fmt::format("Cannot find gate of id '{0}'", gateId));
    }
    bool AreAllBeatableMonstersFromCurrentStageDead() const override { return true; }
    void SpawnEffect(skills::EffectPathIndex index, platform::engine::Vector3 position,
                     EffectArrived arrived) override {
        // Recorded before the maker is looked up, so requests without a maker show up too.
        spawnedEffects.push_back(index);
        platform::engine::SceneObject* made = nullptr;
        if (const auto maker = effectMakers.find(index); maker != effectMakers.end()) {
            made = maker->second(scene);
            // A maker may return null; only a real object is moved to the requested position.
            if (made) made->GetTransform().SetPosition(position);
        }
        // Runs before SpawnEffect returns, so callers get their answer in the same call. It
        // receives null when there is no maker or the maker made nothing, and an empty callback is
        // skipped.
        if (arrived) arrived(made);
    }

    // Has to be declared before scene, which is constructed from it; members are destroyed in
    // reverse order, so the registry also outlives the scene.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    // Plain pointers that own nothing; the objects must stay alive as long as gates are looked up.
    std::vector<platform::engine::SceneObject*> gates;
    std::map<skills::EffectPathIndex, EffectMaker> effectMakers;
    std::vector<skills::EffectPathIndex> spawnedEffects;
    StandingCharacter character;
    RecordingSpawner spawner;
};

// Every event of a dungeon as "tick kind order cycle" lines.
class DungeonEventLog {
public:
    // Subscribes to all four kinds of event. The lambdas capture this and nothing here
    // unsubscribes them, so the log must stay at its address and outlive the last event the
    // dungeon raises.
    explicit DungeonEventLog(dungeon::Dungeon& dungeon) {
        dungeon.ListenToStageCycle([this](int32_t order, dungeon::StageCycle cycle) {
            lines.push_back(fmt::format("{0} stage {1} {2}", tick, order, helpers::EnumToString(cycle)));
        });
        dungeon.ListenToGateCycle([this](int32_t order, dungeon::GateCycle cycle) {
            lines.push_back(fmt::format("{0} gate {1} {2}", tick, order, helpers::EnumToString(cycle)));
        });
        dungeon.ListenToDungeonEvent([this](dungeon::DungeonEvent event) {
            lines.push_back(fmt::format("{0} dungeon {1}", tick, helpers::EnumToString(event)));
        });
        dungeon.ListenToStageWaveCycle([this](int32_t stage, int32_t wave, dungeon::WaveCycle cycle) {
            // Puts the stage before the wave: at tick 4, wave 2 of stage 1 gives "4 wave 1 2"
            // followed by the cycle.
            lines.push_back(fmt::format("{0} wave {1} {2} {3}", tick, stage, wave, helpers::EnumToString(cycle)));
        });
    }
    // Advanced by the test, not by the log. Events raised before the next change share the same
    // number.
    int tick = 0;
    std::vector<std::string> lines;
};

}  // namespace dungeon_test
