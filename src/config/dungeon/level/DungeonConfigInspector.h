#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/dungeon/level/InspectorRecords.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace config {

// The template component at the root of a level template: the dungeon it
// lays out, the hero's start, and per stage the challenges read from the
// trigger objects of the tree, with the gates and stage activators.
//
// The tree it reads: a child "SpawnPos" whose children are exactly the stage
// objects "stage0", "stage1", ...; under each stage its trigger objects
// (objects with a TriggerComponent), inside wave groups (children whose
// lower-cased name starts with "wave") when groupStageSpawnerByWave is set,
// directly under the stage otherwise. Gates and stage activators are the
// objects with a GateLocation or StageActivatorLocation, in tree order.
//
// When the template is instantiated (Awake) the component resolves its
// object paths, collects the gates and stage activators and rebuilds the
// stage records from the tree; a broken tree makes that fail with a message
// naming the object at fault.
class DungeonConfigInspector : public platform::engine::Component {
public:
    // A box drawn over a spawn area when the layout is shown for editing:
    // green, centred on the spawn location, the spawn's x-axis amplitude wide.
    struct SpawnAreaGizmo {
        platform::engine::Vector3 center;
        float width = 0.0f;
        float height = 0.5f;
    };

    // Trigger objects by wave number: waves in order of first appearance,
    // objects in sibling order.
    using TriggersByWave = std::vector<std::pair<int32_t, std::vector<platform::engine::SceneObject*>>>;

    DungeonConfigInspector() = default;

    int32_t dungeonId = 0;
    platform::engine::ObjectHandle heroPosition;
    std::vector<StageInspector> stages;
    std::vector<GateInspector> gates;
    std::vector<StageActivatorInspector> stageActivators;
    bool groupStageSpawnerByWave = false;
    // As the template writes it: the path of the hero's position object,
    // relative to this component's object ("" for none).
    std::string heroPositionPath;

    // stages[stageIndex], or a new stage without challenges past the end.
    StageInspector FindStageInspectorByIndex(int stageIndex) const;
    // The first record with that id; throws ConfigDataError otherwise.
    const GateInspector& FindGateInspectorById(int32_t gateId) const;
    const StageActivatorInspector& FindStageActivatorInspectorById(int32_t stageActivatorId) const;
    std::vector<int32_t> GateIdList() const;
    std::vector<int32_t> StageActivatorIdList() const;

    // The world position of heroPosition; throws NullReferenceError without
    // one.
    platform::engine::Vector3 HeroPositionValue() const;

    // Resolves the paths, collects gates and stage activators and rebuilds
    // the stages from the tree (FetchDataFromChildren).
    void ReadTemplate();

    // Rebuilds stages from the tree in the layout groupStageSpawnerByWave
    // gives, moving trigger objects into that layout. Throws ConfigDataError
    // for a missing "SpawnPos" or a child of it that is no stage object; the
    // stages before the failing one keep their records.
    void FetchDataFromChildren();
    TriggersByWave FindUngroupedTriggerByWave(platform::engine::SceneObject& stage) const;
    TriggersByWave FindGroupedTriggerByWave(platform::engine::SceneObject& stage) const;
    // Moves the trigger objects lying directly under the stage into the wave
    // group of their wave, creating "Wave<n>" groups where none exist.
    void CreateWaveTransforms(platform::engine::SceneObject& stage, const TriggersByWave& triggerByWave);
    // Exchanges the wave numbers of two waves of a stage and rebuilds the
    // stages; a wave without trigger objects is a MissingKeyError.
    void SwapWave(int32_t wave1, int32_t wave2, int32_t stage);
    // One box per challenge whose main trigger has a spawn location, stage by
    // stage.
    std::vector<SpawnAreaGizmo> SpawnAreaGizmos() const;
    // A wave group was renamed from one wave to another: the second call of
    // a pair swaps the two waves of the first stage and sorts its groups.
    void OnWaveChanged(int32_t currentWave, int32_t newWave);

protected:
    void Awake() override { ReadTemplate(); }
    // Resolves the object paths of this component (derived components add
    // their own).
    virtual void ResolveReferences();
    // The object at a path of child names joined by "/" below this
    // component's object; none for an empty path. A path that names no
    // object throws ConfigDataError.
    platform::engine::ObjectHandle ResolvePath(const std::string& path) const;

private:
    platform::engine::SceneObject& SpawnPos() const;
    void AddWaveNameChangeDetector(const std::vector<platform::engine::SceneObject*>& transforms);
    bool IsTriggerActivated(const platform::engine::SceneObject& trigger) const;
    void SortWaveTransforms();
    void ReadStage(platform::engine::SceneObject& stage, StageInspector& record);

    int32_t waveToSwap1 = -1;
    int32_t waveToSwap2 = -1;
};

}  // namespace config
