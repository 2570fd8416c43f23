/*
 * Registers the factories that build the resource bar, the player data panel, the buff icon and
 * the buff's badge from templates. Each factory adds its component to the scene object and then
 * records which template field belongs to which handle. The badge and the icon resolve those links
 * when they wake, so the handles are not ready inside a factory. The pieces know each other only
 * through handles: the bar links to the panel and the icon, and the icon links to the badge.
 */
#include "ui/resources/ResourceBarComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/resources/DoubleExpIconView.h"
#include "ui/resources/MainSceneDoubleExpBuff.h"
#include "ui/resources/UserDataView.h"
#include "ui/resources/UserResourcesView.h"

namespace ui {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// Ties the bar's template fields to its handles. Each string is a key looked up in the template's
// data, so changing one breaks the templates that use it, while renaming a member needs only its
// address changed here. A handle added to the view needs a row here, or it is never linked.
void LinkBar(UserResourcesView& v, const ComponentFields& f) {
    dungeon::LinkAll(v.links, f,
                     {{"lb_title", &v.lb_title},
                      {"lb_crystal", &v.lb_crystal},
                      {"lb_soul", &v.lb_soul},
                      {"lb_stamina", &v.lb_stamina},
                      {"lb_videoPoint", &v.lb_videoPoint},
                      {"lb_staminaRecovery", &v.lb_staminaRecovery},
                      {"lb_vodRecovery", &v.lb_vodRecovery},
                      {"lb_skillPoint", &v.lb_skillPoint},
                      {"lb_arenaKey", &v.lb_arenaKey},
                      {"lb_arenaKeyRecovery", &v.lb_arenaKeyRecovery},
                      {"resourcesContainer", &v.resourcesContainer},
                      {"UserDataView", &v.UserDataView},
                      {"sp_border", &v.sp_border},
                      {"userDataContainer", &v.userDataContainer},
                      {"titleContainer", &v.titleContainer},
                      {"btn_back", &v.btn_back},
                      {"btn_crystal", &v.btn_crystal},
                      {"btn_soul", &v.btn_soul},
                      {"btn_stamina", &v.btn_stamina},
                      {"btn_skillPoint", &v.btn_skillPoint},
                      {"btn_setting", &v.btn_setting},
                      {"btn_vod", &v.btn_vod},
                      {"btn_arenaKey", &v.btn_arenaKey},
                      {"wg_fxSave", &v.wg_fxSave},
                      {"fxSave", &v.fxSave},
                      {"tweenSave", &v.tweenSave},
                      {"wg_staminaRecovery", &v.wg_staminaRecovery},
                      {"wg_arenaKeyRecovery", &v.wg_arenaKeyRecovery},
                      {"wg_vodRecovery", &v.wg_vodRecovery},
                      {"wg_stamina", &v.wg_stamina},
                      {"wg_videoPoint", &v.wg_videoPoint},
                      {"wg_crystal", &v.wg_crystal},
                      {"wg_soul", &v.wg_soul},
                      {"wg_skillPoint", &v.wg_skillPoint},
                      {"wg_arenaKey", &v.wg_arenaKey},
                      {"icon_videoPoint", &v.icon_videoPoint},
                      {"icon_videoTicket", &v.icon_videoTicket},
                      {"table_resources", &v.table_resources},
                      {"MainSceneDoubleExpBuff", &v.MainSceneDoubleExpBuff}});
}

}  // namespace

void RegisterResourceBarComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("UserResourcesView", [](SceneObject& object, const ComponentFields& fields) {
        // A template without "preset" gets 0. The preset is set before the links, so both are in
        // place when the factory returns.
        const int preset = fields.Int("preset", 0);
        auto& view = object.AddComponent<UserResourcesView>();
        view.preset = preset;
        LinkBar(view, fields);
    });
    registry.Register("UserDataView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<UserDataView>();
        dungeon::LinkAll(view.links, fields,
                         {{"lb_lv", &view.lb_lv}, {"lb_name", &view.lb_name}, {"lb_expPercent", &view.lb_expPercent},
                          {"ProgressBar", &view.ProgressBar}});
    });
    // Here "DoubleExpIconView" is a field holding the path to the badge's object. The same word in
    // the next registration is the component's own name, so the two strings serve different
    // lookups.
    registry.Register("MainSceneDoubleExpBuff", [](SceneObject& object, const ComponentFields& fields) {
        auto& buff = object.AddComponent<MainSceneDoubleExpBuff>();
        dungeon::LinkAll(buff.links, fields, {{"btn", &buff.btn}, {"DoubleExpIconView", &buff.DoubleExpIconView}});
    });
    // Outside the icon's class the plain name means the badge type, so no ui:: prefix is needed.
    registry.Register("DoubleExpIconView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<DoubleExpIconView>();
        dungeon::LinkAll(view.links, fields, {{"btn_mask", &view.btn_mask}, {"lb_text", &view.lb_text}});
    });
}

}  // namespace ui
