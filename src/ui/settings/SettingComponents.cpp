/*
 * Registers one factory per popup, under the name a template uses for it. Each factory adds the
 * component to the object, ties the template's fields to the popup's handles through its links,
 * and copies the tween flag.
 */
#include "ui/settings/SettingComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/settings/ChangeLanguagePopup.h"
#include "ui/settings/SettingPopup.h"

namespace ui {

void RegisterSettingComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("SettingPopup", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& f) {
        auto& p = object.AddComponent<SettingPopup>();
        // Each pair ties a template field's name to the handle it fills. The names are part of the
        // template format, so renaming a member here must leave its string alone. The handles are
        // looked up later, when OnPopupAwake resolves the links; a new label or button needs a
        // pair here to be found.
        dungeon::LinkAll(p.links, f,
                         {{"lb_music", &p.lb_music}, {"lb_sound", &p.lb_sound}, {"lb_language", &p.lb_language},
                          {"lb_fps", &p.lb_fps}, {"lb_version", &p.lb_version}, {"lb_configVersion", &p.lb_configVersion},
                          {"lb_userId", &p.lb_userId}, {"lb_cooldown", &p.lb_cooldown}, {"lb_buttonLoad", &p.lb_buttonLoad},
                          {"lb_noti", &p.lb_noti}, {"lb_damage", &p.lb_damage}, {"btn_load", &p.btn_load},
                          {"btn_save", &p.btn_save}, {"btn_music", &p.btn_music}, {"btn_sound", &p.btn_sound},
                          {"btn_language", &p.btn_language}, {"btn_close", &p.btn_close}, {"btn_fps", &p.btn_fps},
                          {"btn_copyUID", &p.btn_copyUID}, {"btn_giftCode", &p.btn_giftCode},
                          {"btn_control", &p.btn_control}, {"btn_noti", &p.btn_noti}, {"btn_damage", &p.btn_damage},
                          {"btn_contact", &p.btn_contact}});
        // The second argument is the value for a template that leaves the field out.
        p.smoothTween = f.Bool("smoothTween", false);
    });
    registry.Register("ChangeLanguagePopup", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& f) {
        auto& p = object.AddComponent<ChangeLanguagePopup>();
        dungeon::LinkAll(p.links, f, {{"grid_language", &p.grid_language}, {"btn_close", &p.btn_close}});
        p.smoothTween = f.Bool("smoothTween", false);
    });
}

}  // namespace ui
