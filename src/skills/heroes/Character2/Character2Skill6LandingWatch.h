#pragma once

#include <cstdint>
#include <memory>

#include "core/ecs/IComponent.h"

namespace battle {
class CharacterEvent;
struct EventArgs;
}  // namespace battle

namespace core {
class EntityWorld;
}

namespace skills {
class Environment;
}

namespace skills::Character2 {

// Waits, after hero 2's falling strike was cut short in the air, for the
// hero to land, and then plays the landing: "Fall_Idle", then "Idle". It
// outlives the cast that started it, so it lives on the hero's entity (one
// per hero) and finds the hero by id. It stops listening at the landing, at
// the hero's death, and with the hero's entity at the battle's end.
//
// The events it listens to are the hero's own, which its entity holds from
// before the watch came: they outlive it.
class Character2Skill6LandingWatch final : public core::IComponent {
public:
    Character2Skill6LandingWatch(skills::Environment& environment, battle::CharacterEvent& events, int32_t fighterId);
    ~Character2Skill6LandingWatch() override;
    Character2Skill6LandingWatch(Character2Skill6LandingWatch&&) noexcept = default;
    Character2Skill6LandingWatch& operator=(Character2Skill6LandingWatch&&) noexcept = default;

    // Has the fighter's entity watch for the landing, with the one watch it
    // keeps; nothing once the entity has left the world.
    static void WatchForLanding(core::EntityWorld& world, skills::Environment& environment,
                                battle::CharacterEvent& events, int32_t fighterId);

    // Listens to the landing and the death, unless it already does.
    void Arm();
    bool IsListening() const;

private:
    // Kept apart so its address, which the event lists hold, stays when the
    // component moves.
    class Listener {
    public:
        Listener(skills::Environment& environment, battle::CharacterEvent& events, int32_t fighterId)
            : environment(environment), events(events), fighterId(fighterId) {}

        void Arm();
        void Stop();
        bool IsListening() const { return listening; }
        // Lands the fall if the hero is still falling; stops listening then.
        void OnFallEnd2(const void* source, const battle::EventArgs& args);
        void OnDie(const void* source, const battle::EventArgs& args);

    private:
        skills::Environment& environment;
        battle::CharacterEvent& events;
        int32_t fighterId;
        bool listening = false;
    };

    std::unique_ptr<Listener> listener;
};

}  // namespace skills::Character2
