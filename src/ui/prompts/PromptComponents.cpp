/*
 * Teaches a component registry to build the prompt popups from templates. Each registration stores
 * a factory that adds the popup to a scene object, ties the template's fields to the popup's
 * handles and then decides whether it scales in. The factory only records links; the handles are
 * filled when the popup wakes and resolves them against its owner. Registration therefore has to
 * come before a template naming one of these prompts is built.
 */
#include "ui/prompts/PromptComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/prompts/PromptPopups.h"

namespace ui {
namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// T is given by the caller and Link is deduced from the lambda. The factory captures scalesIn and
// link by value, because it can run after this call has returned.
template <class T, class Link>
void Register(platform::engine::ComponentRegistry& registry, const char* name, bool scalesIn, Link link) {
    registry.Register(name, [scalesIn, link](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<T>();
        link(popup, fields);
        // A false scalesIn wins over the template: "smoothTween" set to true on ContactUsPopup
        // still gives false. With a true scalesIn the template decides, and a missing field counts
        // as false.
        popup.smoothTween = scalesIn && fields.Bool("smoothTween", false);
    });
}

}  // namespace

void RegisterPromptComponents(platform::engine::ComponentRegistry& registry) {
    Register<AskForRatePopup>(registry, "AskForRatePopup", true, [](AskForRatePopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"PlayTween", &p.PlayTween}, {"btn_close", &p.btn_close},
                                      {"button_1", &p.button_1}, {"button_5", &p.button_5}, {"avatar", &p.avatar}});
    });
    Register<AskForSavePopup>(registry, "AskForSavePopup", true, [](AskForSavePopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"PlayTween", &p.PlayTween}, {"btn_close", &p.btn_close},
                                      {"btn_remindMeLater", &p.btn_remindMeLater}, {"btn_rate5Star", &p.btn_rate5Star},
                                      {"lb_reward", &p.lb_reward}});
    });
    Register<ChangeDisplayNamePopup>(registry, "ChangeDisplayNamePopup", true,
                                     [](ChangeDisplayNamePopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"input", &p.input}, {"btn_confirm", &p.btn_confirm}, {"btn_dice", &p.btn_dice},
                                      {"nameArray", &p.nameArray}});
    });
    Register<ContactUsPopup>(registry, "ContactUsPopup", false, [](ContactUsPopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"btn_feedback", &p.btn_feedback}, {"btn_fanPage", &p.btn_fanPage},
                                      {"btn_exit", &p.btn_exit}});
    });
    Register<CommunityPopup>(registry, "CommunityPopup", false, [](CommunityPopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"btn_fanPage", &p.btn_fanPage}, {"btn_group", &p.btn_group},
                                      {"btn_discord", &p.btn_discord}, {"btn_exit", &p.btn_exit},
                                      {"btn_rewards", &p.btn_rewards}});
    });
}

}  // namespace ui
