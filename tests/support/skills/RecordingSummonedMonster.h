#pragma once

#include <memory>
#include <string>

#include "skills/engine/frames/SummonedMonster.h"
#include "support/skills/CallLog.h"

namespace skills::testing {

// A summoned monster's set-up part that writes every call to the call log
// as "monster <name> <call>"; a forced facing, when set, wins over the
// asked one.
class RecordingSummonedMonster : public SummonedMonster {
public:
    RecordingSummonedMonster(std::string name, std::shared_ptr<CallLog> log, int forcedFacing = 0)
        : name(std::move(name)), log(std::move(log)), forcedFacing(forcedFacing) {}

    int UpdateDirection(int direction) override;
    void SetMovementDirection(int direction) override;
    void QueueJump(float distance, float durationReachMaxHeight, float durationLandGround, float height) override;
    void MarkSpawnedByOtherFighter() override;
    void SetSuicideCountdown(float seconds) override;

private:
    std::string name;
    std::shared_ptr<CallLog> log;
    int forcedFacing;
};

}  // namespace skills::testing
