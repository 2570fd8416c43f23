#include "features/equipment/TemplateUnder.h"

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

platform::engine::SceneObject* MakeTemplateUnder(const platform::inject::InjectionBinder* binder,
                                                 const std::string& path, platform::engine::SceneObject& parent) {
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    if (!resources) return nullptr;
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), parent.OwnerScene(), path, &parent);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    made.Value()->SetLayer(parent.Layer(), true);
    return made.Value();
}

}  // namespace features
