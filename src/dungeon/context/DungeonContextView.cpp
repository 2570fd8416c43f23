/*
 * Ties the battle context's lifetime to a scene object: StartContext creates and starts it,
 * OnDestroy removes and frees it.
 */
#include "dungeon/context/DungeonContextView.h"

#include "dungeon/context/DungeonContext.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/View.h"

namespace dungeon {

// Defined here with the destructor, where DungeonContext is a complete type, as the unique_ptr
// member requires.
DungeonContextView::DungeonContextView() = default;

DungeonContext* DungeonContextView::Of(const platform::engine::Scene& scene) {
    platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    auto* view = root != nullptr ? root->GetComponent<DungeonContextView>() : nullptr;
    return view != nullptr ? view->GetContext() : nullptr;
}
DungeonContextView::~DungeonContextView() = default;

void DungeonContextView::StartContext(platform::inject::Context& applicationContext, int32_t battleSeed) {
    if (context) return;
    context = std::make_unique<DungeonContext>(applicationContext, battleSeed);
    // Added before Start, so the context view is already in place while the start signal runs.
    Owner().AddComponent<platform::inject::ContextView>(*context);
    context->Start();
}

void DungeonContextView::OnDestroy() {
    if (!context) return;
    // Removal needs the live context, so it precedes the reset.
    platform::inject::Context::RemoveThroughRoot(*context);
    context.reset();
}

}  // namespace dungeon
