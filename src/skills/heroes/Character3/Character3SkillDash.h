#pragma once

#include "platform/json/JsonFwd.h"
#include "skills/heroes/Character3/HidingWindow.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Character3 {

// Hero 3's dash: the hero vanishes for a configured window of the dash. An
// interrupted dash shows the hero again and replays its first effect where
// the hero now stands (that effect outlives the dash); a dash that ends any other way inside the window
// (its finish, the hero's death, the battle's end) shows the hero as well.
class Character3SkillDash : public DefaultMeleeSkill {
public:
    struct Character3SkillDashInfo {
        // Seconds after the cast.
        float invisibleStartTime = 0.0f;
        float invisibleDuration = 0.0f;

        static const platform::json::FieldTable<Character3SkillDashInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no
    // Character3SkillDashInfo.
    explicit Character3SkillDash(const Dependencies& dependencies);
    ~Character3SkillDash() override;

    // --- Overrides, in slot order ---
    void Interrupt() override;
    void PlayVfx(EventFrame& ef) override;
    void OnUpdate(float dt) override;
    void OnFinish(skills::Character& caster) override;
    void OnDeath(skills::Character* attacker) override;

    const Character3SkillDashInfo& Info() const { return info; }
    const HidingWindow& Window() const { return window; }

private:
    // The first effect once more where the hero now stands.
    void ReplayFirstEffect(skills::Character& caster);

    Character3SkillDashInfo info;
    HidingWindow window;
    // The first effect frame played; the skill's own timeline holds it.
    EventFrame* vfxFrame = nullptr;
};

}  // namespace skills::Character3
