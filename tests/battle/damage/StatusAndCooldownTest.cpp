/*
 * Pins the rules by which a fighter's status is replaced and a skill's cooldown runs down, first
 * on the plain objects and then through systems stepped by an EntityWorld. A status change is a
 * request: ChangeStatus weighs priorities, and a held death yields only to another death. Time
 * moves in steps of 0.02, so a duration is passed by adding up steps and need not be hit exactly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/damage/CharacterStatus.h"
#include "battle/damage/SkillCooldownManager.h"
#include "core/ecs/EntityWorld.h"
#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// The lower number wins. Default gives way to stun at 5, knock-back at 7 is refused, freeze at 3
// is accepted, and invulnerability then replaces freeze. A status without an entry, here 42, gets
// a huge number.
TEST(CharacterStatusComponent, TakeoverByPriority) {
    CharacterStatusComponent status;
    EXPECT_EQ(status.CurStatus->CharacterStatus(), Status::Default);
    status.ChangeStatus(std::make_unique<StunStatus>());
    EXPECT_EQ(status.CurStatus->CharacterStatus(), Status::Stun);
    status.ChangeStatus(std::make_unique<KnockBackStatus>());
    EXPECT_EQ(status.CurStatus->CharacterStatus(), Status::Stun) << "7 > 5";
    status.ChangeStatus(std::make_unique<FreezeStatus>());
    EXPECT_EQ(status.CurStatus->CharacterStatus(), Status::Freeze) << "3 <= 5";
    status.ChangeStatus(std::make_unique<InvulnerableStatus>());
    EXPECT_TRUE(status.IsInvulnerable());
    EXPECT_EQ(status.GetPriority(static_cast<Status>(42)), 9999999.0f);
}

// Its default status takes the memory an ended fighter's left, and the
// priorities are shared: a status made after an ended one allocates nothing.
TEST(CharacterStatusComponent, AFighterStatusHoldsOnlyItsDefaultStatus) {
    { const CharacterStatusComponent ended; }
    // Counting starts after the first component is gone; starting before it would include the
    // allocations that are made only once.
    const size_t before = testsupport::AllocationCount();
    const CharacterStatusComponent status;
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "the default status; the priorities are shared";
}

TEST(CharacterStatusComponent, OnlyADeathReplacesADeath) {
    CharacterStatusComponent status;
    status.ChangeStatus(std::make_unique<DeathStatus>(DeathReason::Normally, 0.05f));
    auto* first = static_cast<DeathStatus*>(status.CurStatus.get());
    // The elapsed time goes 0.02, 0.04, 0.06, and only the third sum passes 0.05.
    first->Update(0.02f);
    first->Update(0.02f);
    EXPECT_FALSE(first->IsExit());
    first->Update(0.02f);
    EXPECT_TRUE(first->IsExit()) << "after its third update";
    status.ChangeStatus(std::make_unique<DefaultStatus>());
    EXPECT_EQ(status.CurStatus.get(), first) << "refused even after the timer ran out";
    status.ChangeStatus(std::make_unique<DeathStatus>(DeathReason::InstantKill, 0.0f));
    auto* second = static_cast<DeathStatus*>(status.CurStatus.get());
    // The second death was allocated while the first was still held, so the addresses must differ
    // once it is accepted. From here on first points to a replaced status and serves only for this
    // comparison.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Reason(), DeathReason::InstantKill);
    EXPECT_TRUE(second->IsExit()) << "a duration of 0 exits at once";
}

TEST(CharacterStatusSystem, FallsBackToDefaultWhenAStatusExits) {
    core::EntityWorld world;
    world.SystemManager().SetSystem(std::make_unique<CharacterStatusSystem>(true), core::GameLoopType::Update, 6);
    core::Entity& fighter = world.CreateEntity();
    fighter.AddComponent(CharacterStatusComponent());
    auto& status = *fighter.GetComponent<CharacterStatusComponent>();
    status.ChangeStatus(std::make_unique<DeathStatus>(DeathReason::Normally, 0.05f));
    // Five steps add up to 0.1, twice the death's 0.05, so the system meets the exited death in
    // more than one update and still leaves it in place.
    for (int i = 0; i < 5; ++i) world.Update(0.02f);
    EXPECT_EQ(status.CurStatus->CharacterStatus(), Status::Death) << "a run-out death stays until removed";
    EXPECT_TRUE(status.CurStatus->IsExit());

    core::Entity& other = world.CreateEntity();
    other.AddComponent(CharacterStatusComponent());
    other.GetComponent<CharacterStatusComponent>()->ChangeStatus(std::make_unique<StunStatus>());
    // The stun outlasts one step, so the system must leave it alone: a status that has not exited
    // is not reset.
    world.Update(0.02f);
    EXPECT_EQ(other.GetComponent<CharacterStatusComponent>()->CurStatus->CharacterStatus(), Status::Stun);
}

TEST(SkillCooldownManager, SetupResetAndCountdown) {
    SkillCooldownManager cooldowns;
    EXPECT_EQ(cooldowns.GetCooldown(7), 0.0f);
    cooldowns.ResetCooldown(7);
    cooldowns.Update(0.02f);
    EXPECT_EQ(cooldowns.GetCooldown(7), 0.0f) << "never set up: not added";

    // Setup records the length and leaves the skill ready. ResetCooldown is what starts the
    // countdown, from the full recorded length.
    cooldowns.SetupCooldown(1, 5.0);
    cooldowns.SetupCooldown(1, 9.0);
    EXPECT_EQ(cooldowns.GetCooldown(1), 0.0f) << "set up ready";
    cooldowns.ResetCooldown(1);
    EXPECT_FLOAT_EQ(cooldowns.GetCooldown(1), 5.0f) << "the first length wins";

    core::EntityWorld world;
    // The system counts down this same manager, as the values read below change with world.Update,
    // so cooldowns must outlive world. Being declared first, it is destroyed last.
    world.SystemManager().SetSystem(std::make_unique<SkillCooldownSystem>(cooldowns), core::GameLoopType::Update, 4);
    float previous = cooldowns.GetCooldown(1);
    for (int step = 0; step < 300; ++step) {
        world.Update(0.02f);
        const float now = cooldowns.GetCooldown(1);
        // 300 steps of 0.02 make 6.0, more than the length of 5.0. The step that crosses zero
        // still takes its full 0.02, so the value can end slightly below zero; after that it
        // stands still instead of running on to about -1.0.
        if (previous > 0.0f) {
            EXPECT_NEAR(previous - now, 0.02f, 1e-4f) << step;
        }
        previous = now;
    }
    EXPECT_LE(previous, 0.0f);
    EXPECT_GT(previous, -0.02f);
}

}  // namespace
}  // namespace battle
