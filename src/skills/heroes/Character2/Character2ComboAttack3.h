#pragma once

#include <string>

#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Character2 {

// Hero 2's third combo strike: a ghost effect is drawn among several, and of
// the sound frames at the latest sound time the one at the ghost's position
// plays in place of the first of them to fire. Damage frame k, counted in the
// order of first hits, keeps only status effect k (and later ones of its
// kind).
class Character2ComboAttack3 final : public DefaultMeleeSkill {
public:
    explicit Character2ComboAttack3(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    void OnCast(skills::Character& caster) override;
    void PlaySfx(EventFrame& ef) override;
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;

    // Empty when no ghost sound was matched.
    const std::string& GhostChosenSfxPath() const { return ghostChosenSfxPath; }
    float GhostSfxFrame() const { return ghostSfxFrame; }

private:
    FrameOrderedModifierSelection selection;
    std::string ghostChosenSfxPath;
    bool ghostSfxPlayed = false;
    float ghostSfxFrame = 0.0f;
};

}  // namespace skills::Character2
