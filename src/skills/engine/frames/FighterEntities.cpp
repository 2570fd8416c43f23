#include "skills/engine/frames/FighterEntities.h"

#include <any>

#include <fmt/format.h>

#include "core/Errors.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

FighterEntities& EntityWorldOf(const EventFrame& ef) {
    const auto& extras = ef.Extras();
    if (!extras.empty()) {
        if (FighterEntities* const* world = std::any_cast<FighterEntities*>(&extras.front()); world && *world) {
            return **world;
        }
    }
    throw core::ArgumentError(
        fmt::format("Event frame of type '{0}' carries no entity world", helpers::EnumToString(ef.Type())));
}

}  // namespace skills
