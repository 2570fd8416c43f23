/*
 * Teaches a component registry how to build the battle pad's controls from template fields. Each
 * registered function that builds a control adds the component to the object, copies plain values
 * straight into it and hands object paths to the component's links. The handles are filled when
 * the links are resolved, as JoyStick::Awake does for its own, so code in these functions can't
 * use the objects behind them yet. Skill buttons share ReadSkillButtonFields, which other kinds of
 * skill button can call too.
 */
#include "dungeon/ui/controls/DungeonControlComponents.h"

#include "dungeon/ui/controls/ButtonAncientSkillView.h"
#include "dungeon/ui/controls/ButtonAutoPlayView.h"
#include "dungeon/ui/controls/ButtonAutoSkillView.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/controls/JoyStick.h"
#include "dungeon/ui/controls/SkillInputLayoutTemplate.h"
#include "dungeon/ui/controls/SkillChargeView.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/json/Json.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

using platform::ui::Label;
using platform::ui::Sprite;

// Takes the base button type, so one reader serves both the plain and the ancient skill button. A
// field the template leaves out is passed on as an empty path.
void ReadSkillButtonFields(ButtonSkillView& button, const ComponentFields& fields,
                           const platform::ui::AtlasLibrary* atlases) {
    // The button keeps the bare pointer, which is null when the caller gives no atlases; given
    // atlases must outlive the button.
    button.atlases = atlases;
    // AddWith also names the component the linked object should carry, both as a type and as text.
    // Links made with plain Add ask for an object alone.
    button.links.AddWith<Sprite>(button.sp_bg, fields.String("sp_bg", ""), "Sprite");
    button.links.AddWith<Label>(button.lb_cooldown, fields.String("lb_cooldown", ""), "Label");
    button.links.AddWith<Label>(button.lb_level, fields.String("lb_level", ""), "Label");
    button.links.Add(button.wg_lock, fields.String("wg_lock", ""));
    button.links.Add(button.wg_cooldown, fields.String("wg_cooldown", ""));
    button.links.Add(button.widgetSilent, fields.String("widgetSilent", ""));
    button.links.Add(button.fx, fields.String("fx", ""));
    button.links.AddWith<SkillChargeView>(button.skillCharge, fields.String("skillCharge", ""), "SkillChargeView");
}

