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

// Shows the effect and plays it from its start.
void PlayEffect(const platform::engine::ObjectHandle& effect) {
    platform::engine::SceneObject* object = effect.Get();
    if (object == nullptr) return;
    object->SetActive(true);
    if (auto* particles = object->GetComponent<platform::render::ParticleSystem>()) particles->Play();
}

}  // namespace

void DuelArenaWinStarView::ActiveStarLight(bool shown) { platform::ui::parts::SetShown(sp_starLight, shown); }

void DuelArenaWinStarView::ActiveStarDark(bool shown) { platform::ui::parts::SetShown(sp_starDark, shown); }

void DuelArenaWinStarView::LightUp() { PlayEffect(lightUpFx); }

void DuelArenaWinStarView::Appear() {
    ActiveStarLight(true);
    PlayEffect(appearFx);
}

void DuelArenaWinStarView::DisAppear() {
    ActiveStarLight(false);
    ActiveStarDark(true);
    PlayEffect(disappearFx);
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
