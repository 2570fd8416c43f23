/*
 * Turns template data into live components: for a type name, the registry runs a factory that adds
 * the component to the scene object and fills it from the template's fields. Control parts are
 * only tied to their keys here; the lose popup and its guide find them later, when links.Resolve
 * runs in OnPopupAwake and Init. A number the template leaves out keeps the component's own
 * default, while an absent curve becomes linear. The factories capture nothing, so a result
 * depends only on the object and fields passed in.
 */
#include "dungeon/ui/death/DeathComponents.h"

#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/death/DungeonLoseGuideView.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonPausePopup.h"
#include "dungeon/ui/death/DungeonPickupPopup.h"
#include "dungeon/ui/death/DungeonResurrectionPopup.h"
#include "dungeon/ui/death/SoulView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// An absent key yields the linear curve, so the tweens have a curve to evaluate either way. Unlike
// the Float reads below, the value the popup already holds is not the fallback here.
platform::tween::KeyframeCurve CurveField(const ComponentFields& fields, std::string_view key) {
    const auto* curve = fields.Value(key);
    return curve ? platform::tween::KeyframeCurve::FromJson(*curve, key) : platform::tween::KeyframeCurve::Linear();
}

// Reads the part both soul flights share. It takes the base type, so SoulView2 can be passed as
// well and a new shared field needs adding only here.
void ReadSoul(SoulView& soul, const ComponentFields& fields) {
    soul.curveDuration = fields.Float("curveDuration", soul.curveDuration);
}

}  // namespace

void RegisterDeathComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DungeonLosePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<DungeonLosePopup>();
        // Each pair ties a template key to the address of a handle inside the component just
        // added, so the component has to stay at that address until its links are resolved.
        LinkAll(popup.links, fields,
                {{"mask", &popup.mask},
                 {"lb_text", &popup.lb_text},
                 {"lb_touch", &popup.lb_touch},
                 {"guideView", &popup.guideView},
                 {"guideContainer", &popup.guideContainer},
                 {"clickObject", &popup.clickObject},
                 {"btn_protect", &popup.btn_protect},
                 {"lb_tip", &popup.lb_tip},
                 {"gridButton", &popup.gridButton},
                 {"lb_time", &popup.lb_time}});
        // The current member value is passed as the fallback: a template without this key leaves
        // the popup's default as it was.
        popup.tweenMaskDuration = fields.Float("tweenMaskDuration", popup.tweenMaskDuration);
        popup.tweenMaskMaxAlpha = fields.Float("tweenMaskMaxAlpha", popup.tweenMaskMaxAlpha);
        popup.maskAnimation = CurveField(fields, "maskAnimation");
        // This is the text controller's overall duration. The slide and the outline run on
        // positionTweenDuration and shadowTweenDuration, which divide the elapsed time and
        // therefore must not be zero.
        popup.tweenTextDuration = fields.Float("tweenTextDuration", popup.tweenTextDuration);
        popup.textStartPositionX = fields.Float("textStartPositionX", popup.textStartPositionX);
        popup.textShadowX = fields.Float("textShadowX", popup.textShadowX);
        popup.positionTweenDuration = fields.Float("positionTweenDuration", popup.positionTweenDuration);
        popup.shadowTweenDuration = fields.Float("shadowTweenDuration", popup.shadowTweenDuration);
        // One curve drives the title's slide, its fade and its outline, so changing it in a
        // template alters all three.
        popup.textAnimation = CurveField(fields, "textAnimation");
        popup.tweenGuideDuration = fields.Float("tweenGuideDuration", popup.tweenGuideDuration);
        popup.tweenGuideMaxAlpha = fields.Float("tweenGuideMaxAlpha", popup.tweenGuideMaxAlpha);
        popup.guideAnimation = CurveField(fields, "guideAnimation");
        // The fallback is a literal false, not the member's value, so a template has to ask for
        // smoothing explicitly.
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    // The guide takes no numbers, only parts. They become usable in Init, which the lose popup
    // calls from its own wake.
    registry.Register("DungeonLoseGuideView", [](SceneObject& object, const ComponentFields& fields) {
        auto& guide = object.AddComponent<DungeonLoseGuideView>();
        LinkAll(guide.links, fields,
                {{"grid", &guide.grid},
                 {"btnInventory", &guide.btnInventory},
                 {"btnSkill", &guide.btnSkill},
                 {"btnPotion", &guide.btnPotion},
                 {"btnDeal", &guide.btnDeal},
                 {"objEquipmentAvailable", &guide.objEquipmentAvailable},
                 {"objEquipmentNotAvailable", &guide.objEquipmentNotAvailable}});
    });
    registry.Register("DungeonResurrectionPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<DungeonResurrectionPopup>();
        LinkAll(popup.links, fields,
                {{"lb_cost", &popup.lb_cost},
                 {"btn_exit", &popup.btn_exit},
                 {"btn_resurrection", &popup.btn_resurrection},
                 {"TweenHeight", &popup.TweenHeight},
                 {"TweenAlpha", &popup.TweenAlpha},
                 {"lb_point", &popup.lb_point}});
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("DungeonPausePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<DungeonPausePopup>();
        LinkAll(popup.links, fields,
                {{"btn_continue", &popup.btn_continue},
                 {"btn_exit", &popup.btn_exit},
                 {"btn_setting", &popup.btn_setting}});
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    // Only links are read for this popup; no smoothTween is taken from the template, unlike for
    // the other three popups.
    registry.Register("DungeonPickupPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<DungeonPickupPopup>();
        LinkAll(popup.links, fields,
                {{"sp_icon", &popup.sp_icon},
                 {"sp_rarity", &popup.sp_rarity},
                 {"sp_bg", &popup.sp_bg},
                 {"lb_enhance", &popup.lb_enhance},
                 {"lb_rarity", &popup.lb_rarity},
                 {"lb_tier", &popup.lb_tier},
                 {"lb_text", &popup.lb_text},
                 {"PlayTween", &popup.PlayTween},
                 {"wg", &popup.wg},
                 {"wg_tier", &popup.wg_tier}});
    });
    // A soul flight has no linked parts, so its fields are all there is to fill.
    registry.Register("SoulView", [](SceneObject& object, const ComponentFields& fields) {
        ReadSoul(object.AddComponent<SoulView>(), fields);
    });
    // Fills the shared part first through the base type, then the delay that only this flight has.
    registry.Register("SoulView2", [](SceneObject& object, const ComponentFields& fields) {
        auto& soul = object.AddComponent<SoulView2>();
        ReadSoul(soul, fields);
        soul.delayCollection = fields.Float("delayCollection", soul.delayCollection);
    });
}

}  // namespace dungeon
