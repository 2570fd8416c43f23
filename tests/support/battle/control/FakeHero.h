/*
 * Answers a state's questions about its hero from public fields, so a test sets up a situation by
 * assignment and reads the outcome back from the same fields. Consuming, recovering and turning
 * change those fields as well as the log, so a later query sees the effect of an earlier command.
 * Queries leave no log entry, which keeps a compared log down to commands. The log is held by
 * reference and must outlive the hero.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "battle/control/Hero.h"
#include "support/skills/CallLog.h"

namespace battle::testing {

// A hero whose jump charges count down and back up, every move unlocked
// unless a test locks it. Consuming and recovering charges and turning are
// written to the log as "hero.<Operation>".
class FakeHero final : public Hero {
public:
    explicit FakeHero(skills::testing::CallLog& log) : log_(log) {}

    // With maxJumps at 2, a count of 0 or 1 allows a jump and 2 refuses it.
    bool HasEnoughJumpCharge() const override { return jumpsUsed < maxJumps; }
    // Counts up without testing the limit; HasEnoughJumpCharge is the separate question to ask
    // first.
    void ConsumeJumpCharge() override {
        ++jumpsUsed;
        log_.Add("hero.ConsumeJumpCharge");
    }
    // Unlike jumpsUsed, this counts what is left, so it goes down.
    void ConsumeJumpAttack1Charge() override {
        --jumpAttack1Charges;
        log_.Add("hero.ConsumeJumpAttack1Charge");
    }
    // Refills both counters whatever their state, from the maxima as they are set at the time of
    // the call.
    void RecoverCharge() override {
        jumpsUsed = 0;
        jumpAttack1Charges = maxJumpAttack1Charges;
        log_.Add("hero.RecoverCharge");
    }
    int32_t JumpOrder() const override { return jumpsUsed; }
    platform::engine::Vector3 Position() const override { return position; }
    // Fails unless a test gave the hero an entity.
    core::Entity& Entity() const override {
        if (!entity) throw std::logic_error("the fake hero has no entity");
        return *entity;
    }
    Direction FacingDirection() const override { return facing; }
    const std::string& Group() const override { return group; }
    int32_t GetAttackPower() const override { return attackPower; }
    void FaceOppositeDirection() override {
        facing = facing == Direction::Left ? Direction::Right : Direction::Left;
        log_.Add("hero.FaceOppositeDirection");
    }
    bool IsComboAttack2Available() const override { return comboAttack2; }
    bool IsComboAttack3Available() const override { return comboAttack3; }
    bool IsComboAttack4Available() const override { return comboAttack4; }
    bool IsDashAttackAvailable() const override { return dashAttack; }
    // Needs both the unlock and a charge left: with the default single charge, one consumption
    // makes this false until RecoverCharge.
    bool IsJumpAttack1Available() const override { return jumpAttack1 && jumpAttack1Charges > 0; }
    bool IsJumpAttack2Available() const override { return jumpAttack2; }
    bool IsDashAvailable() const override { return dashMove; }
    bool IsJumpAvailable() const override { return jumpMove; }

    int32_t maxJumps = 2;
    int32_t jumpsUsed = 0;
    int32_t maxJumpAttack1Charges = 1;
    int32_t jumpAttack1Charges = 1;
    platform::engine::Vector3 position;
    // Not owned; it stays null until a test assigns it.
    core::Entity* entity = nullptr;
    Direction facing = Direction::Right;
    std::string group = "Hero";
    int32_t attackPower = 100;
    // Unlocked moves.
    bool comboAttack2 = true;
    bool comboAttack3 = true;
    bool comboAttack4 = true;
    bool dashAttack = true;
    bool jumpAttack1 = true;
    bool jumpAttack2 = true;
    bool dashMove = true;
    bool jumpMove = true;

private:
    skills::testing::CallLog& log_;
};

}  // namespace battle::testing
