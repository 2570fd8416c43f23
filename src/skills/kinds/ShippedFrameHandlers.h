#pragma once

namespace skills {

class EventFrameHandlers;

// The frame handler table every skill of the game shares: the handlers of
// every frame module, registered once at first use. The handlers keep no
// state of their own, so one table serves every battle.
const EventFrameHandlers& ShippedFrameHandlers();

}  // namespace skills
