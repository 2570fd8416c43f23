/*
 * Fills the handler table inside a function-local static, so registration runs once and later
 * calls return the same const object.
 */
#include "skills/kinds/ShippedFrameHandlers.h"

#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/frames/FrameHandlers.h"

namespace skills {

const EventFrameHandlers& ShippedFrameHandlers() {
    static const EventFrameHandlers table = [] {
        EventFrameHandlers handlers;
        RegisterFrameHandlers(handlers);
        return handlers;
    }();
    return table;
}

}  // namespace skills
