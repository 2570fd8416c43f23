/*
 * Runs a stage's parts step by step and settles its result. Each completed step hands its summed
 * time to the challenges outside the waves, then to the running wave, the goals and the losing
 * conditions, and judges the outcome only after that. The stage owns the parts through its goal,
 * condition and challenge lists, while waves and progress lists hold plain pointers to them. Once
 * a result stands, updates stop before they reach a part.
 */
#include "dungeon/stage/DefaultStage.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/environment/Environment.h"
#include "dungeon/stage/Described.h"

namespace dungeon {

void DefaultStage::Wave::Update(float dt) {
    for (Challenge* challenge : challenges_) challenge->Update(dt, order_);
}

bool DefaultStage::Wave::IsFinished() const {
    return std::all_of(challenges_.begin(), challenges_.end(), [](const Challenge* c) { return c->IsFinished(); });
}

bool DefaultStage::UpdateCounter::Update(float dt) {
    accumulatedDt_ += dt;
    // Rate 0 is kept away from the remainder, which would divide by zero. With rate 3 the counter
    // runs 1, 2, 0, so the third update completes the step; with rate 1 each update does.
    updateCounter_ = rate_ == 0 ? updateCounter_ + 1 : (updateCounter_ + 1) % rate_;
    if (updateCounter_ != 0) return false;
    previousAccumulatedDt_ = accumulatedDt_;
    accumulatedDt_ = 0.0f;
    return true;
}

DefaultStage::DefaultStage(Environment* environment) : environment_(environment) {
    core::NotNullReference::Check(environment, "environment");
}

void DefaultStage::AddGoal(std::unique_ptr<Goal> goal) {
    core::NotNullReference::Check(goal, "goal");
    Goal& added = *goal;
    // Pushed together with the part itself, here and in the other two add methods, so one index
    // fits both lists in AddProgress.
    goalProgress_.push_back(HashedProgressOf(added));
    goals_.push_back(std::move(goal));
    // Told last, when the stage already owns the goal; the reference outlives the move because
    // only the pointer changes hands.
    added.OnAddedToStage(*this);
}

void DefaultStage::AddLosingCondition(std::unique_ptr<LosingCondition> losingCondition) {
    core::NotNullReference::Check(losingCondition, "losingCondition");
    losingConditionProgress_.push_back(HashedProgressOf(*losingCondition));
    losingConditions_.push_back(std::move(losingCondition));
}

void DefaultStage::AddChallenge(int32_t waveOrder, std::unique_ptr<Challenge> challenge) {
    core::NotNullReference::Check(challenge, "challenge");
    Challenge& added = *challenge;
    challengeProgress_.push_back(HashedProgressOf(added));
    challenges_.push_back(std::move(challenge));
    if (IsWaveOrderUnaffectedByWaveLogic(waveOrder)) {
        challengesUnaffectedByWave_.push_back(&added);
        return;
    }
    // Waves stay sorted by order, so the stage runs them by ascending order
    // whatever order the definition lists them in.
    auto at = std::lower_bound(waves_.begin(), waves_.end(), waveOrder,
                               [](const Wave& wave, int32_t order) { return wave.Order() < order; });
    // Reuses the wave of an equal order: adding orders 5, 2, 5 leaves wave 2 with one challenge
    // and wave 5 with two.
    if (at == waves_.end() || at->Order() != waveOrder) at = waves_.insert(at, Wave(waveOrder));
    at->Add(added);
    // The lowest order filed so far runs first. kNoWave needs its own test, since no order is
    // below the smallest integer.
    if (currentWave_ == kNoWave || waveOrder < currentWave_) currentWave_ = waveOrder;
}

void DefaultStage::Update(float dt) {
    // The counter is asked first, so it keeps counting while a result stands; the time of those
    // steps is dropped, not replayed after a reset.
    if (!updateCounter_.Update(dt) || stageResult_ != StageResult::Undefined) return;
    const float time = updateCounter_.PreviousAccumulatedDt();
    // These challenges are given -1 whichever negative order they were filed under.
    for (Challenge* challenge : challengesUnaffectedByWave_) challenge->Update(time, -1);
    UpdateWaves(time);
    for (auto& goal : goals_) goal->Update(time);
    for (auto& condition : losingConditions_) condition->Update(time);
    // Losing is judged first, so a step that both loses and achieves the goals fails the stage.
    if (IsAnyLosingConditionMet()) {
        stageResult_ = StageResult::Failed;
    } else if (environment_->IsIdle() && AreAllGoalsAchieved()) {
        stageResult_ = StageResult::Completed;
    }
}

void DefaultStage::UpdateWaves(float time) {
    if (waves_.empty()) return;
    const auto found =
        std::find_if(waves_.begin(), waves_.end(), [this](const Wave& wave) { return wave.Order() == currentWave_; });
    if (found != waves_.end()) {
        found->Update(time);
        // The first wave is announced after its first update; later ones are announced when
        // chosen, one step before theirs.
        if (!firstWaveStart_) {
            firstWaveStart_ = true;
            AnnounceWaveStart(static_cast<int32_t>(found - waves_.begin()) + 1);
        }
    }
    // If no wave has the current order, the last index is taken, which keeps the advance below
    // from happening.
    const std::size_t index =
        found != waves_.end() ? static_cast<std::size_t>(found - waves_.begin()) : waves_.size() - 1;
    // At most one wave is passed per step, and the last one stays current even when finished. With
    // orders 1, 4, 7, the end of wave 4 at index 1 makes 7 current and announces position 3.
    if (index + 1 < waves_.size() && waves_[index].IsFinished()) {
        currentWave_ = waves_[index + 1].Order();
        AnnounceWaveStart(static_cast<int32_t>(index) + 2);
    }
}

void DefaultStage::AnnounceWaveStart(int32_t position) {
    try {
        waveCycleEvent_.Raise(position, WaveCycle::Start);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

bool DefaultStage::AreAllGoalsAchieved() const {
    // all_of is true for an empty list, so without the first test a stage with no goals would
    // complete at once.
    return !goals_.empty() && std::all_of(goals_.begin(), goals_.end(), [](const auto& g) { return g->IsAchieved(); });
}

bool DefaultStage::IsAnyLosingConditionMet() const {
    return std::any_of(losingConditions_.begin(), losingConditions_.end(), [](const auto& c) { return c->IsMet(); });
}

bool DefaultStage::IsAllChallengesFinished() const {
    return std::all_of(challenges_.begin(), challenges_.end(), [](const auto& c) { return c->IsFinished(); });
}

void DefaultStage::AddProgress(StateHasher& hasher) const {
    hasher.Add(currentWave_);
    hasher.Add(firstWaveStart_);
    // Only what the parts hold: some of their questions (a challenge's
    // finish, a goal's reason) check the battle anew and latch the answer.
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        hasher.Add(goals_[i]->IsAchieved());
        AddFoundProgress(goalProgress_[i], hasher);
    }
    for (std::size_t i = 0; i < losingConditions_.size(); ++i) {
        hasher.Add(losingConditions_[i]->IsMet());
        AddFoundProgress(losingConditionProgress_[i], hasher);
    }
    for (const HashedProgress* progress : challengeProgress_) AddFoundProgress(progress, hasher);
}

std::string DefaultStage::ToString() const {
    std::string text = "DefaultStage:";
    for (const auto& goal : goals_) text += fmt::format("\n\tGoal: {0}", DescriptionOf(*goal));
    for (const auto& condition : losingConditions_) {
        text += fmt::format("\n\tLosingCondition: {0}", DescriptionOf(*condition));
    }
    for (const auto& challenge : challenges_) text += fmt::format("\n\tChallenge: {0}", DescriptionOf(*challenge));
    return text;
}

}  // namespace dungeon
