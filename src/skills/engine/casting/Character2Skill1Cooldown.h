#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ListenerList.h"
#include "skills/engine/casting/Cooldown.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace skills {

class BattleObserver;

// Three charges bound to the casts of a hero's first skill: every cast notice
// of a skill whose number is firstSkillNumber (1001, the first skill slot)
// takes one, from any fighter; once they are gone the next start runs the
// timer, and when it has run out the charges are back.
class Character2Skill1Cooldown : public Cooldown {
public:
    Character2Skill1Cooldown(std::shared_ptr<BattleObserver> observer, int32_t firstSkillNumber, float duration);
    ~Character2Skill1Cooldown() override;
    Character2Skill1Cooldown(const Character2Skill1Cooldown&) = delete;
    Character2Skill1Cooldown& operator=(const Character2Skill1Cooldown&) = delete;

    void Start() override;
    float RemainingPercentage() const override { return timeCooldown.RemainingPercentage(); }
    float Remaining() const override { return timeCooldown.Remaining(); }
    float Duration() const override { return timeCooldown.Duration(); }
    bool IsComplete() const override { return currentCharge >= 1 || timeCooldown.Remaining() <= 0.0f; }
    void Update(float dt) override;
    void Reset() override;

    int32_t CurrentCharge() const { return currentCharge; }
    // No charge left; the timer is not touched.
    void ConsumeAllCharges() { currentCharge = 0; }

private:
    static constexpr int32_t kCharges = 3;

    void OnCastSkillListener(int32_t entityId, const std::string& skillId);

    std::weak_ptr<BattleObserver> observer;
    int32_t firstSkillNumber;
    int32_t currentCharge = kCharges;
    TimeCooldown timeCooldown;
    bool timeCooldownStarted = false;
};

}  // namespace skills
