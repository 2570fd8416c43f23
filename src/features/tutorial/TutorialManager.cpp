/*
 * Rebuilds a hero's tutorial groups and decides which of them reacts to a key. A key is looked up
 * in dic for the groups registered under it, and currentTutorial remembers the one that last took
 * a key. A group can count as done in two ways, by its id in the working list tutorialComplete or
 * by its own IsComplete; suspension is a separate list. InitTutorial has to come first: it builds
 * the groups, finds those their data rule out and ends in LoadTutorialProgress, which turns
 * routing on.
 */
#include "features/tutorial/TutorialManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether a tutorial stage is on screen.
bool IsStageOnScreen() { return app::PlayState()->IsInTutorial(); }

}  // namespace

std::string TutorialManager::GetGroupClassName(int32_t groupId) {
    return fmt::format("{0}{1}", kGroupClassPrefix, groupId);
}

void TutorialManager::InitTutorial(userdata::MainCharacterData& mainCharacterData) {
    // The lookups hold raw pointers to the groups in ownedGroups, so they and currentTutorial are
    // emptied before the groups are destroyed. A hero outside kTutorialHeroGroupId gets no new
    // ones: routing is still enabled below, but no key finds a group.
    groups.Clear();
    dic.clear();
    currentTutorial = nullptr;
    tutorialComplete.clear();
    tutorialSuspend.clear();
    ownedGroups.clear();
    if (mainCharacterData.groupId == kTutorialHeroGroupId) {
        for (const HeroGroup& row : kHeroGroups) {
            const std::string className = GetGroupClassName(row.id);
            // A group whose class the game does not have yet gets no stages.
            if (!groupClasses.Contains(className)) continue;
            AddTutorialGroup(groupClasses.Create(className, row.displayName, mainCharacterData));
        }
    }
    userdata::TutorialData& saved = mainCharacterData.GetTutorialData();
    // The groups the hero already finished are not judged by their data
    // again: a finished lesson's data (a skill point spent) often rule it out.
    tutorialComplete = saved.GetListTutorialComplete();
    const std::vector<int32_t> invalid = GetListTutorialInvalid();
    // Stored before the list is read back below, so that the ids found invalid also reach the
    // working list as completed.
    if (!invalid.empty()) saved.AddListTutorialComplete(invalid);
    LoadTutorialProgress(saved.GetListTutorialComplete());
}

void TutorialManager::AddTutorialGroup(std::unique_ptr<ITutorialGroup> group) {
    core::NotNullReference::Check(group, "group");
    // The raw pointer is taken before the move empties group. It stays valid while ownedGroups
    // grows, since only the unique_ptrs move, not the groups.
    ITutorialGroup* const added = group.get();
    ownedGroups.push_back(std::move(group));
    for (const dungeon::TutorialKey key : added->GetStageKeys()) {
        GroupList& list = dic[key];
        if (!Holds(list, added)) list.push_back(added);
    }
    groups.TryAdd(GetGroupClassName(added->GetId()), added);
}

std::vector<int32_t> TutorialManager::GetListTutorialInvalid() const {
    std::vector<int32_t> invalid;
    for (const auto& [className, group] : groups) {
        if (IsInCompletedList(group->GetId()) || !group->IsErrorData()) continue;
        // A hint group's data rule out the group once its node is cleared:
        // that is its ordinary end, not a fault.
        if (group->IsAlwayCheckError())
            core::DLog::Log(fmt::format("Tutorial group done by its data: {0}", className));
        else
            core::DLog::LogError(fmt::format("error: {0}", className));
        invalid.push_back(group->GetId());
    }
    return invalid;
}

void TutorialManager::LoadTutorialProgress(const std::vector<int32_t>& stepsComplete) {
    Reset();
    tutorialComplete = stepsComplete;
    m_Enable = true;
}

void TutorialManager::AddTutorialComplete(int32_t stepId) { tutorialComplete.push_back(stepId); }

void TutorialManager::Reset() {
    // The completed list, the suspended list and m_Enable are left as they are, so a suspended
    // group stays suspended through LoadTutorialProgress.
    currentTutorial = nullptr;
    for (const auto& [className, group] : groups) group->Resset();
}

