/*
 * Turns a level template's object tree into stage, gate and stage activator records, rearranging
 * trigger objects under their stages on the way. ReadTemplate runs the whole sequence: paths
 * become handles, a tree walk collects gates and activators, then FetchDataFromChildren passes
 * each stage object to ReadStage. Swapping waves edits the numbers on the trigger components and
 * reruns the rebuild, so the tree is the source and the stage records are the result. Challenges
 * share their trigger records with the components, so a spawn location filled in here shows in
 * both.
 */
#include "config/dungeon/level/DungeonConfigInspector.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "config/dungeon/level/TemplateMarkers.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MissingKeyError.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/TextCase.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace config {
namespace {

using platform::engine::ObjectHandle;
using platform::engine::SceneObject;

// A prefix test: "Wave2", "WAVE 2" and "waves" all count as groups, whether or not a number
// follows.
bool IsWaveGroup(const SceneObject& child) { return platform::LowerCaseText(child.Name()).starts_with("wave"); }

// Returns a separate list of the children, so callers can reparent or reorder them while looping
// without skipping any.
std::vector<SceneObject*> Children(const SceneObject& object) {
    std::vector<SceneObject*> children;
    children.reserve(static_cast<std::size_t>(object.ChildCount()));
    for (int i = 0; i < object.ChildCount(); ++i) children.push_back(object.GetChild(i));
    return children;
}

// Every object of the subtree, depth-first in sibling order, the root first.
void Walk(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (SceneObject* child : Children(object)) Walk(*child, visit);
}

// Adds the trigger to its wave's entry, making the entry at the end if the wave is new. Triggers
// of waves 3, 1, 3 give entry 3 with two objects, then entry 1 with one. The object must have a
// TriggerComponent, since the pointer is used unchecked.
void AddByWave(DungeonConfigInspector::TriggersByWave& byWave, SceneObject& trigger) {
    const int32_t wave = trigger.GetComponent<TriggerComponent>()->wave;
    auto found = std::find_if(byWave.begin(), byWave.end(), [&](const auto& entry) { return entry.first == wave; });
    if (found == byWave.end()) {
        byWave.emplace_back(wave, std::vector<SceneObject*>{});
        // The append may have moved the vector's storage, so the iterator is taken afresh.
        found = byWave.end() - 1;
    }
    found->second.push_back(&trigger);
}

}  // namespace

// A negative index also gives the empty stage. The result is a copy, but its challenges still
// point at the same shared trigger records.
StageInspector DungeonConfigInspector::FindStageInspectorByIndex(int stageIndex) const {
    if (stageIndex >= 0 && static_cast<std::size_t>(stageIndex) < stages.size()) {
        return stages[static_cast<std::size_t>(stageIndex)];
    }
    return StageInspector{};
}

// The reference points into gates, so it must not be kept across ReadTemplate, which clears that
// vector.
const GateInspector& DungeonConfigInspector::FindGateInspectorById(int32_t gateId) const {
    for (const auto& gate : gates) {
        if (gate.gateId == gateId) return gate;
    }
    throw ConfigDataError(fmt::format("Cannot find gate inspector of id '{0}'", gateId));
}

const StageActivatorInspector& DungeonConfigInspector::FindStageActivatorInspectorById(int32_t stageActivatorId) const {
    for (const auto& activator : stageActivators) {
        if (activator.stageActivatorId == stageActivatorId) return activator;
    }
    throw ConfigDataError(fmt::format("Cannot find stage activator of id '{0}'", stageActivatorId));
}

std::vector<int32_t> DungeonConfigInspector::GateIdList() const {
    std::vector<int32_t> ids;
    for (const auto& gate : gates) ids.push_back(gate.gateId);
    return ids;
}

std::vector<int32_t> DungeonConfigInspector::StageActivatorIdList() const {
    std::vector<int32_t> ids;
    for (const auto& activator : stageActivators) ids.push_back(activator.stageActivatorId);
    return ids;
}

// The handle is looked up on each call, so the result follows the object as it moves.
platform::engine::Vector3 DungeonConfigInspector::HeroPositionValue() const {
    const SceneObject* hero = heroPosition.Get();
    if (!hero) throw core::NullReferenceError("heroPosition is null");
    return hero->GetTransform().Position();
}

