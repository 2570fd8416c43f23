#pragma once

#include <cstdint>
#include <string>

namespace core {
class BlackBoard;
class Entity;
}  // namespace core

namespace dungeon {

// The health percentage the hero and boss bars write: 1 for a ratio above 0
// and below 0.011 (a sliver of health never reads 0), otherwise the ratio's
// hundredths cut toward zero, followed by "%".
std::string HealthPercentText(float ratio);

// The display name held in the fighter's hero data (its build arguments);
// empty when the entity has none.
std::string FighterDisplayName(const core::Entity& entity);

// A fighter a view follows, by id in the entity world on the battle's
// blackboard, so a fighter that left the battle is never read through a
// reused entity.
class TrackedFighter {
public:
    void Track(const core::BlackBoard* board, const core::Entity& entity);
    // Null before tracking, and once the fighter has left the world.
    core::Entity* Get() const;
    bool IsTracking() const { return board_ != nullptr; }

private:
    const core::BlackBoard* board_ = nullptr;
    int32_t id_ = 0;
};

}  // namespace dungeon
