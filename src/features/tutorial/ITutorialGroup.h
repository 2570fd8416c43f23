#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/ports/TutorialManager.h"

namespace features {

// One tutorial topic: stages that each wait for a tutorial key and then show
// a dialog line, a pointer or nothing. This is what the tutorial manager asks
// of a group to decide which group a key goes to.
class ITutorialGroup {
public:
    virtual ~ITutorialGroup() = default;

    // The number N of the group's class TutorialGroup<N>: saved progress,
    // reward tables, signals and dialog text keys name the group by it.
    virtual int32_t GetId() const = 0;
    // The keys the group has stages for, each once, in the order their first
    // stage was added.
    virtual std::vector<dungeon::TutorialKey> GetStageKeys() const = 0;

    // True when every required stage of the group is complete.
    virtual bool IsComplete() const = 0;
    // Whether the group may take the key now.
    virtual bool Condition(dungeon::TutorialKey fromKey) const = 0;
    // Whether the hero's data make the topic impossible.
    virtual bool IsErrorData() const = 0;
    // Whether another group may take a key from this one while it runs.
    virtual bool IsCanInterrupt() const = 0;
    // Whether invalid data also keep the group from every key during play,
    // not only at login.
    virtual bool IsAlwayCheckError() const = 0;
    // Whether Active(key) would start a stage.
    virtual bool CanActiveKey(dungeon::TutorialKey key) const = 0;
    // True when the group has no stage for the key, or every stage for it
    // is required and complete.
    virtual bool HasCompleteStageWithKey(dungeon::TutorialKey key) const = 0;

    // Starts the first stage for the key that may start.
    virtual void Active(dungeon::TutorialKey key) = 0;
    // Fast-forwards the run of dialog lines waiting for the key.
    virtual void SkipDialog(dungeon::TutorialKey key) = 0;
    // Back to the beginning: no current stage, every stage not complete.
    virtual void Resset() = 0;
};

}  // namespace features
