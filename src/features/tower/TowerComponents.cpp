/*
 * Registers the factories that turn template entries into tower components. Each factory adds its
 * component to the given object, then ties the component's handles to the template's fields by
 * name. The factories capture nothing, so objects made from the same template share no state
 * through them.
 */
#include "features/tower/TowerApplication.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/tower/BloodyTowerPopup.h"
#include "features/tower/BloodyTowerViews.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/badges/BadgeComponents.h"

namespace features {

void RegisterTowerComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The strings are the template's names and the pointers are where the handles go. A member can
    // be renamed freely, but a changed string no longer matches the template.
    registry.Register("BloodyTowerPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<BloodyTowerPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"table", &p.table}, {"ScrollBar", &p.ScrollBar}, {"bgScrollBar", &p.bgScrollBar},
                          {"wg_start", &p.wg_start}, {"btn_equipment", &p.btn_equipment},
                          {"btn_skill", &p.btn_skill}, {"btn_chest", &p.btn_chest}, {"btn_mastery", &p.btn_mastery},
                          {"btn_back", &p.btn_back}, {"lb_title", &p.lb_title}});
        // A plain value is read directly rather than linked; a template without the field gets
        // false.
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    ui::RegisterBadge<ChallengeMapButtonBloodyTowerNotify>(registry, "ChallengeMapButtonBloodyTowerNotify");
    ui::RegisterBadge<MainSceneButtonChallengeNotify>(registry, "MainSceneButtonChallengeNotify");
    // Only the scene handles come from the template. The floor number, status and select callback
    // keep their defaults, 0, UnAvailable and a callback that does nothing, until the view is set
    // up in code.
    registry.Register("BloodyTowerFloorView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<BloodyTowerFloorView>();
        dungeon::LinkAll(v.links, fields,
                         {{"sp_overlay", &v.sp_overlay}, {"lb_floor", &v.lb_floor}, {"wgCommingSoon", &v.wgCommingSoon},
                          {"table_name", &v.table_name}, {"wgSelect", &v.wgSelect}});
        // The stars are a list in one field, so they go through LinkList, which fills a vector,
        // while LinkAll takes single handles.
        dungeon::LinkList(v.links, fields, "sp_star", v.sp_star);
    });
    registry.Register("BloodyTowerStarRewardRow", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<BloodyTowerStarRewardRow>();
        dungeon::LinkAll(v.links, fields, {{"rewardContainer", &v.rewardContainer}, {"wgReceived", &v.wgReceived}});
    });
    registry.Register("BloodyTowerStartContainer", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<BloodyTowerStartContainer>();
        dungeon::LinkAll(v.links, fields,
                         {{"lb_stamina", &v.lb_stamina}, {"lb_name", &v.lb_name}, {"wgReceived", &v.wgReceived},
                          {"btn_start", &v.btn_start}, {"btn_startLock", &v.btn_startLock},
                          {"lb_startLock", &v.lb_startLock}});
        // Rewards and rules are two separate lists; the panel's code has to pair their entries
        // with the stars by position.
        dungeon::LinkList(v.links, fields, "StarRewardRows", v.StarRewardRows);
        dungeon::LinkList(v.links, fields, "lb_rules", v.lb_rules);
    });
}

}  // namespace features
