/*
 * Ties the battle context to a scene object, creating it on request and dropping it in OnDestroy.
 */
#include "dungeon/setup/DungeonContextView.h"

#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/setup/DungeonContext.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/View.h"

namespace dungeon {

// Defined here, where DungeonContext is a complete type, as the unique_ptr member needs for its
// deletion.
DungeonContextView::DungeonContextView() = default;
DungeonContextView::~DungeonContextView() = default;

void DungeonContextView::StartContext(platform::inject::Context& applicationContext,
                                      std::shared_ptr<IBattleModeLogic> battleModeLogic, int32_t battleSeed) {
    if (context) return;
    context = std::make_unique<DungeonContext>(applicationContext, std::move(battleModeLogic), battleSeed);
    // Added before Start, so that views appearing while the context starts already find it.
    Owner().AddComponent<platform::inject::ContextView>(*context);
    context->Start();
}

void DungeonContextView::OnDestroy() { context.reset(); }

}  // namespace dungeon
