#pragma once

#include <string_view>

namespace platform::engine {
class SceneTemplate;
}

namespace skills {

class EventFrame;
class ObjectTemplate;

// The scene template behind an effect template of either kind skills carry:
// the factory's preloaded ones and the environment's by path; none for any
// other kind.
const platform::engine::SceneTemplate* SceneTemplateOf(const ObjectTemplate* effect);

// Whether the root of the template of the effect frame (or bone-following
// effect frame) carries a component of that type (a marker the skill looks
// for); false for a frame without an effect template.
bool EffectTemplateCarries(const EventFrame& ef, std::string_view componentType);

}  // namespace skills
