/*
 * Holds a stage back until the hero is far enough along x. SetEnv supplies the hero and must come
 * before the first check. Update only paces the checks; IsFinished makes them and latches the
 * result.
 */
#include "dungeon/stage/WaitForDistanceTrigger.h"

#include <fmt/format.h>

#include "core/NotNullReference.h"
#include "dungeon/environment/Environment.h"
#include "dungeon/stage/StageCookies.h"

namespace dungeon {

bool WaitForDistanceTrigger::IsFinished() const {
    if (isFinished_) return true;
    core::NotNullReference::Check(ch_, "ch");
    // With the point at x 20 and a radius of 5, any x from 15 up finishes it, even beyond the
    // point.
    isFinished_ = ch_->Position().x >= spawnerPos_.x - radius_;
    return isFinished_;
}

void WaitForDistanceTrigger::Update(float dt, int32_t) {
    cooldownCount_ -= dt;
    if (cooldownCount_ > 0.0f) return;
    cooldownCount_ = COOLDOWN;
    // Called for its latch; the returned value is not needed.
    IsFinished();
}

void WaitForDistanceTrigger::SetEnv(Environment& environment) { ch_ = &environment.GetCharacter(); }

void WaitForDistanceTrigger::SetCookies(const std::vector<std::string>& cookies) {
    radius_ = StageCookies::Decimal(cookies, 0);
    spawnerPos_ = {StageCookies::Decimal(cookies, 1), StageCookies::Decimal(cookies, 2),
                   StageCookies::Decimal(cookies, 3)};
}

void WaitForDistanceTrigger::AddProgress(StateHasher& hasher) const {
    hasher.Add(cooldownCount_);
    hasher.Add(isFinished_);
}

std::string WaitForDistanceTrigger::ToString() const {
    return fmt::format("{0}: \n\t\t\t\t\tWaitForDistanceTrigger: {1}", "WaitForDistanceTrigger", radius_);
}

}  // namespace dungeon
