/*
 * Implements the tutorial group interface without any stages, for tests of code that drives
 * groups. Queries answer from public fields the test sets, and commands only append to a log or
 * raise a counter, so no command changes a later answer by itself.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "features/tutorial/ITutorialGroup.h"

namespace test_support {

// A group whose answers the test sets and that records what it was asked to do.
class FakeTutorialGroup final : public features::ITutorialGroup {
public:
    // The parameter hides the member of the same name, so the move takes from the argument.
    FakeTutorialGroup(int32_t id, std::vector<dungeon::TutorialKey> keys) : id(id), keys(std::move(keys)) {}

    int32_t GetId() const override { return id; }
    std::vector<dungeon::TutorialKey> GetStageKeys() const override { return keys; }
    bool IsComplete() const override { return complete; }
    bool Condition(dungeon::TutorialKey) const override { return condition; }
    bool IsErrorData() const override { return errorData; }
    bool IsCanInterrupt() const override { return canInterrupt; }
    bool IsAlwayCheckError() const override { return alwaysCheckError; }
    bool CanActiveKey(dungeon::TutorialKey) const override { return canActive; }
    // Looks at finishedKeys alone; setting complete does not make a key finished.
    bool HasCompleteStageWithKey(dungeon::TutorialKey key) const override {
        return std::find(finishedKeys.begin(), finishedKeys.end(), key) != finishedKeys.end();
    }
    void Active(dungeon::TutorialKey key) override { activated.push_back(key); }
    void SkipDialog(dungeon::TutorialKey key) override { skipped.push_back(key); }
    void Resset() override { ++resets; }

    int32_t id;
    std::vector<dungeon::TutorialKey> keys;
    // By default the group is unfinished and accepts any key, so a test changes just the answers
    // it is about.
    bool complete = false;
    bool condition = true;
    bool errorData = false;
    bool canInterrupt = false;
    bool alwaysCheckError = false;
    bool canActive = true;
    std::vector<dungeon::TutorialKey> finishedKeys;

    std::vector<dungeon::TutorialKey> activated;
    std::vector<dungeon::TutorialKey> skipped;
    int resets = 0;
};

}  // namespace test_support
