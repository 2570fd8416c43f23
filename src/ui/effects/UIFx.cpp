/*
 * Places an effect from the effect table into the interface: the number gives a path, the path
 * gives an instance under the parent, and the instance then takes the parent's layer and a depth
 * relative to the panel it sits in. The path lookup, the template and the services can each fail,
 * and each such failure is logged and returns null. The other helpers work on an effect already
 * made.
 */
#include "ui/effects/UIFx.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Panel.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace ui {

namespace {

// The search starts at the parent itself and climbs, so the nearest panel wins; with no panel on
// the way the depth is 0.
int DepthOfPanelOver(const platform::engine::SceneObject& parent) {
    for (const platform::engine::SceneObject* at = &parent; at != nullptr; at = at->Parent())
        if (const auto* panel = at->GetComponent<platform::ui::Panel>()) return panel->depth;
    return 0;
}

// Every panel in the subtree gets the same depth, replacing the template's own values. With a
// panel of depth 10 over the parent and an offset of 3, they all end at 13.
void LiftPanels(platform::engine::SceneObject& object, int depth) {
    if (auto* panel = object.GetComponent<platform::ui::Panel>()) panel->depth = depth;
    for (int i = 0; i < object.ChildCount(); ++i) LiftPanels(*object.GetChild(i), depth);
}

}  // namespace

platform::engine::SceneObject* InstantiateUIFx(const platform::inject::InjectionBinder& binder, int pathIndex,
                                               platform::engine::SceneObject& parent, int panelDepthOffset,
                                               bool updateRenderqueue) {
    static_cast<void>(updateRenderqueue);
    const auto effects = binder.TryGet<skills::HackToolsForEffector>();
    const auto resources = binder.TryGet<core::ResourcesLoader>();
    if (!effects || !resources) {
        core::DLog::LogError(fmt::format("The interface effect {0} cannot be made: no effect table", pathIndex));
        return nullptr;
    }
    std::string path;
    try {
        path = effects->GetEffectPath(static_cast<skills::EffectPathIndex>(pathIndex));
    } catch (const std::exception&) {
        // A lookup that throws is treated like an empty path, so the check below handles both.
        path.clear();
    }
    if (path.empty()) {
        core::DLog::LogError(fmt::format("The effect table has no path for the interface effect {0}", pathIndex));
        return nullptr;
    }
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), parent.OwnerScene(), path, &parent);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    platform::engine::SceneObject& effect = *made.Value();
    effect.SetLayer(parent.Layer(), true);
    LiftPanels(effect, DepthOfPanelOver(parent) + panelDepthOffset);
    return &effect;
}

void KeepWithHolder(platform::engine::SceneObject& effect) {
    // An effect without this component on its root is left as it is.
    if (auto* life = effect.GetComponent<av::ParticleAutoReturnToPool>()) life->KeepWithHolder();
}

// Searches depth first: an object comes before its children, and a child's whole subtree before
// the next child.
platform::engine::ObjectHandle FirstParticleSystem(platform::engine::SceneObject& effect) {
    if (effect.GetComponent<platform::render::ParticleSystem>() != nullptr) return effect.Handle();
    for (int i = 0; i < effect.ChildCount(); ++i)
        if (auto found = FirstParticleSystem(*effect.GetChild(i)); found.Get() != nullptr) return found;
    return {};
}

}  // namespace ui
