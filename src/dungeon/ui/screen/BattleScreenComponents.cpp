/*
 * Registers one factory per view name, each of which adds the component to the object being built
 * and copies the template's fields into it. Object fields are not looked up here: their paths go
 * into the view's links, which the view resolves later against its own object. Plain values such
 * as numbers, flags and the curve are written straight into the view. The names and field keys are
 * the contract with the templates, so changing one here means changing the templates too.
 */
#include "dungeon/ui/screen/BattleScreenComponents.h"

#include "dungeon/ui/HpPotionView.h"
#include "dungeon/ui/controls/DungeonControlComponents.h"
#include "dungeon/ui/screen/BossHealthBarView.h"
#include "dungeon/ui/screen/BossNamePopup.h"
#include "dungeon/ui/screen/MainCharacterHealthBarView.h"
#include "dungeon/ui/screen/ModifierStatusView.h"
#include "dungeon/ui/screen/WarningMaskView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/KeyframeCurve.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void RegisterBattleScreenComponents(platform::engine::ComponentRegistry& registry) {
    // Each links.Add pairs a handle of the new view with its path. The handle is of use only after
    // the view has resolved its links.
    registry.Register("MainCharacterHealthBarView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<MainCharacterHealthBarView>();
        view.links.Add(view.lb_name, fields.String("lb_name", ""));
        view.links.Add(view.lb_lv, fields.String("lb_lv", ""));
        // The bar adds its own handles to the same links, so one Resolve covers them along with
        // the view's. The arguments are slider, percentage label and status icon table, in that
        // order.
        view.bar.Link(view.links, fields.String("slider", ""), fields.String("lb_hpPercent", ""),
                      fields.String("table_modifier", ""));
        view.links.Add(view.bg, fields.String("bg", ""));
        view.links.Add(view.wg_pet, fields.String("wg_pet", ""));
    });
    registry.Register("BossHealthBarView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<BossHealthBarView>();
        // The same bar parts as the hero's, but the icon table's key is "Table" here and
        // "table_modifier" there.
        view.bar.Link(view.links, fields.String("slider", ""), fields.String("lb_hpPercent", ""),
                      fields.String("Table", ""));
        view.links.Add(view.lb_name, fields.String("lb_name", ""));
    });
    registry.Register("ModifierStatusView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<ModifierStatusView>();
        view.links.Add(view.sp_icon, fields.String("sp_icon", ""));
        view.links.Add(view.lb_duration, fields.String("lb_duration", ""));
    });
    registry.Register("BossNamePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<BossNamePopup>();
        popup.links.Add(popup.startPos, fields.String("startPos", ""));
        popup.links.Add(popup.endPos, fields.String("endPos", ""));
        popup.links.Add(popup.lb_name, fields.String("lb_name", ""));
        popup.links.Add(popup.bg, fields.String("bg", ""));
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("WarningMaskView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<WarningMaskView>();
        view.links.Add(view.rend, fields.String("rend", ""));
        // A template without a curve leaves the view's own curve untouched.
        if (const auto* curve = fields.Value("curve"))
            view.curve = platform::tween::KeyframeCurve::FromJson(*curve, "WarningMaskView curve");
        // The current value is passed as the fallback, so a template that leaves out "duration"
        // keeps the default set in the view's class. The two loop values work the same way.
        view.duration = fields.Float("duration", view.duration);
        view.loopCircle = fields.Float("loopCircle", view.loopCircle);
        view.loopAlpha = fields.Float("loopAlpha", view.loopAlpha);
    });
    registry.Register("HpPotionView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<HpPotionView>();
        // Reads the fields shared with skill buttons; the lines below add only what the potion has
        // on top.
        ReadSkillButtonFields(view, fields);
        view.links.Add(view.sp_icon, fields.String("sp_icon", ""));
        view.links.Add(view.sp_icon_challenge, fields.String("sp_icon_challenge", ""));
        view.links.Add(view.lb_quantity, fields.String("lb_quantity", ""));
    });
}

}  // namespace dungeon
