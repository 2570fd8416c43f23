#pragma once

namespace skills {

// The keys of what a projectile carries in its extras.
struct ProjectileExtrasKeys {
    // The event frame that created the projectile.
    static constexpr const char* EVENT_FRAME = "EventFrame";
    static constexpr const char* PROJECTILE = "Projectile";
};

}  // namespace skills
