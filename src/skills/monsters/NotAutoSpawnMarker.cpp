#include "skills/monsters/NotAutoSpawnMarker.h"

#include "helpers/EnumComponentField.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/heroes/EffectTemplateMarkers.h"

namespace skills {

namespace {

constexpr const char* kMarkerType = "VfxNotAutoSpawn";

}  // namespace

std::optional<av::VfxType> NotAutoSpawnTypeOf(const EventFrame& ef) {
    const ObjectTemplate* effectTemplate = nullptr;
    if (const Vfx* vfx = ef.Vfx()) effectTemplate = vfx->VfxTemplate().get();
    if (const VfxFollowBone* bone = ef.VfxFollowBone()) effectTemplate = bone->Template().get();
    const platform::engine::SceneTemplate* effect = effectTemplate != nullptr ? SceneTemplateOf(effectTemplate) : nullptr;
    if (effect == nullptr) return std::nullopt;
    for (const platform::engine::TemplateComponent& component : effect->Root().components) {
        if (component.type != kMarkerType) continue;
        return helpers::EnumComponentField(platform::engine::ComponentFields(component.Fields()), "vfxType",
                                           av::VfxType::Normal);
    }
    return std::nullopt;
}

}  // namespace skills
