/*
 * Gives the process-wide tutorial manager three look-ups in one call. Each runs anew whenever it
 * is invoked, so a battle loaded after this binding is still found.
 */
#include "app/run/FirstBattleSourcesBinding.h"

#include "app/assets/ToolAssetData.h"
#include "core/Service.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "features/tutorial/TutorialConfig.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/groups/TutorialGroups.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"

namespace app {

void BindFirstBattleSources(const platform::inject::InjectionBinder& application) {
    // The engine's scene, which outlives the application's bindings; the
    // binder shares it without owning it.
    platform::engine::Scene* const scene = application.TryGet<platform::engine::Scene>().get();
    // The callbacks hold the raw scene pointer, not the binder, so they stay usable only while
    // that scene lives.
    features::TutorialManagerOfProcess()->SetFirstBattleSources(
        {[scene]() -> platform::inject::InjectionBinder* {
             // Without a scene or a battle in it the answer is null, which means no battle now.
             dungeon::DungeonContext* battle = scene ? dungeon::DungeonContextView::Of(*scene) : nullptr;
             return battle ? &battle->Injection() : nullptr;
         },
         [] { return ToolAssetData::tutorialConfig.get(); },
         [] { return core::Service::Get<services::Metric>().get(); }});
}

}  // namespace app
