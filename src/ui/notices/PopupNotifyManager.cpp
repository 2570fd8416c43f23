/*
 * Keeps an ordered registry of notices per scene key and plays the ones that apply as a coroutine.
 * Check starts Run, which collects the candidates after a delay and hands each in turn two
 * callbacks. Those callbacks lead to Continue and Complete, which change the flags Run looks at
 * every frame while it waits. The state of one run lives in a shared Sequence, so overlapping runs
 * do not mix; only the running count, the last key and the routine handles belong to the manager.
 */
#include "ui/notices/PopupNotifyManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/routines/RoutineRunner.h"
#include "dungeon/ports/TutorialManager.h"
#include "ui/notices/AbsPopupNotify.h"

namespace ui {

// One running sequence: its notices, how far it came, and whether it may go
// on, was broken or has completed.
struct PopupNotifyManager::Sequence {
    uint64_t id = 0;
    std::string sceneName;
    std::function<void()> onComplete;
    std::vector<std::shared_ptr<AbsPopupNotify>> candidates;
    // Starts true so that the first notice waits for no predecessor; Run clears it before each
    // Process.
    bool next = true;
    bool broken = false;
    bool completed = false;
};

PopupNotifyManager::PopupNotifyManager(core::RoutineRunner& routines, dungeon::TutorialManager* tutorial,
                                       std::shared_ptr<const void> runnerOwner)
    : routines_(routines), runnerOwner_(std::move(runnerOwner)), tutorial_(tutorial) {}

PopupNotifyManager::~PopupNotifyManager() {
    // Run reads members through this, so no routine may be resumed once the manager is gone.
    for (core::RoutineHandle handle : started_) routines_.StopRoutine(handle);
}

void PopupNotifyManager::Setup(std::span<const NoticeSlot> slots, config::ConfigManager& configManager,
                               const NoticeSources& sources) {
    // Running Setup again would otherwise register the notices twice. A sequence that has already
    // collected its candidates is not affected, as it holds them itself.
    dic.clear();
    for (const NoticeSlot& slot : slots)
        if (slot.add != nullptr) slot.add(*this, configManager, sources);
}

void PopupNotifyManager::AddAbsNotify(std::shared_ptr<AbsPopupNotify> notify) {
    for (const std::string& key : notify->SceneActive()) {
        auto found = std::find_if(dic.begin(), dic.end(), [&](const auto& entry) { return entry.first == key; });
        // A vector searched in order, not a map, keeps the keys as first registered. A notice with
        // several keys is the same shared object in each list.
        if (found == dic.end()) found = dic.insert(dic.end(), {key, {}});
        found->second.push_back(notify);
    }
}

// Returns a copy, so GetListNotify's loop stays valid even if a notice's check changes the
// registry.
std::vector<std::shared_ptr<AbsPopupNotify>> PopupNotifyManager::Registered(const std::string& key) const {
    const auto found = std::find_if(dic.begin(), dic.end(), [&](const auto& entry) { return entry.first == key; });
    return found == dic.end() ? std::vector<std::shared_ptr<AbsPopupNotify>>{} : found->second;
}

void PopupNotifyManager::Check(std::string key, std::function<void()> onComplete) {
    // Complete calls onComplete without testing it, so an empty one is refused here, before
    // anything is counted.
    if (!onComplete) throw std::invalid_argument("A notice sequence needs its completion");
    auto sequence = std::make_shared<Sequence>();
    sequence->id = ++lastSequenceId_;
    sequence->sceneName = key;
    sequence->onComplete = std::move(onComplete);
    sceneName = std::move(key);
    // Counted before the routine starts, so IsInSequence already holds during the start delay.
    ++running_;
    started_.push_back(routines_.StartRoutine(Run(sequence), true));
}

core::Routine PopupNotifyManager::Run(std::shared_ptr<Sequence> sequence) {
    co_await core::WaitSeconds{kStartDelaySeconds};
    // Chosen after the delay, so the checks see the state at that moment, not at the call of
    // Check.
    sequence->candidates = GetListNotify(sequence->sceneName);
    // With no candidates no callback would ever reach Complete, so the screen's completion runs
    // from here.
    if (sequence->candidates.empty()) {
        Complete(*sequence);
        co_return;
    }
    // The size is read anew on each pass because Complete empties the list. If the first of three
    // notices breaks, the list is cleared, broken ends the wait, and the other two are never
    // processed.
    for (std::size_t i = 0; i < sequence->candidates.size(); ++i) {
        while (!sequence->next && !sequence->broken) co_await core::WaitFrames{1};
        if (sequence->broken) co_return;
        co_await core::WaitSeconds{kBetweenNoticesSeconds};
        // Must come before Process: a notice may continue at once from inside it, and clearing the
        // flag afterwards would lose that and leave the loop waiting for good.
        sequence->next = false;
        // Own reference, since a callback made inside Process may clear the candidates before Show
        // is called.
        const std::shared_ptr<AbsPopupNotify> notice = sequence->candidates[i];
        // The callbacks hold the sequence: a popup may call them after the
        // routine has ended.
        notice->Process([this, sequence, i] { Continue(*sequence, i); },
                        [this, sequence] {
                            Complete(*sequence);
                            sequence->next = true;
                            sequence->broken = true;
                        });
        notice->Show();
    }
}

void PopupNotifyManager::Continue(Sequence& sequence, std::size_t caller) {
    sequence.next = true;
    // Of three candidates, index 2 gives 3 >= 3 and completes, while index 0 gives only 1. After
    // completion the size is 0, so a late call also lands in Complete, which ignores it.
    if (caller + 1 >= sequence.candidates.size()) Complete(sequence);
}

void PopupNotifyManager::Complete(Sequence& sequence) {
    // Keeps the completion to one run and the running count balanced, whichever callbacks arrive
    // and however often.
    if (sequence.completed) return;
    sequence.completed = true;
    --running_;
    // The notices keep the callbacks that hold the sequence; a completed
    // sequence lets go of its notices so that neither outlives the other.
    sequence.candidates.clear();
    // Comes last, when the sequence is marked and counted out, so the completion may itself call
    // Check or read IsInSequence.
    sequence.onComplete();
}

std::vector<std::shared_ptr<AbsPopupNotify>> PopupNotifyManager::GetListNotify(const std::string& key) const {
    std::vector<std::shared_ptr<AbsPopupNotify>> candidates;
    const bool gateClosed = TutorialGateClosed(key);
    for (const auto& notice : Registered(key)) {
        // Asked first: a notice's check may have effects of its own.
        const bool applies = notice->IsNotify(key);
        if (applies && (!gateClosed || notice->IsByPassCheckTutorial())) candidates.push_back(notice);
    }
    return candidates;
}

// Keys are compared exactly, including case. Any key other than the three, such as "dungeonWin",
// has no gate, and a closed gate still lets through notices that bypass it.
bool PopupNotifyManager::TutorialGateClosed(const std::string& key) const {
    if (tutorial_ == nullptr) return false;
    if (key == "Main") return tutorial_->IsInTutorialWithKey(dungeon::TutorialKey::SHOW_MAIN);
    if (key == "inventory") return tutorial_->IsInTutorialWithKey(dungeon::TutorialKey::SHOW_INVENTORY);
    if (key == "worldMap") return tutorial_->IsInTutorialWithKey(dungeon::TutorialKey::SHOW_WORLD_MAP);
    return false;
}

}  // namespace ui
