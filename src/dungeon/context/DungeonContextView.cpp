#include "dungeon/context/DungeonContextView.h"

#include "dungeon/context/DungeonContext.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/View.h"

namespace dungeon {

DungeonContextView::DungeonContextView() = default;
DungeonContextView::~DungeonContextView() = default;

void DungeonContextView::StartContext(platform::inject::Context& applicationContext, int32_t battleSeed) {
    if (context) return;
    context = std::make_unique<DungeonContext>(applicationContext, battleSeed);
    Owner().AddComponent<platform::inject::ContextView>(*context);
    context->Start();
}

void DungeonContextView::OnDestroy() {
    if (!context) return;
    platform::inject::Context::RemoveThroughRoot(*context);
    context.reset();
}

}  // namespace dungeon
