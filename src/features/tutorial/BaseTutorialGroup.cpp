/*
 * Runs one tutorial group: a list of stages, also indexed by key, that are started, chained and
 * skipped. Active picks the first stage of a key that may start; when a stage completes, its
 * callback can start the next one of that key through NextStage or report the group through
 * Complete. The total list decides which stage precedes another, while the key lists decide what a
 * key starts, so the order of AddStage calls matters to both.
 */
#include "features/tutorial/BaseTutorialGroup.h"

#include <algorithm>
#include <utility>

#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "features/tutorial/TutorialSignals.h"

namespace features {

namespace {

// A stage without a parameter yields false here, just like a pointer stage, so SkipDialog stops at
// it.
bool ShowsDialogOrNothing(const TutorialStage& stage) {
    return stage.parameter != nullptr && stage.parameter->type() != TutType::POINTER;
}

}  // namespace

BaseTutorialGroup::BaseTutorialGroup(int32_t id, std::string name, userdata::MainCharacterData& mainCharacterData)
    : id_(id), name(std::move(name)), mainCharacterData(mainCharacterData) {}

// Optional stages are ignored, so a group with no stages, or only optional ones, is complete from
// the start.
bool BaseTutorialGroup::IsComplete() const {
    return std::none_of(totalStage.begin(), totalStage.end(), [](const std::shared_ptr<TutorialStage>& stage) {
        return stage->isRequired && !stage->IsComplete;
    });
}

std::shared_ptr<TutorialStage> BaseTutorialGroup::AddStage(std::shared_ptr<TutorialStage> stage) {
    stage->SetGroup(name);
    totalStage.push_back(stage);
    // isNewKey is true only for the key's first stage. Stages added under B, A, B give stageKeys
    // B, A, an order the sorted map cannot keep.
    auto [entry, isNewKey] = stages.try_emplace(stage->key);
    if (isNewKey) stageKeys.push_back(stage->key);
    if (std::find(entry->second.begin(), entry->second.end(), stage) == entry->second.end())
        entry->second.push_back(stage);
    return stage;
}

// The lines come by value, so the caller's copies keep their own mode. An empty list adds no
// stage.
std::vector<std::shared_ptr<TutorialStage>> BaseTutorialGroup::AddDialog(dungeon::TutorialKey key,
                                                                         std::vector<DialogTutParameter> parameters,
                                                                         bool require) {
    std::vector<std::shared_ptr<TutorialStage>> made;
    made.reserve(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // With three lines, i = 0 and 1 get DISABLE and i = 2 gets ENABLE, since 2 + 1 equals the
        // size. The same mode goes into both the parameter and the stage.
        const TutDisableWhenComplete mode =
            i + 1 == parameters.size() ? TutDisableWhenComplete::ENABLE : TutDisableWhenComplete::DISABLE;
        parameters[i].disableWhenComplete = mode;
        made.push_back(AddStage(std::make_shared<TutorialStage>(key, std::make_shared<DialogTutParameter>(parameters[i]),
                                                                require, nullptr, NextStageDelegate(), mode)));
    }
    return made;
}

const std::vector<std::shared_ptr<TutorialStage>>* BaseTutorialGroup::StagesOf(dungeon::TutorialKey key) const {
    const auto found = stages.find(key);
    return found == stages.end() ? nullptr : &found->second;
}

bool BaseTutorialGroup::CheckPreStageComplte(const TutorialStage& stage) const {
    // Searches the total list, so the predecessor may belong to another key. Only the stage
    // directly before counts: after required A and optional B, C may start even while A is open.
    const auto at = std::find_if(totalStage.begin(), totalStage.end(),
                                 [&stage](const std::shared_ptr<TutorialStage>& s) { return s.get() == &stage; });
    // Also keeps at - 1 inside the list; the first stage and a stage not in this group have no
    // predecessor to wait for.
    if (at == totalStage.begin() || at == totalStage.end()) return true;
    const TutorialStage& previous = **(at - 1);
    return !previous.isRequired || previous.IsComplete;
}

// A completed stage stays in curStage but no longer blocks the others.
bool BaseTutorialGroup::CurrentStageHoldsScreen() const {
    return curStage != nullptr && !curStage->IsComplete && curStage->parameter != nullptr &&
           curStage->parameter->RequireTouchToTarget();
}

std::shared_ptr<TutorialStage> BaseTutorialGroup::StartableStage(dungeon::TutorialKey key) const {
    const auto* list = StagesOf(key);
    if (list == nullptr || CurrentStageHoldsScreen()) return nullptr;
    for (const std::shared_ptr<TutorialStage>& stage : *list)
        if (!stage->IsComplete && CheckPreStageComplte(*stage)) return stage;
    return nullptr;
}

bool BaseTutorialGroup::CanActiveKey(dungeon::TutorialKey key) const { return StartableStage(key) != nullptr; }

void BaseTutorialGroup::Active(dungeon::TutorialKey key) {
    std::shared_ptr<TutorialStage> stage = StartableStage(key);
    if (stage == nullptr) return;
    // Set before the start, so that calls back into the group during Active already see this stage
    // as current. The local pointer keeps the stage alive even if such a call clears curStage.
    curStage = stage;
    stage->Active();
}

bool BaseTutorialGroup::HasCompleteStageWithKey(dungeon::TutorialKey key) const {
    const auto* list = StagesOf(key);
    // A key without stages has nothing left to do and counts as complete.
    if (list == nullptr) return true;
    return std::all_of(list->begin(), list->end(), [](const std::shared_ptr<TutorialStage>& stage) {
        return stage->IsComplete && stage->isRequired;
    });
}

void BaseTutorialGroup::NextStage(dungeon::TutorialKey key, const TutorialStage& current) {
    const auto* list = StagesOf(key);
    if (list == nullptr) return;
    const auto at = std::find_if(list->begin(), list->end(),
                                 [&current](const std::shared_ptr<TutorialStage>& s) { return s.get() == &current; });
    // The last stage of a key has no successor, so the chain ends here even if the group has
    // stages under other keys.
    if (at == list->end() || at + 1 == list->end()) return;
    // Held while it starts: a start callback may rebuild nothing, but the
    // stage must outlive its own Active().
    const std::shared_ptr<TutorialStage> next = *(at + 1);
    // Started directly, without the checks StartableStage makes.
    next->Active();
}

void BaseTutorialGroup::SkipDialog(dungeon::TutorialKey key) {
    const auto* found = StagesOf(key);
    if (found == nullptr) return;
    // Completing a stage may start others; walk a copy of the key's stages.
    const std::vector<std::shared_ptr<TutorialStage>> list = *found;
    for (const std::shared_ptr<TutorialStage>& stage : list) {
        // The first stage that is not a dialog needs the player, so it is started normally and the
        // skip ends.
        if (!ShowsDialogOrNothing(*stage)) {
            stage->Active();
            return;
        }
        const auto at = std::find(totalStage.begin(), totalStage.end(), stage);
        const bool isLast = at + 1 == totalStage.end();
        // Looks at the neighbour in the total list. For dialogs D1, D2 and a pointer P under one
        // key, D1 goes on because D2 follows; D2 does not, so its OnComplete runs and the walk
        // ends there. A dialog that closes the whole group counts as going on and takes the silent
        // path.
        const bool runGoesOn =
            isLast || (at != totalStage.end() && ShowsDialogOrNothing(**(at + 1)) && (*(at + 1))->key == stage->key);
        if (!stage->IsComplete) stage->SilenceActive();
        if (!runGoesOn) {
            stage->OnComplete();
            return;
        }
        if (!stage->IsComplete) stage->SilenceComplete();
    }
}

void BaseTutorialGroup::Resset() {
    // Dropped first, so no old stage holds the screen; the stages themselves stay registered and
    // are only reset.
    curStage = nullptr;
    for (const std::shared_ptr<TutorialStage>& stage : totalStage) stage->Reset();
}

void BaseTutorialGroup::Complete() {
    // Without a signal manager the finish goes unreported.
    if (const auto signals = core::Service::Get<core::SignalManager>())
        signals->Get<CompleteTutorialSignal>()->Dispatch(id_, true);
}

TutorialStage::ProcessCallback BaseTutorialGroup::NextStageDelegate() {
    // Holds a bare pointer to the group, so the group must outlive every stage that can still call
    // it. CompleteDelegate has the same rule.
    return [this](dungeon::TutorialKey key, TutorialStage& stage) { NextStage(key, stage); };
}

TutorialStage::ProcessCallback BaseTutorialGroup::EmptyDelegate() {
    return [](dungeon::TutorialKey, TutorialStage&) {};
}

TutorialStage::ProcessCallback BaseTutorialGroup::CompleteDelegate() {
    // Reports whichever stage calls it, without asking IsComplete, so it belongs on the stage that
    // ends the group.
    return [this](dungeon::TutorialKey, TutorialStage&) { Complete(); };
}

}  // namespace features
