/*
 * Teaches the component registry to build the loading screen from scene data: the factory adds the
 * view, links its part handles to the scene's paths and reads two plain settings. The view's Awake
 * later resolves those links against its owner.
 */
#include "services/loading/LoadingComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "services/loading/LoadingSceneView.h"

namespace app {

void RegisterLoadingComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("LoadingSceneView", [](platform::engine::SceneObject& object,
                                             const platform::engine::ComponentFields& fields) {
        auto& view = object.AddComponent<LoadingSceneView>();
        // The keys are the scene data's field names and must match it letter for letter, even
        // where a member of the view is renamed.
        dungeon::LinkAll(view.links, fields,
                         {{"lb_tip", &view.lb_tip},
                          {"lb_title", &view.lb_title},
                          {"interstitialCountdownLabel", &view.interstitialCountdownLabel},
                          {"lb_adsCountdownProgress", &view.lb_adsCountdownProgress},
                          {"ProgressBar", &view.ProgressBar},
                          {"adsCountdownProgresssBar", &view.adsCountdownProgresssBar},
                          {"text", &view.text},
                          {"bg", &view.bg},
                          {"camera3d", &view.camera3d},
                          {"container", &view.container},
                          {"container3d", &view.container3d},
                          {"modelRoot", &view.modelRoot},
                          {"staticContainer", &view.staticContainer},
                          {"titleContainer", &view.titleContainer}});
        // This group counts only when enableRandom is false; otherwise the Model look draws its
        // own.
        view.groupId = fields.Int("groupId", 1);
        view.enableRandom = fields.Bool("enableRandom", true);
    });
}

}  // namespace app
