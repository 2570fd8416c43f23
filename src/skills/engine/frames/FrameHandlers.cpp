/*
 * Fills a handler table by running the group registrations in turn, so one call covers movement,
 * displacement, teleport, buff, spawn and presentation frames.
 */
#include "skills/engine/frames/FrameHandlers.h"

namespace skills {

void RegisterFrameHandlers(EventFrameHandlers& handlers) {
    RegisterMovementFrameHandlers(handlers);
    RegisterDisplacementFrameHandlers(handlers);
    RegisterTeleportFrameHandlers(handlers);
    RegisterBuffFrameHandler(handlers);
    RegisterSpawnFrameHandler(handlers);
    RegisterPresentationFrameHandlers(handlers);
}

}  // namespace skills
