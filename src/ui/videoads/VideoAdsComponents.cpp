/*
 * Connects two template names to factories: each adds its component to the object being built,
 * then hands LinkAll the component's handles paired with the template's field names. The popup
 * resolves those links when it awakes, so registration has to come before a template naming either
 * one is built.
 */
#include "ui/videoads/VideoAdsComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/videoads/ButtonWatchAds.h"
#include "ui/videoads/ViewVideoAdsPopup.h"

namespace ui {

void RegisterVideoAdsComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ViewVideoAdsPopup", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& f) {
        auto& p = object.AddComponent<ViewVideoAdsPopup>();
        dungeon::LinkAll(p.links, f,
                         {{"lb_currentVod", &p.lb_currentVod}, {"lb_vodRequire", &p.lb_vodRequire}, {"lb_desc", &p.lb_desc},
                          {"btn_cancel", &p.btn_cancel}, {"btn_watch", &p.btn_watch}});
        // A plain value, read at once and not through the links; it is off when the template does
        // not set it.
        p.smoothTween = f.Bool("smoothTween", false);
    });
    registry.Register("ButtonWatchAds", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& f) {
        auto& b = object.AddComponent<ButtonWatchAds>();
        dungeon::LinkAll(b.links, f, {{"lb_title", &b.lb_title}, {"lb_quantity", &b.lb_quantity}, {"btn_click", &b.btn_click}});
    });
}

}  // namespace ui
