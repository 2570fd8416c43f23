/*
 * Teaches the component registry to build the small dialogs and the price button from their
 * templates. For a registered name it stores a function that adds the component to the object,
 * links its widget handles to the paths given in the template's fields and copies over plain
 * settings. Popups that need just links and smoothTween go through RegisterPopup; those with
 * lists, a curve, a text or no links have their own function. The linked paths are resolved later,
 * by the components themselves.
 */
#include "ui/dialogs/DialogComponents.h"

#include <string>
#include <vector>

#include "dungeon/ui/TemplateFields.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/dialogs/ButtonSellView.h"
#include "ui/dialogs/EventNoticePopups.h"
#include "ui/dialogs/MessagePopups.h"
#include "ui/dialogs/ScreenCoverPopups.h"
#include "ui/dialogs/TooltipPopup.h"
#include "ui/dialogs/WaitingResponsePopup.h"

namespace ui {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// A popup whose fields are only widget paths.
template <class T>
void RegisterPopup(platform::engine::ComponentRegistry& registry, const char* name,
                   void (*link)(T&, const ComponentFields&)) {
    // Captures link by value. It is a plain function pointer, so it stays usable after
    // RegisterPopup has returned, for as long as the registry keeps the function.
    registry.Register(name, [link](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<T>();
        // Runs after AddComponent because it takes the addresses of the handles inside the
        // component that now belongs to the object.
        link(popup, fields);
        // A template that leaves the field out gets false, whatever the component itself started
        // with.
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
}

}  // namespace

void RegisterDialogComponents(platform::engine::ComponentRegistry& registry) {
    // The popup type has to be written out: a lambda does not convert to a function pointer while
    // T is still being deduced. For the same reason the lambda must capture nothing.
    RegisterPopup<ConfirmPopup>(registry, "ConfirmPopup", [](ConfirmPopup& p, const ComponentFields& f) {
        // Each pair ties a field name in the template to a handle. The names are part of the
        // template format, so renaming a member must leave its string as it is.
        dungeon::LinkAll(p.links, f, {{"lb_content", &p.lb_content}, {"lb_button_left", &p.lb_button_left},
                {"lb_button_right", &p.lb_button_right}, {"btn_left", &p.btn_left},
                {"btn_right", &p.btn_right}, {"btn_close", &p.btn_close}});
    });
    RegisterPopup<ConfirmWithSoulPopup>(registry, "ConfirmWithSoulPopup",
                                        [](ConfirmWithSoulPopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"lb_title", &p.lb_title}, {"lb_content", &p.lb_content}, {"btn_close", &p.btn_close},
                {"wg_btnSoul", &p.wg_btnSoul}});
    });
    RegisterPopup<ConfirmWithTitlePopup>(registry, "ConfirmWithTitlePopup",
                                         [](ConfirmWithTitlePopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"lb_title", &p.lb_title}, {"lb_content", &p.lb_content}, {"lb_button_left", &p.lb_button_left},
                {"lb_button_right", &p.lb_button_right}, {"btn_left", &p.btn_left}, {"btn_right", &p.btn_right}});
    });
    RegisterPopup<ErrorPopup>(registry, "ErrorPopup", [](ErrorPopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"lb_content", &p.lb_content}, {"lb_button", &p.lb_button}, {"btn_click", &p.btn_click}});
    });
    // Registered directly because a tooltip also has two lists of widgets, which LinkAll's pairs
    // of one name and one handle do not cover.
    registry.Register("TooltipPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<TooltipPopup>();
        dungeon::LinkAll(popup.links, fields,
                         {{"widget", &popup.widget}, {"lb_text", &popup.lb_text}, {"sp_bg", &popup.sp_bg},
                          {"anchor", &popup.anchor}, {"PlayTween", &popup.PlayTween},
                          {"timerTween", &popup.timerTween}});
        // These fields hold several paths, so LinkList fills a whole list for each, using the same
        // links object as the single handles above.
        dungeon::LinkList(popup.links, fields, "negative", popup.negative);
        dungeon::LinkList(popup.links, fields, "positive", popup.positive);
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    RegisterPopup<WaitingResponsePopup>(registry, "WaitingResponsePopup",
                                        [](WaitingResponsePopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"container", &p.container}, {"fxContainer", &p.fxContainer}});
    });
    // Has no widgets to link, so smoothTween is the one thing read from its fields.
    registry.Register("BlockInputPopup", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<BlockInputPopup>().smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("BlackMaskPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<BlackMaskPopup>();
        dungeon::LinkAll(popup.links, fields, {{"tween", &popup.tween}});
        // The curve is optional: without the field, animationCurve keeps the value the component
        // was made with. With it, the keys are parsed here, while the object is being built, not
        // when the mask is first shown.
        if (const platform::json::Json* keys = fields.Value("animationCurve"))
            popup.animationCurve = platform::tween::KeyframeCurve::FromJson(*keys, "animationCurve");
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    // Unlike the other popups here, this one does not read smoothTween from its fields; the
    // component's own value stays in force, and setting the field in the template has no effect.
    registry.Register("BackgroundPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<BackgroundPopup>();
        dungeon::LinkAll(popup.links, fields, {{"texture", &popup.texture}});
    });
    RegisterPopup<BannerPopup>(registry, "BannerPopup", [](BannerPopup& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f, {{"btn_close", &p.btn_close}, {"btn_banner", &p.btn_banner}, {"banner", &p.banner},
                {"lb_title", &p.lb_title}, {"lb_time", &p.lb_time}});
    });
    registry.Register("AutoSaveNotifyPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<AutoSaveNotifyPopup>();
        dungeon::LinkAll(popup.links, fields, {{"lb_text", &popup.lb_text}, {"PlayTween", &popup.PlayTween}});
        // The present text is its own fallback, so a template without this field keeps the
        // component's default and does not blank it.
        popup.text = fields.String("text", popup.text);
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    // Not a popup, so there is no smoothTween. ButtonSellView::Awake resolves the links gathered
    // here, and InstantiateUnder throws if its template did not yield this component.
    registry.Register("ButtonSellView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<ButtonSellView>();
        dungeon::LinkAll(view.links, fields, {{"lb_title", &view.lb_title}, {"lb_value", &view.lb_value},
                                              {"table", &view.table}});
    });
}

}  // namespace ui
