/*
 * Decides when a stage is lost: by a countdown on the dungeon clock, or by the hero's death. The
 * countdown advances only in Update, while the hero condition asks the character afresh at every
 * IsMet.
 */
#include "dungeon/stage/LosingConditions.h"

#include <fmt/format.h>

#include "core/NotNullReference.h"
#include "dungeon/environment/Environment.h"
#include "dungeon/stage/StageCookies.h"

namespace dungeon {

void CountdownTimerLosingCondition::SetCookies(const std::vector<std::string>& cookies) {
    seconds_ = StageCookies::Decimal(cookies, 0);
}

void CountdownTimerLosingCondition::Update(float) {
    if (seconds_ < 0.0f) return;
    const float now = environment_.ElapsedTime();
    // The first update only marks the start and subtracts nothing. With 5 seconds and a first
    // update at 12 s, the condition is not yet met at 17 s, but is just after.
    if (!lastTimeInited_) {
        lastTime_ = now;
        lastTimeInited_ = true;
    }
    seconds_ -= now - lastTime_;
    lastTime_ = now;
}

void CountdownTimerLosingCondition::AddProgress(StateHasher& hasher) const {
    hasher.Add(seconds_);
    hasher.Add(lastTime_);
    hasher.Add(lastTimeInited_);
}

std::string CountdownTimerLosingCondition::ToString() const {
    return fmt::format("CountdownTimerLosingCondition: seconds: {0}", seconds_);
}

HeroDeadLosingCondition::HeroDeadLosingCondition(Character* character) : character_(character) {
    // Checked here because IsMet dereferences the pointer untested.
    core::NotNullReference::Check(character, "character");
}

HeroDeadLosingCondition::HeroDeadLosingCondition(Environment& environment)
    : HeroDeadLosingCondition(&environment.GetCharacter()) {}

bool HeroDeadLosingCondition::IsMet() const { return character_->IsDead(); }

}  // namespace dungeon