ObjectHandle DungeonConfigInspector::ResolvePath(const std::string& path) const {
    if (path.empty()) return {};
    const SceneObject* at = &Owner();
    std::size_t start = 0;
    // For "a/b" the first pass takes "a" (start 0, end 1) and the second "b" (start 2, end 3);
    // start then becomes 4, past the size of 3, and the loop ends. A missing child makes the
    // pointer null, which ends it early.
    while (at && start <= path.size()) {
        // Without another slash find returns npos, and min cuts that to the path's length so the
        // last name is taken whole.
        const std::size_t end = std::min(path.find('/', start), path.size());
        at = at->FindChild(std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    if (!at) throw ConfigDataError(fmt::format("The path '{0}' names no object under '{1}'", path, Owner().Name()));
    return at->Handle();
}

// Trigger paths start at this component's object, not at the trigger. An empty path clears the
// spawn location, which ReadStage later fills in for main triggers.
void DungeonConfigInspector::ResolveReferences() {
    heroPosition = ResolvePath(heroPositionPath);
    Walk(Owner(), [this](SceneObject& object) {
        auto* trigger = object.GetComponent<TriggerComponent>();
        if (!trigger) return;
        try {
            trigger->startTriggerInspector->spawnLocation = ResolvePath(trigger->startSpawnLocationPath);
            trigger->mainTriggerInspector->spawnLocation = ResolvePath(trigger->mainSpawnLocationPath);
        } catch (const ConfigDataError& error) {
            // Rethrown with the trigger's name, because the path alone does not tell which trigger
            // object holds it.
            throw ConfigDataError(fmt::format("Trigger '{0}': {1}", object.Name(), error.what()));
        }
    });
}

void DungeonConfigInspector::ReadTemplate() {
    // Must come before the stages are read, since ReadStage tests whether each main trigger's
    // spawn location is alive.
    ResolveReferences();
    // Both lists are emptied so that a repeated call does not collect the same objects twice.
    gates.clear();
    stageActivators.clear();
    Walk(Owner(), [this](SceneObject& object) {
        if (const auto* gate = object.GetComponent<GateLocation>()) {
            gates.push_back({gate->gateId, gate->gateName, object.Handle()});
        }
        if (const auto* activator = object.GetComponent<StageActivatorLocation>()) {
            stageActivators.push_back({activator->stageActivatorId, activator->stageActivatorName, object.Handle()});
        }
    });
    FetchDataFromChildren();
}

SceneObject& DungeonConfigInspector::SpawnPos() const {
    SceneObject* spawnPos = Owner().FindChild("SpawnPos");
    if (!spawnPos) throw ConfigDataError("Missing SpawnPos game object");
    return *spawnPos;
}

void DungeonConfigInspector::FetchDataFromChildren() {
    SceneObject& spawnPos = SpawnPos();
    const int count = spawnPos.ChildCount();
    stages = std::vector<StageInspector>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Stages are looked up by name, not by position, so their order under SpawnPos does not
        // matter. With three children the names must be stage0, stage1 and stage2; a child called
        // "extra" among them leaves one lookup empty and throws.
        SceneObject* stage = spawnPos.FindChild(fmt::format("stage{0}", i));
        if (!stage) {
            throw ConfigDataError(
                fmt::format("SpawnPos game object has {0} children, all of them should only be stage", count));
        }
        ReadStage(*stage, stages[static_cast<std::size_t>(i)]);
    }
}

// Arranges the stage's triggers in the chosen layout, then writes one challenge per active
// trigger. Grouped, challenges run wave by wave in order of first appearance; otherwise they
// follow the order in which the triggers were met in the tree.
void DungeonConfigInspector::ReadStage(SceneObject& stage, StageInspector& record) {
    std::vector<SceneObject*> triggers;
    if (groupStageSpawnerByWave) {
        std::vector<SceneObject*> groups;
        for (SceneObject* child : Children(stage)) {
            if (IsWaveGroup(*child)) groups.push_back(child);
        }
        AddWaveNameChangeDetector(groups);
        // Loose triggers must be moved into their groups before the grouped search below, which
        // looks only inside wave groups.
        CreateWaveTransforms(stage, FindUngroupedTriggerByWave(stage));
        for (const auto& [wave, objects] : FindGroupedTriggerByWave(stage)) {
            triggers.insert(triggers.end(), objects.begin(), objects.end());
        }
    } else {
        std::vector<SceneObject*> groups;
        for (SceneObject* child : Children(stage)) {
            if (IsWaveGroup(*child)) {
                groups.push_back(child);
                for (SceneObject* inGroup : Children(*child)) {
                    if (inGroup->HasComponent<TriggerComponent>()) triggers.push_back(inGroup);
                }
            } else if (child->HasComponent<TriggerComponent>()) {
                triggers.push_back(child);
            }
        }
        AddWaveNameChangeDetector(groups);
        // The moves wait until the list is complete, so they cannot disturb the order being
        // collected. Triggers already under the stage are sent to the last place one after
        // another, keeping their order among themselves.
        for (SceneObject* trigger : triggers) {
            if (trigger->Parent() == &stage) {
                trigger->SetSiblingIndex(stage.ChildCount() - 1);
            } else {
                trigger->SetParent(&stage);
            }
        }
    }
    record.challenges.clear();
    for (SceneObject* trigger : triggers) {
        if (!IsTriggerActivated(*trigger)) continue;
        const auto& component = *trigger->GetComponent<TriggerComponent>();
        ChallengeInspector challenge;
        challenge.wave = component.wave;
        challenge.startTrigger = component.startTriggerInspector;
        challenge.mainTrigger = component.mainTriggerInspector;
        // SpawnOverTime takes the trigger object itself as its spawn location, even if a path
        // named another. Other main triggers do so only when they have no live location. Start
        // triggers get no such fallback.
        if (!challenge.mainTrigger->spawnLocation.Alive() ||
            challenge.mainTrigger->triggerName == TriggerName::SpawnOverTime) {
            challenge.mainTrigger->spawnLocation = trigger->Handle();
        }
        record.challenges.push_back(std::move(challenge));
    }
}

DungeonConfigInspector::TriggersByWave DungeonConfigInspector::FindUngroupedTriggerByWave(SceneObject& stage) const {
    TriggersByWave byWave;
    for (SceneObject* child : Children(stage)) {
        if (!IsWaveGroup(*child) && child->HasComponent<TriggerComponent>()) AddByWave(byWave, *child);
    }
    return byWave;
}

DungeonConfigInspector::TriggersByWave DungeonConfigInspector::FindGroupedTriggerByWave(SceneObject& stage) const {
    TriggersByWave byWave;
    for (SceneObject* group : Children(stage)) {
        if (!IsWaveGroup(*group)) continue;
        for (SceneObject* child : Children(*group)) {
            if (child->HasComponent<TriggerComponent>()) AddByWave(byWave, *child);
        }
    }
    return byWave;
}

// Handles one wave at a time: finds or creates its group, then moves that wave's loose triggers
// into it.
void DungeonConfigInspector::CreateWaveTransforms(SceneObject& stage, const TriggersByWave& triggerByWave) {
    for (const auto& [wave, objects] : triggerByWave) {
        const std::string wanted = fmt::format("wave{0}", wave);
        SceneObject* group = nullptr;
        for (SceneObject* child : Children(stage)) {
            // The whole name must match apart from case, so for wave 2 "WAVE2" is reused but
            // "Wave20" is not.
            if (platform::LowerCaseText(child->Name()) == wanted) {
                group = child;
                break;
            }
        }
        if (!group) group = &stage.OwnerScene().CreateObject(fmt::format("Wave{0}", wave), &stage);
        for (SceneObject* child : Children(stage)) {
            const auto* trigger = child->GetComponent<TriggerComponent>();
            // Wave groups are skipped even if they carry a TriggerComponent, so a group is never
            // moved into itself.
            if (!IsWaveGroup(*child) && trigger && trigger->wave == wave) child->SetParent(group);
        }
    }
}

// Finds waves only through triggers that lie inside wave groups.
void DungeonConfigInspector::SwapWave(int32_t wave1, int32_t wave2, int32_t stage) {
    SceneObject* stageObject = SpawnPos().FindChild(fmt::format("stage{0}", stage));
    if (!stageObject) throw ConfigDataError(fmt::format("SpawnPos has no stage{0}", stage));
    const TriggersByWave byWave = FindGroupedTriggerByWave(*stageObject);
    auto objectsOf = [&](int32_t wave) -> const std::vector<SceneObject*>& {
        for (const auto& [number, objects] : byWave) {
            if (number == wave) return objects;
        }
        throw MissingKeyError(std::to_string(wave));
    };
    // Both lists are fetched before any number changes, so an absent wave throws with the
    // components untouched.
    const auto& first = objectsOf(wave1);
    const auto& second = objectsOf(wave2);
    for (SceneObject* trigger : first) trigger->GetComponent<TriggerComponent>()->wave = wave2;
    for (SceneObject* trigger : second) trigger->GetComponent<TriggerComponent>()->wave = wave1;
    // Rebuilding in the opposite layout and then back regroups the triggers. In grouped mode, a
    // trigger changed from wave 1 to 2 still lies in Wave1; the flat pass moves it out under the
    // stage, and the grouped pass puts it into Wave2.
    groupStageSpawnerByWave = !groupStageSpawnerByWave;
    FetchDataFromChildren();
    groupStageSpawnerByWave = !groupStageSpawnerByWave;
    FetchDataFromChildren();
}

std::vector<DungeonConfigInspector::SpawnAreaGizmo> DungeonConfigInspector::SpawnAreaGizmos() const {
    std::vector<SpawnAreaGizmo> boxes;
    for (const auto& stage : stages) {
        for (const auto& challenge : stage.challenges) {
            const SceneObject* location = challenge.mainTrigger->spawnLocation.Get();
            // Only centre and width are given, so the box keeps its default height of 0.5.
            if (location) boxes.push_back({location->GetTransform().Position(), challenge.mainTrigger->xAxisAmplitude});
        }
    }
    return boxes;
}

void DungeonConfigInspector::OnWaveChanged(int32_t currentWave, int32_t newWave) {
    core::DLog::Log(fmt::format("on wave changed from {0} to {1}", currentWave, newWave));
    // A slot holding -1 is empty. Renaming 1 to 2 stores 2 and returns below; renaming 2 to 1
    // stores 1, and waves 2 and 1 of stage0 are swapped.
    if (waveToSwap1 == -1) {
        waveToSwap1 = newWave;
    } else if (waveToSwap2 == -1) {
        waveToSwap2 = newWave;
    }
    if (waveToSwap1 == -1 || waveToSwap2 == -1) return;
    SwapWave(waveToSwap1, waveToSwap2, 0);
    SortWaveTransforms();
    waveToSwap1 = -1;
    waveToSwap2 = -1;
}

void DungeonConfigInspector::AddWaveNameChangeDetector(const std::vector<SceneObject*>& transforms) {
    for (SceneObject* group : transforms) {
        // Rebuilds pass the same groups repeatedly, so the check keeps each at one detector.
        if (!group->HasComponent<WaveNameChangeDetector>()) group->AddComponent<WaveNameChangeDetector>();
    }
}

// Under an inactive template no object is active in the hierarchy, which would drop every
// challenge, so the trigger's own flag decides there.
bool DungeonConfigInspector::IsTriggerActivated(const SceneObject& trigger) const {
    return Owner().ActiveInHierarchy() ? trigger.ActiveInHierarchy() : trigger.ActiveSelf();
}

void DungeonConfigInspector::SortWaveTransforms() {
    SceneObject& spawnPos = SpawnPos();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        SceneObject* stage = spawnPos.FindChild(fmt::format("stage{0}", i));
        if (!stage) continue;
        std::vector<SceneObject*> groups;
        for (SceneObject* child : Children(*stage)) {
            if (IsWaveGroup(*child)) groups.push_back(child);
        }
        std::stable_sort(groups.begin(), groups.end(),
                         [](const SceneObject* a, const SceneObject* b) { return a->Name() < b->Name(); });
        // Places are filled from 0 upward, so each move leaves the groups already placed where
        // they are. Children T, Wave2, Wave1 end as Wave1, Wave2, T.
        for (std::size_t place = 0; place < groups.size(); ++place) groups[place]->SetSiblingIndex(static_cast<int>(place));
    }
}

}  // namespace config
