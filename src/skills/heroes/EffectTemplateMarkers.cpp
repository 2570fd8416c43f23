#include "skills/heroes/EffectTemplateMarkers.h"

#include <algorithm>

#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

bool EffectTemplateCarries(const EventFrame& ef, std::string_view componentType) {
    const Vfx* vfx = ef.Vfx();
    const auto* effect = vfx != nullptr ? dynamic_cast<const SceneObjectTemplate*>(vfx->VfxTemplate().get()) : nullptr;
    if (effect == nullptr) return false;
    const auto& components = effect->Template().Root().components;
    return std::any_of(components.begin(), components.end(),
                       [componentType](const platform::engine::TemplateComponent& c) { return c.type == componentType; });
}

}  // namespace skills
