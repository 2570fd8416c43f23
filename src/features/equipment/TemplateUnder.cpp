/*
 * Makes a prefab template under a parent scene object, and builds the awaken badge on top of that.
 * The badge maker goes through the general one and takes its null as its own failure, so a caller
 * checks one pointer whatever went wrong.
 */
#include "features/equipment/TemplateUnder.h"

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

platform::engine::SceneObject* MakeTemplateUnder(const platform::inject::InjectionBinder* binder,
                                                 const std::string& path, platform::engine::SceneObject& parent) {
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    // A null binder and a binder without a loader both end here without a log; a failed template
    // is logged below.
    if (!resources) return nullptr;
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), parent.OwnerScene(), path, &parent);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    made.Value()->SetLayer(parent.Layer(), true);
    return made.Value();
}

dungeon::AwakenLevelView* MakeAwakenBadgeUnder(const platform::inject::InjectionBinder* binder,
                                               platform::engine::SceneObject& cell, float x, float y) {
    platform::engine::SceneObject* made = MakeTemplateUnder(binder, "GUIPrefabs/Equipment/AwakenLevelView", cell);
    auto* badge = made ? made->GetComponent<dungeon::AwakenLevelView>() : nullptr;
    // Null covers both a template that failed and one that lacks this component.
    if (badge == nullptr) return nullptr;
    badge->UpdatePosition(x, y, 0.0f);
    badge->Hide();
    return badge;
}

}  // namespace features
