/*
 * Measures stage goals against the dungeon's environment. Update moves the progress and IsAchieved
 * only compares it, so a goal changes state only when it is updated. The kill counters read new
 * dead-monster records through DeathsSinceFirstUpdate, the countdown reads the dungeon clock, and
 * KillAllEnemyGoal2 polls its stage and the environment. Cookies have to be set before the first
 * Update, since they carry the counts that IsAchieved compares with.
 */
#include "dungeon/stage/Goals.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/stage/DefaultStage.h"
#include "dungeon/stage/StageCookies.h"
#include "helpers/EnumParseUtils.h"

namespace dungeon {

void CountDownToZeroGoal::Update(float) {
    // Once below zero the countdown freezes, so the goal stays failed. From 1.0, updates at 0.6 s
    // and 1.1 s leave 0.4 and then -0.1; exactly 0 still holds.
    if (startNumberOfSecond_ < 0.0f) return;
    const float now = environment_.ElapsedTime();
    startNumberOfSecond_ -= now - lastTime_;
    lastTime_ = now;
}

void CountDownToZeroGoal::AddProgress(StateHasher& hasher) const {
    hasher.Add(startNumberOfSecond_);
    hasher.Add(lastTime_);
}

std::string CountDownToZeroGoal::ToString() const {
    return fmt::format("CountDownToZeroGoal: startNumberOfSecond: {0}", startNumberOfSecond_);
}

void KillAllEnemyGoal::SetCookies(const std::vector<std::string>& cookies) {
    // A count of 0 or less is achieved before any death.
    enemyCount_ = StageCookies::Integer(cookies, 0);
}

void KillAllEnemyGoal::Update(float) {
    // Counting goes on after the goal is achieved, so Reason can show 5/3.
    deaths_.Take(environment_, [this](const Monster&) { ++deadMonstersCounted_; });
}

void DeathsSinceFirstUpdate::AddProgress(StateHasher& hasher) const {
    hasher.Add(lastTimeCheck_);
    hasher.Add(lastTimeCheckInited_);
    // Widened to a fixed 64 bits, so the hashed value does not depend on the size of size_t.
    hasher.Add(static_cast<uint64_t>(recordsSeen_));
}

void KillAllEnemyGoal::AddProgress(StateHasher& hasher) const {
    hasher.Add(static_cast<uint64_t>(deadMonstersCounted_));
    deaths_.AddProgress(hasher);
}

std::string KillAllEnemyGoal::Reason() const {
    return fmt::format("Dead monster count is {0}/{1}", deadMonstersCounted_, enemyCount_);
}

std::string KillAllEnemyGoal::ToString() const { return fmt::format("KillAllEnemyGoal: enemyCount: {0}", enemyCount_); }

void KillAllEnemyGoal2::OnAddedToStage(Stage& stage) {
    // The stage is kept as a plain pointer and not owned, so it must live as long as this goal is
    // updated.
    stage_ = dynamic_cast<const DefaultStage*>(&stage);
    if (!stage_) throw core::InvalidOperationError("KillAllEnemyGoal2 needs a DefaultStage");
}

void KillAllEnemyGoal2::Update(float dt) {
    core::NotNullReference::Check(stage_, "stage");
    elapsed_ += dt;
    if (elapsed_ < INTERVAL) return;
    // Keeps the overshoot instead of resetting: steps of 0.3 reach 0.6, check, and carry 0.1 on.
    // An update makes at most one check, however large dt is.
    elapsed_ -= INTERVAL;
    // Latched: monsters that appear after success do not undo it.
    if (!achieved_) {
        achieved_ = stage_->IsAllChallengesFinished() && environment_.AreAllBeatableMonstersFromCurrentStageDead();
    }
}

void KillAllEnemyGoal2::AddProgress(StateHasher& hasher) const {
    hasher.Add(elapsed_);
    hasher.Add(achieved_);
}

std::string KillAllEnemyGoal2::Reason() const {
    // Unlike Update, this accepts a goal not yet added to a stage and then looks at the monsters
    // alone.
    if (stage_ && !stage_->IsAllChallengesFinished()) return "All challenges of stage is not finished";
    if (!environment_.AreAllBeatableMonstersFromCurrentStageDead()) {
        return "There are beatable monsters from current stage alive";
    }
    // Reached when both conditions hold now, for instance while the next interval check is still
    // due.
    return "Unknown";
}

void KillEnemyOfSpecificIdGoal::SetCookies(const std::vector<std::string>& cookies) {
    enemyId_ = StageCookies::Text(cookies, 0);
    enemyCount_ = StageCookies::Integer(cookies, 1);
}

void KillEnemyOfSpecificIdGoal::Update(float) {
    // Stops reading records once the goal is met. Deaths taken in one update are still all
    // counted, so three at once give 3/2.
    if (IsAchieved()) return;
    deaths_.Take(environment_, [this](const Monster& dead) {
        if (dead.ConfigId() != enemyId_) return;
        ++deadMonstersCounted_;
        core::DLog::Log(fmt::format("Recognize dead monster {0} (ticket {1}, died at {2})", dead.ConfigId(),
                                    dead.SpawnId(), dead.DeadTime()));
    });
}

void KillEnemyOfSpecificIdGoal::AddProgress(StateHasher& hasher) const {
    hasher.Add(static_cast<uint64_t>(deadMonstersCounted_));
    deaths_.AddProgress(hasher);
}

std::string KillEnemyOfSpecificIdGoal::Reason() const {
    return fmt::format("Kill count of monster of id {0} is {1}/{2}", enemyId_, deadMonstersCounted_,
                       enemyCount_);
}

std::string KillEnemyOfSpecificIdGoal::ToString() const {
    return fmt::format("KillEnemyOfSpecificIdGoal: enemyId: {0}, enemyCount: {1}", enemyId_, enemyCount_);
}

void KillSpecificTypeOfEnemyGoal::SetCookies(const std::vector<std::string>& cookies) {
    // Parsed before the count is stored, so a bad type name throws with both fields unchanged.
    monsterType_ = helpers::EnumParseUtils::ParseStrict<MonsterType>(StageCookies::Text(cookies, 0));
    killCountRequirement_ = StageCookies::Integer(cookies, 1);
}

void KillSpecificTypeOfEnemyGoal::Update(float) {
    deaths_.Take(environment_, [this](const Monster& dead) {
        // Deaths of other types are passed over for good, since Take moves beyond each record it
        // has read.
        if (dead.Type() == monsterType_) ++killCountSoFar_;
    });
}

void KillSpecificTypeOfEnemyGoal::AddProgress(StateHasher& hasher) const {
    hasher.Add(killCountSoFar_);
    deaths_.AddProgress(hasher);
}

std::string KillSpecificTypeOfEnemyGoal::Reason() const {
    return fmt::format("Killed count of monster of type {0} is {1}/{2}", helpers::EnumToString(monsterType_),
                       killCountSoFar_, killCountRequirement_);
}

std::string KillSpecificTypeOfEnemyGoal::ToString() const {
    return fmt::format("KillSpecificTypeOfEnemyGoal: monsterType: {0}, killCountRequirement: {1}",
                       helpers::EnumToString(monsterType_), killCountRequirement_);
}

}  // namespace dungeon
