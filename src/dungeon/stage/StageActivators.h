#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "dungeon/model/CookieReceiver.h"
#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/stage/Described.h"

namespace config {
class DailyChallengeConfig;
}

namespace dungeon {

class Environment;
struct OnSelectChallengeBuffCompletedSignal;

// Active, for good, once the hero's x is greater than the activation x.
// Cookie 0: the activation x.
class HeroPositionStageActivator final : public StageActivator, public CookieReceiver, public Described {
public:
    explicit HeroPositionStageActivator(Environment& environment) : environment_(environment) {}
    void SetCookies(const std::vector<std::string>& cookies) override;
    bool IsActive() const override { return actived_; }
    void Update(float dt) override;
    void Activate() override {}
    void Deactivate() override {}
    std::string ToString() const override;

private:
    Environment& environment_;
    float activationX_ = 0.0f;
    bool actived_ = false;
};

// Active, for good, once its duration has passed in updates: the
// round-change delay of the daily challenge's round for the stage order of
// cookie 0, or 5 seconds without such a round.
class ChallengeTimerStageActivator final : public StageActivator,
                                           public CookieReceiver,
                                           public Described,
                                           public HashedProgress {
public:
    static constexpr float DEFAULT_DURATION = config::DailyChallengeUtils::DEFAULT_STAGE_ACTIVATION_DURATION;

    // The daily challenge's table may be null: no rounds.
    ChallengeTimerStageActivator(Environment& environment,
                                 std::shared_ptr<const config::DailyChallengeConfig> dailyChallenge);
    void SetCookies(const std::vector<std::string>& cookies) override;
    bool IsActive() const override { return actived_; }
    void Update(float dt) override;
    void Activate() override {}
    void Deactivate() override {}
    std::string ToString() const override;
    float Duration() const { return duration_; }
    // The time counted towards the duration.
    void AddProgress(StateHasher& hasher) const override { hasher.Add(elasped_); }

private:
    std::shared_ptr<const config::DailyChallengeConfig> dailyChallenge_;
    float duration_ = DEFAULT_DURATION;
    float elasped_ = 0.0f;
    bool actived_ = false;
};

// Active, for good, when the player picks a round buff while the activator
// is activated; the pick unsubscribes it. The time it counts decides
// nothing. Cookie 0: the stage order of its daily challenge round.
class ChallengeLevelUpStageActivator final : public StageActivator, public CookieReceiver, public Described {
public:
    static constexpr float DEFAULT_DURATION = config::DailyChallengeUtils::DEFAULT_LEVEL_UP_STAGE_ACTIVATION_DURATION;

    // Null throws "onSelectChallengeBuffCompletedSignal is null"; the daily
    // challenge's table may be null. The signal must outlive the activator.
    ChallengeLevelUpStageActivator(Environment& environment, OnSelectChallengeBuffCompletedSignal* buffSelected,
                                   std::shared_ptr<const config::DailyChallengeConfig> dailyChallenge);
    ~ChallengeLevelUpStageActivator() override;
    ChallengeLevelUpStageActivator(const ChallengeLevelUpStageActivator&) = delete;
    ChallengeLevelUpStageActivator& operator=(const ChallengeLevelUpStageActivator&) = delete;

    void SetCookies(const std::vector<std::string>& cookies) override;
    bool IsActive() const override { return actived_; }
    void Update(float dt) override;
    void Activate() override;
    void Deactivate() override;
    std::string ToString() const override;
    float Duration() const { return duration_; }

private:
    void OnBuffSelected();

    OnSelectChallengeBuffCompletedSignal* buffSelected_;
    std::shared_ptr<const config::DailyChallengeConfig> dailyChallenge_;
    float duration_ = DEFAULT_DURATION;
    float elasped_ = 0.0f;
    bool actived_ = false;
};

}  // namespace dungeon
