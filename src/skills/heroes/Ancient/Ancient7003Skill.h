#pragma once

#include <memory>
#include <span>
#include <vector>

#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills {
class Modifier;
}

namespace skills::Ancient {

// A relic's empowerment: its skill-damage buff grants the relic's skill
// damage bonus, and is spent, with the effects its bone-following frames
// played, on the hero's next active skill cast while this skill runs (a basic
// attack does not spend it).
class Ancient7003Skill : public DefaultMeleeSkill {
public:
    explicit Ancient7003Skill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    // --- Overrides, in slot order ---
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    void OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) override;
    void OnSkillCasted(Skill& skill) override;

    // The hero's running skill-damage modifier; none without one.
    static Modifier* GetCharacterSkillDamageBuff(const skills::Character& character);

private:
    std::vector<const EventFrame*> vfxEventFrames;
    // The effects the recorded frames played, each in the life it was played
    // in, so that a pooled object reused since is left alone.
    std::vector<HeldEffect> vfxObjects;
};

}  // namespace skills::Ancient
