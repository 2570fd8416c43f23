/*
 * Decides when a stage activator becomes active, by the hero's position, by elapsed time or by a
 * picked buff. Each activator takes its setting from the cookies and latches actived_, which
 * nothing here sets back to false. The two challenge activators read their duration through the
 * same helper, but only the timer compares its elapsed time with it.
 */
#include "dungeon/stage/StageActivators.h"

#include <fmt/format.h>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "core/NotNullReference.h"
#include "dungeon/environment/Environment.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "dungeon/stage/StageCookies.h"

namespace dungeon {
namespace {

// The round-change delay of the round for the stage order of cookie 0, or
// the fallback without such a round.
float RoundDelayOfCookies(const config::DailyChallengeConfig* dailyChallenge, const std::vector<std::string>& cookies,
                          float fallback) {
    // Read before the null check, so a missing or malformed cookie 0 throws even when there is no
    // daily challenge.
    const int32_t stageOrder = StageCookies::Integer(cookies, 0);
    if (!dailyChallenge) return fallback;
    const auto* round = dailyChallenge->GetRoundByStageOrder(stageOrder);
    return round ? round->delayChangeRound : fallback;
}

}  // namespace

void HeroPositionStageActivator::SetCookies(const std::vector<std::string>& cookies) {
    activationX_ = StageCookies::Decimal(cookies, 0);
}

void HeroPositionStageActivator::Update(float) {
    // The comparison is strict: with an activation x of 10, a hero at 10 does not activate it and
    // one at 10.5 does. Walking back afterwards changes nothing.
    if (!actived_) actived_ = environment_.GetCharacter().Position().x > activationX_;
}

std::string HeroPositionStageActivator::ToString() const {
    return fmt::format("HeroPositionStageActivator: activationX: {0}", activationX_);
}

ChallengeTimerStageActivator::ChallengeTimerStageActivator(
    Environment&, std::shared_ptr<const config::DailyChallengeConfig> dailyChallenge)
    : dailyChallenge_(std::move(dailyChallenge)) {}

void ChallengeTimerStageActivator::SetCookies(const std::vector<std::string>& cookies) {
    // The current duration is its own fallback, so without a matching round the default stays.
    duration_ = RoundDelayOfCookies(dailyChallenge_.get(), cookies, duration_);
}

void ChallengeTimerStageActivator::Update(float dt) {
    if (actived_) return;
    // Reaching the duration exactly is enough. With a duration of 5 and updates of 2 seconds, the
    // third one activates it (6 >= 5).
    elasped_ += dt;
    actived_ = elasped_ >= duration_;
}

std::string ChallengeTimerStageActivator::ToString() const {
    return fmt::format("ChallengeTimerStageActivator: duration: {0}", duration_);
}

ChallengeLevelUpStageActivator::ChallengeLevelUpStageActivator(
    Environment&, OnSelectChallengeBuffCompletedSignal* buffSelected,
    std::shared_ptr<const config::DailyChallengeConfig> dailyChallenge)
    : buffSelected_(buffSelected), dailyChallenge_(std::move(dailyChallenge)) {
    core::NotNullReference::Check(buffSelected, "onSelectChallengeBuffCompletedSignal");
}

// Unsubscribes so that the signal keeps no listener bound to a destroyed object. This also runs
// when Activate was never called or a pick has already unsubscribed.
ChallengeLevelUpStageActivator::~ChallengeLevelUpStageActivator() { Deactivate(); }

void ChallengeLevelUpStageActivator::SetCookies(const std::vector<std::string>& cookies) {
    duration_ = RoundDelayOfCookies(dailyChallenge_.get(), cookies, duration_);
}

void ChallengeLevelUpStageActivator::Update(float dt) {
    if (!actived_) elasped_ += dt;
}

void ChallengeLevelUpStageActivator::Activate() {
    buffSelected_->AddListener(
        OnSelectChallengeBuffCompletedSignal::Listener(this, &ChallengeLevelUpStageActivator::OnBuffSelected));
}

void ChallengeLevelUpStageActivator::Deactivate() {
    // Must be built from the same object and method as in Activate, as that pair identifies the
    // listener to remove.
    buffSelected_->RemoveListener(
        OnSelectChallengeBuffCompletedSignal::Listener(this, &ChallengeLevelUpStageActivator::OnBuffSelected));
}

void ChallengeLevelUpStageActivator::OnBuffSelected() {
    actived_ = true;
    Deactivate();
}

std::string ChallengeLevelUpStageActivator::ToString() const {
    return fmt::format("ChallengeLevelUpStageActivator: duration: {0}", duration_);
}

}  // namespace dungeon
