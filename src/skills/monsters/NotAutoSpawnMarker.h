#pragma once

#include <optional>

#include "av/effects/EffectMarkers.h"

namespace skills {

class EventFrame;

// The kind of the not-auto-spawn marker on the root of the template of the
// effect or bone-following effect frame: the frame is a template the skill
// copies rather than plays. None for a frame without the marker or without
// an effect template.
std::optional<av::VfxType> NotAutoSpawnTypeOf(const EventFrame& ef);

}  // namespace skills
