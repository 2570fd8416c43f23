/*
 * Finds the scene template behind an event frame's effect and checks its root for a component of a
 * given type.
 */
#include "skills/heroes/EffectTemplateMarkers.h"

#include <algorithm>

#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

const platform::engine::SceneTemplate* SceneTemplateOf(const ObjectTemplate* effect) {
    // The casts give null for a null effect as well, so callers may pass one and get null back.
    if (const auto* preloaded = dynamic_cast<const SkillObjectTemplate*>(effect)) return preloaded->Template().get();
    if (const auto* byPath = dynamic_cast<const SceneObjectTemplate*>(effect)) return byPath->SharedTemplate().get();
    return nullptr;
}

bool EffectTemplateCarries(const EventFrame& ef, std::string_view componentType) {
    const Vfx* vfx = ef.Vfx();
    const VfxFollowBone* bone = ef.VfxFollowBone();
    // The plain effect takes precedence: if the frame has one, the bone-following effect is not
    // consulted, even when the plain one has no template.
    const ObjectTemplate* candidate = vfx != nullptr ? vfx->VfxTemplate().get()
                                      : bone != nullptr ? bone->Template().get()
                                                        : nullptr;
    const platform::engine::SceneTemplate* effect = SceneTemplateOf(candidate);
    if (effect == nullptr) return false;
    const auto& components = effect->Root().components;
    // Only the root's own components are compared, by exact type name; a marker on a child object
    // is not found.
    return std::any_of(components.begin(), components.end(),
                       [componentType](const platform::engine::TemplateComponent& c) { return c.type == componentType; });
}

}  // namespace skills
