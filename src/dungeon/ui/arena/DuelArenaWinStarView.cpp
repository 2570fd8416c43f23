#include "dungeon/ui/arena/DuelArenaWinStarView.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace dungeon {

namespace {

bool Shown(const platform::engine::ObjectHandle& part) {
    const platform::engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveSelf();
}

}  // namespace

void DuelArenaWinStarView::ShowLight(bool shown) { platform::ui::parts::SetShown(sp_starLight, shown); }

void DuelArenaWinStarView::ShowDark(bool shown) { platform::ui::parts::SetShown(sp_starDark, shown); }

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
