#pragma once

#include "av/sound/UISfx.h"
#include "platform/engine/scene/Component.h"

namespace av {

// Set in a popup template: the sound the popup plays when it opens, in
// place of the usual one.
class CustomSound final : public platform::engine::Component {
public:
    UISfx sfx = UISfx::NONE;
};

}  // namespace av
