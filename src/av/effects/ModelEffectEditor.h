#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace av {

// The effects of a model: `fxShowOff` names the descendants of its object
// that are shown only outside battle (a worn wing's glow in the hero screen).
class ModelEffectEditor : public platform::engine::Component {
public:
    std::vector<std::string> fxShowOff;
};

}  // namespace av
