/*
 * Builds a scene object from a template path for the world-map views, turning each failure into a
 * platform::Error that callers can catch.
 */
#include "features/worldmap/InstantiateView.h"

#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

platform::engine::SceneObject& InstantiateUnder(const platform::inject::InjectionBinder& binder, std::string_view path,
                                                platform::engine::SceneObject& parent) {
    const auto resources = binder.TryGet<core::ResourcesLoader>();
    if (!resources) throw platform::Error(fmt::format("No resources to make '{0}' with", path));
    // The new object joins the parent's own scene, so the parent must already belong to one.
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), parent.OwnerScene(), path, &parent);
    if (!made.Ok()) throw platform::Error(made.ErrorMessage());
    made.Value()->SetLayer(parent.Layer(), true);
    return *made.Value();
}

}  // namespace features
