#pragma once

#include <string>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Character4 {

// The hero's dash, on the ground or in the air. One timeline carries the
// moves and sounds of both dashes, each tagged in its extras with the
// animation it belongs to: a tagged event acts only while that animation
// plays.
class Character4Dash : public DefaultMeleeSkill {
public:
    struct Character4DashInfo {
        // Played when the dash starts in the air.
        std::string inairDashAnimationName;

        static const platform::json::FieldTable<Character4DashInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no
    // Character4DashInfo.
    explicit Character4Dash(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    void PlaySfxRandomly(EventFrame& ef) override;
    void Move(float dt, float elapsedTime, EventFrame& ef) override;
    // The configured animation on the ground, the air dash's in the air.
    void PlayAnimation(skills::Character& caster) override;

    const Character4DashInfo& DashInfo() const { return dashInfo; }

private:
    bool IsPlaying(const std::string& animationName) const;

    Character4DashInfo dashInfo;
};

}  // namespace skills::Character4
