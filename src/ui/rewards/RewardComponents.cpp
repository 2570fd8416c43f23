/*
 * Tells the component registry how to build the reward popups and cells from template data. Each
 * factory adds the component to the scene object and pairs template field names with the addresses
 * of the component's handles. The popups resolve those links when they awake, before their handles
 * are used.
 */
#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/rewards/AchievementUnlockNotifyPopup.h"
#include "ui/rewards/RewardReceivePopup.h"
#include "ui/rewards/RewardViews.h"

namespace ui {

// The registry's factories keep the atlases pointer, and so does each reward popup they build, so
// the library must outlive them. Null is allowed and turns off the atlas search for announced
// icons.
void RegisterRewardComponents(platform::engine::ComponentRegistry& registry, const platform::ui::AtlasLibrary* atlases) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The registered name is the key by which template data asks for the component, so it has to
    // match the templates exactly.
    registry.Register("RewardReceivePopup", [atlases](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<RewardReceivePopup>();
        p.atlases = atlases;
        // The names on the left are those in the template, the addresses on the right the handles
        // to fill. A handle added to the popup needs a pair here too, or its link is never
        // recorded.
        dungeon::LinkAll(p.links, fields,
                         {{"lb_desc", &p.lb_desc}, {"lb_tier", &p.lb_tier}, {"sp_icon", &p.sp_icon},
                          {"sp_quality", &p.sp_quality}, {"bg_iconSkill", &p.bg_iconSkill},
                          {"sp_iconSkill", &p.sp_iconSkill}, {"PlayTween", &p.PlayTween},
                          {"wgItemReward", &p.wgItemReward}, {"wgSkillUnlock", &p.wgSkillUnlock},
                          {"wg_tier", &p.wg_tier}, {"btn_mask", &p.btn_mask}, {"sp_bg", &p.sp_bg}});
        // A template without this field gets false.
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("AchievementUnlockNotifyPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<AchievementUnlockNotifyPopup>();
        dungeon::LinkAll(p.links, fields, {{"sp_icon", &p.sp_icon}, {"lb_text", &p.lb_text}, {"PlayTween", &p.PlayTween}});
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("RewardReceiveView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<RewardReceiveView>();
        dungeon::LinkAll(v.links, fields,
                         {{"lb_name", &v.lb_name}, {"lb_leftTop", &v.lb_leftTop}, {"lb_rightTop", &v.lb_rightTop},
                          {"lb_tier", &v.lb_tier}, {"sp_rarity", &v.sp_rarity}, {"sp_icon", &v.sp_icon},
                          {"wg_tier", &v.wg_tier}, {"bg2", &v.bg2}, {"wgTick", &v.wgTick}});
    });
    // Close to RewardReceiveView but not the same set: this cell has a quantity label and a lock
    // icon, and lacks bg2 and wgTick.
    registry.Register("RewardItemView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<RewardItemView>();
        dungeon::LinkAll(v.links, fields,
                         {{"lb_name", &v.lb_name}, {"lb_leftTop", &v.lb_leftTop}, {"lb_rightTop", &v.lb_rightTop},
                          {"lb_tier", &v.lb_tier}, {"lb_quantity", &v.lb_quantity}, {"sp_rarity", &v.sp_rarity},
                          {"sp_icon", &v.sp_icon}, {"wg_tier", &v.wg_tier}, {"icon_lock", &v.icon_lock}});
    });
    // The handles of this view sit in its parts member, yet the template names stay flat, without
    // a parts prefix.
    registry.Register("SimpleRewardView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<SimpleRewardView>();
        dungeon::LinkAll(v.links, fields,
                         {{"sp_rarity", &v.parts.sp_rarity}, {"sp_icon", &v.parts.sp_icon},
                          {"lb_name", &v.parts.lb_name}, {"lb_quantity", &v.parts.lb_quantity},
                          {"lb_tier", &v.parts.lb_tier}, {"wg_tier", &v.parts.wg_tier}});
    });
}

}  // namespace ui
