/*
 * Registers the factories that build the event hub's views. Each factory adds its component to the
 * given scene object, then links the named fields to the component's handles. The hub's own panels
 * and rows are registered by a local helper, while the popup, login, shop and Christmas views come
 * from functions in the included headers. RegisterEventHubComponents is the single entry that runs
 * them all.
 */
#include "features/liveevents/EventHubComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/liveevents/hub/DoravRequestContainer.h"
#include "features/liveevents/hub/EventPopup.h"
#include "features/liveevents/hub/EventShopTokenPanel.h"
#include "features/liveevents/hub/MoreThanContainers.h"
#include "features/liveevents/login/EventLoginPopup.h"
#include "features/liveevents/shop/EventShopTokenViews.h"
#include "features/liveevents/xmas/XmasLogin.h"
#include "features/liveevents/xmas/XmasOnline.h"
#include "features/liveevents/xmas/XmasWar.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

namespace {

// One factory for panels that differ only in their class. Panel must have links, lb_time and
// rowTable, or the instantiation does not compile.
template <class Panel>
void RegisterMoreThanPanel(platform::engine::ComponentRegistry& registry, const char* name) {
    // The lambda captures nothing, because the type comes from the template argument; name is used
    // only for the registration itself.
    registry.Register(name, [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& panel = object.AddComponent<Panel>();
        dungeon::LinkAll(panel.links, fields, {{"lb_time", &panel.lb_time}, {"rowTable", &panel.rowTable}});
    });
}

// The string given to Register is separate from the class name, so renaming a class does not
// change the name it is registered under. The same holds for the field names beside the handles.
void RegisterHubPanels(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("DoravRequestContainer", [](SceneObject& object, const ComponentFields& fields) {
        // The component is added before linking because the links take the addresses of its
        // members.
        auto& panel = object.AddComponent<DoravRequestContainer>();
        dungeon::LinkAll(panel.links, fields,
                         {{"lb_time", &panel.lb_time}, {"lb_coin", &panel.lb_coin}, {"questTable", &panel.questTable},
                          {"packTable", &panel.packTable}});
    });
    // A quest row: a description, a coin label and a tick, all single handles.
    registry.Register("EventPopupQuestView", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<EventPopupQuestView>();
        dungeon::LinkAll(row.links, fields, {{"lb_desc", &row.lb_desc}, {"lb_coin", &row.lb_coin}, {"wg_tick", &row.wg_tick}});
    });
    registry.Register("EventPopupPackView", [](SceneObject& object, const ComponentFields& fields) {
        auto& card = object.AddComponent<EventPopupPackView>();
        dungeon::LinkAll(card.links, fields,
                         {{"lb_title", &card.lb_title}, {"lb_available", &card.lb_available}, {"lb_price", &card.lb_price},
                          {"sp_icon", &card.sp_icon}, {"btn_buy", &card.btn_buy}});
    });
    // Both classes share the template above; a panel with further fields needs a factory of its
    // own.
    RegisterMoreThanPanel<MoreThanCrystalContainer>(registry, "MoreThanCrystalContainer");
    RegisterMoreThanPanel<MoreThanSoulContainer>(registry, "MoreThanSoulContainer");
    registry.Register("EventPopupMoreThanRowView", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<EventPopupMoreThanRowView>();
        dungeon::LinkAll(row.links, fields,
                         {{"lb_desc", &row.lb_desc}, {"lb_progress", &row.lb_progress}, {"btn_claim", &row.btn_claim},
                          {"lb_claim", &row.lb_claim}, {"wg_tick", &row.wg_tick}});
        // The row's items are a list rather than one handle, so they go through LinkList under a
        // single field name, while LinkAll takes the fixed fields.
        dungeon::LinkList(row.links, fields, "items", row.items);
    });
    registry.Register("EventShopTokenPanel", [](SceneObject& object, const ComponentFields& fields) {
        auto& panel = object.AddComponent<EventShopTokenPanel>();
        dungeon::LinkAll(panel.links, fields, {{"lb_time", &panel.lb_time}, {"tokenContainer", &panel.tokenContainer}});
    });
    registry.Register("EventItemView", [](SceneObject& object, const ComponentFields& fields) {
        auto& item = object.AddComponent<EventItemView>();
        dungeon::LinkAll(item.links, fields, {{"lb_value", &item.lb_value}, {"sp_icon", &item.sp_icon}, {"wg_claimed", &item.wg_claimed}});
    });
}

}  // namespace

// A component left out of these calls is not registered by the hub, so a new group of event views
// needs its line here.
void RegisterEventHubComponents(platform::engine::ComponentRegistry& registry) {
    RegisterEventPopupComponents(registry);
    RegisterHubPanels(registry);
    RegisterEventLoginComponents(registry);
    RegisterEventShopComponents(registry);
    RegisterXmasLoginComponents(registry);
    RegisterXmasOnlineComponents(registry);
    RegisterXmasWarComponents(registry);
}

}  // namespace features
