#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/environment/Environment.h"
#include "dungeon/model/CookieReceiver.h"
#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/stage/Described.h"

namespace dungeon {

class DefaultStage;

// Hands a kill goal each dead-monster record once, in the order of death,
// skipping the deaths before the goal's first update.
class DeathsSinceFirstUpdate {
public:
    template <class Visit>
    void Take(const Environment& environment, Visit visit) {
        if (!lastTimeCheckInited_) {
            lastTimeCheck_ = environment.ElapsedTime();
            lastTimeCheckInited_ = true;
        }
        const auto records = environment.DeadMonstersSoFar();
        for (; recordsSeen_ < records.size(); ++recordsSeen_) {
            if (records[recordsSeen_]->DeadTime() >= lastTimeCheck_) visit(*records[recordsSeen_]);
        }
    }
    // The records seen and the time the goal started counting.
    void AddProgress(StateHasher& hasher) const;

private:
    float lastTimeCheck_ = 0.0f;
    bool lastTimeCheckInited_ = false;
    std::size_t recordsSeen_ = 0;
};

// Holds while time remains: the remaining seconds shrink by the dungeon time
// passed since the last update (since the dungeon started, at the first
// update). Built by code, never from a definition.
class CountDownToZeroGoal final : public Goal, public Described, public HashedProgress {
public:
    CountDownToZeroGoal(float startNumberOfSecond, Environment& environment)
        : startNumberOfSecond_(startNumberOfSecond), environment_(environment) {}
    bool IsAchieved() const override { return startNumberOfSecond_ >= 0.0f; }
    void Update(float dt) override;
    void OnAddedToStage(Stage&) override {}
    std::string Reason() const override { return "unknown"; }
    std::string ToString() const override;
    // The seconds left and the dungeon time of the last update.
    void AddProgress(StateHasher& hasher) const override;

private:
    float startNumberOfSecond_;
    Environment& environment_;
    float lastTime_ = 0.0f;
};

// Achieved once enemyCount monsters have died since the goal's first update.
// Cookie 0: enemyCount.
class KillAllEnemyGoal final : public Goal, public CookieReceiver, public Described, public HashedProgress {
public:
    explicit KillAllEnemyGoal(Environment& environment) : KillAllEnemyGoal(0, environment) {}
    KillAllEnemyGoal(int32_t enemyCount, Environment& environment)
        : enemyCount_(enemyCount), environment_(environment) {}
    void SetCookies(const std::vector<std::string>& cookies) override;
    bool IsAchieved() const override { return static_cast<int64_t>(deadMonstersCounted_) >= enemyCount_; }
    void Update(float dt) override;
    void OnAddedToStage(Stage&) override {}
    std::string Reason() const override;
    std::string ToString() const override;
    // The deaths counted.
    void AddProgress(StateHasher& hasher) const override;

private:
    int32_t enemyCount_;
    Environment& environment_;
    size_t deadMonstersCounted_ = 0;
    DeathsSinceFirstUpdate deaths_;
};

// Achieved, and then for good, when a check every 0.5 s of stage time finds
// every challenge of its stage finished and every beatable monster of the
// current stage dead. Ignores its cookies; its stage must be a DefaultStage.
class KillAllEnemyGoal2 final : public Goal, public CookieReceiver, public Described, public HashedProgress {
public:
    static constexpr float INTERVAL = 0.5f;

    explicit KillAllEnemyGoal2(Environment& environment) : environment_(environment) {}
    void SetCookies(const std::vector<std::string>&) override {}
    bool IsAchieved() const override { return achieved_; }
    // Throws "stage is null" before the goal is added to a stage.
    void Update(float dt) override;
    // Throws InvalidOperationError for a stage that is no DefaultStage.
    void OnAddedToStage(Stage& stage) override;
    std::string Reason() const override;
    std::string ToString() const override { return "KillAllEnemyGoal2"; }
    // The time towards the next check.
    void AddProgress(StateHasher& hasher) const override;

private:
    Environment& environment_;
    const DefaultStage* stage_ = nullptr;
    float elapsed_ = 0.0f;
    bool achieved_ = false;
};

// Achieved once enemyCount monsters of one configuration id ("group_sub_level")
// have died since the goal's first update. Cookies: the id, enemyCount.
class KillEnemyOfSpecificIdGoal final : public Goal,
                                        public CookieReceiver,
                                        public Described,
                                        public HashedProgress {
public:
    explicit KillEnemyOfSpecificIdGoal(Environment& environment) : environment_(environment) {}
    void SetCookies(const std::vector<std::string>& cookies) override;
    bool IsAchieved() const override { return static_cast<int64_t>(deadMonstersCounted_) >= enemyCount_; }
    void Update(float dt) override;
    void OnAddedToStage(Stage&) override {}
    std::string Reason() const override;
    std::string ToString() const override;
    // The deaths counted.
    void AddProgress(StateHasher& hasher) const override;

private:
    Environment& environment_;
    std::string enemyId_;
    int32_t enemyCount_ = 0;
    size_t deadMonstersCounted_ = 0;
    DeathsSinceFirstUpdate deaths_;
};

// Achieved once killCountRequirement monsters of one type have died since
// the goal's first update, each death counted once. Every dead-monster
// record is of type Normal, so a goal of any other type is achieved only
// with a requirement of 0 or less. Cookies: a MonsterType name, the count.
class KillSpecificTypeOfEnemyGoal final : public Goal,
                                          public CookieReceiver,
                                          public Described,
                                          public HashedProgress {
public:
    explicit KillSpecificTypeOfEnemyGoal(Environment& environment)
        : KillSpecificTypeOfEnemyGoal(MonsterType::Undefined, 0, environment) {}
    KillSpecificTypeOfEnemyGoal(MonsterType monsterType, int32_t killCountRequirement, Environment& environment)
        : monsterType_(monsterType), killCountRequirement_(killCountRequirement), environment_(environment) {}
    // A type name that is no MonsterType throws core::FormatError.
    void SetCookies(const std::vector<std::string>& cookies) override;
    bool IsAchieved() const override { return killCountSoFar_ >= killCountRequirement_; }
    void Update(float dt) override;
    void OnAddedToStage(Stage&) override {}
    std::string Reason() const override;
    std::string ToString() const override;
    // The deaths counted.
    void AddProgress(StateHasher& hasher) const override;

private:
    MonsterType monsterType_;
    int32_t killCountRequirement_;
    Environment& environment_;
    int32_t killCountSoFar_ = 0;
    DeathsSinceFirstUpdate deaths_;
};

}  // namespace dungeon
