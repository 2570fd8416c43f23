/*
 * Instantiates templates so that their views find a chosen injection context, and finds that
 * context from its binder. A caller that holds only a binder gets the context from ContextOfBinder
 * and passes it to InstantiateInContext, which accepts null and then makes a plain instance.
 */
#include "dungeon/ui/screen/MediatedInstance.h"

#include "platform/Error.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/View.h"

namespace dungeon {

platform::inject::Context* ContextOfBinder(const platform::engine::Scene& scene,
                                           const platform::inject::InjectionBinder& binder) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        const auto* home = scene.GetRoot(i)->GetComponent<platform::inject::ContextView>();
        // Binders are compared by address, so only the context that owns this very object matches.
        if (home != nullptr && &home->GetContext().Injection() == &binder) return &home->GetContext();
    }
    return nullptr;
}

platform::engine::SceneObject& InstantiateInContext(platform::engine::AssetStore& assets, platform::engine::Scene& scene,
                                                    std::string_view path, platform::engine::SceneObject& parent,
                                                    platform::inject::Context* context) {
    if (context == nullptr) {
        auto made = platform::engine::InstantiateTemplate(assets, scene, path, &parent);
        if (!made.Ok()) throw platform::Error(made.ErrorMessage());
        return *made.Value();
    }
    // Made asleep under an inactive holder; it wakes under the parent with
    // its home already on it.
    platform::engine::SceneObject& holder = scene.CreateObject("Asleep", &parent);
    // The holder must be inactive before the template is made, or its views would wake without a
    // ContextView.
    holder.SetActive(false);
    auto made = platform::engine::InstantiateTemplate(assets, scene, path, &holder);
    if (!made.Ok()) {
        platform::engine::SceneObject::Destroy(holder);
        throw platform::Error(made.ErrorMessage());
    }
    platform::engine::SceneObject& instance = *made.Value();
    instance.AddComponent<platform::inject::ContextView>(*context);
    // Moving the instance out comes before destroying the holder, which would otherwise take its
    // child along.
    instance.SetParent(&parent, false);
    platform::engine::SceneObject::Destroy(holder);
    return instance;
}

}  // namespace dungeon
