#pragma once

#include <optional>

#include "av/effects/EffectMarkers.h"

namespace platform::engine {
class SceneTemplate;
}

namespace skills {

class EventFrame;

// The kind of the not-auto-spawn marker on the root of an effect template;
// none without the marker.
std::optional<av::VfxType> NotAutoSpawnTypeOf(const platform::engine::SceneTemplate& effect);

// The kind of the marker on the first marked template of an effect frame
// (its candidates in order) or of a bone-following effect frame: the frame
// is a template the skill copies rather than plays. None for a frame
// without a marked template.
std::optional<av::VfxType> NotAutoSpawnTypeOf(const EventFrame& ef);

}  // namespace skills
