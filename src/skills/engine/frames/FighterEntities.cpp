/*
 * Gives handlers and runners the frame's entity world as a reference, so that a frame without one
 * fails at this call.
 */
#include "skills/engine/frames/FighterEntities.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

FighterEntities& EntityWorldOf(const EventFrame& ef) {
    if (FighterEntities* world = ef.EntityWorld()) return *world;
    throw core::ArgumentError(
        fmt::format("Event frame of type '{0}' carries no entity world", helpers::EnumToString(ef.Type())));
}

}  // namespace skills
