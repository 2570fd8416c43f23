#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StageParts.h"

namespace dungeon {

class Environment;

// A stage of goals, losing conditions and challenges. Challenges of a
// negative wave order run throughout the stage; the others are grouped into
// waves by order and the waves run one after the other by ascending order,
// each starting once the one before it has finished. A decided stage is
// frozen until its result is reset.
class DefaultStage final : public Stage, public HashedProgress {
public:
    // Updates per stage step.
    static constexpr int32_t UPDATE_RATE = 1;

    // The challenges of one wave order, in the order of adding.
    class Wave {
    public:
        explicit Wave(int32_t order) : order_(order) {}
        int32_t Order() const { return order_; }
        void Add(Challenge& challenge) { challenges_.push_back(&challenge); }
        void Update(float dt);
        bool IsFinished() const;

    private:
        int32_t order_;
        std::vector<Challenge*> challenges_;
    };

    // Counts updates into steps of `rate` updates and sums their time: the
    // counter wraps to 0 every `rate` updates (always 0 for rate -1, never
    // wrapping for rate 0), and each wrap hands the summed time on.
    class UpdateCounter {
    public:
        explicit UpdateCounter(int32_t rate) : rate_(rate) {}
        // True when this update completes a step.
        bool Update(float dt);
        // The time of the last completed step.
        float PreviousAccumulatedDt() const { return previousAccumulatedDt_; }

    private:
        int32_t rate_;
        int32_t updateCounter_ = 0;
        float accumulatedDt_ = 0.0f;
        float previousAccumulatedDt_ = 0.0f;
    };

    // Null throws "environment is null".
    explicit DefaultStage(Environment* environment);

    // Null throws "{0} is null" ("goal", "losingCondition", "challenge").
    void AddGoal(std::unique_ptr<Goal> goal) override;
    void AddLosingCondition(std::unique_ptr<LosingCondition> losingCondition) override;
    void AddChallenge(int32_t waveOrder, std::unique_ptr<Challenge> challenge) override;
    StageResult EvaluationResult() const override { return stageResult_; }
    void ResetResult() override { stageResult_ = StageResult::Undefined; }
    void Update(float dt) override;
    void ListenToWaveCycle(WaveListener listener) override { waveCycleEvent_.Add(listener); }
    void UnlistenToWaveCycle(WaveListener listener) override { waveCycleEvent_.Remove(listener); }
    // The goals, losing conditions and challenges, one a line.
    std::string ToString() const override;
    // The running wave, then each goal's and losing condition's outcome and
    // every part's own progress.
    void AddProgress(StateHasher& hasher) const override;

    // True for a stage without challenges.
    bool IsAllChallengesFinished() const;
    static bool IsWaveOrderUnaffectedByWaveLogic(int32_t waveOrder) { return waveOrder < 0; }

private:
    // currentWave_ before the first wave is filed.
    static constexpr int32_t kNoWave = std::numeric_limits<int32_t>::min();

    void UpdateWaves(float time);
    // A listener's error is logged; the step goes on.
    void AnnounceWaveStart(int32_t position);
    bool AreAllGoalsAchieved() const;
    bool IsAnyLosingConditionMet() const;

    Environment* environment_;
    core::ListenerList<void(int32_t, WaveCycle)> waveCycleEvent_;
    std::vector<std::unique_ptr<Goal>> goals_;
    std::vector<std::unique_ptr<LosingCondition>> losingConditions_;
    std::vector<std::unique_ptr<Challenge>> challenges_;
    // Each goal's, losing condition's and challenge's progress, by its place.
    std::vector<const HashedProgress*> goalProgress_;
    std::vector<const HashedProgress*> losingConditionProgress_;
    std::vector<const HashedProgress*> challengeProgress_;
    std::vector<Challenge*> challengesUnaffectedByWave_;
    StageResult stageResult_ = StageResult::Undefined;
    UpdateCounter updateCounter_{UPDATE_RATE};
    std::vector<Wave> waves_;
    int32_t currentWave_ = kNoWave;
    bool firstWaveStart_ = false;
};

}  // namespace dungeon
