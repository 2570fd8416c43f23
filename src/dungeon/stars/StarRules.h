#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dungeon {

// One star of a won run: whether it holds, its localised text and its place
// among rules of the same completion (lower first).
class IDungeonGetStarRule {
public:
    virtual ~IDungeonGetStarRule() = default;
    virtual bool IsComplete() const = 0;
    virtual std::string Description() const = 0;
    virtual int32_t Priority() const = 0;
};

// Always holds.
class CompleteAllObjectiveStarRule final : public IDungeonGetStarRule {
public:
    static constexpr const char* kDescriptionKey = "STAR_RULE_COMPLETE_ALL_OBJECTIVE";
    bool IsComplete() const override { return true; }
    std::string Description() const override;
    int32_t Priority() const override { return 0; }
};

// Holds while the hero lost at most hpThreshold of its maximum health; both
// are fractions of it.
class DamageTakenStarRule final : public IDungeonGetStarRule {
public:
    static constexpr const char* kDescriptionKey = "STAR_RULE_DAMAGE_TAKEN";
    DamageTakenStarRule(float hpThreshold, float hpLostPercent)
        : _hpThreshold(hpThreshold), _hpLostPercent(hpLostPercent) {}
    bool IsComplete() const override { return _hpThreshold >= _hpLostPercent; }
    // The text with {0} = the threshold in whole percent, cut toward zero.
    std::string Description() const override;
    int32_t Priority() const override { return 3; }

private:
    float _hpThreshold;
    float _hpLostPercent;
};

// Holds when the run was cleared in strictly less time than the threshold;
// both in seconds.
class ClearWithinTimeStarRule final : public IDungeonGetStarRule {
public:
    static constexpr const char* kDescriptionKey = "STAR_RULE_CLEAR_WITHIN_TIME";
    ClearWithinTimeStarRule(float timeThreshold, float timeClear)
        : _timeThreshold(timeThreshold), _timeClear(timeClear) {}
    bool IsComplete() const override { return _timeClear < _timeThreshold; }
    // The text with {0} = the threshold.
    std::string Description() const override;
    int32_t Priority() const override { return 1; }

private:
    float _timeThreshold;
    float _timeClear;
};

// Holds while the potions used are no more than the potions allowed.
class NoHpPotionUsedStarRule final : public IDungeonGetStarRule {
public:
    static constexpr const char* kDescriptionKey = "STAR_RULE_NO_USED_HP_POTION";
    NoHpPotionUsedStarRule(int32_t hpPostionUsed, int32_t hpCanUsed)
        : _hpPostionUsed(hpPostionUsed), _hpCanUsed(hpCanUsed) {}
    bool IsComplete() const override { return _hpCanUsed >= _hpPostionUsed; }
    std::string Description() const override;
    int32_t Priority() const override { return 2; }

private:
    int32_t _hpPostionUsed;
    int32_t _hpCanUsed;
};

// The stars earned: the number of rules that hold.
int32_t CountStars(const std::vector<std::unique_ptr<IDungeonGetStarRule>>& rules);
// Completed rules first, then by ascending priority; equal ones keep order.
void SortStarRules(std::vector<std::unique_ptr<IDungeonGetStarRule>>& rules);

}  // namespace dungeon
