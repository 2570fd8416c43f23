#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/stage/Described.h"

namespace dungeon {

// A start trigger followed by a main trigger: the main trigger is updated
// from the update after the start trigger has finished.
class DefaultChallenge final : public Challenge, public Described, public HashedProgress {
public:
    // Null throws "startTrigger is null" or "mainTrigger is null".
    DefaultChallenge(std::unique_ptr<Trigger> startTrigger, std::unique_ptr<Trigger> mainTrigger);

    bool IsFinished() const override;
    void Update(float dt, int32_t waveOrder) override;
    // The reason of the first unfinished trigger, else "Unknown".
    std::string UnfinishedReason() const override;
    std::string ToString() const override;
    // Each trigger's.
    void AddProgress(StateHasher& hasher) const override;

private:
    std::unique_ptr<Trigger> startTrigger_;
    std::unique_ptr<Trigger> mainTrigger_;
    const HashedProgress* startProgress_;
    const HashedProgress* mainProgress_;
};

}  // namespace dungeon
