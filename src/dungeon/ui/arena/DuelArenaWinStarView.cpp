/*
 * Switches an arena star's lit and dark looks and plays the effects that go with a change. The
 * registered factory adds the view and links its two look handles to template paths, which Awake
 * resolves; the effect handles are not linked there, and while one is empty its effect is skipped.
 */
#include "dungeon/ui/arena/DuelArenaWinStarView.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"

namespace dungeon {

namespace {

bool Shown(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveSelf();
}

}  // namespace

void PlayArenaEffect(const platform::engine::ObjectHandle& effect) {
    platform::engine::SceneObject* object = effect.Get();
    // An empty or dead handle ends the call here, so a star without effects still gets its look
    // changed by Appear and DisAppear.
    if (object == nullptr) return;
    object->SetActive(true);
    platform::ui::parts::PlayForward(effect);
    // Only a particle system on the effect object itself is started here; the tweens are played
    // with or without one.
    if (auto* particles = object->GetComponent<platform::render::ParticleSystem>()) particles->Play();
}

void DuelArenaWinStarView::ActiveStarLight(bool shown) { platform::ui::parts::SetShown(sp_starLight, shown); }

void DuelArenaWinStarView::ActiveStarDark(bool shown) { platform::ui::parts::SetShown(sp_starDark, shown); }

void DuelArenaWinStarView::LightUp() { PlayArenaEffect(lightUpFx); }

// The dark look is left as it was; only DisAppear changes both looks.
void DuelArenaWinStarView::Appear() {
    ActiveStarLight(true);
    PlayArenaEffect(appearFx);
}

void DuelArenaWinStarView::DisAppear() {
    ActiveStarLight(false);
    ActiveStarDark(true);
    PlayArenaEffect(disappearFx);
}

bool DuelArenaWinStarView::IsLightShown() const { return Shown(sp_starLight); }

bool DuelArenaWinStarView::IsDarkShown() const { return Shown(sp_starDark); }

void RegisterDuelArenaWinStarComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DuelArenaWinStarView",
                      [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
                          auto& star = o.AddComponent<DuelArenaWinStarView>();
                          LinkAll(star.links, f, {{"sp_starLight", &star.sp_starLight}, {"sp_starDark", &star.sp_starDark}});
                      });
}

}  // namespace dungeon
