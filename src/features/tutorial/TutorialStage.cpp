/*
 * Runs one tutorial step from activation to completion. Active raises the in-tutorial flag in
 * PlayState, runs the start callbacks and hands the stage to the container after a short wait.
 * OnComplete takes the view away, lowers the flag and then runs the process callbacks, which may
 * start the next stage. The flag is shared by all stages, so raising and lowering it must stay
 * paired.
 */
#include "features/tutorial/TutorialStage.h"

#include <utility>

#include "core/routines/KRELCoroutiner.h"
#include "features/tutorial/TutorialTools.h"
#include "services/state/PlayState.h"

namespace features {

namespace {

void SetStageOnScreen(bool onScreen) { app::PlayState()->SetIsInTutorial(onScreen); }

// Clears the in-tutorial flag when the wait ends without handing the stage
// to a container: a scene cleared during the wait stops the routine, and a
// stage that is never shown must not leave every later key refused.
struct ClearFlagUnlessShown {
    ClearFlagUnlessShown() = default;
    // A copy would lower the flag a second time from its own destructor.
    ClearFlagUnlessShown(const ClearFlagUnlessShown&) = delete;
    ClearFlagUnlessShown& operator=(const ClearFlagUnlessShown&) = delete;
    ~ClearFlagUnlessShown() {
        if (!shown) SetStageOnScreen(false);
    }
    bool shown = false;
};

core::Routine ShowStageAfterThreeFrames(std::weak_ptr<TutorialStage> weak) {
    ClearFlagUnlessShown guard;
    co_await core::WaitFrames{3};
    const std::shared_ptr<TutorialStage> stage = weak.lock();
    TutorialStageScreen* const container = stage ? TutorialTools::GetTutorialContainer() : nullptr;
    if (container == nullptr) co_return;
    // From here on the flag belongs to the shown stage; otherwise the guard would lower it at the
    // end of this routine, with the view still up.
    guard.shown = true;
    container->Show(*stage);
}

}  // namespace

TutorialStage::TutorialStage(dungeon::TutorialKey key, std::shared_ptr<ITutParameter> parameter, bool required,
                             StartCallback onStart, ProcessCallback onProcess,
                             TutDisableWhenComplete disableWhenComplete)
    : key(key), isRequired(required), parameter(std::move(parameter)), disableWhenComplete(disableWhenComplete) {
    AddOnStart(std::move(onStart));
    AddOnProcess(std::move(onProcess));
}

void TutorialStage::AddOnStart(StartCallback callback) {
    // An empty callback is dropped here, since calling an empty std::function throws.
    if (callback) onStartDelegate.push_back(std::move(callback));
}

void TutorialStage::AddOnProcess(ProcessCallback callback) {
    if (callback) onProcessDelegate.push_back(std::move(callback));
}

void TutorialStage::Active() {
    SetStageOnScreen(true);
    SilenceActive();
    // The stage must be owned by a shared_ptr: without one the weak pointer is empty and the wait
    // ends with nothing shown.
    core::KRELCoroutiner::StartCoroutine(ShowStageAfterThreeFrames(weak_from_this()), true);
}

void TutorialStage::SilenceActive() {
    // A callback may attach another; run the ones attached now.
    const std::vector<StartCallback> callbacks = onStartDelegate;
    for (const StartCallback& callback : callbacks) callback();
}

void TutorialStage::OnComplete() {
    // Comes first because a process callback may activate the next stage, which raises the flag
    // again; lowering it afterwards would undo that.
    SilenceComplete();
    const std::vector<ProcessCallback> callbacks = onProcessDelegate;
    for (const ProcessCallback& callback : callbacks) callback(key, *this);
}

void TutorialStage::SilenceComplete() {
    TutorialStageScreen* const container = TutorialTools::GetTutorialContainer();
    if (container != nullptr) {
        const auto* dialog = dynamic_cast<const DialogTutParameter*>(parameter.get());
        if (disableWhenComplete == TutDisableWhenComplete::ENABLE)
            container->Hide();
        else if (dialog != nullptr && dialog->disableWhenComplete == TutDisableWhenComplete::ENABLE)
            container->Hide(*this);
    }
    SetStageOnScreen(false);
    IsComplete = parameter == nullptr || parameter->RequireTouchToTarget();
}

void TutorialStage::HideTutorial() {
    if (TutorialStageScreen* const container = TutorialTools::GetTutorialContainer()) {
        container->Hide(*this);
        container->Hide();
    }
    SetStageOnScreen(false);
}

}  // namespace features
