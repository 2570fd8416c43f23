/*
 * Plays a banner in three steps: the in tweens, a hold counted down by Update, then the out
 * tweens, after which the caller's callback runs. A negative holdLeft means that no hold is
 * running, so Update idles until the in tweens have finished.
 */
#include "dungeon/ui/arena/DuelArenaStartWarningContainer.h"

#include <utility>

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"

namespace dungeon {

void DuelArenaStartWarningContainer::Play(std::function<void()> finish) {
    onFinish = std::move(finish);
    holdLeft = -1.0f;
    PlayGroup(kInGroup, [this] { holdLeft = hold; });
}

void DuelArenaStartWarningContainer::Update(float deltaTime) {
    if (holdLeft < 0.0f) return;
    holdLeft -= deltaTime;
    if (holdLeft > 0.0f) return;
    // Reset before the out group starts, or the next Update would start it again.
    holdLeft = -1.0f;
    PlayGroup(kOutGroup, [this] {
        // Moved to a local first, so the callback may call Play again without replacing the
        // function that is running.
        if (auto finish = std::move(onFinish)) finish();
    });
}

void DuelArenaStartWarningContainer::PlayGroup(int group, std::function<void()> finished) {
    platform::engine::SceneObject* object = playTween.Get();
    auto* player = object != nullptr ? object->GetComponent<platform::tween::PlayTween>() : nullptr;
    if (player == nullptr) {
        // A banner without its tweens still lets the duel start.
        finished();
        return;
    }
    player->SetOnFinished(std::move(finished));
    player->tweenGroup = group;
    player->Play(true);
}

void RegisterDuelArenaStartWarningComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DuelArenaStartWarningContainer",
                      [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
                          auto& banner = o.AddComponent<DuelArenaStartWarningContainer>();
                          LinkAll(banner.links, f, {{"playTween", &banner.playTween}});
                          // Passing the current value as the fallback keeps the class's default
                          // when the field is absent.
                          banner.hold = f.Float("hold", banner.hold);
                      });
}

}  // namespace dungeon
