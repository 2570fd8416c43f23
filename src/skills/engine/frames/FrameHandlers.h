#pragma once

namespace skills {

class EventFrameHandlers;

// Registers the handlers of the frames that move, teleport and displace the
// caster, show and play things, apply buffs and summon monsters. Start-up
// calls it once per handler table.
void RegisterFrameHandlers(EventFrameHandlers& handlers);

// The same, one group at a time.
void RegisterMovementFrameHandlers(EventFrameHandlers& handlers);
void RegisterDisplacementFrameHandlers(EventFrameHandlers& handlers);
void RegisterTeleportFrameHandlers(EventFrameHandlers& handlers);
void RegisterBuffFrameHandler(EventFrameHandlers& handlers);
void RegisterSpawnFrameHandler(EventFrameHandlers& handlers);
void RegisterPresentationFrameHandlers(EventFrameHandlers& handlers);

}  // namespace skills
