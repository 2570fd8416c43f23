/*
 * Keeps at most one owned handler per event type, in an array indexed by the type's number.
 * Register throws on a number outside the array, while Find answers null for it.
 */
#include "skills/engine/EventFrameHandlers.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/NotNullReference.h"

namespace skills {

namespace {

bool IsKnown(EventType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= 0 && value < kEventTypeCount;
}

}  // namespace

void EventFrameHandlers::Register(EventType type, std::unique_ptr<EventFrameHandler> handler) {
    core::NotNullReference::Check(handler, "handler");
    if (!IsKnown(type)) {
        throw core::ArgumentError(fmt::format("Unknown event type '{0}'", static_cast<int32_t>(type)));
    }
    // The slot is taken by reference, so the duplicate check and the store work on the same entry.
    auto& slot = handlers[static_cast<std::size_t>(type)];
    if (slot) {
        throw core::ArgumentError(fmt::format("Duplicated handler of event type '{0}'", helpers::EnumToString(type)));
    }
    slot = std::move(handler);
}

EventFrameHandler* EventFrameHandlers::Find(EventType type) const {
    if (!IsKnown(type)) return nullptr;
    return handlers[static_cast<std::size_t>(type)].get();
}

}  // namespace skills