void RegisterDungeonControlComponents(platform::engine::ComponentRegistry& registry,
                                      const platform::ui::AtlasLibrary& atlases) {
    // The function runs later, when a template is built, and holds the atlases by reference. The
    // layout component then keeps their address too.
    registry.Register("UserButtonInputLayout", [&atlases](SceneObject& object, const ComponentFields& fields) {
        auto& layout = object.AddComponent<UserButtonInputLayout>();
        layout.atlases = &atlases;
        layout.links.Add(layout.btn_jump, fields.String("btn_jump", ""));
        layout.links.Add(layout.btn_dash, fields.String("btn_dash", ""));
        layout.links.Add(layout.btn_attack, fields.String("btn_attack", ""));
        layout.links.Add(layout.container_jump, fields.String("container_jump", ""));
        layout.links.Add(layout.container_dash, fields.String("container_dash", ""));
        layout.links.Add(layout.container_attack, fields.String("container_attack", ""));
        layout.links.Add(layout.controllerContainer, fields.String("controllerContainer", ""));
        layout.links.Add(layout.fxBtnAttack, fields.String("fxBtnAttack", ""));
        // The order here decides which slot of skillContainers each object lands in: 0 to 3 are
        // the skills, 4 and 5 the ancient ones. The loop's length comes from skillContainers, so
        // enlarging that array needs a new name here as well, or the loop reads past the end of
        // this list.
        constexpr const char* kContainers[] = {"container_skill1",   "container_skill2",  "container_skill3",
                                               "container_skill4",   "container_ancient1", "container_ancient2"};
        for (std::size_t i = 0; i < layout.skillContainers.size(); ++i) {
            layout.links.Add(layout.skillContainers[i], fields.String(kContainers[i], ""));
        }
        // The template's keys for the stick and the auto-play switch differ from the member names:
        // "joyStick" fills joyStickObject and "autoPlay" fills btn_autoPlay.
        layout.links.AddWith<JoyStick>(layout.joyStickObject, fields.String("joyStick", ""), "JoyStick");
        // The component's present margins serve as the fallbacks, so a template can set one of
        // them and keep the class's value for the other.
        layout.joyStickMargin = {fields.Float("joyStickMarginLeft", layout.joyStickMargin.x),
                                 fields.Float("joyStickMarginBottom", layout.joyStickMargin.y)};
        layout.links.AddWith<ButtonAutoPlayView>(layout.btn_autoPlay, fields.String("autoPlay", ""),
                                                 "ButtonAutoPlayView");
    });
    registry.Register("JoyStick", [](SceneObject& object, const ComponentFields& fields) {
        auto& stick = object.AddComponent<JoyStick>();
        stick.links.Add(stick.target, fields.String("target", ""));
        stick.links.Add(stick.mbackground, fields.String("background", ""));
        // JoyStick::Awake works out posDivision from ClampRadius, so the radius has to be in place
        // before Awake runs. Fields left out keep the class's values, 100 for the radius and 10
        // for the strength.
        stick.ClampRadius = fields.Float("clampRadius", stick.ClampRadius);
        stick.strength = fields.Float("strength", stick.strength);
        stick.ignoreTimeScale = fields.Bool("ignoreTimeScale", false);
    });
    registry.Register("ButtonSkillView", [&atlases](SceneObject& object, const ComponentFields& fields) {
        ReadSkillButtonFields(object.AddComponent<ButtonSkillView>(), fields, &atlases);
    });
    registry.Register("ButtonAncientSkillView", [&atlases](SceneObject& object, const ComponentFields& fields) {
        auto& button = object.AddComponent<ButtonAncientSkillView>();
        // The shared fields go through the common reader; just the charge view is particular to
        // this button.
        ReadSkillButtonFields(button, fields, &atlases);
        button.links.AddWith<AncientSkillChargeView>(button.ancientCharge, fields.String("ancientCharge", ""),
                                                      "AncientSkillChargeView");
    });
    registry.Register("ButtonAutoPlayView", [](SceneObject& object, const ComponentFields& fields) {
        auto& button = object.AddComponent<ButtonAutoPlayView>();
        button.links.AddWith<Sprite>(button.sp_bg, fields.String("sp_bg", ""), "Sprite");
        button.links.Add(button.fx, fields.String("fx", ""));
    });
    registry.Register("SkillInputLayoutTemplate", [](SceneObject& object, const ComponentFields& fields) {
        auto& layout = object.AddComponent<SkillInputLayoutTemplate>();
        // Parts() gives pointers to the component's own handles, in the order of kPartNames. The
        // part's name doubles as its template key, so a new part needs an entry in both lists and
        // no change here. ControllerLayoutCheck reports missing parts under the same names.
        const auto parts = layout.Parts();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string key(SkillInputLayoutTemplate::kPartNames[i]);
            layout.links.Add(*parts[i], fields.String(key, ""));
        }
    });
#ifdef GAME_DEVELOPER_TOOLS
    registry.Register("ButtonAutoSkillView", [](SceneObject& object, const ComponentFields& fields) {
        auto& button = object.AddComponent<ButtonAutoSkillView>();
        button.links.AddWith<Sprite>(button.sp_bg, fields.String("sp_bg", ""), "Sprite");
    });
#else
    // Only developer builds have the corpse test button; the templates that
    // name it still build, and its object stays a plain picture.
    registry.Register("ButtonAutoSkillView", [](SceneObject&, const ComponentFields&) {});
#endif
    // Links the grid and a list of pips whose length the template decides.
    registry.Register("SkillChargeView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<SkillChargeView>();
        view.links.Add(view.grid, fields.String("grid", ""));
        const platform::json::Json* pips = fields.Value("charge");
        // The pips are optional: without the field the list stays empty, and the loops in
        // SkillChargeView do nothing.
        if (pips == nullptr) return;
        if (!pips->is_array()) throw platform::Error("SkillChargeView: 'charge' must list the pips' paths");
        // The list gets its full size before the first link is made, because the links are given
        // the elements themselves to fill in later. Growing the vector after that would move the
        // handles away from under them. The order of the paths is the order in which the pips
        // fill.
        view.charge.resize(pips->size());
        for (std::size_t i = 0; i < pips->size(); ++i) {
            // One entry that isn't a string stops the building of the component with an error,
            // even when the entries before it were linked.
            if (!(*pips)[i].is_string()) throw platform::Error("SkillChargeView: 'charge' must list the pips' paths");
            view.links.AddWith<Sprite>(view.charge[i], (*pips)[i].get<std::string>(), "Sprite");
        }
    });
    // The count is shown as text, so this view links one label in place of a list of pips.
    registry.Register("AncientSkillChargeView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<AncientSkillChargeView>();
        view.links.Add(view.container, fields.String("container", ""));
        view.links.AddWith<Label>(view.lbChargeCount, fields.String("lbChargeCount", ""), "Label");
    });
}

}  // namespace dungeon
