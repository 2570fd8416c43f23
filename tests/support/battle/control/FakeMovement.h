/*
 * Records movement commands without simulating them: no command changes inTheAir or jumpDuration,
 * so a test sets those itself to play the body's part. The two queries, JumpDuration and
 * IsInTheAir, answer without a log entry. The log is shared by reference and must outlive this
 * object.
 */
#pragma once

#include <string>

#include "battle/control/Movement.h"
#include "support/skills/CallLog.h"

namespace battle::testing {

// A body that writes every command to the log as "movement.<Operation>" and
// answers from settable fields.
class FakeMovement final : public Movement {
public:
    explicit FakeMovement(skills::testing::CallLog& log) : log_(log) {}

    void Run() override { log_.Add("movement.Run"); }
    void Dash() override { log_.Add("movement.Dash"); }
    // Returns the same value as JumpDuration, but this call counts as a command and is logged.
    float Jump() override {
        log_.Add("movement.Jump");
        return jumpDuration;
    }
    float JumpDuration() override { return jumpDuration; }
    void ChangePosition(platform::engine::Vector3 newPosition) override {
        log_.Add("movement.ChangePosition(" + Text(newPosition) + ")");
    }
    void DisplaceBy(platform::engine::Vector3 displacement) override {
        log_.Add("movement.DisplaceBy(" + Text(displacement) + ")");
    }
    void ForceStop() override { log_.Add("movement.ForceStop"); }
    void Resume() override { log_.Add("movement.Resume"); }
    bool IsInTheAir() override { return inTheAir; }
    void ChangeJumpXSpeed() override { log_.Add("movement.ChangeJumpXSpeed"); }
    void ReturnToOriginalRunSpeed() override { log_.Add("movement.ReturnToOriginalRunSpeed"); }

    bool inTheAir = false;
    // Seconds from take-off to the top.
    float jumpDuration = 0.5f;

private:
    // std::to_string writes six decimals, so an x of 1.5 is logged as "1.500000", and expected
    // entries must be spelled that way.
    static std::string Text(platform::engine::Vector3 v) {
        return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z);
    }

    skills::testing::CallLog& log_;
};

}  // namespace battle::testing
