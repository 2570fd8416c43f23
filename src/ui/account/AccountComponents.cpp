/*
 * Registers the builders that turn template entries into the account popups and the account
 * preview. A builder adds its component to the scene object and hands LinkAll the template's field
 * names with the handles they belong to. The links recorded in this way are resolved later, when a
 * popup wakes, so no handle should be used before that.
 */
#include "ui/account/AccountComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/account/FacebookDataSelectionPopup.h"
#include "ui/account/LinkAccountPopup.h"
#include "ui/views/UserDataPreview.h"

namespace ui {

void RegisterAccountComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The lambdas capture nothing, so the registry can keep them after this function returns.
    registry.Register("LinkAccountPopup", [](SceneObject& object, const ComponentFields& f) {
        auto& p = object.AddComponent<LinkAccountPopup>();
        // The strings are the template's field names and must match it exactly, while the members
        // may be renamed freely. A new part needs a pair here as well as a member.
        dungeon::LinkAll(p.links, f, {{"lb_title", &p.lb_title}, {"lb_linkGG", &p.lb_linkGG}, {"lb_linkFb", &p.lb_linkFb},
                                      {"lb_linkGC", &p.lb_linkGC}, {"btn_linkFb", &p.btn_linkFb},
                                      {"btn_linkGG", &p.btn_linkGG}, {"btn_linkGC", &p.btn_linkGC},
                                      {"btn_close", &p.btn_close}, {"table", &p.table}});
        // A template that leaves the field out gets false.
        p.smoothTween = f.Bool("smoothTween", false);
    });
    registry.Register("FacebookDataSelectionPopup", [](SceneObject& object, const ComponentFields& f) {
        auto& p = object.AddComponent<FacebookDataSelectionPopup>();
        dungeon::LinkAll(p.links, f, {{"userDataLeft", &p.userDataLeft}, {"userDataRight", &p.userDataRight},
                                      {"btn_no", &p.btn_no}, {"btn_yes", &p.btn_yes}, {"lb_title", &p.lb_title},
                                      {"lb_content", &p.lb_content}, {"lb_available", &p.lb_available},
                                      {"table", &p.table}, {"lb_buttonRight", &p.lb_buttonRight},
                                      {"lb_buttonLeft", &p.lb_buttonLeft}});
        p.smoothTween = f.Bool("smoothTween", false);
    });
    // Registered as a component of its own because FacebookDataSelectionPopup looks it up on the
    // objects behind its left and right parts.
    registry.Register("UserDataPreview", [](SceneObject& object, const ComponentFields& f) {
        auto& p = object.AddComponent<UserDataPreview>();
        dungeon::LinkAll(p.links, f, {{"lb_lv", &p.lb_lv}, {"lb_name", &p.lb_name}, {"lb_soul", &p.lb_soul},
                                      {"lb_crystal", &p.lb_crystal}, {"sp_avatar", &p.sp_avatar}});
    });
}

}  // namespace ui
