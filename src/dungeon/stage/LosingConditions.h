#pragma once

#include <string>
#include <vector>

#include "dungeon/model/CookieReceiver.h"
#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/stage/Described.h"

namespace dungeon {

class Character;
class Environment;

// Met once the remaining seconds are below 0; they shrink by the dungeon
// time passed since the condition's first update. Cookie 0: seconds.
class CountdownTimerLosingCondition final : public LosingCondition,
                                            public CookieReceiver,
                                            public Described,
                                            public HashedProgress {
public:
    explicit CountdownTimerLosingCondition(Environment& environment)
        : CountdownTimerLosingCondition(0.0f, environment) {}
    CountdownTimerLosingCondition(float seconds, Environment& environment)
        : seconds_(seconds), environment_(environment) {}
    void SetCookies(const std::vector<std::string>& cookies) override;
    bool IsMet() const override { return seconds_ < 0.0f; }
    void Update(float dt) override;
    std::string ToString() const override;
    float RemainingSeconds() const { return seconds_; }
    // The seconds left and the dungeon time of the last update.
    void AddProgress(StateHasher& hasher) const override;

private:
    float seconds_;
    Environment& environment_;
    float lastTime_ = 0.0f;
    bool lastTimeInited_ = false;
};

// Met while the hero is dead. Ignores its cookies.
class HeroDeadLosingCondition final : public LosingCondition, public CookieReceiver, public Described {
public:
    // Null throws "character is null".
    explicit HeroDeadLosingCondition(Character* character);
    // The environment's hero.
    explicit HeroDeadLosingCondition(Environment& environment);
    void SetCookies(const std::vector<std::string>&) override {}
    bool IsMet() const override;
    void Update(float) override {}
    std::string ToString() const override { return "HeroDeadLosingCondition"; }

private:
    Character* character_;
};

}  // namespace dungeon