bool TutorialManager::Dispatch(dungeon::TutorialKey key) {
    // A running group that may not be interrupted gets its key without CanTake being asked.
    // Otherwise the first group in registration order that passes CanTake wins: for a key shared
    // by groups 2 and 3, group 3 is reached only when group 2 declines.
    if (!m_Enable || IsStageOnScreen()) return false;
    const GroupList* list = GroupsOf(key);
    if (list == nullptr) return false;
    ITutorialGroup* const current = currentTutorial;
    const bool currentKeepsKeys = IsRunning(current) && !current->IsCanInterrupt();
    if (currentKeepsKeys && Holds(*list, current)) {
        current->Active(key);
        return true;
    }
    const auto taker = std::find_if(list->begin(), list->end(),
                                    [this, key](const ITutorialGroup* group) { return CanTake(*group, key); });
    if (taker == list->end()) return false;
    ITutorialGroup* const next = *taker;
    // An abandoned topic that may not be interrupted is not offered again
    // until progress is next loaded.
    if (current != nullptr && !current->IsComplete() && current != next && !current->IsCanInterrupt())
        AddTutorialComplete(current->GetId());
    // Set before Active, so that code run by Active which asks the manager already sees the new
    // group.
    currentTutorial = next;
    next->Active(key);
    return true;
}

bool TutorialManager::IsInTutorialWithKey(dungeon::TutorialKey key) {
    // Unlike Dispatch, this accepts a running current group even when it may be interrupted, and a
    // stage on screen makes the answer true instead of refusing the key.
    const GroupList* list = m_Enable ? GroupsOf(key) : nullptr;
    if (list != nullptr) {
        if (IsRunning(currentTutorial) && Holds(*list, currentTutorial)) return true;
        if (std::any_of(list->begin(), list->end(),
                        [this, key](const ITutorialGroup* group) { return CanTake(*group, key); }))
            return true;
    }
    return IsStageOnScreen();
}

void TutorialManager::SkipDialog(dungeon::TutorialKey key) {
    // The key only has to be one that some group is registered for; the dialog skipped is the
    // current group's, whether or not that group is among them.
    if (!m_Enable || GroupsOf(key) == nullptr) return;
    if (currentTutorial != nullptr && !currentTutorial->IsComplete()) currentTutorial->SkipDialog(key);
}

bool TutorialManager::IsSuspend(const ITutorialGroup& group) const { return Holds(tutorialSuspend, group.GetId()); }

void TutorialManager::SetSuspendTutorial(int32_t tutorialGroupID) {
    if (!Holds(tutorialSuspend, tutorialGroupID)) tutorialSuspend.push_back(tutorialGroupID);
}

bool TutorialManager::IsInTutorial() const { return IsRunning(currentTutorial); }

int32_t TutorialManager::GetCurrentTutorialGroupId() const {
    // Answers for a completed or suspended group too. The value -1 is free to mean none because 0
    // is a real group id.
    return currentTutorial != nullptr ? currentTutorial->GetId() : -1;
}

std::optional<int32_t> TutorialManager::RunningGroup() {
    if (!IsInTutorial()) return std::nullopt;
    return GetCurrentTutorialGroupId();
}

bool TutorialManager::CheckComplete(int32_t groupID) const {
    return !m_Enable || IsInCompletedList(groupID) || CompleteTutorial(groupID);
}

bool TutorialManager::CompleteTutorial(int32_t groupID) const {
    ITutorialGroup* const* group = groups.Find(GetGroupClassName(groupID));
    return group == nullptr || (*group)->IsComplete();
}

std::vector<int32_t> TutorialManager::GetTotalGroupIds() const {
    std::vector<int32_t> ids;
    ids.reserve(groups.Count());
    for (const auto& [className, group] : groups) ids.push_back(group->GetId());
    return ids;
}

const TutorialManager::GroupList* TutorialManager::GroupsOf(dungeon::TutorialKey key) const {
    const auto found = dic.find(key);
    return found == dic.end() ? nullptr : &found->second;
}

bool TutorialManager::IsInCompletedList(int32_t groupId) const { return Holds(tutorialComplete, groupId); }

bool TutorialManager::IsRunning(const ITutorialGroup* group) const {
    // A group its data rule out during play runs no more: a hint group never
    // completes, and would otherwise hold every key's notices back.
    return group != nullptr && !group->IsComplete() && !IsSuspend(*group) &&
           !(group->IsErrorData() && group->IsAlwayCheckError());
}

bool TutorialManager::CanTake(const ITutorialGroup& group, dungeon::TutorialKey key) const {
    return group.Condition(key) && !group.IsComplete() && !group.HasCompleteStageWithKey(key) &&
           !IsInCompletedList(group.GetId()) && !IsSuspend(group) && group.CanActiveKey(key) &&
           !(group.IsErrorData() && group.IsAlwayCheckError());
}

}  // namespace features
