#pragma once

#include "skills/engine/status/Modifier.h"

namespace skills {

// The conduct most kinds share: elapsed time grows while the modifier is not
// finished, it finishes once elapsed reaches Duration() (so a duration of 0
// or less ends it at its first update), its name is its kind's, it shares no
// cookies and ignores damage, deaths, replacement and being a skill's buff.
// A kind overrides what it does differently.
class TimedModifier : public Modifier {
public:
    std::string Name() const override;
    void Update(float dt) override;
    void OnReplaceOtherModifiers(Character& character, std::span<const std::shared_ptr<Modifier>> others) override {}
    void OnBeReplaced(Character& character) override {}
    bool IsFinish() const override { return elapsed >= Duration(); }
    std::vector<std::any> Cookies() const override { return {}; }
    float TimeRemaining() const override { return Duration() - elapsed; }
    void OnTargetTakingDamage(float damage) override {}
    void OnCreateAsBuffFromSkill(Skill& parentSkill) override {}
    void OnCharacterDeath(Character& deadCharacter) override {}

protected:
    float Elapsed() const { return elapsed; }

private:
    float elapsed = 0.0f;
};

}  // namespace skills
