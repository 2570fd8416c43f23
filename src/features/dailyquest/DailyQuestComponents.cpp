/*
 * Registers a factory for each daily quest component name; a factory adds the component to the
 * scene object it is given and then fills it from the template's fields.
 */
#include "features/dailyquest/DailyQuestComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "features/dailyquest/DailyQuestPopup.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dailyquest {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

}  // namespace

void RegisterDailyQuestComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DailyQuestPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<DailyQuestPopup>();
        // The links receive the addresses of the component's own handles, and the names on the
        // left have to match the field names in the template.
        dungeon::LinkAll(p.links, fields,
                         {{"table", &p.table}, {"ScrollView", &p.ScrollView}, {"btn_close", &p.btn_close},
                          {"masterQuestContainer", &p.masterQuestContainer}, {"wg_reset", &p.wg_reset},
                          {"btn_unavailableReset", &p.btn_unavailableReset}, {"lb_title", &p.lb_title}});
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    // Quest rows and the master quest go through the same linking function, so a change to the
    // parts it expects affects both.
    registry.Register("DailyQuestRowView", [](SceneObject& object, const ComponentFields& fields) {
        ui::LinkQuestRowParts(object.AddComponent<DailyQuestRowView>(), fields);
    });
    registry.Register("MasterQuestView", [](SceneObject& object, const ComponentFields& fields) {
        ui::LinkQuestRowParts(object.AddComponent<MasterQuestView>(), fields);
    });
    // Has no controls to link; only the tween flag is read, false when the template leaves it out.
    registry.Register("NewDailyQuestNotifyPopup", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<NewDailyQuestNotifyPopup>().smoothTween = fields.Bool("smoothTween", false);
    });
}

}  // namespace dailyquest
