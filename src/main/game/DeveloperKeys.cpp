/*
 * Turns the keys that went down this frame into calls on components of the current scene. A
 * pressed key walks the scene's root objects and acts on the components of one type found under
 * them, so it does nothing where there are none.
 */
#include "main/game/DeveloperKeys.h"

#include <memory>

#include "battle/effects/EaseMove.h"
#include "dungeon/memoryshard/MemoryShardEffectConfig.h"
#include "dungeon/scene/DungeonService.h"
#include "features/arena/ui/SelectArenaRunePopup.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/Context.h"
#include "platform/inject/View.h"

namespace app_main {

namespace {

// Runs the action on every component of the type in the scene.
template <class C, class Action>
void ForEachInScene(const platform::engine::Scene& scene, Action&& action) {
    // The count is read again before each root, so an action that adds or removes roots changes
    // what the walk visits.
    for (int root = 0; root < scene.RootCount(); ++root) {
        const platform::engine::SceneObject* object = scene.GetRoot(root);
        if (object == nullptr) continue;
        for (const auto& found : platform::engine::ComponentsInChildren<C>(*object)) action(*found);
    }
}

}  // namespace

void PressDeveloperKeys(const platform::engine::Scene& scene, const platform::engine::Input& input) {
#ifdef GAME_DEVELOPER_TOOLS
    using platform::engine::KeyCode;
    // The keys are tested one by one, not as a chain, so those pressed in the same frame all act.
    if (input.GetKeyDown(KeyCode::A))
        ForEachInScene<features::SelectArenaRunePopup>(scene, [](features::SelectArenaRunePopup& popup) { popup.OfferAgain(); });
    if (input.GetKeyDown(KeyCode::Space))
        ForEachInScene<battle::EaseMove>(scene, [](battle::EaseMove& flight) { flight.Replay(); });
    if (input.GetKeyDown(KeyCode::M)) {
        // The battle scene and the screens inside it share its blackboard: the first is the battle's.
        bool toggled = false;
        ForEachInScene<platform::inject::ContextView>(scene, [&toggled](platform::inject::ContextView& home) {
            platform::inject::InjectionBinder& binder = home.GetContext().Injection();
            // Contexts without their own binding of the service are passed over. Once one has
            // toggled, later matches are skipped, since a second toggle would undo the first.
            if (toggled || !binder.HasOwnBinding<dungeon::DungeonService>()) return;
            toggled = true;
            dungeon::ToggleMemoryShardEffectConfig(binder);
        });
    }
#else
    (void)scene;
    (void)input;
#endif
}

}  // namespace app_main
