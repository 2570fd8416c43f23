#pragma once

#include <string>
#include <vector>

#include "core/routines/TimelineEvent.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75007 {

// Monster 75007's strike whose recovery animation is queued at a set time
// of the skill's clock.
class Monster75007Skill2 : public DefaultMeleeSkill {
public:
    struct Info {
        std::string recoveryAnimationName;
        // Seconds after the cast.
        float playRecoveryAnimationAt = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75007Skill2(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast; the recovery is queued at playRecoveryAnimationAt.
    void OnCast(skills::Character& caster) override;
    // The melee update, then the timeline events advance.
    void OnUpdate(float dt) override;

    const Info& GetInfo() const { return info; }

private:
    Info info;
    std::vector<core::TimelineEvent> timelineEvents;
};

}  // namespace skills::Monster75007
