/*
 * Finds out whether an effect template carries the marker component on its root and, if so, of
 * which kind. The frame version picks the templates worth looking at and sends them through
 * MarkerOf to the template version; the first kind found is the answer.
 */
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

std::optional<av::VfxType> MarkerOf(const TemplateRef& candidate) {
    const platform::engine::SceneTemplate* effect = SceneTemplateOf(candidate.get());
    return effect != nullptr ? NotAutoSpawnTypeOf(*effect) : std::nullopt;
}

}  // namespace

std::optional<av::VfxType> NotAutoSpawnTypeOf(const platform::engine::SceneTemplate& effect) {
    // Only the root's own components are searched, so a marker on a child object does not count.
    // The first marker settles the kind.
    for (const platform::engine::TemplateComponent& component : effect.Root().components) {
        if (component.type != kMarkerType) continue;
        return helpers::EnumComponentField(platform::engine::ComponentFields(component.Fields()), "vfxType",
                                           av::VfxType::Normal);
    }
    return std::nullopt;
}

std::optional<av::VfxType> NotAutoSpawnTypeOf(const EventFrame& ef) {
    if (const VfxFollowBone* bone = ef.VfxFollowBone()) return MarkerOf(bone->Template());
    const Vfx* vfx = ef.Vfx();
    if (vfx == nullptr) return std::nullopt;
    // The single template is read only when the candidate list is empty; with candidates present
    // it has no say, even if none of them is marked.
    if (vfx->VfxTemplates().empty()) return MarkerOf(vfx->VfxTemplate());
    for (const TemplateRef& candidate : vfx->VfxTemplates()) {
        if (const std::optional<av::VfxType> marked = MarkerOf(candidate)) return marked;
    }
    return std::nullopt;
}

}  // namespace skills
