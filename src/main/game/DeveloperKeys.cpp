#include "main/game/DeveloperKeys.h"

#include <memory>

#include "features/arena/ui/SelectArenaRunePopup.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"

namespace app_main {

void PressDeveloperKeys(const platform::engine::Scene& scene, const platform::engine::Input& input) {
#ifdef GAME_DEVELOPER_TOOLS
    if (!input.GetKeyDown(platform::engine::KeyCode::A)) return;
    for (int root = 0; root < scene.RootCount(); ++root) {
        const platform::engine::SceneObject* object = scene.GetRoot(root);
        if (object == nullptr) continue;
        for (const auto& popup : platform::engine::ComponentsInChildren<features::SelectArenaRunePopup>(*object))
            popup->OfferAgain();
    }
#else
    (void)scene;
    (void)input;
#endif
}

}  // namespace app_main
