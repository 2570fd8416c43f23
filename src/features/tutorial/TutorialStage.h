#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/TutorialManager.h"
#include "features/tutorial/TutParameter.h"

namespace features {

// One step of a tutorial group: it waits for one key, then shows what its
// parameter describes. Completion lives in memory only; the group's saved
// completion goes through CompleteTutorialSignal.
class TutorialStage : public std::enable_shared_from_this<TutorialStage> {
public:
    using ProcessCallback = std::function<void(dungeon::TutorialKey, TutorialStage&)>;
    using StartCallback = std::function<void()>;

    // onStart and onProcess may be empty.
    TutorialStage(dungeon::TutorialKey key, std::shared_ptr<ITutParameter> parameter, bool required,
                  StartCallback onStart, ProcessCallback onProcess, TutDisableWhenComplete disableWhenComplete);
    virtual ~TutorialStage() = default;

    void SetGroup(std::string name) { groupName = std::move(name); }
    // Callbacks run in the order they were attached.
    void AddOnStart(StartCallback callback);
    void AddOnProcess(ProcessCallback callback);

    // Sets the in-tutorial flag, runs the start callbacks and, three frames
    // later, hands the stage to the tutorial container. A scene cleared
    // before then stops the wait and clears the flag again.
    void Active();
    // Runs the start callbacks and nothing else.
    void SilenceActive();
    // Completes the stage and runs the completion callbacks.
    virtual void OnComplete();
    // Takes its view (or the whole layer) away, clears the in-tutorial flag
    // and records the stage complete when it blocks the screen: a
    // non-blocking pointer is never recorded complete.
    void SilenceComplete();
    // Takes the stage's view and the layer away and clears the flag, leaving
    // the stage not complete.
    void HideTutorial();
    void SetComplete() { IsComplete = true; }
    void Reset() { IsComplete = false; }

    dungeon::TutorialKey key;
    bool isRequired;
    std::shared_ptr<ITutParameter> parameter;
    TutDisableWhenComplete disableWhenComplete;
    std::string groupName;
    bool IsComplete = false;

private:
    std::vector<ProcessCallback> onProcessDelegate;
    std::vector<StartCallback> onStartDelegate;
};

}  // namespace features
