/*
 * Switches the next-stage effect's object on and off, and starts its tweens on each showing.
 */
#include "dungeon/ui/screen/DungeonEffectGoNextStageView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"

namespace dungeon {

void DungeonEffectGoNextStageView::Show() {
    Owner().SetActive(true);
    // Played after activation, and again on a repeated Show; without a player the effect is still
    // shown, just not animated by it.
    if (platform::tween::PlayTween* player = PlayTween()) player->Play(true);
}

void DungeonEffectGoNextStageView::Hide() { Owner().SetActive(false); }

void DungeonEffectGoNextStageView::SetActive(bool show) {
    if (show) {
        Show();
    } else {
        Hide();
    }
}

platform::tween::PlayTween* DungeonEffectGoNextStageView::PlayTween() const {
    return Owner().GetComponent<platform::tween::PlayTween>();
}

}  // namespace dungeon
