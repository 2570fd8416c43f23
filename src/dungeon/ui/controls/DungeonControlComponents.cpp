#include "dungeon/ui/controls/DungeonControlComponents.h"

#include "dungeon/ui/controls/ButtonAncientSkillView.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/controls/JoyStick.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void ReadSkillButtonFields(ButtonSkillView& button, const ComponentFields& fields) {
    button.links.Add(button.sp_bg, fields.String("sp_bg", ""));
    button.links.Add(button.lb_cooldown, fields.String("lb_cooldown", ""));
    button.links.Add(button.lb_level, fields.String("lb_level", ""));
    button.links.Add(button.wg_lock, fields.String("wg_lock", ""));
    button.links.Add(button.wg_cooldown, fields.String("wg_cooldown", ""));
    button.links.Add(button.widgetSilent, fields.String("widgetSilent", ""));
    button.links.Add(button.fx, fields.String("fx", ""));
    button.links.Add(button.skillCharge, fields.String("skillCharge", ""));
}

void RegisterDungeonControlComponents(platform::engine::ComponentRegistry& registry,
                                      const platform::ui::AtlasLibrary& atlases) {
    registry.Register("UserButtonInputLayout", [&atlases](SceneObject& object, const ComponentFields& fields) {
        auto& layout = object.AddComponent<UserButtonInputLayout>();
        layout.elementAtlas = atlases.Find("AtlasElement");
        layout.links.Add(layout.btn_jump, fields.String("btn_jump", ""));
        layout.links.Add(layout.btn_dash, fields.String("btn_dash", ""));
        layout.links.Add(layout.btn_attack, fields.String("btn_attack", ""));
        constexpr const char* kContainers[] = {"container_skill1",   "container_skill2",  "container_skill3",
                                               "container_skill4",   "container_ancient1", "container_ancient2"};
        for (std::size_t i = 0; i < layout.skillContainers.size(); ++i) {
            layout.links.Add(layout.skillContainers[i], fields.String(kContainers[i], ""));
        }
        layout.links.Add(layout.joyStickObject, fields.String("joyStick", ""));
    });
    registry.Register("JoyStick", [](SceneObject& object, const ComponentFields& fields) {
        auto& stick = object.AddComponent<JoyStick>();
        stick.links.Add(stick.target, fields.String("target", ""));
        stick.links.Add(stick.mbackground, fields.String("background", ""));
        stick.ClampRadius = fields.Float("clampRadius", stick.ClampRadius);
        stick.strength = fields.Float("strength", stick.strength);
        stick.ignoreTimeScale = fields.Bool("ignoreTimeScale", false);
    });
    registry.Register("ButtonSkillView", [](SceneObject& object, const ComponentFields& fields) {
        ReadSkillButtonFields(object.AddComponent<ButtonSkillView>(), fields);
    });
    registry.Register("ButtonAncientSkillView", [](SceneObject& object, const ComponentFields& fields) {
        auto& button = object.AddComponent<ButtonAncientSkillView>();
        ReadSkillButtonFields(button, fields);
        button.links.Add(button.ancientCharge, fields.String("ancientCharge", ""));
    });
    registry.Register("AncientSkillChargeView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<AncientSkillChargeView>();
        view.links.Add(view.container, fields.String("container", ""));
        view.links.Add(view.lbChargeCount, fields.String("lbChargeCount", ""));
    });
}

}  // namespace dungeon
