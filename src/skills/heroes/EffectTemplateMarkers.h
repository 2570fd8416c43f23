#pragma once

#include <string_view>

namespace skills {

class EventFrame;

// Whether the root of the effect frame's template carries a component of
// that type (a marker the skill looks for); false for a frame without an
// effect template.
bool EffectTemplateCarries(const EventFrame& ef, std::string_view componentType);

}  // namespace skills
