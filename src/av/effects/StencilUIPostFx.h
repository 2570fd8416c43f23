#pragma once

#include "platform/engine/scene/Component.h"

namespace av {

// The stencil shadow of an interface camera, drawn while the component is
// enabled (the tutorial switches it on and off).
class StencilUIPostFx final : public platform::engine::Component {};

}  // namespace av
