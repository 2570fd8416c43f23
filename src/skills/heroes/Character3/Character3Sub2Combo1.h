#pragma once

#include <optional>

#include "skills/assembly/KrelWaitForSeconds.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace skills::Character3 {

// The first combo step of hero 3's second form: the attack animation loops
// for a second, then the recovery plays once and the hero goes back to idle.
class Character3Sub2Combo1 : public DefaultRangerSkill {
public:
    static constexpr float kLoopDuration = 1.0f;

    explicit Character3Sub2Combo1(const Dependencies& dependencies) : DefaultRangerSkill(dependencies) {}

    // --- Overrides, in slot order ---
    void OnCast(skills::Character& caster) override;
    void OnUpdate(float dt) override;

private:
    std::optional<KrelWaitForSeconds> wait;
};

}  // namespace skills::Character3
