#pragma once

#include <array>
#include <memory>

#include "skills/engine/events/EventType.h"

namespace skills {

class EventFrame;
class Skill;

// What a skill does with a fired frame of one type, for the types whose
// handling lives outside the skill itself (movement, teleports, buffs,
// presentation, spawning).
class EventFrameHandler {
public:
    virtual ~EventFrameHandler() = default;

    // At the cast, for every frame of this type still pending, in pending
    // order. Only teleport frames are prepared at the cast: their runners
    // follow the target before the frame fires.
    virtual void PrepareAtCast(Skill& skill, EventFrame& frame) {}
    virtual void Handle(Skill& skill, EventFrame& frame) = 0;
};

// One handler per event type, filled at start-up by the registration
// function of each frame module; the skill factory hands the table to every
// skill it makes.
class EventFrameHandlers {
public:
    // Fails with "Duplicated handler of event type '{0}'" when the type
    // already has one.
    void Register(EventType type, std::unique_ptr<EventFrameHandler> handler);
    // None when no module registered a handler for the type.
    EventFrameHandler* Find(EventType type) const;

private:
    std::array<std::unique_ptr<EventFrameHandler>, kEventTypeCount> handlers;
};

}  // namespace skills
