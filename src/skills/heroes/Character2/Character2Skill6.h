#pragma once

#include <cstddef>

#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Character2 {

// Hero 2's falling strike: the hero falls in its fall loop and lands with
// "Fall_Idle" then "Idle" (a landing within the first half second keeps the
// loop). Its first damage frame knocks down with every knockdown, the next
// ones drop the first, the last drops the first two. Cut short in the air,
// the hero keeps falling and lands the same way, however long after the
// cast (see Character2Skill6LandingWatch). It may be cut short while
// channelled.
class Character2Skill6 final : public DefaultMeleeSkill {
public:
    // Before this skill time a landing keeps the fall loop.
    static constexpr float kEarliestLanding = 0.5f;

    // Listens to the hero's landings from here on.
    explicit Character2Skill6(const Dependencies& dependencies);
    ~Character2Skill6() override;

    // --- Overrides, in slot order ---
    void OnCast(skills::Character& caster) override;
    bool IsInterruptibleWhileChanneling() const override { return true; }
    void OnFinish(skills::Character& caster) override;
    // In the air the hero goes on falling, watched until it lands.
    void Interrupt() override;
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;

    // The landing while the cast lasts.
    void OnFallEndDuringCast(const void* source, const battle::EventArgs& args);

    std::size_t DamageFrameCount() const { return damageFrameCount; }

private:
    void StopListeningToLandings();

    std::size_t damageFrameCount = 0;
    // The damage frames in the order of their first hit.
    FrameOrderedModifierSelection hitFrames;
    bool isListening = false;
};

}  // namespace skills::Character2
